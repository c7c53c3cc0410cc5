// SPDX-License-Identifier: MIT
#include "toolkit/program_title.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <unistd.h>

namespace toolkit {

// Example: "/usr/bin/MyApp.tar.gz" with '/' gives "MyApp", then "Myapp". With no separator,
// lastIndexOf gives -1, so the whole path is taken.
QString DeriveProgramTitle(const QString& programPath, QChar separator) {
  const QString path = programPath.left(kMaxPathLength);
  QString name = path.mid(path.lastIndexOf(separator) + 1);
  if (const qsizetype stop = name.indexOf(QChar('.')); stop >= 0) name.truncate(stop);
  if (name.isEmpty()) return name;
  // The first character is one code point, which may take two UTF-16 units.
  const qsizetype firstLength = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  return name.left(firstLength) + name.mid(firstLength).toLower();
}

QString RunningProgramPath() {
  std::array<char, 4096> buffer{};
  // readlink writes no terminating zero, so the returned length bounds the text; on failure (-1)
  // or an empty result, Qt's own path is used.
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length > 0) return QFile::decodeName(QByteArray(buffer.data(), static_cast<qsizetype>(length)));
  return QCoreApplication::applicationFilePath();
}

}  // namespace toolkit
