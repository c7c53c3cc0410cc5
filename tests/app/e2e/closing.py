# SPDX-License-Identifier: MIT
"""Every way of ending the dialog program asks nothing and ends it with exit code 0:
Quit, Enter on Quit, Alt+F4, SIGTERM, SIGHUP, and the display going away with the end of
the session; SIGINT (Ctrl+C) closes it the same way and ends with 130, the status of an
interrupt.

Usage: closing.py <samplesize>"""

import os
import signal
import subprocess

from x_session import run_test, Program, check, click, key, window_geometry


def quit_button(program, window):
    x, y, _, _ = window_geometry(window)
    click(x + 308 + 44, y + 48 + 16)


def enter_on_quit(program, window):
    key(*["Tab"] * 5, "Return")  # from the population box: five tab stops on is Quit


def alt_f4(program, window):
    key("alt+F4")


def by_signal(number):
    return lambda program, window: program.signal(number)


WAYS = [
    ("Quit", quit_button, 0),
    ("Enter on Quit", enter_on_quit, 0),
    ("Alt+F4", alt_f4, 0),
    ("SIGTERM", by_signal(signal.SIGTERM), 0),
    ("SIGHUP", by_signal(signal.SIGHUP), 0),
    ("SIGINT", by_signal(signal.SIGINT), 130),
]


def close_in_way(program_path, name, close, expected):
    program = Program(program_path)
    try:
        window = program.wait_for_window()
        close(program, window)
        code = program.wait_for_exit()
        check(code == expected, "%s: exit code %d" % (name, code))
    finally:
        program.kill()


def display_goes_away(program_path):
    """A display of its own, ended while the dialog is up, as at the end of a session."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    saved = os.environ.get("DISPLAY")
    try:
        os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
        program = Program(program_path)
        try:
            program.wait_for_window()
            server.terminate()
            server.wait(10)
            code = program.wait_for_exit()
            check(code == 0, "display gone: exit code %d" % code)
        finally:
            program.kill()
    finally:
        if saved is not None:
            os.environ["DISPLAY"] = saved
        if server.poll() is None:
            server.kill()
            server.wait()


def main(program_path):
    for name, close, expected in WAYS:
        close_in_way(program_path, name, close, expected)
    display_goes_away(program_path)


if __name__ == "__main__":
    run_test(main)
