/*
 * Builds the options dialog and ties each control to the program's kept settings: every handler
 * writes through Program::Settings.Change, and a listener calls ShowSettings after every change,
 * so the controls always follow the settings rather than holding choices of their own. The
 * word-list buttons work with the main form's WordListStore: DictionaryChange loads the chosen
 * list, AddListClick prepares a file on another thread while the event loop keeps running, writes
 * it to the player's list folder and reloads the catalogue, and RemoveListClick deletes the file
 * and reloads. ShowListActions keeps the Remove button and the note under the buttons (lListNote
 * and notedList_) in step with the list chosen.
 */
#include "game/options_form.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <utility>

#include "game/main_form.h"
#include "game/player_lists.h"
#include "game/program.h"
#include "game/sound_player.h"
#include "game/split_formats.h"
#include "platform/catalogue.h"
#include "platform/files.h"
#include "wordlists/split_formats.h"

namespace ruzoror::game {

using namespace platform;

namespace {
// Sets all four bounds at once, in the form's pixel coordinates relative to the control's parent.
void place(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

// Labels here are single lines of fixed height 16; callers that need more raise Height afterwards,
// as Label12 does.
void label(Label& l, const std::string& caption, int left, int top, int width) {
  l.Caption = caption;
  place(l, left, top, width, 16);
}
}  // namespace

Tfo::Tfo(Program& program, EventLoop& eventLoop, Audio& audio)
    : Form(program.dialogs(), "fo"), program_(program), eventLoop_(eventLoop), audio_(audio) {
  Caption = i18n("Ruzoror Options");
  BorderStyle = FormBorder::Sizeable;
  Position = FormPosition::MainFormCenter;
  Width = 459;
  Height = 483;
  Font = {"Tahoma", 11, false, false, colors::Black};

  place(PageControl1, 0, 0, 459, 436);
  PageControl1.Font = {"Verdana", 11, false, false, colors::Black};
  TabSheet1.Caption = i18n("Settings");
  TabSheet2.Caption = i18n("Sounds && Music");
  PageControl1.ActivePage = &TabSheet1;

  // Settings.
  label(Label8, i18n("Dictionary:"), 12, 12, 70);
  // A double-click on the "Dictionary:" label toggles ShowRoundParameters (see Label8DblClick).
  Label8.OnDblClick = [this] { Label8DblClick(); };
  place(Dictionary, 84, 8, 190, 22);
  Dictionary.Font = {"MS Sans Serif", 11, true, false, colors::Black};
  Dictionary.OnChange = [this] { DictionaryChange(); };
  // The ellipsis is Windows-1252's, outside the catalogue's ASCII messages.
  bAddList.Caption = i18n("&Add Word List") + "\x85";
  place(bAddList, 12, 70, 130, 24);
  bAddList.OnClick = [this] { AddListClick(); };
  bRemoveList.Caption = i18n("&Remove");
  place(bRemoveList, 148, 70, 80, 24);
  bRemoveList.Enabled = false;
  bRemoveList.OnClick = [this] { RemoveListClick(); };
  // Three lines left of the handicap bar, which reaches this far down.
  place(lListNote, 12, 98, 300, 44);
  lListNote.WordWrap = true;

  label(Label1, i18n("Number of Words:"), 12, 44, 100);
  place(nWords, 116, 40, 56, 22);
  // nWords is bounded 4..45 by its declaration, so the value stored is already in range.
  nWords.OnChange = [this] {
    program_.Settings.Change([this](KeptSettings& s) { s.Round.Words = nWords.value(); });
  };
  Def.Caption = i18n("Show Definitions");
  place(Def, 186, 42, 120, 18);
  Def.OnClick = [this] {
    program_.Settings.Change([this](KeptSettings& s) { s.Round.Definitions = Def.Checked; });
  };

  label(Label2, i18n("Handicap Level:"), 320, 8, 120);
  place(handicap, 320, 26, 32, 96);
  handicap.Vertical = true;
  label(Label3, i18n("Easier to play"), 354, 28, 95);
  label(Label4, i18n("Neutral"), 354, 66, 95);
  label(Label5, i18n("Greater challenge"), 354, 104, 95);
  handicap.OnChange = [this] {
    program_.Settings.Change([this](KeptSettings& s) { s.Round.Handicap = handicap.position(); });
  };

  GroupBox1.Caption = i18n("Initial Fixed Cell:");
  place(GroupBox1, 12, 146, 300, 48);
  struct Choice {
    RadioButton& button;
    const char* caption;
    int left, width;
  };
  // I18N_NOOP only marks the captions for the catalogue; i18n translates them when assigned. The
  // lefts 6, 58, 120, 170, 236 lay the five buttons in one row inside GroupBox1.
  for (const Choice& c :
       {Choice{vfirst, I18N_NOOP("First"), 6, 50}, Choice{vmiddle, I18N_NOOP("Middle"), 58, 60},
        Choice{vlast, I18N_NOOP("Last"), 120, 48}, Choice{vRandom, I18N_NOOP("Random"), 170, 64},
        Choice{vNotFirst, I18N_NOOP("Not First"), 236, 64}}) {
    c.button.Caption = i18n(c.caption);
    place(c.button, c.left, 20, c.width, 18);
  }
  for (const auto& [button, cell] : FixedCellButtons())
    button->OnClick = [this, cell = cell] {
      program_.Settings.Change([cell](KeptSettings& s) { s.Round.Fixed = cell; });
    };

  Presets.Caption = i18n("Split Word Format:");
  place(Presets, 12, 202, 430, 204);
  Presets.Columns = 3;
  for (const wordlists::SplitFormat& format : wordlists::SplitFormats)
    Presets.Items.push_back(ShownFormat(format.Caption));
  Presets.OnClick = [this] { PresetsClick(); };

  // Sounds & Music: the lists hold "None" until the sound folders are read.
  label(Label9, i18n("Background Music"), 12, 10, 200);
  place(music, 12, 28, 200, 22);
  music.Items = {NoSoundName()};
  music.OnChange = [this] { musicChange(); };
  label(Label10, i18n("Sound Effects ..."), 12, 62, 200);
  const std::string captions[8] = {i18n("Correct Match:"), i18n("Incorrect:"),
                                   i18n("Word Complete:"), i18n("Time Penalty:"),
                                   i18n("Game Over:"),     i18n("Game Won:"),
                                   i18n("New Game:"),      i18n("Countdown Starts:")};
  // Two columns of effect lists: even indexes at left 12, odd at 184, each row 48 lower from top
  // 82; the sixth list (i = 5) sits at 184, 82 + 2 * 48 = 178, with its combo box 18 below that.
  auto lists = EffectLists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const int left = i % 2 == 0 ? 12 : 184;
    const int top = 82 + static_cast<int>(i / 2) * 48;
    // These captions are made at run time, owned by SoundCaptions and parented to TabSheet2.
    SoundCaptions[i] = std::make_unique<Label>("SoundCaption" + std::to_string(i + 1), &TabSheet2);
    label(*SoundCaptions[i], captions[i], left, top, 170);
    ComboBox& list = *lists[i];
    place(list, left, top + 18, 160, 22);
    list.Items = {NoSoundName()};
    // `list` is a member control of this form, so the captured reference stays valid for the
    // handler's life.
    list.OnChange = [this, &list] { GoodDropSoundChange(list); };
  }
  label(Label11, i18n("Louder"), 360, 30, 50);
  label(Label12, i18n("Sound && Music Volume"), 354, 150, 58);
  Label12.Height = 48;
  Label12.WordWrap = true;
  label(Label13, i18n("Quieter"), 360, 284, 50);

  // The lists, the number and the bars are named by their labels for a screen reader, as a
  // sighted player reads them: "Dictionary", not "10 spin button".
  auto namedBy = [](Control& control, const Label& label) {
    // "&&" shows as "&"; a lone "&" marks the next letter as the mnemonic.
    std::string name;
    // A lone "&" is dropped and the next character kept: "Sound && Music Volume" gives "Sound &
    // Music Volume", "&Add" gives "Add"; a final "&" with nothing after it stays.
    for (std::size_t k = 0; k < label.Caption.size(); ++k) {
      if (label.Caption[k] == '&' && k + 1 < label.Caption.size()) ++k;
      name += label.Caption[k];
    }
    // Trailing colons, dots, spaces and the 1252 ellipsis go: "Dictionary:" becomes "Dictionary".
    while (!name.empty() && (name.back() == ':' || name.back() == '.' || name.back() == ' ' ||
                             name.back() == '\x85'))
      name.pop_back();
    control.AccessibleName = name;
  };
  namedBy(Dictionary, Label8);
  namedBy(nWords, Label1);
  namedBy(handicap, Label2);
  namedBy(music, Label9);
  // Must follow the loop above, which creates the SoundCaptions this reads.
  for (std::size_t i = 0; i < lists.size(); ++i) namedBy(*lists[i], *SoundCaptions[i]);
  namedBy(tbSound, Label12);
  place(tbSound, 412, 26, 30, 280);
  tbSound.OnChange = [this] { tbSoundChange(); };

  OK.Caption = i18n("OK");
  OK.ModalResult = modal::Ok;
  OK.Default = true;
  place(OK, 120, 446, 100, 28);
  bNewWords.Caption = i18n("New Cells");
  bNewWords.ModalResult = modalResults::NewCells;
  place(bNewWords, 240, 446, 100, 28);
  HelpHints.Caption = i18n("Help Hints");
  HelpHints.Checked = true;
  HelpHints.Visible = false;
  place(HelpHints, 12, 452, 90, 18);

  // The controls start from the current settings before the listener is attached, so the first
  // change is not the first refresh.
  ShowSettings();
  program.Settings.Listen([this](const KeptSettings& was) {
    ShowSettings();
    // A volume of 0 is never pushed to the bar or device; tbSound's range starts at 1.
    if (program_.Settings->Volume != was.Volume && program_.Settings->Volume > 0) ShowVolume();
  });
}

RoundSettings Tfo::Settings() const {
  return program_.Settings->Round;
}

void Tfo::ShowSettings() {
  const KeptSettings& s = *program_.Settings;
  const RoundSettings& r = s.Round;
  // The lists are filled once the catalogue is built; a name they do not hold selects nothing.
  const auto& names = Dictionary.Items;
  // Only a name the list holds is selected, and only when it is not already the text shown.
  if (const auto found = std::find(names.begin(), names.end(), r.List);
      found != names.end() && Dictionary.text() != r.List)
    Dictionary.setItemIndex(static_cast<int>(found - names.begin()));
  ShowListActions();
  nWords.setValue(r.Words);
  handicap.setPosition(r.Handicap);
  Def.Checked = r.Definitions;
  for (const auto& [button, cell] : FixedCellButtons()) button->setChecked(cell == r.Fixed);
  Presets.ItemIndex = r.Format;
  const auto lists = EffectLists();
  for (std::size_t i = 0; i < lists.size(); ++i) lists[i]->setText(ShownSoundName(s.Effects[i]));
  music.setText(ShownSoundName(s.Music));
  // As in the listener, a zero volume leaves the bar where it is.
  if (s.Volume > 0) tbSound.setPosition(s.Volume);
}

std::array<std::pair<RadioButton*, FixedCell>, 5> Tfo::FixedCellButtons() {
  return {{{&vfirst, FixedCell::First},
           {&vmiddle, FixedCell::Middle},
           {&vlast, FixedCell::Last},
           {&vRandom, FixedCell::Random},
           {&vNotFirst, FixedCell::NotFirst}}};
}

// The name is kept in the settings first; the load below assumes the combo box's indexes match the
// store's ListNames, and stops when there is no store or the index is out of its range.
void Tfo::DictionaryChange() {
  program_.Settings.Change([this](KeptSettings& s) { s.Round.List = Dictionary.text(); });
  TfrmMain& main = *program_.frmMain;
  wordlists::tDictionary* store = main.WordListStore.get();
  const int index = Dictionary.itemIndex();
  if (!store || index < 0 || index >= static_cast<int>(store->ListNames().size())) return;
  // A system list is converted the first time it is read: that takes a moment.
  if (store->ListOrigins()[static_cast<std::size_t>(index)] == wordlists::ListOrigin::System) {
    main.lDict.Caption =
        i18n("Please wait - reading %1", store->ListNames()[static_cast<std::size_t>(index)]);
    // Lets the wait message paint before LoadList blocks the event loop.
    eventLoop().processMessages();
  }
  store->ClearActiveText();
  store->LoadList(index);
  main.NoteLoadedList();
  main.lDict.Caption = store->ListNames()[static_cast<std::size_t>(index)];
  ShowListActions();
}

void Tfo::ShowListActions() {
  const wordlists::tDictionary* store = program_.frmMain->WordListStore.get();
  const int index = Dictionary.itemIndex();
  bRemoveList.Enabled = store && index >= 0 &&
                        index < static_cast<int>(store->ListOrigins().size()) &&
                        store->ListOrigins()[static_cast<std::size_t>(index)] ==
                            wordlists::ListOrigin::Player;
  // The note is cleared when nothing is noted, nothing is chosen, or a different list is chosen.
  if (notedList_.empty() || index < 0 || Dictionary.text() != notedList_) {
    lListNote.Caption.clear();
    notedList_.clear();
  }
}

void Tfo::AddListClick() {
  Dialogs& dialogs = program_.dialogs();
  const auto path =
      dialogs.chooseFileToOpen(i18n("Add Word List"),
                               i18n("Word lists (*.txt *.DICT *.dict);;All files (*)"));
  if (!path) return;
  const std::string shown = textFromFileName(*path);
  // Reading, packing and surveying a large list takes seconds: it is done beside the window,
  // which goes on painting and answering meanwhile. No second list is added until this one is.
  bAddList.Enabled = false;
  bRemoveList.Enabled = false;
  lListNote.Caption = i18n("Please wait - reading %1", shown);
  // The path is copied into the task; PrepareList reports its refusal through `reason`, returned
  // beside the optional list.
  auto preparing = std::async(std::launch::async, [file = *path] {
    std::string reason;
    std::optional<ListToAdd> prepared = PrepareList(file, reason);
    return std::make_pair(std::move(prepared), std::move(reason));
  });
  // Polls every 20 ms and pumps messages in between, so the window repaints and answers until the
  // task is ready.
  while (preparing.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
    eventLoop().processMessages();
  auto prepared = preparing.get();
  std::optional<ListToAdd> list = std::move(prepared.first);
  const std::string why = std::move(prepared.second);
  bAddList.Enabled = true;
  lListNote.Caption.clear();
  notedList_.clear();
  // Recomputes Remove for the list still chosen, since it was disabled above.
  ShowListActions();
  auto refuse = [&](const std::string& reason) {
    dialogs.messageBox(
        i18n("The file \"%1\" cannot be added as a word list: %2.\r\nNothing was written.", shown,
             reason),
        ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
  };
  // A failed preparation shows the reason and writes nothing.
  if (!list) return refuse(why);

  TfrmMain& main = *program_.frmMain;
  const wordlists::tDictionary* store = main.WordListStore.get();
  // A name the catalogue already shows: one of the player's own is replaced when the player
  // says so (an edited list added again); the program's or the system's stays, and the new one
  // takes the first free "Name (2)", "Name (3)" ...
  auto origin = [&](const std::string& name) -> std::optional<wordlists::ListOrigin> {
    if (!store) return std::nullopt;
    for (std::size_t i = 0; i < store->ListNames().size(); ++i)
      if (equalsIgnoringCase(store->ListNames()[i], name)) return store->ListOrigins()[i];
    return std::nullopt;
  };
  if (const auto taken = origin(list->Name); taken == wordlists::ListOrigin::Player) {
    if (dialogs.messageBox(
            i18n("You already have a word list named \"%1\". Replace it with this file?",
                 list->Name),
                           ApplicationTitle, MsgKind::Confirmation,
                           MsgButtons::YesNo) != MsgResult::Yes)
      return;
  } else if (taken) {
    const std::string base = list->Name;
    // With "English" taken by a program list, the new list becomes "English (2)", then "English
    // (3)" if that too is taken; each try starts again from the base name.
    for (int n = 2; origin(list->Name); ++n) list->Name = base + " (" + std::to_string(n) + ")";
  }
  try {
    const std::string folder = PlayerListFolder(program_.dataFiles());
    makeFolders(folder);
    // The list is written under its possibly renamed name with a .DICT ending; write or folder
    // failures become a refusal.
    replaceFile(folder + "/" + fileNameFromText(list->Name) + ".DICT", list->Bytes);
  } catch (const FileError& error) {
    return refuse(error.what());
  }
  // The catalogue is rebuilt so the new file appears in Dictionary's items before it is selected.
  main.LoadWordLists();
  SelectList(list->Name);
  // SelectList does not load the first list, assuming it already is; here index 0 may be the new
  // file, so it is loaded explicitly.
  if (Dictionary.itemIndex() == 0) DictionaryChange();
  lListNote.Caption = SurveyLine(list->Name, list->Survey);
  notedList_ = list->Name;
  // The note set above is also passed to dialogs.announce.
  dialogs.announce(lListNote.Caption);
}

void Tfo::RemoveListClick() {
  TfrmMain& main = *program_.frmMain;
  const wordlists::tDictionary* store = main.WordListStore.get();
  const int index = Dictionary.itemIndex();
  if (!store || index < 0 || index >= static_cast<int>(store->ListNames().size())) return;
  const auto i = static_cast<std::size_t>(index);
  // Only the player's own lists can be removed; program and system lists return here.
  if (store->ListOrigins()[i] != wordlists::ListOrigin::Player) return;
  const std::string name = store->ListNames()[i];
  // The name and path are copied before LoadWordLists rebuilds the store they come from.
  const std::string path = store->ListPaths()[i];
  Dialogs& dialogs = program_.dialogs();
  if (dialogs.messageBox(
          i18n("Remove your word list \"%1\"? Its file is deleted from your word-list folder.",
               name),
                         ApplicationTitle, MsgKind::Confirmation,
                         MsgButtons::YesNo) != MsgResult::Yes)
    return;
  // removeFile reports failure by returning false; the catalogue is then left untouched.
  if (!removeFile(path)) {
    dialogs.messageBox(i18n("The word list \"%1\" cannot be removed: its file %2 cannot be "
                            "deleted.",
                            name, textFromFileName(path)),
                       ApplicationTitle, MsgKind::Warning, MsgButtons::Ok);
    return;
  }
  lListNote.Caption.clear();
  main.LoadWordLists();
  // The first list, which the catalogue read, takes its place (or the program's list of the same
  // name, which the removed one hid).
  SelectList(name);
  // When no list of that name remains, the first list is chosen and loaded.
  if (Dictionary.itemIndex() < 0) {
    Dictionary.setItemIndex(0);
    DictionaryChange();
  }
}

// Selecting index 0 skips DictionaryChange, as that list is taken to be loaded already; the chosen
// name is stored in the settings in every case where the name was found.
void Tfo::SelectList(const std::string& name) {
  const auto& names = Dictionary.Items;
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return;
  const int index = static_cast<int>(found - names.begin());
  Dictionary.setItemIndex(index);
  if (index != 0) DictionaryChange();
  ShowListActions();
  program_.Settings.Change([this](KeptSettings& s) { s.Round.List = Dictionary.text(); });
}

void Tfo::PresetsClick() {
  // The first format is one of whole words: their middle cell is the one fixed.
  program_.Settings.Change([this](KeptSettings& s) {
    s.Round.Format = Presets.ItemIndex;
    // Choosing format 0 also sets the fixed cell to Middle in the same change, so listeners see
    // both at once.
    if (Presets.ItemIndex == 0) s.Round.Fixed = FixedCell::Middle;
  });
  eventLoop().processMessages();
}

// The beep confirms the hidden toggle of ShowRoundParameters.
void Tfo::Label8DblClick() {
  eventLoop().beep();
  program_.Settings.Set(&KeptSettings::ShowRoundParameters,
                        !program_.Settings->ShowRoundParameters);
}

}  // namespace ruzoror::game
