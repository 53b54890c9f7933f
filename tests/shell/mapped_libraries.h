// Whether a library is in the test's own process: the modules' tests see what loading brings in.
#pragma once

#include <QFile>
#include <QString>

namespace ruzoror::testing {

// Whether a library whose file name contains `name` is mapped into this process.
inline bool mapped(const QString& name) {
  QFile maps("/proc/self/maps");
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return QString::fromLatin1(maps.readAll()).contains(name);
}

}  // namespace ruzoror::testing
