# SPDX-License-Identifier: MIT
"""The dialog program in a Wayland session: Debian's weston on its headless backend, with
Xwayland. Started with WAYLAND_DISPLAY and DISPLAY set and Qt's Wayland plugin installed,
it comes up as an X11 window, placed and hinted; with no X display it runs as a Wayland
client, and still calculates and closes with exit code 0 (driven through the
accessibility interface, as no X input reaches it there), and the compositor going away
at the end of the session ends it with 0 too.

Usage: wayland_session.py <samplesize> <wm_close>"""

import os
import re
import shutil
import subprocess
import tempfile

import accessibility
from x_session import end_processes, Program, check, run, run_test, wait_until

SOCKET = "wayland-samplesize-test"


class Weston:
    """weston on its headless backend, with Xwayland if asked for, and a D-Bus session bus
    of its own for the accessibility interface."""

    def __init__(self, xwayland):
        self.runtime = tempfile.mkdtemp(prefix="weston-")
        os.chmod(self.runtime, 0o700)
        self.log = os.path.join(self.runtime, "weston.log")
        self.processes = []
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS")}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, XDG_SESSION_TYPE="wayland", WAYLAND_DISPLAY=SOCKET)
        try:
            bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=self.env)
            self.processes.append(bus)
            self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
            command = ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--width=1280",
                       "--height=1024", "--idle-time=0", "--log=" + self.log]
            if xwayland:
                command.append("--xwayland")
            self.processes.append(subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
            wait_until(lambda: os.path.exists(os.path.join(self.runtime, SOCKET)), 30, "weston's socket")
            if xwayland:
                self.env["DISPLAY"] = wait_until(self.x_display, 30, "weston's X display")
        except BaseException:
            self.close()
            raise

    def x_display(self):
        with open(self.log, errors="replace") as log:
            found = re.search(r"xserver listening on display (:\d+)", log.read())
        return found.group(1) if found else None

    def end_compositor(self):
        compositor = self.processes[-1]
        compositor.terminate()
        compositor.wait(10)

    def close(self):
        end_processes(self.processes)
        shutil.rmtree(self.runtime, ignore_errors=True)


def in_environment(env, action):
    saved = dict(os.environ)
    os.environ.clear()
    os.environ.update(env)
    try:
        return action()
    finally:
        os.environ.clear()
        os.environ.update(saved)


def in_weston_session(program_path, xwayland, scenario, accessible=False):
    """Starts weston (with Xwayland or not), starts the program in its environment with no
    platform pinned, since the program's own choice is what is under test, hands both to
    `scenario`, and ends them."""
    weston = Weston(xwayland=xwayland)
    try:
        def action():
            if accessible:
                accessibility.enable()
            program = Program(program_path, platform=None)
            try:
                scenario(weston, program)
            finally:
                program.kill()
        in_environment(weston.env, action)
    finally:
        weston.close()


def x11_window_under_xwayland(program_path, wm_close):
    def scenario(_weston, program):
        window = program.wait_for_window(timeout=30)
        motif = run("xprop", "-id", window, "_MOTIF_WM_HINTS")
        check("0x3, 0x2c, 0x1a" in motif, "the X11 window has not its frame hints: " + motif)
        hints = run("xprop", "-id", window, "WM_NORMAL_HINTS")
        check("program specified location" in hints or "user specified location" in hints,
              "the X11 window does not place itself: " + hints)
        run(wm_close, window)
        code = program.wait_for_exit(15)
        check(code == 0, "exit code %d after the close under Xwayland" % code)
    in_weston_session(program_path, True, scenario)


def wayland_client_without_x(program_path):
    # With no X display, X11 could not even start: the dialog runs on Wayland.
    def scenario(_weston, program):
        tree = wait_until(lambda: accessible_tree(program), 30, "the dialog's accessible tree")
        result = tree.find("Sample Size :", "text")
        tree.find("Calculate", "push button").press()
        wait_until(lambda: result.text() == "1880", 15, "1880 for the defaults")
        tree.find("Quit", "push button").press()
        code = program.wait_for_exit(15)
        check(code == 0, "exit code %d after Quit as a Wayland client; standard error ended:\n%s" % (
            code, program.stderr[-6000:]))
    in_weston_session(program_path, False, scenario, accessible=True)


def compositor_goes_away(program_path):
    """The end of a Wayland session: the compositor ends while the dialog is up."""
    def scenario(weston, program):
        wait_until(lambda: accessible_tree(program), 30, "the dialog's accessible tree")
        weston.end_compositor()
        code = program.wait_for_exit(15)
        check(code == 0, "exit code %d when the compositor went away; standard error ended:\n%s" % (
            code, program.stderr[-6000:]))
    in_weston_session(program_path, False, scenario, accessible=True)


def accessible_tree(program):
    check(program.process.poll() is None, "the program ended at start with exit code %s" % program.process.poll())
    try:
        return accessibility.Application("samplesize", timeout=1)
    except RuntimeError:
        return None


def main(program_path, wm_close):
    x11_window_under_xwayland(program_path, wm_close)
    wayland_client_without_x(program_path)
    compositor_goes_away(program_path)


if __name__ == "__main__":
    run_test(main)
