// The wave-sound call as a move makes it: a 0.3 s effect held in memory, decoded and started on
// SDL2_mixer. The call must stay well under a millisecond so the move it belongs to is not held
// up; the mixer's buffer (in the counters) is how much later the effect is heard. Runs on any
// SDL audio driver, SDL_AUDIODRIVER=dummy included.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/files.h"
#include "shell/sound/sdl_audio.h"

namespace {

// A RIFF wave image of a 440 Hz sine at half of full scale, 16-bit PCM.
std::string sineWave(int milliseconds, int rate, int channels) {
  const int frames = rate * milliseconds / 1000;
  std::string image;
  const auto number = [&](long value, int bytes) {
    for (int i = 0; i < bytes; ++i) image.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  image += "RIFF";
  number(36 + frames * channels * 2, 4);
  image += "WAVEfmt ";
  number(16, 4);
  number(1, 2);  // PCM
  number(channels, 2);
  number(rate, 4);
  number(rate * channels * 2, 4);
  number(channels * 2, 2);
  number(16, 2);
  image += "data";
  number(frames * channels * 2, 4);
  for (int frame = 0; frame < frames; ++frame) {
    const long sample = std::lround(16383 * std::sin(2 * std::numbers::pi * 440 * frame / rate));
    for (int channel = 0; channel < channels; ++channel) number(sample, 2);
  }
  return image;
}

// Arguments: the image's rate and channels. At the mixer's own format the call only copies;
// at 22.05 kHz mono SDL converts it first.
void PlayWaveEffect(benchmark::State& state) {
  static ruzoror::shell::SdlAudio audio;
  const std::string image =
      sineWave(300, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(audio.playWave(image, false));
  audio.stopWave();
  state.SetLabel("driver " + audio.driverName());
  state.counters["bufferFrames"] = audio.bufferFrames();
  state.counters["bufferMs"] = audio.bufferFrames() * 1000.0 / 44100;
  state.counters["imageBytes"] = static_cast<double>(image.size());
}

// The shipped effect a good move plays, as the game holds it (the file and one zero byte).
void PlayShippedEffect(benchmark::State& state) {
  static ruzoror::shell::SdlAudio audio;
  const std::string image =
      ruzoror::platform::readFile(std::string(RUZOROR_PROGRAM_DIR) + "/sound/Chime.WAV") + '\0';
  for (auto _ : state) benchmark::DoNotOptimize(audio.playWave(image, false));
  audio.stopWave();
  state.SetLabel("driver " + audio.driverName());
  state.counters["imageBytes"] = static_cast<double>(image.size());
}

}  // namespace

BENCHMARK(PlayShippedEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlayWaveEffect)
    ->ArgNames({"rate", "channels"})
    ->Args({44100, 2})
    ->Args({22050, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
