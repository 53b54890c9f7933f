/*
 * Shows a Round of the Day's result in a dialog: a note, the day's two lines from ResultText, a
 * grid of coloured squares for each word and part, the streak and legend, a choice of share form,
 * and buttons to copy and close. ShowResult keeps the record and totals it is given, and CopyClick
 * later renders them with ShareText in the form chosen in the combo box and with the Dark flag, so
 * ShowResult must come first. A change in the combo box is reported through OnShareForm, and
 * ShowShareForm sets the combo box from outside.
 */
#include "game/daily_form.h"

#include <algorithm>

#include "platform/catalogue.h"
#include "wordlists/split_formats.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* DailyCaption = I18N_NOOP("Round of the Day");
constexpr const char* CopyCaption = I18N_NOOP("Copy Result");
constexpr const char* CloseCaption = I18N_NOOP("Close");
constexpr const char* Copied = I18N_NOOP("Copied: paste it into a message to share it.");
constexpr const char* NotCopied = I18N_NOOP("There is no clipboard to copy to.");
constexpr const char* MarksName = I18N_NOOP("Words found");
// Squares are 18 pixels across (the pitch less 3), which leaves a 3-pixel gap between neighbours.
constexpr int SquarePitch = 21;

// A square's look: the colour-blind safe blue for a word found by moves, their orange for one
// found with a clue, grey for one not found; the text's mark on it and a shape mark besides, so
// that no colour has to be told apart.
struct SquareLook {
  platform::Color Color, Ink;
  const char* Mark;
  platform::PanelMark Shape;
  const char* Name;
};
// Any mark that is neither ByMoves nor WithClue gets the not-found look. The looks are static, so
// the returned reference stays valid.
const SquareLook& LookOf(WordMark mark) {
  static const SquareLook byMoves{0xB27200, colors::White, "#", PanelMark::Found,
                                  I18N_NOOP("found")};
  static const SquareLook withClue{0x009FE6, colors::Black, "+", PanelMark::Placed,
                                   I18N_NOOP("found with a clue")};
  static const SquareLook notFound{0xDCDCDC, colors::Black, ".", PanelMark::Answer,
                                   I18N_NOOP("not found")};
  return mark == WordMark::ByMoves ? byMoves : mark == WordMark::WithClue ? withClue : notFound;
}
}  // namespace

TfrmDaily::TfrmDaily(Dialogs& dialogs, Clipboard& clipboard)
    : Form(dialogs, "frmDaily"), clipboard_(clipboard) {
  Caption = i18n(DailyCaption);
  BorderStyle = FormBorder::Dialog;
  Position = FormPosition::MainFormCenter;
  Width = 700;
  Color = 0xF89CBC;
  Font = {"MS Sans Serif", 11, false, false, colors::Black};

  lNote.Left = 10;
  lNote.Top = 8;
  lNote.Width = 400;
  lNote.Height = 36;
  lNote.WordWrap = true;
  lNote.Font = {"MS Sans Serif", 11, true, false, colors::Navy};

  lResult.Left = 10;
  lResult.Top = 48;
  lResult.Width = 400;
  lResult.Height = 34;
  lResult.WordWrap = true;
  lResult.Focusable = true;

  pMarks.Left = 10;
  pMarks.Top = 86;
  pMarks.Width = 400;
  // Room for DailyWords rows of squares: 10 × 21 = 210 pixels.
  pMarks.Height = DailyWords * SquarePitch;
  pMarks.Color = Color;
  pMarks.BevelOuter = Bevel::None;
  pMarks.AccessibleName = i18n(MarksName);
  // The squares are made once, MaxSplitParts for each word, so ShowResult can address part k of
  // word w at index w × MaxSplitParts + k whatever the day's format.
  for (int n = 0; n < DailyWords * wordlists::MaxSplitParts; ++n) {
    auto square = std::make_unique<Panel>("Square" + std::to_string(n + 1), &pMarks);
    square->Width = square->Height = SquarePitch - 3;
    square->BevelOuter = Bevel::None;
    square->BorderStyle = BorderStyle::Single;
    square->Font = {"Tahoma", 11, true, false, colors::Black};
    square->InkChosenForLook = true;
    square->Visible = false;
    Squares.push_back(std::move(square));
  }

  lLegend.Left = 10;
  lLegend.Top = pMarks.Top + pMarks.Height + 4;
  lLegend.Width = 400;
  lLegend.Height = 34;
  lLegend.WordWrap = true;
  lLegend.Focusable = true;

  lCopied.Left = 10;
  lShare.Caption = i18n("Share as:");
  lShare.Left = 10;
  lShare.Top = lLegend.Top + lLegend.Height + 8;
  lShare.Width = 90;
  lShare.Height = 18;
  cbShare.Left = 104;
  cbShare.Top = lShare.Top - 3;
  cbShare.Width = 200;
  cbShare.Height = 22;
  cbShare.AccessibleName = i18n("Share as");
  cbShare.Items = {i18n("Marks"), i18n("Coloured squares"), i18n("Plain words")};
  cbShare.setItemIndex(0);
  // The items are in ShareForm's order, so the index casts straight to the form. An index of -1,
  // meaning no selection, reports nothing, and nothing is reported while OnShareForm is unset.
  cbShare.OnChange = [this] {
    const int index = cbShare.itemIndex();
    if (index >= 0 && OnShareForm) OnShareForm(static_cast<ShareForm>(index));
  };

  lCopied.Top = cbShare.Top + cbShare.Height + 6;
  lCopied.Width = 400;
  lCopied.Height = 20;

  // The default button: Return copies, as the one thing this window is for.
  CopyButton.Caption = i18n(CopyCaption);
  CopyButton.Default = true;
  CopyButton.Left = 110;
  CopyButton.Top = lCopied.Top + 26;
  CopyButton.Width = 100;
  CopyButton.Height = 27;
  CopyButton.OnClick = [this] { CopyClick(); };

  CloseButton.Caption = i18n(CloseCaption);
  // Cancel makes Escape close the dialog too, with the Ok modal result.
  CloseButton.Cancel = true;
  CloseButton.ModalResult = modal::Ok;
  CloseButton.Left = 220;
  CloseButton.Top = CopyButton.Top;
  CloseButton.Width = 90;
  CloseButton.Height = 27;
  // The dialog's height follows the row of buttons, so moving any control above it changes the
  // height.
  Height = CloseButton.Top + CloseButton.Height + 12;
}

void TfrmDaily::ShowResult(const DayRecord& day, const DayTotals& totals, const std::string& note) {
  result_ = ResultText(day, totals);
  day_ = day;
  totals_ = totals;
  lNote.Caption = note;
  // The text's lines: two of the day, one per word, then the streak and the legend.
  std::vector<std::string> lines;
  // Splits at each LF. Because ResultText ends in LF, the loop stops at the end without adding an
  // empty last line: "a\nb\n" gives "a" and "b".
  for (std::size_t at = 0; at < result_.size();) {
    const std::size_t end = result_.find('\n', at);
    lines.push_back(result_.substr(at, end - at));
    at = end == std::string::npos ? result_.size() : end + 1;
  }
  auto joined = [&](std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t k = from; k < to && k < lines.size(); ++k) text += (text.empty() ? "" : "\n") + lines[k];
    return text;
  };
  const std::size_t words = day.Marks.size();
  // The first two lines: the title and the outcome with its rating, time and clues.
  lResult.Caption = joined(0, 2);
  // The squares, as a screen reader hears them with the day's lines: counts, not marks.
  int byMoves = 0, withClue = 0, notFound = 0;
  for (const WordMark mark : day.Marks)
    ++(mark == WordMark::ByMoves ? byMoves : mark == WordMark::WithClue ? withClue : notFound);
  lResult.AccessibleName =
      lResult.Caption + "\n" + i18np("%1 word found", "%1 words found", byMoves) + ", " +
      i18np("%1 found with a clue", "%1 found with a clue", withClue) + ", " +
      i18np("%1 not found", "%1 not found", notFound) + ".";
  // Skips the two day lines and one line per word, so with ten words the legend starts at line
  // index 12: the streak and the key to the marks.
  lLegend.Caption = joined(2 + words, lines.size());
  const int columns = ResultColumns(day);
  for (const auto& square : Squares) square->Visible = false;
  // The pool holds only DailyWords rows, so any further words are not drawn; squares left from an
  // earlier result are hidden first.
  for (std::size_t w = 0; w < words && w < static_cast<std::size_t>(DailyWords); ++w) {
    const SquareLook& look = LookOf(day.Marks[w]);
    for (int k = 0; k < columns; ++k) {
      Panel& square = *Squares[w * wordlists::MaxSplitParts + static_cast<std::size_t>(k)];
      square.Left = k * SquarePitch;
      square.Top = static_cast<int>(w) * SquarePitch;
      square.Color = look.Color;
      square.Font.Color = look.Ink;
      square.Caption = look.Mark;
      square.Mark = look.Shape;
      square.AccessibleName = i18n(look.Name);
      square.Visible = true;
    }
  }
  lCopied.Caption.clear();
}

void TfrmDaily::ShowShareForm(ShareForm form) {
  // Leaves the combo box alone when it already shows the form.
  if (cbShare.itemIndex() != static_cast<int>(form)) cbShare.setItemIndex(static_cast<int>(form));
}

void TfrmDaily::CopyClick() {
  // With nothing chosen, the index -1 becomes 0 and the marks text is copied.
  const int index = std::max(cbShare.itemIndex(), 0);
  const std::string text = ShareText(day_, totals_, static_cast<ShareForm>(index), Dark);
  // The outcome is also announced, so a screen reader user hears whether the copy worked.
  lCopied.Caption = clipboard_.setClipboardUtf8(text) ? i18n(Copied) : i18n(NotCopied);
  dialogs().announce(lCopied.Caption);
}

}  // namespace ruzoror::game
