// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// An icon file: each image in 16 colours (4 bits per pixel, the standard 16-colour palette)
// with a transparency mask, largest first.
std::vector<std::uint8_t> EncodeIcoFile(std::span<const std::span<const std::string_view>> images);
