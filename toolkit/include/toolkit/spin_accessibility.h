// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

// Makes spin controls known to the platform's accessibility interface as two push buttons,
// "Design effect up"-style names given by their control. Called once; more calls do nothing.
void InstallSpinAccessibility();

}  // namespace toolkit
