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
  WordListStore =
      std::make_unique<wordlists::tDictionary>(program_.Random, WordListCatalogue(), progress, 1);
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

WordSource TfrmMain::WordsFrom(wordlists::tDictionary* store, bool definitions) {
  if (!store) return {};
  return
      [store, definitions](int letters, int count, const std::function<void(const tWord&)>& drawn) {
        std::vector<tWord> words;
        for (wordlists::DrawnWord& word : wordlists::DrawWords(
                 *store, letters, count, definitions, [&drawn](const wordlists::DrawnWord& word) {
                   drawn({word.Word, word.Definition});
                 }))
          words.push_back({std::move(word.Word), std::move(word.Definition)});
        return words;
      };
}

void TfrmMain::ShowDrawStart(const RoundSettings& settings) {
  const wordlists::SplitFormat* split = settings.Split();
  // Parts of five letters need wider tiles.
  const auto parts = split ? split->PartLengths() : std::span<const int>();
  pCopy.Width = BaseCellWidth;
  if (std::find(parts.begin(), parts.end(), 5) != parts.end())
    pCopy.Width = BaseCellWidth + FivePartWidening;
  Counter.Caption = std::to_string(Board.WordsWanted());
}

void TfrmMain::ShowTooFewWords(const wordlists::tDictionary* store) {
  dialogs().messageBox(TooFewWords(store), ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  program_.fo->TabSheet1.Enabled = true;
}

void TfrmMain::GetWords() {
  const RoundSettings settings = program_.fo->Settings();
  wordlists::tDictionary* store = WordListStore.get();
  const wordlists::SplitFormat* split = settings.Split();
  Board.DrawRoundWords(settings.Words, split ? split->Letters : 0,
                       WordsFrom(store, settings.Definitions),
                       [&](BuildStage stage, const BuildStep& step) {
                         if (stage == BuildStage::Started) ShowDrawStart(settings);
                         if (stage == BuildStage::Drawing) ShowRatingChange(step.Change);
                         if (stage == BuildStage::Drawn && Board.WordPool().empty())
                           ShowTooFewWords(store);
                       });
}

}  // namespace ruzoror::game
