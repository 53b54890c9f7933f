// A module for the module loader's tests: a real library with one entry point of its own.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int ruzoror_sample_answer() {
  return 42;
}
