# SPDX-License-Identifier: MIT
"""Without a display the dialog program cannot start: it writes the "Application Error"
text on standard error and ends with exit code 1.

Usage: startup_failure.py <samplesize>"""

import os
import re
import subprocess
import sys


def main(program_path):
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run([program_path], env=env, capture_output=True, text=True, timeout=30)
    if result.returncode != 1:
        return "exit code %d, not 1" % result.returncode
    expected = (r"Application Error\nException EDisplayUnavailable in module samplesize at [0-9A-F]{8}\.\n"
                r"Cannot connect to the display\.\n")
    if not re.search(expected, result.stderr):
        return "standard error was:\n" + result.stderr
    return None


if __name__ == "__main__":
    failure = main(*sys.argv[1:])
    if failure:
        print("FAILED:", failure)
        sys.exit(1)
    print("passed")
