// The program's modules: libraries of its own that it loads only when it first needs what they
// do (the sound output, the news window's browser, the story's chart), so that a player who never
// needs one never pays for it. They lie in the "lib" folder beside the executable. A module that
// cannot be had is no error of the program's: each part that loads one has a fallback, and says
// why it fell back.
#pragma once

#include <QString>
#include <QtGlobal>

namespace ruzoror::shell {

// Where the modules are looked for: the "lib" folder beside the executable.
QString moduleFolder();

// The file name of the module `name` on this platform: "ruzoror-sound.so".
QString moduleFileName(const QString& name);

// A module's entry point, or why there is none.
struct ModuleEntry {
  // The entry point as the module exports it; null when it could not be had.
  QFunctionPointer function = nullptr;
  // Why not, in words naming the file: it is not there, the loader refused it (in the loader's
  // own words), or it has no such entry point. Empty when the entry point was found.
  QString why;

  explicit operator bool() const { return function != nullptr; }
  // The entry point as the function it is.
  template <typename Function>
  Function as() const {
    return reinterpret_cast<Function>(function);
  }
};

// Finds the module `name` in `folder`, loads it and resolves `entryPoint`. A module once loaded
// stays loaded to the end of the run: what its entry point makes runs its code.
ModuleEntry loadModule(const QString& name, const char* entryPoint,
                       const QString& folder = moduleFolder());

}  // namespace ruzoror::shell
