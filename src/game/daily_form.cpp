#include "game/daily_form.h"
#include "platform/catalogue.h"

namespace ruzoror::game {

using namespace platform;

namespace {
constexpr const char* DailyCaption = I18N_NOOP("Round of the Day");
constexpr const char* CopyCaption = I18N_NOOP("Copy Result");
constexpr const char* CloseCaption = I18N_NOOP("Close");
constexpr const char* Copied = I18N_NOOP("Copied: paste it into a message to share it.");
constexpr const char* NotCopied = I18N_NOOP("There is no clipboard to copy to.");
}  // namespace

TfrmDaily::TfrmDaily(Dialogs& dialogs, Clipboard& clipboard)
    : Form(dialogs, "frmDaily"), clipboard_(clipboard) {
  Caption = i18n(DailyCaption);
  BorderStyle = FormBorder::Dialog;
  Position = FormPosition::MainFormCenter;
  Width = 420;
  Height = 380;
  Color = 0xF89CBC;
  Font = {"MS Sans Serif", 11, false, false, colors::Black};

  lNote.Left = 10;
  lNote.Top = 8;
  lNote.Width = 400;
  lNote.Height = 36;
  lNote.WordWrap = true;
  lNote.Font = {"MS Sans Serif", 11, true, false, colors::Navy};

  // A fixed-pitch font: the marks stand in columns as the board's cells do.
  lResult.Left = 10;
  lResult.Top = 48;
  lResult.Width = 400;
  lResult.Height = 250;
  lResult.WordWrap = true;
  lResult.Font = {"Courier New", 11, false, false, colors::Black};

  lCopied.Left = 10;
  lCopied.Top = 304;
  lCopied.Width = 400;
  lCopied.Height = 20;

  // The default button: Return copies, as the one thing this window is for.
  CopyButton.Caption = i18n(CopyCaption);
  CopyButton.Default = true;
  CopyButton.Left = 110;
  CopyButton.Top = 340;
  CopyButton.Width = 100;
  CopyButton.Height = 27;
  CopyButton.OnClick = [this] { CopyClick(); };

  CloseButton.Caption = i18n(CloseCaption);
  CloseButton.Cancel = true;
  CloseButton.ModalResult = modal::Ok;
  CloseButton.Left = 220;
  CloseButton.Top = 340;
  CloseButton.Width = 90;
  CloseButton.Height = 27;
}

void TfrmDaily::ShowResult(const DayRecord& day, const DayTotals& totals, const std::string& note) {
  result_ = ResultText(day, totals);
  lNote.Caption = note;
  lResult.Caption = result_;
  lCopied.Caption.clear();
}

void TfrmDaily::CopyClick() {
  lCopied.Caption = clipboard_.setClipboardText(result_) ? i18n(Copied) : i18n(NotCopied);
}

}  // namespace ruzoror::game
