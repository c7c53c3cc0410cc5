# SPDX-License-Identifier: MIT
"""A desktop of its own for a test: a virtual X display (Xvfb) with a real window manager
on it, and for GNOME's mutter a D-Bus session bus of its own. Everything is started here
and ended again by close()."""

import os
import re
import shutil
import subprocess
import tempfile

from x_session import end_processes, Failure, run, wait_until

SCREEN = (1280, 1024)


def start_xvfb():
    """A new X display; returns the server and the display's name."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp",
                               "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    number = server.stdout.readline().strip()
    if not number:
        server.kill()
        raise Failure("Xvfb did not start")
    return server, ":" + number


def root_property(name):
    return subprocess.run(["xprop", "-root", name], capture_output=True, text=True).stdout


def window_manager_running():
    """A window manager runs once its check window names itself on the root window."""
    found = re.search(r"window id # (0x[0-9a-f]+)", root_property("_NET_SUPPORTING_WM_CHECK"))
    if not found:
        return False
    own = subprocess.run(["xprop", "-id", found.group(1), "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                         text=True).stdout
    return found.group(1) in own


class Desktop:
    """Xvfb with `window_manager` ("openbox" or "mutter") running on it; DISPLAY is set in
    this process's environment while it lasts."""

    def __init__(self, window_manager):
        self.name = window_manager
        self.processes = []
        self.saved_display = os.environ.get("DISPLAY")
        self.runtime = tempfile.mkdtemp(prefix="desktop-")
        try:
            server, display = start_xvfb()
            self.processes.append(server)
            os.environ["DISPLAY"] = display
            env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, GSETTINGS_BACKEND="memory")
            if window_manager == "mutter":
                bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
                self.processes.append(bus)
                env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
                command = ["mutter", "--replace", "--x11", "--sm-disable"]
            else:
                command = ["openbox", "--sm-disable"]
            self.processes.append(subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL))
            wait_until(window_manager_running, 30, window_manager + " to manage the display")
        except BaseException:
            self.close()
            raise

    def close(self):
        end_processes(self.processes)
        self.processes = []
        if self.saved_display is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved_display
        shutil.rmtree(self.runtime, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


def atoms(window, name):
    """The atom names of a window's ATOM list property."""
    text = run("xprop", "-id", str(window), name)
    return set(re.findall(r"[A-Z_]{3,}", text.split("=", 1)[1])) if "=" in text else set()


def cardinals(window, name):
    text = run("xprop", "-id", str(window), name)
    return [int(value) for value in re.findall(r"\d+", text.split("=", 1)[1])] if "=" in text else None


def wm_state(window):
    found = re.search(r"window state: (\w+)", run("xprop", "-id", str(window), "WM_STATE"))
    return found.group(1) if found else None


def active_window():
    result = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None
