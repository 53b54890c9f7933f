// The options dialog "Ruzoror Options". Its controls show the program's settings value
// (Program::Settings) and change it as the player changes them; the dialog holds no choice of
// its own, so closing it any way leaves the settings as the controls last made them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/round_settings.h"
#include "game/sound_player.h"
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

class Tfo : public platform::Form, public SoundChoices {
 public:
  Tfo(Program& program, platform::EventLoop& eventLoop, platform::Audio& audio);

  platform::PageControl PageControl1{"PageControl1", this};
  platform::TabSheet TabSheet1{"TabSheet1", &PageControl1};  // "Settings"
  platform::TabSheet TabSheet2{"TabSheet2", &PageControl1};  // "Sounds && Music"

  // --- Settings ---
  platform::Label Label8{"Label8", &TabSheet1};  // "Dictionary:"
  platform::ComboBox Dictionary{"Dictionary", &TabSheet1, true};
  platform::Button bAddList{"bAddList", &TabSheet1};        // "Add Word List..."
  platform::Button bRemoveList{"bRemoveList", &TabSheet1};  // "Remove"
  platform::Label lListNote{"lListNote", &TabSheet1};       // what a list just added offers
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
  std::array<const platform::ComboBox*, 8> EffectLists() const {
    return {&GoodDropSound, &IncorrectSound, &GoodWordSound, &PenaltySound,
            &GameOverSound, &GameWonSound,   &NewGameSound,  &TimerStartSound};
  }

  // The settings of the next round, as the "Settings" page and "Relaxed Play" have them now.
  RoundSettings Settings() const;
  // The controls take what the settings hold.
  void ShowSettings();
  // The five "Initial Fixed Cell" buttons and the cell each stands for.
  std::array<std::pair<platform::RadioButton*, FixedCell>, 5> FixedCellButtons();

  // --- sounds and music ---
  // The sounds listed and loaded at creation, and the effect each event has.
  SoundLibrary& Sounds() override { return sounds_; }
  const SoundLibrary& Sounds() const { return sounds_; }
  std::string EffectFor(SoundEvent event) const override;
  std::string MusicFolder() const;

  // Lists the music and sound folders and loads the effects; a missing folder is an error, and
  // the lists keep what was filled before it.
  void FormCreate();

  // Selects the word list of that name, if there is one, and loads it unless it is the first
  // (loaded already).
  void SelectList(const std::string& name);
  // Opens on the "Settings" page.
  void ShowSettingsPage() { PageControl1.ActivePage = &TabSheet1; }

  // MusicData from the chosen music (see MusicData); throws FileError.
  void LoadMusic();
  // The volume bar and the device take the settings' volume.
  void ShowVolume();

  // --- handlers ---
  void DictionaryChange();
  // The player's own lists: one added from a file (packed into the player's list folder), or
  // taken away again. The program's and the system's lists cannot be removed.
  void AddListClick();
  void RemoveListClick();
  // Follows the list chosen, however it was chosen (here, by a restored setting, by the Round
  // of the Day): Remove is offered for the player's own lists only, and the note of a list just
  // added stays only while that list is the one chosen.
  void ShowListActions();
  void PresetsClick();
  void Label8DblClick();
  void tbSoundChange();
  void GoodDropSoundChange(platform::ComboBox& list);
  void musicChange();

 private:
  SoundLibrary sounds_;
  // The list the note under the buttons describes; empty when it says nothing.
  std::string notedList_;

  platform::EventLoop& eventLoop() const { return eventLoop_; }
  platform::Audio& audio() const { return audio_; }

  Program& program_;
  platform::EventLoop& eventLoop_;
  platform::Audio& audio_;
};

}  // namespace ruzoror::game
