// The options dialog "Ruzoror Options". Its controls are the settings of a round: Settings()
// hands those of the "Settings" page out as one value, the sounds and the volume are read from
// their controls when they are needed, and nothing is kept between runs.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/round_settings.h"
#include "platform/audio.h"
#include "platform/controls.h"
#include "platform/event_loop.h"
#include "platform/form.h"

namespace ruzoror::game {

class Program;

namespace modalResults {
constexpr int NewCells = 4;
}

inline constexpr const char* DefaultWordList = "English";

class Tfo : public platform::Form {
 public:
  Tfo(Program& program, platform::EventLoop& eventLoop, platform::Audio& audio);

  platform::PageControl PageControl1{"PageControl1", this};
  platform::TabSheet TabSheet1{"TabSheet1", &PageControl1};  // "Settings"
  platform::TabSheet TabSheet2{"TabSheet2", &PageControl1};  // "Sounds && Music"

  // --- Settings ---
  platform::Label Label8{"Label8", &TabSheet1};  // "Dictionary:"
  platform::ComboBox Dictionary{"Dictionary", &TabSheet1, true};
  platform::Label Label1{"Label1", &TabSheet1};  // "Number of Words:"
  platform::SpinEdit nWords{"nWords", &TabSheet1, 4, 45, 10};
  platform::CheckBox Def{"Def", &TabSheet1};
  platform::Label Label2{"Label2", &TabSheet1};  // "Handicap Level:"
  platform::TrackBar handicap{"handicap", &TabSheet1, -3, 3, 0};
  platform::Label Label3{"Label3", &TabSheet1};           // "Easier to play"
  platform::Label Label4{"Label4", &TabSheet1};           // "Neutral"
  platform::Label Label5{"Label5", &TabSheet1};           // "Greater challenge"
  platform::GroupBox GroupBox1{"GroupBox1", &TabSheet1};  // "Initial Fixed Cell:"
  platform::RadioButton vfirst{"vfirst", &GroupBox1};
  platform::RadioButton vmiddle{"vmiddle", &GroupBox1};
  platform::RadioButton vlast{"vlast", &GroupBox1};
  platform::RadioButton vRandom{"vRandom", &GroupBox1};
  platform::RadioButton vNotFirst{"vNotFirst", &GroupBox1};
  platform::RadioGroup Presets{"Presets", &TabSheet1};

  // --- Sounds & Music ---
  platform::Label Label9{"Label9", &TabSheet2};  // "Background Music"
  platform::ComboBox music{"music", &TabSheet2, false};
  platform::Label Label10{"Label10", &TabSheet2};  // "Sound Effects ..."
  platform::ComboBox GoodDropSound{"GoodDropSound", &TabSheet2, false};
  platform::ComboBox IncorrectSound{"IncorrectSound", &TabSheet2, false};
  platform::ComboBox GoodWordSound{"GoodWordSound", &TabSheet2, false};
  platform::ComboBox PenaltySound{"PenaltySound", &TabSheet2, false};
  platform::ComboBox GameOverSound{"GameOverSound", &TabSheet2, false};
  platform::ComboBox GameWonSound{"GameWonSound", &TabSheet2, false};
  platform::ComboBox NewGameSound{"NewGameSound", &TabSheet2, false};
  platform::ComboBox TimerStartSound{"TimerStartSound", &TabSheet2, false};
  std::array<std::unique_ptr<platform::Label>, 8> SoundCaptions;
  platform::Label Label11{"Label11", &TabSheet2};  // "Louder"
  platform::Label Label12{"Label12", &TabSheet2};  // "Sound && Music Volume"
  platform::Label Label13{"Label13", &TabSheet2};  // "Quieter"
  platform::TrackBar tbSound{"tbSound", &TabSheet2, 1, 15, 8};

  platform::Button OK{"OK", this};
  platform::Button bNewWords{"bNewWords", this};
  platform::CheckBox HelpHints{"HelpHints", this};

  // The eight effect lists, in the order of their captions.
  std::array<platform::ComboBox*, 8> EffectLists() {
    return {&GoodDropSound, &IncorrectSound, &GoodWordSound, &PenaltySound,
            &GameOverSound, &GameWonSound,   &NewGameSound,  &TimerStartSound};
  }

  // The settings of the next round, as the "Settings" page shows them now. With no fixed-cell
  // button checked (which only code can bring about) the fixed cell reads as the default, Random.
  RoundSettings Settings() const;

  // --- sounds and music ---
  // The sound folders' names as listed at start (without "None"), and the files they name, as
  // spelt on disk with their folders; the effects are looked up here, never re-read.
  std::vector<std::string> wavlist;
  std::vector<std::string> wavFiles;
  // The memory image of each effect list entry (0 = "None", empty), each with one zero byte
  // appended. Loaded once at start and never changed: effects play from these bytes in place.
  std::vector<std::string> SoundData;
  // "None", empty, the chosen music's file content, or the text naming a file that could not be
  // read. MusicBuffer is what the looping music plays from, kept until the next PlayMusic.
  std::string MusicData;
  std::string MusicBuffer;
  // The file the music text names, as found on disk; empty for "None".
  std::string MusicFile;
  std::string MusicFolder() const;

  // Lists the music and sound folders and loads the effects; a missing folder is an error, and
  // the lists keep what was filled before it.
  void FormCreate();

  // --- handlers ---
  void DictionaryChange();
  void PresetsClick();
  void Label8DblClick();
  void tbSoundChange();
  void GoodDropSoundChange(platform::ComboBox& list);
  void musicChange();

 private:
  // MusicData from the music list's text (see MusicData).
  void LoadMusic();

  platform::EventLoop& eventLoop() const { return eventLoop_; }
  platform::Audio& audio() const { return audio_; }

  Program& program_;
  platform::EventLoop& eventLoop_;
  platform::Audio& audio_;
};

}  // namespace ruzoror::game
