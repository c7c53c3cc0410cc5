# SPDX-License-Identifier: MIT
"""The dialog program under a real window manager (openbox, GNOME's mutter, KDE's KWin or
Xfce's xfwm4) on a display of its own: the frame it gets (a close box, no maximising, no
resizing, minimising kept), its placement (the whole frame centred, no move once shown),
minimising and restoring with the focus kept, Alt+F4 and the close box, and the fault box
over it. It prints the frame's widths and position that it found.

Usage: window_manager.py <openbox|mutter|kwin|xfwm4> <samplesize> <root_message> [screenshot.png]"""

import re
import subprocess
import time

from desktop import SCREEN, Desktop, active_window, atoms, cardinals, wm_state
from x_session import Program, check, click, key, run, run_test, wait_until, window_geometry

CLIENT = (408, 187)
CALCULATE = (352, 24)
QUIT = (352, 64)

# Where each window manager's default theme draws the close box: from the client area's
# top right corner, right and down.
CLOSE_BOX = {"openbox": (-11, -10), "mutter": (-18, -19), "kwin": (-20, -20), "xfwm4": (-11, -14)}

# _NET_WM_MOVERESIZE: resizing from the bottom right corner with the left button.
SIZE_BOTTOM_RIGHT = 4


def frame_extents(window):
    """Left, right, top and bottom widths of the frame, as the window manager gives them."""
    extents = cardinals(window, "_NET_FRAME_EXTENTS")
    check(extents is not None and len(extents) == 4, "no frame extents")
    return extents


def outer_rectangle(window):
    x, y, width, height = window_geometry(window)
    left, right, top, bottom = frame_extents(window)
    return x - left, y - top, width + left + right, height + top + bottom


def viewable(window):
    return "IsViewable" in run("xwininfo", "-id", str(window))


def window_gravity(window):
    """The window gravity that the window's WM_NORMAL_HINTS ask for ("Static", "Center" ...)."""
    found = re.search(r"window gravity: (\w+)", run("xprop", "-id", str(window), "WM_NORMAL_HINTS"))
    return found.group(1) if found else None


def start(program_path, before_map=None):
    """The program, once its window is shown and active; with the client positions seen
    from the moment it first maps, for a second. `before_map` is called with the window as
    soon as it exists."""
    program = Program(program_path)
    window = program.wait_for_window(visible=False)
    if before_map is not None:
        before_map(window)
    wait_until(lambda: viewable(window), 15, "the dialog to map")
    positions = []
    deadline = time.monotonic() + 1.0
    while time.monotonic() < deadline:
        positions.append(window_geometry(window)[:2])
        time.sleep(0.01)
    wait_until(lambda: active_window() == window, 15, "the dialog to be active")
    positions.append(window_geometry(window)[:2])
    return program, window, positions


def check_frame_and_placement(name, window, positions):
    actions = atoms(window, "_NET_WM_ALLOWED_ACTIONS")
    for allowed in ("_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_MINIMIZE"):
        check(allowed in actions, "%s: %s not allowed: %s" % (name, allowed, sorted(actions)))
    for refused in ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"):
        check(refused not in actions, "%s: %s allowed" % (name, refused))
    left, top, width, height = outer_rectangle(window)
    check(width >= CLIENT[0] and height > CLIENT[1], "%s: no title bar over the dialog" % name)
    centred = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
    check(abs(left - centred[0]) <= 1 and abs(top - centred[1]) <= 1,
          "%s: frame %dx%d at %d,%d, centred would be %d,%d" % (name, width, height, left, top, *centred))
    check(len(set(positions)) == 1, "%s: the dialog moved after it was shown: %s" % (name, sorted(set(positions))))
    print("%s: extents %s (left, right, top, bottom), frame %dx%d at %d,%d, centred %d,%d, gravity %s" %
          (name, ",".join(map(str, frame_extents(window))), width, height, left, top, *centred, window_gravity(window)))


def check_not_resizable(name, window, root_message):
    x, y, width, height = window_geometry(window)
    run("xdotool", "windowsize", str(window), "600", "400")
    # The window manager's own resizing, from the bottom right corner, dragged with the mouse.
    corner = (x + width - 2, y + height - 2)
    run("xdotool", "mousemove", *map(str, corner), "mousedown", "1")
    run(root_message, str(window), "_NET_WM_MOVERESIZE", str(corner[0]), str(corner[1]), str(SIZE_BOTTOM_RIGHT), "1", "1")
    run("xdotool", "mousemove", str(corner[0] + 120), str(corner[1] + 90), "mouseup", "1")
    # A double-click on the title bar maximises where maximising is allowed.
    top = frame_extents(window)[2]
    run("xdotool", "mousemove", str(x + 40), str(y - top // 2), "click", "--repeat", "2", "--delay", "80", "1")
    # The window manager handles requests in order: once it has moved the window, it has
    # handled all of the above.
    run("xdotool", "windowmove", str(window), str(x - 40), str(y))
    wait_until(lambda: window_geometry(window)[0] == x - 40, 15, "the window manager to move the dialog")
    check(window_geometry(window)[2:] == CLIENT, "%s: resized to %s" % (name, window_geometry(window)[2:]))
    check("_NET_WM_STATE_MAXIMIZED" not in run("xprop", "-id", str(window), "_NET_WM_STATE"), name + ": maximised")


def check_minimise_and_restore(name, program, window):
    wait_until(lambda: active_window() == window, 15, "the dialog to be active again")
    key(*["Tab"] * 5)  # from the population box to Quit
    run("xdotool", "windowminimize", str(window))
    wait_until(lambda: wm_state(window) == "Iconic", 15, name + " to minimise the program")
    check("_NET_WM_STATE_HIDDEN" in atoms(window, "_NET_WM_STATE"), name + ": minimised but not hidden")
    run("xdotool", "windowactivate", str(window))
    wait_until(lambda: wm_state(window) == "Normal" and viewable(window) and active_window() == window, 15,
               name + " to restore the dialog")
    key("space")  # presses Quit only if the focus came back to it
    code = program.wait_for_exit(15)
    check(code == 0, "%s: exit code %d after Quit on the restored dialog" % (name, code))


def check_alt_f4(name, program_path):
    program, window, _ = start(program_path)
    try:
        key("alt+F4")
        code = program.wait_for_exit(15)
        check(code == 0, "%s: exit code %d after Alt+F4" % (name, code))
    finally:
        program.kill()


def check_close_box(name, program_path, screenshot):
    program, window, _ = start(program_path)
    try:
        if screenshot:
            frame = run("xwininfo", "-id", str(window), "-tree").split("Parent window id: ")[1].split()[0]
            subprocess.run(["import", "-window", frame, screenshot], check=True)
        x, y, width, _ = window_geometry(window)
        dx, dy = CLOSE_BOX[name]
        click(x + width + dx, y + dy)
        code = program.wait_for_exit(15)
        check(code == 0, "%s: exit code %d after the close box" % (name, code))
    finally:
        program.kill()


def check_fault_box(name, program_path):
    program, window, _ = start(program_path)
    try:
        x, y, _, _ = window_geometry(window)
        run("xdotool", "type", "0")  # the population box has the focus, its text selected
        click(x + CALCULATE[0], y + CALCULATE[1])
        box = program.wait_for_window(title="samplesize")
        program.window = window
        wait_until(lambda: viewable(box) and active_window() == box, 15, "the fault box to be active")
        transient = run("xprop", "-id", box, "WM_TRANSIENT_FOR")
        check(hex(int(window)) in transient, "%s: the fault box is not over the dialog: %s" % (name, transient))
        check("_NET_WM_STATE_MODAL" in atoms(box, "_NET_WM_STATE"), name + ": the fault box is not modal")
        dialog_frame = outer_rectangle(window)
        box_frame = outer_rectangle(box)
        centre = lambda r: (r[0] + r[2] / 2, r[1] + r[3] / 2)
        near = lambda a, b: abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1
        over_dialog = near(centre(box_frame), centre(dialog_frame))
        over_screen = near(centre(box_frame), (SCREEN[0] / 2, SCREEN[1] / 2))
        check(over_dialog or over_screen, "%s: fault box at %s, dialog at %s" % (name, box_frame, dialog_frame))
        # While it is shown the dialog takes no input: Quit does nothing. The click comes
        # before the key that dismisses the box, so once the dialog is active again the
        # program has seen both.
        click(x + QUIT[0], y + QUIT[1])
        key("Return")
        wait_until(lambda: active_window() == window, 15, "the dialog to be active after the fault box")
        still_running = time.monotonic() + 0.5
        while time.monotonic() < still_running:
            check(program.process.poll() is None, name + ": the dialog took a click while the fault box was shown")
            time.sleep(0.05)
        click(x + QUIT[0], y + QUIT[1])
        code = program.wait_for_exit(15)
        check(code == 0, "%s: exit code %d after Quit" % (name, code))
    finally:
        program.kill()


def main(name, program_path, root_message, screenshot=None):
    with Desktop(name):
        program, window, positions = start(program_path)
        try:
            check_frame_and_placement(name, window, positions)
            check_not_resizable(name, window, root_message)
            check_minimise_and_restore(name, program, window)
        finally:
            program.kill()
        check_alt_f4(name, program_path)
        check_close_box(name, program_path, screenshot)
        check_fault_box(name, program_path)


if __name__ == "__main__":
    run_test(main)
