// Sound effects and music on the in-memory platform: the folders listed and loaded at start,
// which effects play from memory and which through the media player, the ".music" form, the
// music, the two menu switches, the previews, and what a failure does.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "fixture_board.h"
#include "game/sound_images.h"
#include "hostile_files.h"
#include "program_fixture.h"

using ruzoror::testing::Edit;
using namespace ruzoror;
using namespace ruzoror::platform;
namespace fs = std::filesystem;

namespace {

using ruzoror::testing::waveFile;

class Sounds : public ruzoror::testing::ProgramFixture {
 protected:
  std::string soundPath(const std::string& name) { return (dir / "sound" / name).string(); }
  std::vector<std::string> items(const ComboBox& list) { return {list.Items.begin(), list.Items.end()}; }
  // Chooses `text` in `list` as the player does, the handler running as an event.
  void choose(ComboBox& list, const std::string& text) {
    list.setText(text);
    services.dispatch([&] { list.OnChange(); });
  }
  void effect(const std::string& name) {
    services.dispatch([&] { main().PlaySoundEffect(name); });
  }
};

}  // namespace

TEST_F(Sounds, TheFoldersAreListedWithNoneFirstSortedWithoutRegardToCase) {
  put("sound/drop.wav", waveFile(10));
  put("sound/Chime.WAV", waveFile(20));
  put("sound/buzz.mp3", "ID3");
  put("sound/Bell.WAV.music", game::StoreWaveImage(waveFile(30)));
  put("sound/readme.txt", "not a sound");
  put("music/Tune.WAV", waveFile(40));
  put("music/calm.Mp3", "ID3");
  start();
  const std::vector<std::string> effects = {"None", "Bell.WAV.music", "buzz.mp3", "Chime.WAV",
                                            "drop.wav"};
  for (ComboBox* list : fo().EffectLists()) {
    EXPECT_EQ(items(*list), effects) << list->name();
    EXPECT_EQ(list->text(), "None") << list->name();
  }
  EXPECT_EQ(items(fo().music), (std::vector<std::string>{"None", "calm.Mp3", "Tune.WAV"}));
  EXPECT_EQ(fo().music.text(), "") << "no music is loaded at start";
  EXPECT_EQ(fo().Sounds().wavlist, std::vector<std::string>(effects.begin() + 1, effects.end()));
  // One image per entry, "None" empty, each with one zero byte appended; a ".music" name is
  // restored to the wave it was stored from. Effects that play from their file are not held.
  ASSERT_EQ(fo().Sounds().SoundData.size(), 5u);
  EXPECT_EQ(fo().Sounds().SoundData[0], "");
  EXPECT_EQ(fo().Sounds().SoundData[1], waveFile(30) + '\0');
  EXPECT_EQ(fo().Sounds().SoundData[2], "") << "buzz.mp3 plays from its file";
  EXPECT_EQ(fo().Sounds().SoundData[3], waveFile(20) + '\0');
  EXPECT_EQ(fo().Sounds().SoundData[4], "") << "drop.wav plays from its file";
  EXPECT_TRUE(fo().Sounds().MusicData.empty());
}

TEST_F(Sounds, AnEffectPlaysFromMemoryOrThroughTheMediaPlayerByTheCaseOfItsName) {
  put("sound/Chime.WAV", waveFile(20));
  put("sound/drop.wav", waveFile(10));
  put("sound/buzz.mp3", "ID3");
  put("sound/Bell.WAV.music", game::StoreWaveImage(waveFile(30)));
  start();
  chooseSetting([](game::KeptSettings& s) {
    s.SoundEffects = true;
    s.MusicOn = false;
  });
  struct Case {
    const char* name;
    int image;              // the SoundData entry played from memory, or 0
    const char* mediaFile;  // the file the media player plays, or empty
  } table[] = {
      {"Chime.WAV", 3, ""},
      {"chime.WAV", 3, ""},  // found whatever the case of the rest
      {"Bell.WAV.music", 1, ""},
      {"drop.wav", 0, "drop.wav"},
      {"DROP.wav", 0, "drop.wav"},   // the file as spelt on disk
      {"Chime.wav", 0, "Chime.WAV"},  // the same file, but ".wav" sends it to the media player
      {"DROP.WAV", 4, ""},            // drop.wav, read into memory the first time it plays so
      {"buzz.mp3", 0, "buzz.mp3"},
      {"None", 0, ""},
      {"", 0, ""},
      {"missing.WAV", 0, ""},
  };
  for (const Case& c : table) {
    services.mediaClose();
    main().Sounds.MediaFinished();
    effect(c.name);
    if (c.image) {
      EXPECT_EQ(services.PlayingWave, &fo().Sounds().SoundData[static_cast<std::size_t>(c.image)]) << c.name;
      EXPECT_FALSE(services.WaveLoops) << c.name;
    } else {
      EXPECT_EQ(services.PlayingWave, nullptr) << c.name;
    }
    EXPECT_EQ(services.MediaPlaying, *c.mediaFile != 0) << c.name;
    EXPECT_EQ(main().Sounds.Mp3Playing(), *c.mediaFile != 0) << c.name;
    if (*c.mediaFile) {
      EXPECT_EQ(services.MediaFile, soundPath(c.mediaFile)) << c.name;
    }
  }
  EXPECT_EQ(fo().Sounds().SoundData[4], waveFile(10) + '\0') << "DROP.WAV plays drop.wav's image";
  // The media player's end of play clears Mp3Playing.
  effect("drop.wav");
  services.finishMedia();
  EXPECT_FALSE(main().Sounds.Mp3Playing());
  // "None" closes a media player that plays an effect.
  effect("drop.wav");
  takeLog();
  effect("None");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"stop sound", "media close"}));
  EXPECT_FALSE(main().Sounds.Mp3Playing());
}

TEST_F(Sounds, WithBothSwitchesOffNothingPlaysAndAPreviewTurnsEffectsOn) {
  put("sound/Chime.WAV", waveFile(20));
  start();
  takeLog();
  effect("Chime.WAV");
  EXPECT_TRUE(takeLog().empty());
  choose(fo().GameOverSound, "Chime.WAV");
  EXPECT_TRUE(main().Command("mSOund")->checked());
  EXPECT_FALSE(main().Command("mMusic")->checked());
  EXPECT_EQ(services.PlayingWave, &fo().Sounds().SoundData[1]) << "\"Game Over:\" can be previewed";
  // "Sound Effects" off again: previews still switch it on, effects of play do not sound.
  services.dispatch([&] { main().mSOundClick(); });
  EXPECT_FALSE(main().Command("mSOund")->checked());
  services.stopSound();
  effect("Chime.WAV");
  EXPECT_EQ(services.PlayingWave, nullptr);
}

TEST_F(Sounds, GameOverPlaysWhenARoundIsLostAndNotWhenItIsWon) {
  put("sound/Over.WAV", waveFile(20));
  start();
  chooseSetting([](game::KeptSettings& s) {
    s.SoundEffects = true;
    s.MusicOn = false;
  });
  pick(fo().GameOverSound, "Over.WAV");
  const std::string* over = &fo().Sounds().SoundData[1];
  // A round won: not played.
  ruzoror::testing::SetUpBoard(main(), "C* A=O T=G ; D* O=A G=T");
  Edit(main().Board).Rating = 50;
  Edit(main().Board).Parameters.good = 2;
  for (int move = 0; move < 2; ++move)
    services.dispatch([&] { main().Tile(2).OnDragDrop(main().Tile(2), main().Tile(5)); });
  EXPECT_EQ(main().Board.WordsLeft(), 0);
  EXPECT_NE(services.PlayingWave, over);
  // A round lost: played as the answers show.
  ruzoror::testing::SetUpBoard(main(), "C* A=T T=A");
  Edit(main().Board).Rating = 1;
  services.dispatch([&] { main().AddToRating(-5); });
  EXPECT_EQ(services.PlayingWave, over);
  EXPECT_EQ(main().LB.Caption, "Sorry, please try again.");
}

TEST_F(Sounds, AWwwFileIsStoredOnceInTheMusicFormWhateverTheNumberOfStarts) {
  const std::string wave = waveFile(25);
  put("sound/ring.www.wav", wave);
  start();
  const fs::path stored = dir / "sound" / "ring.www.wav.music";
  ASSERT_TRUE(fs::exists(stored));
  EXPECT_EQ(readFile(stored.string()), game::StoreWaveImage(wave));
  EXPECT_EQ(fs::file_size(stored), wave.size() - 12);
  EXPECT_EQ(fo().Sounds().SoundData[1], "") << "ring.www.wav plays from its file: not held";
  // The stored form is not converted again at a later start, whatever it holds by then.
  const std::string changed = game::StoreWaveImage(waveFile(7));
  writeFile(stored.string(), changed);
  for (int run = 0; run < 2; ++run) {
    program.reset();
    start();
  }
  EXPECT_EQ(readFile(stored.string()), changed) << "the stored form was written again";
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir / "sound"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ring.www.wav", "ring.www.wav.music"}));
  // The stored form, listed from the second start on, is the original wave when restored.
  EXPECT_EQ(fo().Sounds().wavlist, (std::vector<std::string>{"ring.www.wav", "ring.www.wav.music"}));
  EXPECT_EQ(fo().Sounds().SoundData[2], "") << "it plays from its file";
  // Named so that it plays from memory, the stored form is the original wave when restored.
  program.reset();
  fs::rename(stored, dir / "sound" / "ring.www.WAV.music");
  start();
  EXPECT_EQ(fo().Sounds().SoundData[2], game::RestoreWaveImage(changed) + '\0');
}

TEST_F(Sounds, ASoundTooLargeToHoldIsRefusedByNameAndOneFromItsFileIsNeverRead) {
  // A gigabyte each, written as holes: nothing is read of the one played from its file, and the
  // one that would play from memory is refused before it is read.
  put("sound/Big.WAV", "");
  put("sound/huge.wav", "");
  put("sound/Chime.WAV", waveFile(20));
  fs::resize_file(dir / "sound" / "Big.WAV", 1ull << 30);
  fs::resize_file(dir / "sound" / "huge.wav", 1ull << 30);
  start();
  const game::SoundLibrary& sounds = fo().Sounds();
  ASSERT_EQ(sounds.wavlist, (std::vector<std::string>{"Big.WAV", "Chime.WAV", "huge.wav"}));
  EXPECT_EQ(sounds.SoundData[1], "");
  EXPECT_EQ(sounds.SoundData[2], waveFile(20) + '\0');
  EXPECT_EQ(sounds.SoundData[3], "");
  chooseSetting([](game::KeptSettings& s) {
    s.SoundEffects = true;
    s.MusicOn = false;
  });
  takeLog();
  effect("Big.WAV");
  const auto log = takeLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& entry) {
    return entry.find("error") != std::string::npos &&
           entry.find("Big.WAV: it is 1024 MB, more than the 64 MB") != std::string::npos;
  })) << ::testing::PrintToString(log);
  effect("Big.WAV");
  for (const std::string& entry : takeLog())
    EXPECT_EQ(entry.find("error"), std::string::npos) << "told once: " << entry;
}

TEST_F(Sounds, TheMusicFormRestoresAWaveFileByteForByte) {
  for (const std::string& wave : {waveFile(0), waveFile(1), waveFile(999, -3),
                                  std::string("RIFF\x04\x03\x02\x01WAVEfmt tail", 20)}) {
    const std::string stored = game::StoreWaveImage(wave);
    EXPECT_EQ(stored.size(), wave.size() - 12);
    EXPECT_EQ(game::RestoreWaveImage(stored), wave);
  }
  // Stored forms too short to hold their size bytes do not read out of bounds.
  EXPECT_EQ(game::RestoreWaveImage("ab"), "RIFFabWAVEfmt ");
  EXPECT_EQ(game::StoreWaveImage("RIF"), "");
}

TEST_F(Sounds, ChosenMusicLoopsFromMemoryAndAnMp3LoopsInTheMediaPlayer) {
  const std::string wave = waveFile(50);
  put("music/Tune.WAV", wave);
  put("music/Stored.music", game::StoreWaveImage(wave));
  put("music/Calm.mp3", "ID3 an mp3");
  put("sound/drop.wav", waveFile(10));
  start();
  choose(fo().music, "Tune.WAV");
  EXPECT_TRUE(main().Command("mMusic")->checked());
  EXPECT_FALSE(main().Command("mSOund")->checked());
  EXPECT_EQ(fo().Sounds().MusicData, wave);
  EXPECT_EQ(services.PlayingWave, &fo().Sounds().MusicBuffer);
  EXPECT_EQ(fo().Sounds().MusicBuffer, wave + '\0');
  EXPECT_TRUE(services.WaveLoops);

  // The stored form is restored once and kept restored.
  choose(fo().music, "stored.music");
  EXPECT_EQ(fo().Sounds().MusicData, wave);
  EXPECT_TRUE(services.WaveLoops);

  choose(fo().music, "Calm.mp3");
  EXPECT_EQ(services.PlayingWave, nullptr);
  EXPECT_TRUE(services.MediaPlaying);
  EXPECT_TRUE(services.MediaLoops);
  EXPECT_EQ(services.MediaFile, (dir / "music" / "Calm.mp3").string());
  // An effect stops the music, in the media player too.
  services.dispatch([&] { main().mSOundClick(); });
  effect("drop.wav");
  EXPECT_EQ(services.MediaFile, soundPath("drop.wav"));
  EXPECT_FALSE(services.MediaLoops);

  // Checking "Music" while an effect plays in the media player: the effect stops, the loop starts.
  choose(fo().music, "Tune.WAV");
  services.dispatch([&] { main().mSOundClick(); });
  effect("drop.wav");
  ASSERT_TRUE(main().Sounds.Mp3Playing());
  services.dispatch([&] { main().mMusicClick(); });
  EXPECT_FALSE(main().Sounds.Mp3Playing());
  EXPECT_FALSE(services.MediaPlaying);
  EXPECT_EQ(services.PlayingWave, &fo().Sounds().MusicBuffer);

  // "None" is no music; unchecking "Music" stops it.
  choose(fo().music, "None");
  EXPECT_EQ(services.PlayingWave, nullptr);
  choose(fo().music, "Tune.WAV");
  services.dispatch([&] { main().mMusicClick(); });
  EXPECT_EQ(services.PlayingWave, nullptr);
}

// Music or an effect that is a pipe, a device or a file of 1 GB is refused by name before it is
// read: the choice answers at once and nothing plays.
TEST_F(Sounds, AHostileSoundFileIsRefusedUnreadAndNothingPlays) {
  put("music/Tune.WAV", waveFile(50));
  put("sound/Ding.WAV", waveFile(40));
  for (const auto& hostile : ruzoror::testing::HostileKinds()) {
    SCOPED_TRACE(hostile.What);
    program.reset();
    ASSERT_TRUE(ruzoror::testing::MakeHostile(dir / "music" / "Tune.WAV", hostile.Kind));
    ASSERT_TRUE(ruzoror::testing::MakeHostile(dir / "sound" / "Ding.WAV", hostile.Kind));
    start();
    takeLog();
    choose(fo().music, "Tune.WAV");
    const auto log = takeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find((dir / "music" / "Tune.WAV").string()), std::string::npos)
        << log.back();
    EXPECT_NE(log.back().find(hostile.Said), std::string::npos) << log.back();
    EXPECT_EQ(services.PlayingWave, nullptr);
    EXPECT_LT(fo().Sounds().MusicData.size(), 1u << 20) << "never read whole";
    for (const std::string& image : fo().Sounds().SoundData)
      EXPECT_LT(image.size(), 1u << 20) << "an effect never read whole";
  }
}

TEST_F(Sounds, MusicThatCannotBeReadIsReportedAndDoesNotStart) {
  put("music/Tune.WAV", waveFile(50));
  start();
  choose(fo().music, "Tune.WAV");
  takeLog();
  for (const auto& [text, said] :
       std::vector<std::pair<std::string, std::string>>{
           {"Gone.WAV", "Cannot open file " + (dir / "music").string() + "/Gone.WAV"},
           {"", "Cannot read " + (dir / "music").string() + "/: it is not an ordinary file"}}) {
    choose(fo().music, text);
    const auto log = takeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().rfind("error \"" + said, 0), 0u) << log.back();
    EXPECT_EQ(fo().Sounds().MusicData, text) << "the text stays until the next choice";
    EXPECT_EQ(services.PlayingWave, nullptr);
  }
}

TEST_F(Sounds, AMissingFolderIsReportedAndTheListsKeepWhatWasFilledBeforeIt) {
  put("sound/Chime.WAV", waveFile(20));
  put("music/Tune.WAV", waveFile(50));
  {
    fs::remove_all(dir / "music");
    start();
    const auto log = takeLog();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "error \"Cannot open folder " + (dir / "music").string() + "/\""),
              log.end());
    EXPECT_TRUE(fo().music.Items.empty());
    for (ComboBox* list : fo().EffectLists()) EXPECT_EQ(items(*list), std::vector<std::string>{"None"});
    EXPECT_TRUE(main().Visible) << "the program runs on";
  }
  program.reset();
  put("music/Tune.WAV", waveFile(50));
  fs::remove_all(dir / "sound");
  start();
  EXPECT_EQ(items(fo().music), (std::vector<std::string>{"None", "Tune.WAV"}));
  for (ComboBox* list : fo().EffectLists()) EXPECT_EQ(items(*list), std::vector<std::string>{"None"});
}

TEST_F(Sounds, AnImageThatCannotPlayIsSilentAndAMediaFailureDoesNotStopTheMove) {
  put("sound/Broken.WAV", "not a wave at all");
  put("sound/odd.wav", "not a sound either");
  start();
  chooseSetting([](game::KeptSettings& s) {
    s.SoundEffects = true;
    s.MusicOn = false;
  });
  takeLog();
  effect("Broken.WAV");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"stop sound", "play wave 18 bytes (unplayable)"}))
      << "silent, and no error";

  services.UnplayableMedia.insert(soundPath("odd.wav"));
  pick(fo().GoodDropSound, "odd.wav");
  ruzoror::testing::SetUpBoard(main(), "C* A=G T=A ; D* O=T G=O");
  Edit(main().Board).Rating = 50;
  Edit(main().Board).Parameters.good = 2;
  takeLog();
  services.dispatch([&] { main().Tile(2).OnDragDrop(main().Tile(2), main().Tile(6)); });
  const auto log = takeLog();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "error \"Cannot play " + soundPath("odd.wav") +
                          ": not a sound the media player knows\""),
            log.end());
  EXPECT_EQ(main().Rating(), 52) << "the move still scores";
  EXPECT_EQ(ruzoror::testing::DescribeBoard(main()), "C* A=O T=A ; D* O=T G*");
  EXPECT_FALSE(main().Sounds.Mp3Playing());
}

TEST_F(Sounds, NamesWithAccentedLettersCrossTheFileBoundaryBothWays) {
  put("sound/Clé.WAV", waveFile(20));
  put("sound/Café.wav", waveFile(10));
  put("music/Été.WAV", waveFile(30));
  start();
  EXPECT_EQ(fo().Sounds().wavlist, (std::vector<std::string>{"Caf\xE9.wav", "Cl\xE9.WAV"}));
  chooseSetting([](game::KeptSettings& s) {
    s.SoundEffects = true;
    s.MusicOn = false;
  });
  effect("CL\xE9.WAV");
  EXPECT_EQ(services.PlayingWave, &fo().Sounds().SoundData[2]);
  effect("caf\xE9.wav");
  EXPECT_EQ(services.MediaFile, soundPath("Café.wav"));
  choose(fo().music, "\xC9t\xE9.WAV");
  EXPECT_EQ(fo().Sounds().MusicData, waveFile(30));
}

TEST_F(Sounds, ClosingStopsTheMediaPlayerAndFadesTheMusicOverTime) {
  put("music/Tune.WAV", waveFile(50));
  put("sound/drop.wav", waveFile(10));
  start();
  choose(fo().music, "Tune.WAV");
  services.dispatch([&] { main().mSOundClick(); });
  effect("drop.wav");
  services.dispatch([&] { main().mMusicClick(); });
  services.dispatch([&] { main().mSOundClick(); });
  effect("drop.wav");
  services.dispatch([&] { main().mMusicClick(); });  // music on, the loop playing
  services.dispatch([&] { main().mSOundClick(); });
  effect("drop.wav");  // and an effect in the media player
  chooseSetting([](game::KeptSettings& s) {
    s.MusicOn = true;
    s.SoundEffects = false;
  });
  services.VolumeSetAt.clear();
  takeLog();
  services.dispatch([&] { main().Close(); });
  const auto log = takeLog();
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
            (std::vector<std::string>{"media stop", "media close"}));
  EXPECT_FALSE(main().Sounds.Mp3Playing());
  EXPECT_FALSE(services.MediaPlaying);
  EXPECT_EQ(services.PlayingWave, nullptr);
  // 369 steps of the fade, a pause after each: heard as a fade, not as a cut.
  ASSERT_GE(services.VolumeSetAt.size(), 2u);
  EXPECT_GE(services.VolumeSetAt.back() - services.VolumeSetAt.front(),
            368u * game::FadeStepMilliseconds);
}

// Installed, the program folder is read-only: a conversion goes to the user's sound folder, which
// is listed with the program's from then on, its files first when a name is in both.
TEST_F(Sounds, AReadOnlyProgramFolderConvertsIntoTheUsersSoundFolderAndReadsItFirst) {
  const std::string wave = waveFile(25);
  put("sound/ring.www.wav", wave);
  put("sound/Chime.WAV", waveFile(10));
  put("music/Tune.WAV", waveFile(30));
  const fs::path user = services.dataFolder();
  fs::create_directories(user / "music");
  writeFile((user / "music" / "tune.wav").string(), waveFile(40));
  makeReadOnly();
  for (int run = 0; run < 3; ++run) {
    program.reset();
    start();
  }
  EXPECT_FALSE(fs::exists(dir / "sound" / "ring.www.wav.music"));
  const fs::path stored = user / "sound" / "ring.www.wav.music";
  ASSERT_TRUE(fs::exists(stored));
  EXPECT_EQ(readFile(stored.string()), game::StoreWaveImage(wave));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(user / "sound")) ++files;
  EXPECT_EQ(files, 1u) << "converted once in three starts";

  EXPECT_EQ(fo().Sounds().wavlist, (std::vector<std::string>{"Chime.WAV", "ring.www.wav", "ring.www.wav.music"}));
  EXPECT_EQ(fo().Sounds().wavFiles[2], stored.string()) << "the user's stored form plays";
  EXPECT_EQ(items(fo().music), (std::vector<std::string>{"None", "tune.wav"}))
      << "one name for the two spellings of one file";
  choose(fo().music, "tune.wav");
  EXPECT_EQ(fo().Sounds().MusicData, waveFile(40)) << "the user's file";
}
