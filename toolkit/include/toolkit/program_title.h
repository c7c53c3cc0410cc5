// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

namespace toolkit {

// The longest program file path the system reports; a longer one is cut to this length.
inline constexpr int kMaxPathLength = 255;

// The program title: what follows the last path separator, cut at its first full stop,
// with every character but the first in lower case (the first keeps its case).
QString DeriveProgramTitle(const QString& programPath, QChar separator);

// The running program file's full path, as the system reports it.
QString RunningProgramPath();

}  // namespace toolkit
