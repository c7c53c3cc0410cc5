# SPDX-License-Identifier: MIT
"""The dialog program's start-up failures: without a display it cannot start, and writes
the "Application Error" text on standard error and ends with exit code 1; when the display
is reached but the dialog cannot be created (a test build whose dialog fails), it shows
the same text in a modal "Application Error" box, centred with its frame on the screen
under a window manager, and ends with exit code 1 once it is dismissed.

Usage: startup_failure.py <samplesize> <samplesize test build whose dialog fails>"""

import os
import re
import subprocess

from desktop import SCREEN, Desktop, atoms
from window_manager import outer_rectangle, viewable
from x_session import Program, check, key, run_test, wait_until

NO_DISPLAY = (r"Application Error\nException EDisplayUnavailable in module samplesize at [0-9A-F]{8}\.\n"
              r"Cannot connect to the display\.\n")
NO_DIALOG = (r"Exception EWindowUnavailable in module samplesize_failing_dialog at [0-9A-F]{8}\.\n"
             r"Cannot create the dialog's window\.")


def without_display(program_path):
    env = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "xcb"
    result = subprocess.run([program_path], env=env, capture_output=True, text=True, timeout=30)
    check(result.returncode == 1, "without a display: exit code %d, not 1" % result.returncode)
    check(re.search(NO_DISPLAY, result.stderr), "without a display, standard error was:\n" + result.stderr)


def dialog_not_created(failing_path):
    with Desktop("openbox"):
        program = Program(failing_path)
        try:
            box = program.wait_for_window(title="Application Error")
            wait_until(lambda: viewable(box), 15, "the box to map")
            check("_NET_WM_STATE_MODAL" in atoms(box, "_NET_WM_STATE"), "the box is not modal")
            left, top, width, height = outer_rectangle(box)
            centred = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
            check(abs(left - centred[0]) <= 1 and abs(top - centred[1]) <= 1,
                  "box frame %dx%d at %d,%d, centred would be %d,%d" % (width, height, left, top, *centred))
            key("Return")  # its one button, OK, has the focus
            code = program.wait_for_exit(15)
            check(code == 1, "exit code %d after the start-up failure box" % code)
            check(re.search(NO_DIALOG, program.stderr), "standard error was:\n" + program.stderr)
        finally:
            program.kill()


def main(program_path, failing_path):
    without_display(program_path)
    dialog_not_created(failing_path)


if __name__ == "__main__":
    run_test(main)
