#include "shell/module_loader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "platform/catalogue.h"
#include "shell/convert.h"

namespace ruzoror::shell {

QString moduleFolder() {
  return QCoreApplication::applicationDirPath() + "/lib";
}

QString moduleFileName(const QString& name) {
  // Modules are built without the "lib" prefix and with the build's suffix for them.
  return name + RUZOROR_MODULE_SUFFIX;
}

ModuleEntry loadModule(const QString& name, const char* entryPoint, const QString& folder) {
  const QString path = folder + "/" + moduleFileName(name);
  // Told apart from a file the loader refuses: the loader's words for a missing file are only
  // the system's "No such file", after trying names the program never gives its modules.
  if (!QFileInfo::exists(path)) return {nullptr, toQString(i18n("%1 is not there", fromQString(path)))};
  QLibrary library(path);
  if (!library.load()) return {nullptr, library.errorString()};
  if (QFunctionPointer function = library.resolve(entryPoint)) return {function, {}};
  library.unload();  // of no use without its entry point
  return {nullptr, toQString(i18n("%1 has no entry point %2", fromQString(path), entryPoint))};
}

}  // namespace ruzoror::shell
