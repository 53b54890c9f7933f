// Ruzoror: the program entry.
#include <QApplication>

#include "game/main_form.h"
#include "game/program.h"
#include "shell/convert.h"
#include "shell/qt_services.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(ruzoror::game::ApplicationTitle);
  ruzoror::shell::installFontSubstitutes();

  ruzoror::shell::QtServices services;
  ruzoror::game::Program program(services);
  program.Start();
  services.setMainForm(program.frmMain.get());
  program.ShowMainWindow();
  services.syncAll();
  if (services.quitRequested()) return 0;
  return QApplication::exec();
}
