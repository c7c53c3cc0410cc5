# SPDX-License-Identifier: MIT
"""A desktop of its own for a test: a virtual X display (Xvfb) with a real window manager
on it, and for mutter, KWin and xfwm4 a D-Bus session bus of its own. Everything is
started here and ended again by close()."""

import os
import re
import shutil
import subprocess
import tempfile

from x_session import end_processes, Failure, find_window, run, wait_until

SCREEN = (1280, 1024)
PROBE_TITLE = "window manager probe"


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


# How each window manager is started: its command, whether it needs a D-Bus session bus of
# its own, and what else its environment needs.
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], False, {}),
    "mutter": (["mutter", "--replace", "--x11", "--sm-disable"], True, {}),
    # KDE Plasma's window manager on X11 (a Qt 5 program: its platform is pinned too), without
    # compositing, which a virtual display has no hardware for.
    "kwin": (["kwin_x11", "--replace"], True, {"QT_QPA_PLATFORM": "xcb", "KWIN_COMPOSE": "N"}),
    # Xfce's, as Xfce starts it without a compositor; its settings daemon comes over the bus.
    "xfwm4": (["xfwm4", "--replace", "--compositor=off", "--sm-client-disable"], True, {}),
}


def wait_until_managing(timeout):
    """Waits until the window manager has ended its start-up and manages new windows: a
    probe window (xmessage) gets its WM_STATE, and is closed again."""
    probe = subprocess.Popen(["xmessage", "-title", PROBE_TITLE, "probe"], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        window = wait_until(lambda: find_window(PROBE_TITLE, visible=False), timeout, "the probe window")
        wait_until(lambda: wm_state(window) == "Normal", timeout, "the window manager to manage a window")
    finally:
        end_processes([probe])
    wait_until(lambda: find_window(PROBE_TITLE, visible=False) is None, timeout, "the probe window to go")


class Desktop:
    """Xvfb with `window_manager` (a key of WINDOW_MANAGERS) running on it; DISPLAY is set
    in this process's environment while it lasts."""

    def __init__(self, window_manager):
        self.name = window_manager
        self.processes = []
        self.window_manager = None
        self.saved_display = os.environ.get("DISPLAY")
        self.runtime = tempfile.mkdtemp(prefix="desktop-")
        try:
            server, display = start_xvfb()
            self.processes.append(server)
            os.environ["DISPLAY"] = display
            command, needs_bus, extra = WINDOW_MANAGERS[window_manager]
            # Settings and caches in a home of its own, so that nothing of the user's is read
            # or written.
            env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, GSETTINGS_BACKEND="memory", HOME=self.runtime,
                       XDG_CONFIG_HOME=os.path.join(self.runtime, "config"),
                       XDG_CACHE_HOME=os.path.join(self.runtime, "cache"),
                       XDG_DATA_HOME=os.path.join(self.runtime, "data"), **extra)
            if needs_bus:
                bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
                self.processes.append(bus)
                env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
            self.window_manager = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                                   stderr=subprocess.DEVNULL)
            self.processes.append(self.window_manager)
            wait_until(window_manager_running, 30, window_manager + " to manage the display")
            wait_until_managing(30)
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
