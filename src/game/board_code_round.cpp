// Boards given by code: Game > Copy Board Code puts the code of the board on it on the
// clipboard; Game > Play a Board Code deals the board of a code a friend sent, from the same
// list, the same settings and the same seed, so both play the same board and can compare.
#include <algorithm>

#include "game/board_code.h"
#include "game/main_form.h"
#include "game/program.h"
#include "platform/catalogue.h"
#include "platform/excerpt.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* CodeCopied = I18N_NOOP("Board code copied: %1");
constexpr const char* NoClipboard = I18N_NOOP("There is no clipboard to copy to.");
constexpr const char* Mistyped =
    I18N_NOOP("\"%1\" is no board code: a code has 16 letters and digits, and one of them may be "
              "mistyped.");
constexpr const char* Newer =
    I18N_NOOP("The board code %1 was made by a newer version of Ruzoror, which this one cannot "
              "read.");
constexpr const char* UnknownList =
    I18N_NOOP("The board code %1 is for a word list this game does not have. Add that list "
              "(Settings, Add Word List) and try again.");
constexpr const char* EndForCode = I18N_NOOP("End the round in play and play the board of the code?");
constexpr const char* PlayingCode = I18N_NOOP("Board code %1");
}  // namespace

std::string TfrmMain::BoardCode() const {
  if (!PlayedSettings.Seed || Board.CellCount() == 0) return {};
  return BoardCodeText(PlayedSettings, *PlayedSettings.Seed);
}

void TfrmMain::CopyBoardCodeClick() {
  const std::string code = BoardCode();
  if (code.empty()) return;
  platform::Clipboard& clipboard = services_;
  LB.Caption = clipboard.setClipboardText(code) ? i18n(CodeCopied, code) : i18n(NoClipboard);
  Announce(LB.Caption);
}

wordlists::tDictionary* TfrmMain::SeededStore(const std::string& name) {
  if (seededStore_ && seededStoreList_ == name) return seededStore_.get();
  auto store = std::make_unique<wordlists::tDictionary>(seededRandom_, WordListCatalogue(),
                                                        wordlists::tDictionary::Progress{}, 0);
  const auto& names = store->ListNames();
  const auto at = std::find(names.begin(), names.end(), name);
  if (at == names.end()) return nullptr;
  try {
    store->LoadList(static_cast<int>(at - names.begin()));
  } catch (const FileError&) {
    // The round finds no words and says why, in the words of the list's reader.
  }
  seededStore_ = std::move(store);
  seededStoreList_ = name;
  return seededStore_.get();
}

void TfrmMain::PlayBoardCodeClick() {
  if (Board.Building() || !ListsReady()) return;
  if (!frmBoardCode) frmBoardCode = std::make_unique<TfrmBoardCode>(dialogs());
  const std::optional<std::string> typed = frmBoardCode->Ask();
  if (!typed) return;
  const std::vector<std::string> none;
  const game::BoardCode code =
      ReadBoardCode(*typed, WordListStore ? WordListStore->ListNames() : none);
  const std::string shown = platform::Excerpt(*typed, 40);
  const char* refusal = code.Why == BoardCode::Problem::Mistyped      ? Mistyped
                        : code.Why == BoardCode::Problem::Newer       ? Newer
                        : code.Why == BoardCode::Problem::UnknownList ? UnknownList
                                                                      : nullptr;
  if (refusal) {
    dialogs().messageBox(i18n(refusal, shown), ApplicationTitle, MsgKind::Warning,
                         MsgButtons::Ok);
    return;
  }
  if (!MayEndRoundInPlay(i18n(EndForCode))) return;
  wordlists::tDictionary* store = SeededStore(code.Settings.List);
  if (!store) return;
  RoundSettings settings = code.Settings;
  settings.Seed = code.Seed;
  DealSeededBoard(settings, *store, i18n(PlayingCode, BoardCodeText(settings, code.Seed)));
}

void TfrmMain::DealSeededBoard(RoundSettings settings, wordlists::tDictionary& store,
                               const std::string& note) {
  // Relaxed Play is the player's own choice, whatever board they play.
  settings.Relaxed = Settings->Round.Relaxed;
  Resume();
  if (BuildRound(settings, WordsFrom(&store, settings.Definitions), &store, seededRandom_))
    LB.Caption += "  " + note;
}

}  // namespace ruzoror::game
