# SPDX-License-Identifier: MIT
"""Takes docs/dialog.png: the dialog program's window as it first appears, on the display of
the environment. Run from the repository root, for example:

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 docs/screenshot.py build/run/app/samplesize
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "app", "e2e"))
from x_session import Program  # noqa: E402


def main(program_path, output=os.path.join(os.path.dirname(__file__), "dialog.png")):
    program = Program(program_path)
    try:
        window = program.wait_for_window()
        time.sleep(0.5)  # the first paint
        subprocess.run(["import", "-window", str(window), output], check=True)
    finally:
        program.kill()


if __name__ == "__main__":
    main(*sys.argv[1:])
