# SPDX-License-Identifier: MIT
"""The dialog's start-up when the window manager's answer to its frame-extents request
comes late, or not in time, under a window manager that says it answers (xfwm4, mutter):
- with the machine busy: a CPU-bound process on each core while the window manager and
  the program start;
- with the answer delayed: the window manager is stopped from before the program asks
  until the program has stopped waiting and mapped its window, so the answer comes only
  after the window is mapped; the program must then have asked for CenterGravity.
Each time the frame must stand centred on the screen and never move once shown, and
Alt+F4 must end the program with 0.

Usage: late_answer.py <xfwm4|mutter> <samplesize>"""

import os
import signal
import subprocess
import sys

from desktop import Desktop
from window_manager import check_frame_and_placement, start, window_gravity
from x_session import check, key, run_test, wait_until


def close_with_alt_f4(name, program):
    key("alt+F4")
    code = program.wait_for_exit(15)
    check(code == 0, "%s: exit code %d after Alt+F4" % (name, code))


def busy_machine(name, program_path):
    hogs = [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(os.cpu_count() or 1)]
    try:
        with Desktop(name):
            program, window, positions = start(program_path)
            try:
                check_frame_and_placement(name + " (busy machine)", window, positions)
                close_with_alt_f4(name, program)
            finally:
                program.kill()
    finally:
        for hog in hogs:
            hog.kill()
            hog.wait()


def delayed_answer(name, program_path):
    with Desktop(name) as desktop:
        desktop.window_manager.send_signal(signal.SIGSTOP)
        stopped = True

        def answer_late(window):
            # The program sets its gravity as it maps the window, after it stops waiting.
            nonlocal stopped
            wait_until(lambda: window_gravity(window) == "Center", 15, "the program to stop waiting for the answer")
            desktop.window_manager.send_signal(signal.SIGCONT)
            stopped = False

        try:
            program, window, positions = start(program_path, before_map=answer_late)
        finally:
            if stopped:
                desktop.window_manager.send_signal(signal.SIGCONT)
        try:
            check_frame_and_placement(name + " (late answer)", window, positions)
            check(window_gravity(window) == "Center", "%s: gravity %s after a late answer" % (name, window_gravity(window)))
            close_with_alt_f4(name, program)
        finally:
            program.kill()


def main(name, program_path):
    busy_machine(name, program_path)
    delayed_answer(name, program_path)


if __name__ == "__main__":
    run_test(main)
