// SPDX-License-Identifier: MIT
// The window-system platform the program asks for: the user's choice stands; otherwise
// X11 wherever an X display answers, Wayland in a Wayland session without one.
#include "toolkit/platform_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct ChoiceCase {
  const char* requested;
  bool xDisplayReachable;
  bool waylandSession;
  const char* chosen;  // empty: the window system's own choice
};

TEST(ChoosePlatform, PrefersX11WhereverAnXDisplayAnswersUnlessTheUserChose) {
  const ChoiceCase cases[] = {
      {"offscreen", true, true, ""},  {"wayland", true, true, ""}, {"xcb", false, true, ""},
      {"", true, true, "xcb"},        {"", true, false, "xcb"},    {"", false, true, "wayland"},
      {"", false, false, ""},
  };
  for (const ChoiceCase& c : cases)
    EXPECT_EQ(toolkit::ChoosePlatform(c.requested, c.xDisplayReachable, c.waylandSession), c.chosen)
        << "requested '" << c.requested << "', X " << c.xDisplayReachable << ", Wayland " << c.waylandSession;
}

class Environment {
 public:
  Environment(const char* platform, const char* display, const char* wayland) {
    Set("QT_QPA_PLATFORM", platform);
    Set("DISPLAY", display);
    Set("WAYLAND_DISPLAY", wayland);
    Set("XDG_SESSION_TYPE", nullptr);
  }

 private:
  static void Set(const char* name, const char* value) {
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
};

TEST(PreferredPlatform, ReadsTheUsersChoiceAndTheSessionFromTheEnvironment) {
  {
    const Environment env("minimal", nullptr, "wayland-0");
    EXPECT_EQ(toolkit::PreferredPlatform(), "");
  }
  {
    const Environment env(nullptr, nullptr, "wayland-0");
    EXPECT_EQ(toolkit::PreferredPlatform(), "wayland");
  }
  {
    // A display that no X server serves is not reachable.
    const Environment env(nullptr, ":59999", "wayland-0");
    EXPECT_EQ(toolkit::PreferredPlatform(), "wayland");
  }
  {
    const Environment env(nullptr, ":59999", nullptr);
    EXPECT_EQ(toolkit::PreferredPlatform(), "");
  }
}

}  // namespace
