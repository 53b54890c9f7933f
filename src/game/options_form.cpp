#include "game/options_form.h"

#include <algorithm>

#include "game/main_form.h"
#include "game/program.h"
#include "game/sound_player.h"
#include "game/split_formats.h"
#include "platform/catalogue.h"
#include "wordlists/split_formats.h"

namespace ruzoror::game {

using namespace platform;

namespace {
void place(Control& c, int left, int top, int width, int height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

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
  Height = 407;
  Font = {"Tahoma", 11, false, false, colors::Black};

  place(PageControl1, 0, 0, 459, 360);
  PageControl1.Font = {"Verdana", 11, false, false, colors::Black};
  TabSheet1.Caption = i18n("Settings");
  TabSheet2.Caption = i18n("Sounds && Music");
  PageControl1.ActivePage = &TabSheet1;

  // Settings.
  label(Label8, i18n("Dictionary:"), 12, 12, 70);
  Label8.OnDblClick = [this] { Label8DblClick(); };
  place(Dictionary, 84, 8, 190, 22);
  Dictionary.Font = {"MS Sans Serif", 11, true, false, colors::Black};
  Dictionary.OnChange = [this] { DictionaryChange(); };

  label(Label1, i18n("Number of Words:"), 12, 44, 100);
  place(nWords, 116, 40, 56, 22);
  Def.Caption = i18n("Show Definitions");
  Def.Checked = true;
  place(Def, 186, 42, 120, 18);

  label(Label2, i18n("Handicap Level:"), 320, 8, 120);
  place(handicap, 320, 26, 32, 96);
  handicap.Vertical = true;
  label(Label3, i18n("Easier to play"), 354, 28, 95);
  label(Label4, i18n("Neutral"), 354, 66, 95);
  label(Label5, i18n("Greater challenge"), 354, 104, 95);

  GroupBox1.Caption = i18n("Initial Fixed Cell:");
  place(GroupBox1, 12, 70, 300, 48);
  struct Choice {
    RadioButton& button;
    const char* caption;
    int left, width;
  };
  for (const Choice& c :
       {Choice{vfirst, I18N_NOOP("First"), 6, 50}, Choice{vmiddle, I18N_NOOP("Middle"), 58, 60},
        Choice{vlast, I18N_NOOP("Last"), 120, 48}, Choice{vRandom, I18N_NOOP("Random"), 170, 64},
        Choice{vNotFirst, I18N_NOOP("Not First"), 236, 64}}) {
    c.button.Caption = i18n(c.caption);
    place(c.button, c.left, 20, c.width, 18);
  }
  vRandom.setChecked(true);

  Presets.Caption = i18n("Split Word Format:");
  place(Presets, 12, 126, 430, 204);
  Presets.Columns = 3;
  for (const wordlists::SplitFormat& format : wordlists::SplitFormats)
    Presets.Items.push_back(ShownFormat(format.Caption));
  Presets.ItemIndex = wordlists::DefaultSplitFormat;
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
  auto lists = EffectLists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const int left = i % 2 == 0 ? 12 : 184;
    const int top = 82 + static_cast<int>(i / 2) * 48;
    SoundCaptions[i] = std::make_unique<Label>("SoundCaption" + std::to_string(i + 1), &TabSheet2);
    label(*SoundCaptions[i], captions[i], left, top, 170);
    ComboBox& list = *lists[i];
    place(list, left, top + 18, 160, 22);
    list.Items = {NoSoundName()};
    list.setText(NoSoundName());
    list.OnChange = [this, &list] { GoodDropSoundChange(list); };
  }
  label(Label11, i18n("Louder"), 360, 30, 50);
  label(Label12, i18n("Sound && Music Volume"), 354, 150, 58);
  Label12.Height = 48;
  Label12.WordWrap = true;
  label(Label13, i18n("Quieter"), 360, 284, 50);
  place(tbSound, 412, 26, 30, 280);
  tbSound.OnChange = [this] { tbSoundChange(); };

  OK.Caption = i18n("OK");
  OK.ModalResult = modal::Ok;
  OK.Default = true;
  place(OK, 120, 370, 100, 28);
  bNewWords.Caption = i18n("New Cells");
  bNewWords.ModalResult = modalResults::NewCells;
  place(bNewWords, 240, 370, 100, 28);
  HelpHints.Caption = i18n("Help Hints");
  HelpHints.Checked = true;
  HelpHints.Visible = false;
  place(HelpHints, 12, 376, 90, 18);
}

RoundSettings Tfo::Settings() const {
  RoundSettings settings;
  settings.Format = Presets.ItemIndex;
  settings.Words = nWords.value();
  const std::pair<const RadioButton&, FixedCell> fixed[] = {
      {vfirst, FixedCell::First},   {vmiddle, FixedCell::Middle},     {vlast, FixedCell::Last},
      {vRandom, FixedCell::Random}, {vNotFirst, FixedCell::NotFirst},
  };
  for (const auto& [button, cell] : fixed)
    if (button.checked()) settings.Fixed = cell;
  settings.Handicap = handicap.position();
  settings.Definitions = Def.Checked;
  settings.List = Dictionary.text();
  return settings;
}

void Tfo::DictionaryChange() {
  TfrmMain& main = *program_.frmMain;
  wordlists::tDictionary* store = main.WordListStore.get();
  const int index = Dictionary.itemIndex();
  if (!store || index < 0 || index >= static_cast<int>(store->ListNames().size())) return;
  store->ClearActiveText();
  store->LoadList(index);
  main.NoteLoadedList();
  main.lDict.Caption = store->ListNames()[static_cast<std::size_t>(index)];
}

void Tfo::SelectList(const std::string& name) {
  const auto& names = Dictionary.Items;
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return;
  const int index = static_cast<int>(found - names.begin());
  Dictionary.setItemIndex(index);
  if (index != 0) DictionaryChange();
}

void Tfo::PresetsClick() {
  if (Presets.ItemIndex == 0) vmiddle.setChecked(true);
  eventLoop().processMessages();
}

void Tfo::Label8DblClick() {
  eventLoop().beep();
  BoardModel& board = program_.frmMain->Board;
  board.ToggleRoundParameters();
}

}  // namespace ruzoror::game
