// What the shipped sound set costs at start: listing the sound and music folders and loading
// every effect into memory, as the options dialog does once when it is created. The counters
// give the bytes the effects then hold for the whole run.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/options_form.h"
#include "game/program.h"
#include "platform/memory/memory_services.h"

namespace {

void LoadSoundFolder(benchmark::State& state) {
  ruzoror::platform::MemoryServices services;
  services.ExecutablePath = std::string(RUZOROR_PROGRAM_DIR) + "/ruzoror";
  ruzoror::game::Program program(services);
  program.Start();
  ruzoror::game::Tfo& fo = *program.fo;
  for (auto _ : state) {
    fo.FormCreate();
    benchmark::DoNotOptimize(fo.Sounds().SoundData.data());
  }
  double bytes = 0;
  for (const std::string& image : fo.Sounds().SoundData) bytes += static_cast<double>(image.size());
  state.counters["effects"] = static_cast<double>(fo.Sounds().wavlist.size());
  state.counters["heldMB"] = bytes / (1024 * 1024);
}

}  // namespace

BENCHMARK(LoadSoundFolder)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
