// The "ruzoror-sound" module: SDL2_mixer behind the program's sound output.
#include <QtGlobal>

#include "shell/sound/sdl_audio.h"

extern "C" Q_DECL_EXPORT ruzoror::shell::AudioOutput* ruzoror_make_audio_output() {
  return new ruzoror::shell::SdlAudio();
}
