// Word picking: the catalogue of word lists, and the words of a round drawn from the active one.
#include <algorithm>
#include <span>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/player_lists.h"
#include "game/program.h"
#include "platform/catalogue.h"
#include "platform/files.h"
#include "wordlists/split_formats.h"
#include "wordlists/system_lists.h"
#include "wordlists/word_draw.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* NotEnoughWords = I18N_NOOP(
    "Insufficient words in dictionary matching your criteria.\r\nPlease change your options.");
constexpr int FivePartWidening = 25;

// Too few words are the options' fault only when the list itself was read: a list that could not
// be read or unpacked is named, with the reason, so that the player does not search the options.
std::string TooFewWords(const wordlists::tDictionary* store) {
  if (!store || store->LoadProblem().empty() || store->LastLoaded() < 0 ||
      store->LastLoaded() >= static_cast<int>(store->ListNames().size()))
    return i18n(NotEnoughWords);
  const auto i = static_cast<std::size_t>(store->LastLoaded());
  return i18n(
      "The word list \"%1\" cannot be read: %2.\r\nFile: %3\r\nPlease choose another word "
      "list in the options.",
      store->ListNames()[i], store->LoadProblem(), store->ListPaths()[i]);
}
}  // namespace

std::vector<wordlists::CatalogueEntry> TfrmMain::WordListCatalogue() {
  using wordlists::ListOrigin;
  DataFiles& files = program_.dataFiles();
  std::vector<wordlists::CatalogueEntry> player, system;
  // Neither the player's folder nor the system's lists may cost the program's own: a folder that
  // cannot be made or read lists nothing.
  try {
    player = wordlists::ListFolder(PlayerListFolder(files), ListOrigin::Player);
  } catch (const FileError&) {
  }
  // The system's lists are only listed here: one is converted when it is first chosen.
  const std::string systemFolder = files.systemWordListFolder();
  if (!systemFolder.empty()) {
    try {
      system = wordlists::SystemLists(systemFolder, files.cacheFolder() + "/DICT");
    } catch (const FileError&) {
    }
  }
  return wordlists::MergeCatalogue(
      wordlists::ListFolder(resolveIgnoringCase(program_.ProgramDir, "DICT/"), ListOrigin::Program),
      std::move(player), std::move(system));
}

void TfrmMain::LoadWordLists() {
  EventLoop& s = eventLoop();
  ListsLoading = true;
  // However the loading ends: an error building the store goes on to the error box.
  struct Loading {
    bool& flag;
    ~Loading() { flag = false; }
  } loading{ListsLoading};
  lDict.Caption = i18n("Please wait");
  s.processMessages();
  // The old store goes first; if the new one cannot be built there is none, not a stale one.
  WordListStore.reset();
  // Each file listed shows how many are left and lets messages run, so that the count is painted
  // while a large list loads.
  auto progress = [this, &s](int filesLeft) {
    lDict.Caption = i18n("Please wait - %1", filesLeft);
    s.processMessages();
  };
  WordListStore = std::make_unique<wordlists::tDictionary>(
      program_.Random, WordListCatalogue(), progress, 1);
  NoteLoadedList();
  ComboBox& lists = program_.fo->Dictionary;
  lists.Clear();
  lists.Items = WordListStore->ListNames();
  program_.fo->ShowListActions();
  lDict.Caption.clear();
  s.processMessages();
}

void TfrmMain::NoteLoadedList() {
  if (!ListNote.empty() && BannerText == ListNote) BannerText.clear();
  ListNote.clear();
  const wordlists::tDictionary* store = WordListStore.get();
  if (!store || store->LoadNote().empty() || store->LastLoaded() < 0) return;
  ListNote =
      i18n("The word list \"%1\": %2.",
           store->ListNames().at(static_cast<std::size_t>(store->LastLoaded())), store->LoadNote());
  BannerText = ListNote;
}

void TfrmMain::GetWords() {
  GetWords(program_.fo->Settings(), WordListStore.get());
}

void TfrmMain::GetWords(const RoundSettings& settings, wordlists::tDictionary* store) {
  Tfo& fo = *program_.fo;
  Board.BeginDraw(settings.Words);
  const wordlists::SplitFormat* split = settings.Split();
  // Parts of five letters need wider tiles.
  const auto parts = split ? split->PartLengths() : std::span<const int>();
  pCopy.Width = BaseCellWidth;
  if (std::find(parts.begin(), parts.end(), 5) != parts.end())
    pCopy.Width = BaseCellWidth + FivePartWidening;
  Counter.Caption = std::to_string(Board.WordsWanted());
  const int length = split ? split->Letters : 0;

  std::vector<wordlists::DrawnWord> words;
  if (store) {
    words = wordlists::DrawWords(*store, length, Board.WordsWanted(), settings.Definitions,
                                 [this](const wordlists::DrawnWord& word) {
                                   ShowRatingChange(Board.AddDrawnWord(word.Word, word.Definition));
                                 });
  }
  if (words.empty()) {
    dialogs().messageBox(TooFewWords(store), ApplicationTitle, MsgKind::Warning,
                         MsgButtons::Ok);
    Board.EndDraw({});
    mSettings->Enabled = true;
    fo.TabSheet1.Enabled = true;
    return;
  }
  std::vector<tWord> drawn;
  for (wordlists::DrawnWord& word : words)
    drawn.push_back({std::move(word.Word), std::move(word.Definition)});
  Board.EndDraw(std::move(drawn));
}

}  // namespace ruzoror::game
