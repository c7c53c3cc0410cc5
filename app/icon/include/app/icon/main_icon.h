// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

#include <span>
#include <string_view>

// One image of the program icon, transparent where its mask is.
QImage MainIconImage(std::span<const std::string_view> rows);

// The program icon with both its images, for the windows and the task bar.
QIcon MainIcon();
