// "Remember Settings and Round" and "Relaxed Play": the player's choices kept in the
// configuration folder as they change and brought back at start, and a round left unfinished at
// close played on at the next start, paused. With the switch off (as a new install has it)
// nothing is read or written.
#include <algorithm>
#include <utility>

#include "game/background_form.h"
#include "game/kept_settings.h"
#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "game/sound_player.h"
#include "game/style_form.h"
#include "game/zoom.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* RoundIsBack =
    I18N_NOOP("Your unfinished round is back, paused: press P to play on");
constexpr const char* NoLongerApply =
    I18N_NOOP("Some remembered settings no longer apply and are back to their defaults:");
constexpr const char* CannotKeep = I18N_NOOP("Your settings cannot be remembered. ");
constexpr const char* CannotKeepRound = I18N_NOOP("Your unfinished round cannot be kept. ");

// What a file that could not be used became, for the player.
std::string SetAsideNote(const std::string& what, const std::string& why,
                         const std::string& aside) {
  return aside.empty()
             ? i18n("%1 could not be used (%2). The game starts afresh.", what, why)
             : i18n("%1 could not be used (%2): it is kept as %3. The game starts afresh.", what,
                    why, aside);
}

}  // namespace

void TfrmMain::mRelaxedClick() {
  // Like every setting, it holds from the next round on.
  Settings.Change([](KeptSettings& s) { s.Round.Relaxed = !s.Round.Relaxed; });
}

void TfrmMain::mRememberClick() {
  Settings.Set(&KeptSettings::Remember, !Settings->Remember);
}

void TfrmMain::RememberSwitched() {
  keepProblemSaid_ = false;
  if (Settings->Remember) return;
  // Off: what was kept goes, so that the next start is a new install's.
  kept_.reset();
  keptRound_.reset();
  try {
    for (const char* name : {SettingsFile, SavedRoundFile})
      dataFiles().updateConfigFile(name, [](const std::optional<std::string>&) {
        DataFiles::DataFileChange change;
        change.Remove = true;
        return change;
      });
  } catch (const FileError& error) {
    dialogs().messageBox(i18n("What was remembered could not be deleted. %1", error.what()),
                         ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  }
}

void TfrmMain::ApplySettings(const KeptSettings& s, std::vector<std::string>& fellBack) {
  Tfo& fo = *program_.fo;
  const KeptSettings was = *Settings;
  KeptSettings next = s;

  // The word list, the sounds and the cell style: only what is still there.
  const auto& lists = fo.Dictionary.Items;
  if (std::find(lists.begin(), lists.end(), s.Round.List) != lists.end()) {
    fo.SelectList(s.Round.List);
  } else {
    if (!s.Round.List.empty())
      fellBack.push_back(i18n("the word list \"%1\", which is gone", s.Round.List));
    next.Round.List = was.Round.List;
  }
  auto listed = [](const ComboBox& list, const std::string& text) {
    return std::find(list.Items.begin(), list.Items.end(), text) != list.Items.end();
  };
  const auto effects = fo.EffectLists();
  for (std::size_t i = 0; i < effects.size(); ++i) {
    if (s.Effects[i] == was.Effects[i] || listed(*effects[i], ShownSoundName(s.Effects[i])))
      continue;
    fellBack.push_back(i18n("the sound \"%1\", which is gone", s.Effects[i]));
    next.Effects[i] = was.Effects[i];
  }
  if (s.Music != was.Music) {
    if (listed(fo.music, ShownSoundName(s.Music))) {
      Settings.Set(&KeptSettings::Music, s.Music);
      try {
        fo.LoadMusic();
      } catch (const FileError&) {
        fellBack.push_back(i18n("the music \"%1\", which cannot be read", s.Music));
        Settings.Set(&KeptSettings::Music, was.Music);
        fo.Sounds().MusicData = ShownSoundName(was.Music);
        fo.Sounds().MusicFile.clear();
        next.Music = was.Music;
      }
    } else {
      fellBack.push_back(i18n("the music \"%1\", which is gone", s.Music));
      next.Music = was.Music;
    }
  }
  if (!program_.frmStyle->SampleNamed(s.CellStyle)) {
    if (!s.CellStyle.empty()) fellBack.push_back(i18n("the cell style \"%1\"", s.CellStyle));
    next.CellStyle = was.CellStyle;
  }
  next.Zoom = std::clamp(s.Zoom, 50, 200);

  // The windows show it all as they hear of it; the music plays or stops as its switch says.
  Settings.Change([&](KeptSettings& value) { value = next; });
  if (next.MusicOn != was.MusicOn) {
    Sounds.Stop();
    if (next.MusicOn) Sounds.PlayMusic();
  }
}

void TfrmMain::KeepSettings() {
  if (restoring_ || !activated_ || !Settings->Remember) return;
  const KeptSettings& now = *Settings;
  if (kept_ && *kept_ == now) return;
  try {
    dataFiles().updateConfigFile(SettingsFile, [&](const std::optional<std::string>&) {
      DataFiles::DataFileChange change;
      change.Write = KeptSettingsToJson(now);
      return change;
    });
    kept_ = now;
  } catch (const FileError& error) {
    // Said once a run: the game goes on, and tries again at the next change.
    if (keepProblemSaid_) return;
    keepProblemSaid_ = true;
    dialogs().messageBox(i18n(CannotKeep) + error.what(), ApplicationTitle, MsgKind::Warning,
                         MsgButtons::Ok);
  }
}

void TfrmMain::RestoreKept() {
  restoring_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{restoring_};

  std::vector<std::string> fellBack;
  std::string problem, aside;
  std::optional<KeptSettings> read;
  const KeptSettings defaults = *Settings;
  try {
    aside =
        dataFiles().updateConfigFile(SettingsFile, [&](const std::optional<std::string>& bytes) {
          DataFiles::DataFileChange change;
          if (!bytes) return change;
          try {
            read = KeptSettingsFromJson(*bytes, defaults, fellBack);
          } catch (const KeptFileError& error) {
            change.SetAsideAs = error.Newer ? NewerSettingsFile : DamagedSettingsFile;
            problem = error.what();
          }
          return change;
        });
  } catch (const FileError& error) {
    // A file the reader refused to read (a pipe, a device, far too large) is told and left where
    // it is; without a configuration folder, nothing was kept: a new install's start.
    if (dynamic_cast<const NotRegularFile*>(&error) || dynamic_cast<const FileTooLarge*>(&error))
      dialogs().messageBox(SetAsideNote(i18n("The remembered settings"), error.what(), ""),
                           ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }
  if (!problem.empty()) {
    dialogs().messageBox(SetAsideNote(i18n("The remembered settings"), problem, aside),
                         ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }
  if (!read || !read->Remember) return;
  ApplySettings(*read, fellBack);
  if (!fellBack.empty()) {
    std::string text = i18n(NoLongerApply);
    for (const std::string& line : fellBack) text += "\r\n- " + line;
    dialogs().messageBox(text, ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
  }
  restoring_ = false;
  // What fell back is kept as it now is, so it is said once.
  KeepSettings();
  RestoreSavedRound();
}

bool TfrmMain::KeepRoundForNextRun() {
  if (!Settings->Remember) return false;
  const BoardModel& b = Board;
  if (!b.RoundInPlay() || b.Building() || b.CellCount() == 0) return false;
  SavedRound round;
  round.State = b.State();
  round.PlayedTime = b.PlayedTime();
  round.Settings = PlayedSettings;
  // The penalty timer goes on with what it had left: held, running, or not yet started.
  if (b.TimerHeld())
    round.State.PenaltyTimeLeft = b.PenaltyTimeLeft();
  else if (b.Relaxed())
    round.State.PenaltyTimeLeft = 0;
  else
    round.State.PenaltyTimeLeft = Timer1.enabled() ? Timer1.remaining() : Timer1.interval();
  const std::string bytes = SavedRoundToJson(round);
  try {
    const std::string aside = dataFiles().updateConfigFile(
        SavedRoundFile, [&](const std::optional<std::string>& there) {
          DataFiles::DataFileChange change;
          change.Write = bytes;
          // Another copy of the game, on the same configuration, kept its round since this one
          // last saw the file: neither round is lost.
          if (there && there != keptRound_) change.SetAsideAs = OtherSavedRoundFile;
          return change;
        });
    keptRound_ = bytes;
    if (!aside.empty())
      dialogs().messageBox(
          i18n("Another copy of the game had kept its unfinished round: that round is now kept "
               "as %1 (give it the name %2 to play it on).",
               textFromFileName(aside), SavedRoundFile),
          ApplicationTitle, MsgKind::Information, MsgButtons::Ok);
    return true;
  } catch (const FileError& error) {
    dialogs().messageBox(i18n(CannotKeepRound) + error.what(), ApplicationTitle, MsgKind::Warning,
                         MsgButtons::Ok);
  }
  return false;
}

void TfrmMain::ForgetKeptRound() {
  if (!keptRound_) return;
  const std::string mine = *std::exchange(keptRound_, std::nullopt);
  try {
    dataFiles().updateConfigFile(SavedRoundFile, [&](const std::optional<std::string>& there) {
      DataFiles::DataFileChange change;
      change.Remove = there == mine;
      return change;
    });
  } catch (const FileError& error) {
    // Left there, the round would come back at the next start though it is over.
    dialogs().messageBox(i18n("What was remembered could not be deleted. %1", error.what()),
                         ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  }
}

void TfrmMain::RestoreSavedRound() {
  std::string problem, aside;
  bool restored = false;
  try {
    aside =
        dataFiles().updateConfigFile(SavedRoundFile, [&](const std::optional<std::string>& bytes) {
          DataFiles::DataFileChange change;
          if (!bytes) return change;
          try {
            SavedRound round = SavedRoundFromJson(*bytes);
            Board.RestoreRound(std::move(round.State), round.PlayedTime);
            PlayedSettings = round.Settings;
            restored = true;
            // The file stays until the round ends or is kept again: a run that ends without
            // closing its window (a crash, a kill) finds the round there at the next start.
            keptRound_ = *bytes;
          } catch (const KeptFileError& error) {
            change.SetAsideAs = error.Newer ? NewerSavedRoundFile : DamagedSavedRoundFile;
            problem = error.what();
          } catch (const rules::RoundRefused& error) {
            change.SetAsideAs = DamagedSavedRoundFile;
            problem = i18n("it is no round that can be played: %1",
                           platform::FillPlaceholders(i18n(error.Form), error.Values));
          }
          return change;
        });
  } catch (const FileError& error) {
    if (!restored) {
      problem = error.what();
    }
  }
  if (!problem.empty() && !restored) {
    dialogs().messageBox(SetAsideNote(i18n("The unfinished round"), problem, aside),
                         ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }
  if (!restored) return;
  ShowRestoredBoard();
}

void TfrmMain::ShowRestoredBoard() {
  const BoardModel& b = Board;
  const RoundSettings& settings = PlayedSettings;
  const wordlists::SplitFormat* split = wordlists::SplitFormatAt(std::max(0, settings.Format));
  std::vector<int> lengths;
  if (split) lengths.assign(split->PartLengths().begin(), split->PartLengths().end());
  FitRowsToRound(lengths);
  ShowBoard();
  DrawGrid();

  ShowRatingChange({0, b.Rating(), RatingCause::Other, false});
  Command("mReveal")->Caption =
      b.CluesLeft() < 100 ? i18n("Clue (%1)", b.CluesLeft()) : i18n("Clue");
  // The penalty timer takes up its phase where it stopped; the pause holds it at once.
  if (!b.Relaxed()) {
    Timer1.setInterval((b.TimerPhase() == TimerPhase::Penalties ? b.pop() : b.delay()) * 1000);
    Timer1.resumeAfter(std::max(b.PenaltyTimeLeft(), 1));
  }
  // The board panel takes the window's new size now: the pause covers all of it.
  Realign();
  Pause.Toggle();
  Announce(i18n(RoundIsBack));
  if (Settings->Banner) {
    BannerText = i18n(RoundIsBack);
    NextBannerTip();
  } else {
    LB.Caption = i18n(RoundIsBack);
  }
}

}  // namespace ruzoror::game
