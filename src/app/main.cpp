// Ruzoror: the program entry.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "game/main_form.h"
#include "game/program.h"
#include "platform/catalogue.h"
#include "platform/catalogue_file.h"
#include "shell/convert.h"
#include "shell/qt_services.h"
#include "shell/session_end.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(ruzoror::game::ApplicationTitle);
  // The launcher's name, by which a desktop matches the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName("org.example.ruzoror");
  ruzoror::shell::installFontSubstitutes();

  ruzoror::shell::QtServices services;
  // The player's language, before the first window sets its captions; a catalogue that cannot
  // be read leaves the game in English and says why where a developer looks.
  const std::string languageProblem = ruzoror::platform::UseLanguageOfEnvironment(
      ruzoror::game::ProgramDirOf(services.executablePath()));
  if (!languageProblem.empty()) qWarning("Translation: %s", languageProblem.c_str());
  // Qt's own dialogs (colours, fonts) in the same language, where Qt's translations are
  // installed.
  QTranslator qtTranslation;
  const std::string& language = ruzoror::platform::CurrentLanguage();
  if (!language.empty() && qtTranslation.load(QString::fromStdString("qtbase_" + language),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTranslation);
  ruzoror::game::Program program(services);
  program.Start();
  services.setMainForm(program.frmMain.get());
  ruzoror::shell::CloseWhenTheSessionEnds([&] {
    // Nobody is left to answer a message box: what the close has to say goes to the session's
    // log, and the program ends.
    services.endUnattended();
    services.dispatch([&] { program.frmMain->Close(); });
  });
  program.ShowMainWindow();
  services.syncAll();
  if (services.quitRequested()) return 0;
#ifdef __GLIBC__
  // Starting reads the splash pictures, the sounds and the word list through buffers it frees
  // again, and glibc keeps the freed pages for allocations the running game never makes: some
  // 0.7 MB. They go back to the system now.
  malloc_trim(0);
#endif
  return QApplication::exec();
}
