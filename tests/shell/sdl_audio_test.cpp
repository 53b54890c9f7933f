// The sound services' real backend: SDL2_mixer on SDL's dummy driver, or on its disk driver,
// which also writes what it plays to a file. SDL_mixer's post-mix hook records what is really
// mixed, so the tests listen to the wave sound, the media player and the volume, and wait in
// mixer time rather than on the wall clock.
#include "shell/sound/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "platform/services.h"
#include "program_folder.h"

using ruzoror::platform::MediaError;
using ruzoror::shell::SdlAudio;

namespace {

constexpr int MixRate = 44100;
constexpr int FullScale = 32767;
// The loudest sample of the test tone: half of full scale.
constexpr int TonePeak = 16384;

struct WaveFormat {
  int rate = MixRate;
  int channels = 2;
  int bits = 16;
};

// A RIFF wave image of a 440 Hz sine, `milliseconds` long, peaking at `amplitude` of full scale.
std::string sineWave(int milliseconds, WaveFormat format = {}, double amplitude = 0.5) {
  const int sampleBytes = format.bits / 8;
  const int frameBytes = format.channels * sampleBytes;
  const int frames = format.rate * milliseconds / 1000;
  std::string image;
  const auto tag = [&](const char* fourCc) { image.append(fourCc, 4); };
  const auto number = [&](long value, int bytes) {
    for (int i = 0; i < bytes; ++i) image.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  tag("RIFF");
  number(36 + frames * frameBytes, 4);
  tag("WAVE");
  tag("fmt ");
  number(16, 4);
  number(1, 2);  // PCM
  number(format.channels, 2);
  number(format.rate, 4);
  number(format.rate * frameBytes, 4);
  number(frameBytes, 2);
  number(format.bits, 2);
  tag("data");
  number(frames * frameBytes, 4);
  for (int frame = 0; frame < frames; ++frame) {
    const double value = amplitude * std::sin(2 * std::numbers::pi * 440 * frame / format.rate);
    for (int channel = 0; channel < format.channels; ++channel) {
      if (format.bits == 8)
        number(128 + std::lround(value * 127), 1);
      else
        number(std::lround(value * FullScale), 2);
    }
  }
  return image;
}

// Everything the mixer hands the device while this object lives: interleaved signed 16-bit
// stereo, appended by SDL_mixer's post-mix hook on the audio thread.
class MixedOutput {
 public:
  MixedOutput() { Mix_SetPostMix(&MixedOutput::record, this); }
  ~MixedOutput() { Mix_SetPostMix(nullptr, nullptr); }
  MixedOutput(const MixedOutput&) = delete;
  MixedOutput& operator=(const MixedOutput&) = delete;

  std::size_t frames() const {
    std::lock_guard lock(lock_);
    return samples_.size() / 2;
  }
  // The loudest sample in frames [from, to).
  int peak(std::size_t from, std::size_t to) const {
    std::lock_guard lock(lock_);
    to = std::min(to, samples_.size() / 2);
    int loudest = 0;
    for (std::size_t i = 2 * from; i < 2 * to; ++i)
      loudest = std::max(loudest, std::abs(static_cast<int>(samples_[i])));
    return loudest;
  }

 private:
  static void record(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<MixedOutput*>(self);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    std::lock_guard lock(output.lock_);
    output.samples_.insert(output.samples_.end(), samples, samples + length / 2);
  }

  mutable std::mutex lock_;
  std::vector<std::int16_t> samples_;
};

constexpr std::size_t framesIn(int milliseconds) {
  return static_cast<std::size_t>(MixRate) * milliseconds / 1000;
}

// Runs posted events until `done` holds. The limit is generous: a loaded machine may starve the
// audio thread for a while, and only a sound that never comes should fail.
bool processEventsUntil(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool onUiThread() {
  return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Counts the media player's notices of a play and where they ran.
struct Notices {
  int count = 0;
  bool allOnUiThread = true;
  std::size_t atFrame = 0;

  std::function<void()> handler(const MixedOutput& mixed) {
    return [this, &mixed] {
      ++count;
      allOnUiThread = allOnUiThread && onUiThread();
      atFrame = mixed.frames();
    };
  }
};

class SdlAudioTest : public ::testing::Test {
 protected:
  // Lets the mixer mix `milliseconds` more while posted events run.
  void mix(int milliseconds) {
    const std::size_t until = mixed_.frames() + framesIn(milliseconds);
    EXPECT_TRUE(processEventsUntil([&] { return mixed_.frames() >= until; }))
        << "the mixer stalled";
  }
  // The loudest sample of the next `milliseconds` the mixer mixes, from one buffer on: the
  // buffer being mixed while this is called may still hold what played before.
  int nextPeak(int milliseconds) {
    const std::size_t from = mixed_.frames() + static_cast<std::size_t>(audio_.bufferFrames());
    mix(milliseconds + audio_.bufferFrames() * 1000 / MixRate + 1);
    return mixed_.peak(from, from + framesIn(milliseconds));
  }
  // Mixes until the wave channel is done; how many frames that took.
  std::size_t framesUntilTheWaveEnds(std::size_t since) {
    EXPECT_TRUE(processEventsUntil([] { return Mix_Playing(SdlAudio::WaveChannel) == 0; }));
    return mixed_.frames() - since;
  }
  // A file in the temporary folder, for the media player.
  std::string mediaFile(const std::string& name, const std::string& bytes) const {
    folder_.put("music/" + name, bytes);
    return (folder_.path() / "music" / name).string();
  }

  SdlAudio audio_;
  MixedOutput mixed_;  // after the device it listens to, and gone before it
  ruzoror::testing::ProgramFolder folder_;
};

// --- The device ------------------------------------------------------------------------------

TEST(SdlAudioDevice, OpensTheDriverAskedForAtTheMixingFormat) {
  SdlAudio audio;
  if (const char* asked = std::getenv("SDL_AUDIODRIVER"))
    EXPECT_EQ(audio.driverName(), asked);
  else
    EXPECT_FALSE(audio.driverName().empty());
  EXPECT_GT(audio.bufferFrames(), 0);
  EXPECT_LE(audio.bufferFrames(), 1024);
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  EXPECT_EQ(rate, MixRate);
  EXPECT_EQ(format, AUDIO_S16SYS);
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(audio.volume(), 0xFFFFu);
  EXPECT_EQ(Mix_Volume(SdlAudio::WaveChannel, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

// SDL_AUDIODRIVER set to `driver` for the object's lifetime, then as it was.
class DriverAsked {
 public:
  explicit DriverAsked(const char* driver) {
    if (const char* before = std::getenv("SDL_AUDIODRIVER")) before_ = before;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverAsked() {
    if (before_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", before_.c_str(), 1);
  }
  DriverAsked(const DriverAsked&) = delete;
  DriverAsked& operator=(const DriverAsked&) = delete;

 private:
  std::string before_;
};

TEST(SdlAudioDevice, ADriverThatCannotOpenFallsBackToSilenceAndOnlyForThatTime) {
  {
    DriverAsked missing("no-such-driver");
    SdlAudio audio;
    ASSERT_EQ(audio.driverName(), "dummy");
    EXPECT_TRUE(audio.playWave(sineWave(100), false)) << "the dummy driver plays, silently";
    EXPECT_EQ(Mix_Playing(SdlAudio::WaveChannel), 1);
  }
  // The fallback does not stick: the next device tries the driver asked for again.
  if (const char* asked = std::getenv("SDL_AUDIODRIVER")) {
    SdlAudio again;
    EXPECT_EQ(again.driverName(), asked);
  }
}

TEST(SdlAudioDevice, TheDiskDriverWritesWhatPlaysToItsFile) {
  SdlAudio audio;
  if (audio.driverName() != "disk") GTEST_SKIP() << "runs on SDL_AUDIODRIVER=disk";
  const char* named = std::getenv("SDL_DISKAUDIOFILE");
  const std::filesystem::path file = named ? named : "sdlaudio.raw";
  MixedOutput mixed;
  ASSERT_TRUE(audio.playWave(sineWave(200), false));
  ASSERT_TRUE(processEventsUntil([] { return Mix_Playing(SdlAudio::WaveChannel) == 0; }));
  // Silence after the tone pushes the tone out of the driver's write buffer.
  const std::size_t until = mixed.frames() + framesIn(200);
  ASSERT_TRUE(processEventsUntil([&] { return mixed.frames() >= until; }));

  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int loudest = 0;
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(raw[i]) |
                                                  static_cast<unsigned char>(raw[i + 1]) << 8);
    loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
  }
  EXPECT_NEAR(loudest, TonePeak, TonePeak / 50) << raw.size() << " bytes captured";
}

// --- The wave-sound call ---------------------------------------------------------------------

TEST_F(SdlAudioTest, AWaveImagePlaysOnceToItsEndInEveryCommonFormat) {
  const struct {
    const char* name;
    WaveFormat format;
  } cases[] = {
      {"44.1 kHz 16-bit stereo", {44100, 2, 16}},
      {"22.05 kHz 16-bit mono", {22050, 1, 16}},
      {"11.025 kHz 8-bit mono", {11025, 1, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t start = mixed_.frames();
    ASSERT_TRUE(audio_.playWave(sineWave(300, c.format), false));
    EXPECT_EQ(Mix_Playing(SdlAudio::WaveChannel), 1);
    EXPECT_NEAR(nextPeak(100), TonePeak, TonePeak / 10);
    EXPECT_GE(framesUntilTheWaveEnds(start), framesIn(290)) << "stopped before its end";
  }
}

TEST_F(SdlAudioTest, ALoopingImagePlaysOnPastItsLengthUntilStopped) {
  ASSERT_TRUE(audio_.playWave(sineWave(100), true));
  mix(500);
  EXPECT_EQ(Mix_Playing(SdlAudio::WaveChannel), 1);
  EXPECT_NEAR(nextPeak(100), TonePeak, TonePeak / 50) << "still heard on its fifth time round";

  audio_.stopWave();
  EXPECT_EQ(Mix_Playing(SdlAudio::WaveChannel), 0);
  EXPECT_EQ(nextPeak(100), 0);
}

TEST_F(SdlAudioTest, ANewImageTakesThePlaceOfTheOnePlaying) {
  ASSERT_TRUE(audio_.playWave(sineWave(1000, {}, 0.8), true));
  ASSERT_TRUE(audio_.playWave(sineWave(1000, {}, 0.2), true));
  EXPECT_NEAR(nextPeak(100), 0.2 * FullScale, FullScale / 100) << "the loud loop goes on";
}

TEST_F(SdlAudioTest, AnImageThatCannotBeDecodedIsSilentAndStopsThePreviousOne) {
  std::string unknownEncoding = sineWave(100);
  unknownEncoding[20] = 0x34;  // the format tag: no such encoding
  unknownEncoding[21] = 0x12;
  std::string noFormat = sineWave(100);
  noFormat.replace(12, 4, "junk");
  const struct {
    const char* name;
    std::string image;
  } cases[] = {
      {"empty", ""},
      {"text", "These are words about a sound, not the sound itself."},
      {"header cut short", sineWave(100).substr(0, 30)},
      {"no format chunk", noFormat},
      {"unknown encoding", unknownEncoding},
      {"bytes", std::string(4096, '\x5A')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(audio_.playWave(sineWave(1000), true));
    EXPECT_FALSE(audio_.playWave(c.image, false));
    EXPECT_EQ(Mix_Playing(SdlAudio::WaveChannel), 0);
    EXPECT_EQ(Mix_Playing(-1), 0) << "something else plays instead";
    EXPECT_EQ(nextPeak(100), 0);
  }
}

// --- The media player ------------------------------------------------------------------------

TEST_F(SdlAudioTest, AFileThatCannotBeOpenedThrowsNamingItAndClosesTheOpenOne) {
  const std::string tune = mediaFile("tune.wav", sineWave(300));
  const std::string words = "These are words about a tune, not the tune itself.\n";
  const std::string cases[] = {
      (folder_.path() / "music" / "missing.wav").string(),
      mediaFile("empty.wav", ""),
      mediaFile("words.wav", words),
      mediaFile("words.mp3", words),
      mediaFile("words.txt", words),
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    audio_.mediaOpen(tune);
    try {
      audio_.mediaOpen(path);
      ADD_FAILURE() << "opened";
    } catch (const MediaError& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    audio_.mediaPlay(false, [] { ADD_FAILURE() << "a closed file reported its end"; });
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "the file open before still plays";
  }
  mix(400);
}

TEST_F(SdlAudioTest, AFilePlayedOnceReportsItsEndOnceOnTheUiThread) {
  audio_.mediaOpen(mediaFile("tune.wav", sineWave(300)));
  Notices notices;
  const std::size_t start = mixed_.frames();
  audio_.mediaPlay(false, notices.handler(mixed_));
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_NEAR(nextPeak(100), TonePeak, TonePeak / 50);
  ASSERT_TRUE(processEventsUntil([&] { return notices.count > 0; }));
  EXPECT_GE(notices.atFrame - start, framesIn(290)) << "reported before its end";
  EXPECT_TRUE(notices.allOnUiThread);
  EXPECT_EQ(Mix_PlayingMusic(), 0);

  mix(400);
  EXPECT_EQ(notices.count, 1);

  // Played again after its end, it reports again.
  audio_.mediaPlay(false, notices.handler(mixed_));
  ASSERT_TRUE(processEventsUntil([&] { return notices.count > 1; }));
  mix(100);
  EXPECT_EQ(notices.count, 2);
}

TEST_F(SdlAudioTest, APlayEndedByTheProgramReportsNothing) {
  const std::string tune = mediaFile("tune.wav", sineWave(200));
  const std::string other = mediaFile("other.wav", sineWave(200));
  const struct {
    const char* name;
    std::function<void(SdlAudio&)> end;
  } cases[] = {
      {"stop", [](SdlAudio& audio) { audio.mediaStop(); }},
      {"close", [](SdlAudio& audio) { audio.mediaClose(); }},
      {"open another file", [&](SdlAudio& audio) { audio.mediaOpen(other); }},
      // The end came on the audio thread, but the program stopped the player before the notice
      // reached the user-interface thread.
      {"stop after the end, before the notice",
       [](SdlAudio& audio) {
         while (Mix_PlayingMusic() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
         audio.mediaStop();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    audio_.mediaOpen(tune);
    Notices notices;
    audio_.mediaPlay(false, notices.handler(mixed_));
    c.end(audio_);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    mix(400);
    EXPECT_EQ(notices.count, 0);
  }
}

TEST_F(SdlAudioTest, PlayingAgainBeforeTheNoticeReportsOnlyTheNewPlayAtItsOwnEnd) {
  audio_.mediaOpen(mediaFile("tune.wav", sineWave(200)));
  const struct {
    const char* name;
    std::function<void()> wait;
  } cases[] = {
      {"halfway through", [this] { mix(50); }},
      // The first play's notice is already on its way to the user-interface thread.
      {"after the end",
       [] {
         while (Mix_PlayingMusic() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Notices first;
    Notices second;
    audio_.mediaPlay(false, first.handler(mixed_));
    c.wait();
    const std::size_t restart = mixed_.frames();
    audio_.mediaPlay(false, second.handler(mixed_));
    ASSERT_TRUE(processEventsUntil([&] { return second.count > 0; }));
    EXPECT_GE(second.atFrame - restart, framesIn(190)) << "reported before the new play's end";
    mix(300);
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(second.count, 1);
  }
}

TEST_F(SdlAudioTest, ALoopingFilePlaysOnAndNeverReports) {
  audio_.mediaOpen(mediaFile("tune.wav", sineWave(100)));
  Notices notices;
  audio_.mediaPlay(true, notices.handler(mixed_));
  mix(500);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_NEAR(nextPeak(100), TonePeak, TonePeak / 50);
  audio_.mediaStop();
  mix(100);
  EXPECT_EQ(notices.count, 0);
}

TEST_F(SdlAudioTest, PlayWithNothingOpenDoesNothing) {
  Notices notices;
  audio_.mediaPlay(false, notices.handler(mixed_));
  audio_.mediaOpen(mediaFile("tune.wav", sineWave(100)));
  audio_.mediaClose();
  audio_.mediaPlay(false, notices.handler(mixed_));
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(nextPeak(200), 0);
  EXPECT_EQ(notices.count, 0);
}

TEST_F(SdlAudioTest, TheWaveSoundAndTheMediaPlayerStopIndependently) {
  ASSERT_TRUE(audio_.playWave(sineWave(1000), true));
  audio_.mediaOpen(mediaFile("tune.wav", sineWave(1000)));
  audio_.mediaPlay(true, {});
  audio_.stopWave();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  ASSERT_TRUE(audio_.playWave(sineWave(1000), true));
  audio_.mediaStop();
  EXPECT_EQ(Mix_Playing(SdlAudio::WaveChannel), 1);
}

TEST_F(SdlAudioTest, AnMp3FilePlaysToItsEnd) {
  const std::string lame = RUZOROR_LAME;
  if (lame.empty()) GTEST_SKIP() << "lame was not found when the build was configured";
  const std::string wave = mediaFile("tune.wav", sineWave(300));
  const std::string mp3 = (folder_.path() / "music" / "tune.mp3").string();
  ASSERT_EQ(std::system((lame + " --quiet '" + wave + "' '" + mp3 + "'").c_str()), 0);

  audio_.mediaOpen(mp3);
  Notices notices;
  audio_.mediaPlay(false, notices.handler(mixed_));
  EXPECT_NEAR(nextPeak(100), TonePeak, TonePeak / 10);
  ASSERT_TRUE(processEventsUntil([&] { return notices.count > 0; }));
  mix(200);
  EXPECT_EQ(notices.count, 1);
}

// --- The volume ------------------------------------------------------------------------------

TEST_F(SdlAudioTest, TheVolumeScalesTheWaveSoundAndTheMediaPlayerAlike) {
  const std::string tune = mediaFile("tune.wav", sineWave(1000));
  const struct {
    std::uint32_t value;
    double scale;
  } cases[] = {
      {0xFFFF, 1.0},
      {0xC000, 0.75},
      {0x8000, 0.5},
      {0x1000, 1.0 / 16},
      {0, 0.0},
      // Only the low 16 bits are the level.
      {0xABCD8000, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const double expected = TonePeak * c.scale;
    // Changed while the wave sound plays, as a fade does.
    audio_.setVolume(0xFFFF);
    ASSERT_TRUE(audio_.playWave(sineWave(1000), true));
    audio_.setVolume(c.value);
    EXPECT_EQ(audio_.volume(), c.value);
    EXPECT_NEAR(Mix_Volume(SdlAudio::WaveChannel, -1), MIX_MAX_VOLUME * c.scale, 1);
    EXPECT_NEAR(Mix_VolumeMusic(-1), MIX_MAX_VOLUME * c.scale, 1);
    EXPECT_NEAR(nextPeak(100), expected, TonePeak / 50);
    audio_.stopWave();

    // Set before the media player starts.
    audio_.mediaOpen(tune);
    audio_.mediaPlay(true, {});
    EXPECT_NEAR(nextPeak(100), expected, TonePeak / 50);
    audio_.mediaClose();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The media player's notices are posted to the thread running this application's events.
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
