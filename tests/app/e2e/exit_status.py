# SPDX-License-Identifier: MIT
"""The dialog program's exit status is the one asked for: a library that gives up with
exit(3) while the message loop runs ends it with 3, while the display going away at the end
of a session still ends it with 0.

Usage: exit_status.py <samplesize test build that gives up on a line of input>"""

import os
import subprocess

from desktop import start_xvfb
from x_session import Program, check, run_test


def on_display_of_its_own(action):
    server, display = start_xvfb()
    saved = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = display
    try:
        return action(server)
    finally:
        if saved is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = saved
        if server.poll() is None:
            server.kill()
            server.wait()


def exit_status_after(program_path, end):
    def action(server):
        program = Program(program_path, stdin=subprocess.PIPE)
        try:
            program.wait_for_window()
            end(program, server)
            return program.wait_for_exit(15)
        finally:
            program.kill()
    return on_display_of_its_own(action)


def give_up(program, server):
    program.process.stdin.write("give up\n")
    program.process.stdin.flush()


def display_goes_away(program, server):
    server.terminate()
    server.wait(10)


def main(program_path):
    code = exit_status_after(program_path, give_up)
    check(code == 3, "a library's exit(3) during the loop ended the program with %d" % code)
    code = exit_status_after(program_path, display_goes_away)
    check(code == 0, "the display going away ended the program with %d" % code)


if __name__ == "__main__":
    run_test(main)
