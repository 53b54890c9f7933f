#include "shell/sound/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <utility>

#include "platform/audio.h"

namespace ruzoror::shell {

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
// 23 ms at 44.1 kHz: an effect starts with the move that makes it.
constexpr int ChunkFrames = 1024;

// Mix_HookMusicFinished passes no user data.
std::atomic<SdlAudio*> hookTarget{nullptr};

// Starts SDL's audio on the driver the hints name and opens the mixer on it; on failure SDL's
// audio is left shut, ready for another try.
bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No changes allowed: SDL converts and re-blocks behind the mixer, which therefore always
  // mixes this format, ChunkFrames frames at a time, whatever the device does.
  if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, Channels, ChunkFrames, nullptr, 0) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SdlAudio::SdlAudio() {
  // Qt owns the process's signals: SDL's handlers would turn Ctrl+C into an SDL_QUIT event that
  // nothing reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  bool open = openDevice();
  if (!open) {
    // No sound card, no sound server: play silently rather than fail. The override outranks an
    // SDL_AUDIODRIVER the user set, which is the driver that just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open = openDevice();
    // SDL reads the hint only when its audio starts; the next start tries the user's choice.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (!open) return;
  driver_ = SDL_GetCurrentAudioDriver();
  bufferFrames_ = ChunkFrames;
  Mix_ReserveChannels(WaveChannel + 1);
  hookTarget = this;
  Mix_HookMusicFinished(&SdlAudio::musicFinished);
  setVolume(volume_);
}

SdlAudio::~SdlAudio() {
  if (!hasDevice()) return;
  // Unhooked first: the halt below calls the hook, and once this returns no audio thread is in
  // it, so nothing posts to the notifier while it goes.
  Mix_HookMusicFinished(nullptr);
  hookTarget = nullptr;
  mediaClose();
  stopWave();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::playWave(const std::string& image, bool loop) {
  if (!hasDevice()) return false;
  // In place of the previous sound even when this one cannot play.
  stopWave();
  if (image.empty() || image.size() > INT_MAX) return false;
  SDL_RWops* source = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  if (!source) return false;
  // Decoded into the chunk's own buffer, converted to the device's format: the image is not
  // read again after this call.
  chunk_ = Mix_LoadWAV_RW(source, 1);
  if (!chunk_) return false;
  if (Mix_PlayChannel(WaveChannel, chunk_, loop ? -1 : 0) < 0) {
    stopWave();
    return false;
  }
  return true;
}

void SdlAudio::stopWave() {
  if (!hasDevice()) return;
  Mix_HaltChannel(WaveChannel);
  // Freed here on the user-interface thread, never from a mixer callback: freeing takes the lock
  // the mixer holds while it calls back.
  if (chunk_) {
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }
}

void SdlAudio::mediaOpen(const std::string& path) {
  // Without a device nothing plays and nothing is wrong with the file: no error to show.
  if (!hasDevice()) return;
  mediaClose();
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) throw platform::MediaError("Cannot play " + path + ": " + Mix_GetError());
}

void SdlAudio::mediaPlay(bool loop, std::function<void()> onFinished) {
  if (!music_) return;
  mediaStop();
  onFinished_ = std::move(onFinished);
  // Set before the music starts: a very short file may end before Mix_PlayMusic returns.
  playing_ = ++plays_;
  if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
    playing_ = 0;
    onFinished_ = nullptr;
  }
}

void SdlAudio::mediaStop() {
  if (!hasDevice()) return;
  // Cleared before the halt, which runs the finished hook itself.
  playing_ = 0;
  onFinished_ = nullptr;
  Mix_HaltMusic();
}

void SdlAudio::mediaClose() {
  mediaStop();
  if (music_) {
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
}

void SdlAudio::setVolume(std::uint32_t value) {
  volume_ = value;
  if (!hasDevice()) return;
  // Rounded to the nearest of SDL_mixer's 129 steps: 0x8000 is half of MIX_MAX_VOLUME.
  const int level = static_cast<int>(((value & 0xFFFF) * MIX_MAX_VOLUME + 0x7FFF) / 0xFFFF);
  // The wave channel keeps its volume from one chunk to the next, the music from one file to
  // the next: a fade reaches whatever plays next as well.
  Mix_Volume(-1, level);
  Mix_VolumeMusic(level);
}

void SdlAudio::musicFinished() {
  SdlAudio* self = hookTarget;
  if (!self) return;
  const std::uint64_t play = self->playing_;
  if (play == 0) return;
  // The hook may not call SDL_mixer and the game's handler belongs on the user-interface thread:
  // only the play's number crosses over.
  QMetaObject::invokeMethod(
      &self->notifier_, [self, play] { self->finishedPlay(play); }, Qt::QueuedConnection);
}

void SdlAudio::finishedPlay(std::uint64_t play) {
  // Stopped, closed or played again since the hook ran: that end is no longer news.
  if (play != playing_) return;
  playing_ = 0;
  const std::function<void()> onFinished = std::exchange(onFinished_, nullptr);
  if (onFinished) onFinished();
}

}  // namespace ruzoror::shell
