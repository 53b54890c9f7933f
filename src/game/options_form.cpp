#include "game/options_form.h"

#include "game/program.h"

namespace ruzoror::game {

using namespace platform;

Tfo::Tfo(Program& program) : Form(program.services, "fo") {
  Caption = "Ruzoror Options";
  BorderStyle = FormBorder::Sizeable;
  Position = FormPosition::MainFormCenter;
  Width = 459;
  Height = 407;
  Font = {"Tahoma", 11, false, false, colors::Black};

  OK.Caption = "OK";
  OK.ModalResult = modal::Ok;
  OK.Default = true;
  OK.Left = 120;
  OK.Top = 368;
  OK.Width = 100;
  OK.Height = 28;

  bNewWords.Caption = "New Cells";
  bNewWords.ModalResult = modalResults::NewCells;
  bNewWords.Left = 240;
  bNewWords.Top = 368;
  bNewWords.Width = 100;
  bNewWords.Height = 28;
}

}  // namespace ruzoror::game
