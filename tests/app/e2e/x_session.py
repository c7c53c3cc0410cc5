# SPDX-License-Identifier: MIT
"""The dialog program on an X display, observed and driven from outside the process."""

import os
import re
import subprocess
import sys
import time

TITLE = "Sample Size Calculation for X-Sectional Surveys"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(*command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True, **kwargs).stdout


def end_processes(processes):
    """Ends the services a session started, the last one first: asked to end, then killed
    after 10 s."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def wait_until(probe, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


class Program:
    """The program under test, started with the display of the environment, on the window
    system's platform `platform` (pinned, so that a platform exported in the environment
    cannot take its place; None leaves the program's own choice)."""

    def __init__(self, path, env=None, platform="xcb", stdin=None):
        env = dict(env if env is not None else os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        if platform is not None:
            env["QT_QPA_PLATFORM"] = platform
        self.process = subprocess.Popen([path], stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=stdin,
                                        env=env, text=True)
        self.window = None

    def wait_for_window(self, timeout=15, title=TITLE, visible=True):
        def find():
            check(self.process.poll() is None, "the program ended before showing its window")
            return find_window(title, visible)
        self.window = wait_until(find, timeout, "the window " + title)
        return self.window

    def wait_for_exit(self, timeout=10):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure("the program did not end")
        self.stdout, self.stderr = self.process.communicate()
        return self.process.returncode

    def signal(self, number):
        self.process.send_signal(number)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def find_window(title, visible=True):
    """The id of a window with exactly this title, or None."""
    found = subprocess.run(["xdotool", "search"] + (["--onlyvisible"] if visible else []) +
                           ["--name", "^" + re.escape(title) + "$"], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def window_geometry(window):
    """Position and size of the window's client area on the screen."""
    info = run("xwininfo", "-id", str(window))
    field = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
    return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")


def window_property(window, name):
    return run("xprop", "-id", str(window), name)


def screen_size():
    info = run("xwininfo", "-root")
    return (int(re.search(r"Width:\s+(\d+)", info).group(1)), int(re.search(r"Height:\s+(\d+)", info).group(1)))


class Screenshot:
    """The whole screen's pixels, as 8-bit RGB."""

    def __init__(self):
        self.width, self.height = screen_size()
        self.data = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], check=True,
                                   capture_output=True).stdout
        check(len(self.data) == self.width * self.height * 3, "unexpected screenshot size")

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.data[at:at + 3])


def click(x, y, button=1):
    run("xdotool", "mousemove", str(x), str(y), "click", str(button))


def key(*keys):
    run("xdotool", "key", "--delay", "30", *keys)


def close_as_window_manager(helper, window):
    run(helper, str(window))


def run_test(main):
    """Runs a test's main on the command-line arguments: prints "passed", or "FAILED: ..."
    and exits 1."""
    try:
        main(*sys.argv[1:])
    except Failure as failure:
        print("FAILED:", failure)
        sys.exit(1)
    print("passed")
