// The main window's part in play for everyone: the keys that play, zoom and close, the pause and
// the shape marks in the menus, and the rating as a screen reader reads it. The cursor, the pause
// and the zoom are units of their own (board_cursor, game_pause, zoom).
#include <algorithm>
#include <vector>

#include "game/day_statistics.h"
#include "game/honor_roll.h"
#include "game/main_form.h"
#include "game/zoom.h"
#include "platform/catalogue.h"

namespace ruzoror::game {

using namespace platform;

std::string TfrmMain::RatingDescription(int rating) {
  // The words follow the colour bands of the rating label.
  static_assert(RatingBandFloors[RatingBands - 2] == LowRating);
  return i18n("Rating %1, %2", rating, RatingBandName(RatingBand(rating)));
}

std::string TfrmMain::MoveReport(const Effects& steps, const std::string& prefix) const {
  int placed = 0, bad = 0;
  bool won = false, lost = false;
  std::vector<std::string> words;
  for (const Effect& e : steps) {
    switch (e.What) {
      case Effect::Kind::Placed:
        ++placed;
        break;
      case Effect::Kind::Completed:
        words.push_back(Board.cell(e.Cell).Word);
        break;
      case Effect::Kind::Won:
        won = true;
        break;
      case Effect::Kind::Rating:
        bad += e.Change.Cause == RatingCause::BadDrop;
        lost = lost || e.Change.Lost;
        break;
      default:
        break;
    }
  }
  if (Settings->BriefReports) {
    // A few words, the rating's number last: "2 correct, found CAT, rating 34."
    std::vector<std::string> said;
    if (placed > 0) said.push_back(i18np("%1 correct", "%1 correct", placed));
    if (bad > 0) said.push_back(i18n("wrong"));
    for (const std::string& word : words) said.push_back(i18n("found %1", word));
    if (won) said.push_back(i18n("won"));
    if (lost) said.push_back(i18n("lost"));
    if (said.empty() && prefix.empty()) return "";
    std::string text = prefix;
    for (const std::string& s : said) text += s + ", ";
    return text + i18n("rating %1", std::max(Board.Rating(), 0)) + ".";
  }
  std::string text;
  if (placed == 1) text += i18n("Correct. ");
  if (placed > 1) text += i18np("%1 part correct. ", "%1 parts correct. ", placed);
  if (bad > 0) text += i18n("Wrong. ");
  if (!words.empty()) {
    std::string list;
    for (const std::string& word : words) list += (list.empty() ? "" : ", ") + word;
    text += words.size() == 1 ? i18n("Word found: %1. ", list) : i18n("Words found: %1. ", list);
  }
  if (won) text += i18n("Round won! ");
  if (lost) text += i18n("Round lost. ");
  if (text.empty() && prefix.empty()) return "";
  return prefix + text + RatingDescription(std::max(Board.Rating(), 0)) + ".";
}

void TfrmMain::Announce(const std::string& text) {
  if (!text.empty()) dialogs().announce(text);
}

void TfrmMain::SetUpPlayControls() {
  pPause.Visible = false;
  pPause.Caption = i18n(PausedText);
  pPause.Color = pGame.Color;
  pPause.Font = pGame.Font;
  pPause.BevelOuter = Bevel::None;

  Pause.SetMenuItems(*Command("mPause"), [this] { return Settings->PauseWhileDialogs; });
  dialogs().OnModalWindows = [this](bool open) { Pause.DialogsOpen(open); };
  Counter.AccessibleName = RatingDescription(0);
}

void TfrmMain::PauseClick() {
  Pause.Toggle();
  Announce(Pause.Paused() ? i18n(PausedText) : i18n("Playing on."));
}

std::string TfrmMain::WhatIsLeft() const {
  int movable = 0;
  for (int n = 1; n <= Board.CellCount(); ++n)
    movable += Cursor.OnBoard(n) && Board.cell(n).movable();
  return i18np("%1 word left", "%1 words left", Board.WordsLeft()) + ", " +
         i18np("%1 movable cell.", "%1 movable cells.", movable);
}

bool TfrmMain::SummaryKey(int shortCut) {
  // Letters the game and Orca's desktop keys leave free; each answers in one short notice.
  switch (shortCut) {
    case 'R': {
      if (Board.CellCount() == 0 || Board.Building()) {
        Announce(i18n("No round on the board."));
        return true;
      }
      Announce(RatingDescription(std::max(Board.Rating(), 0)) + ". " +
               i18n("%1 played.", RoundTime(Board.PlayedTime())));
      return true;
    }
    case 'W':
    case 'D':
    case 'L':
    case 'N':
      break;
    default:
      return false;
  }
  if (Board.CellCount() == 0 || Board.Building() || !Cursor.Cell()) {
    Announce(i18n("No round on the board."));
    return true;
  }
  // A paused board is covered: what it holds is told once play goes on.
  if (Pause.Paused()) {
    Announce(i18n(PausedText));
    return true;
  }
  const int n = Cursor.Cell();
  switch (shortCut) {
    case 'W':
      Announce(Cursor.RowSummary(n));
      break;
    case 'D':
      // What the hover hint shows, where it shows it.
      Announce(Tile(n).ShowHint && !Tile(n).Hint.empty() ? Tile(n).Hint
                                                         : i18n("No definition is shown in this round."));
      break;
    case 'L':
      Announce(WhatIsLeft());
      break;
    default:
      if (!Cursor.NextMovable()) Announce(i18n("No movable cell is left."));
      break;
  }
  return true;
}

bool TfrmMain::PlayKey(int shortCut) {
  switch (shortCut) {
    case keys::Ctrl + 'Q':
      Close();
      return true;
    case keys::Ctrl + keys::Plus:
      ZoomBy(1);
      return true;
    case keys::Ctrl + keys::Minus:
      ZoomBy(-1);
      return true;
    case keys::Ctrl + '0':
      ZoomBy(0);
      return true;
    default:
      break;
  }
  if (SummaryKey(shortCut)) return true;
  if (!BoardCursor::PlaysOnBoard(shortCut)) return false;
  // Any key that plays ends a pause first, and plays nothing else.
  if (Pause.Paused()) {
    Pause.Resume();
    Announce(i18n("Playing on."));
    return true;
  }
  return Cursor.Key(shortCut);
}

void TfrmMain::TileClick(int n) {
  if (Pause.Paused() || BoardHeldByMove) return;
  Cursor.Click(n);
}

void TfrmMain::DescribeRow(int n) {
  Cursor.DescribeRow(n, ShownMarks());
}

void TfrmMain::mShapeMarksClick() {
  Settings.Set(&KeptSettings::ShapeMarks, !Settings->ShapeMarks);
}

void TfrmMain::ZoomBy(int direction) {
  Settings.Set(&KeptSettings::Zoom, NextZoom(Settings->Zoom, direction,
                                             {WindowWidth(), WindowHeight()}, screen().workArea()));
}

void TfrmMain::KeepZoomedWindowInWorkArea() {
  // The window grows from its top left corner: a larger one may reach past the screen's foot.
  const Rect zoomed{Left, Top, Width * Zoom / 100 + FrameWidth, Height * Zoom / 100 + FrameHeight};
  const Rect kept = KeepInside(zoomed, screen().workAreaBounds());
  Left = kept.Left;
  Top = kept.Top;
}

}  // namespace ruzoror::game
