# SPDX-License-Identifier: MIT
"""The dialog program under Xvfb, seen from outside: its window's size, caption, frame
hints, icon and pixels, and its exit code when a window manager closes it.

Usage: dialog_on_screen.py <samplesize> <wm_close>"""


from x_session import (run_test, Program, Screenshot, TITLE, check, close_as_window_manager, screen_size,
                       window_geometry, window_property)

BLACK = (0, 0, 0)
FACE = (212, 208, 200)
WHITE = (255, 255, 255)


def main(program_path, wm_close):
    program = Program(program_path)
    try:
        window = program.wait_for_window()
        x, y, width, height = window_geometry(window)
        check((width, height) == (408, 187), "client area %dx%d" % (width, height))
        screen_width, screen_height = screen_size()
        # No window manager runs here, so the window has no frame: centred as it is.
        check((x, y) == ((screen_width - 408) // 2, (screen_height - 187) // 2), "placed at %d,%d" % (x, y))

        check('_NET_WM_NAME(UTF8_STRING) = "%s"' % TITLE in window_property(window, "_NET_WM_NAME"), "caption")
        check('"samplesize", "samplesize"' in window_property(window, "WM_CLASS"), "program name on the task bar")
        motif = window_property(window, "_MOTIF_WM_HINTS")
        # Functions move, minimise (from the task bar) and close; decorations border, title and
        # window menu, so no minimise, maximise or resize controls on the frame.
        check("0x3, 0x2c, 0x1a" in motif, "frame hints: " + motif)
        hints = window_property(window, "WM_NORMAL_HINTS")
        check("minimum size: 408 by 187" in hints and "maximum size: 408 by 187" in hints, "fixed size: " + hints)
        # No window manager tells the frame's widths here, so a window manager would be
        # asked to centre the frame, whatever its size, on the client area's centre; and Qt
        # leaves that in place once the window is shown.
        check("window gravity: Center" in hints, "window gravity: " + hints)
        icon = window_property(window, "_NET_WM_ICON")
        check("Icon (32 x 32)" in icon and "Icon (16 x 16)" in icon, "program icon")

        shot = Screenshot()
        at = lambda cx, cy: shot.pixel(x + cx, y + cy)
        # Up arrow of the spin control: tip at (285,120), base row 123 from 282 to 288.
        check(at(285, 120) == BLACK, "up arrow tip")
        check(all(at(cx, 123) == BLACK for cx in range(282, 289)), "up arrow base")
        check(at(281, 123) == FACE and at(289, 123) == FACE, "up glyph's olive is transparent")
        # Down arrow: base row 133, tip at (285,136).
        check(all(at(cx, 133) == BLACK for cx in range(282, 289)), "down arrow base")
        check(at(285, 136) == BLACK and at(284, 136) == FACE, "down arrow tip")
        # The design-effect box's right border covers the spin control's leftmost columns;
        # the halves are raised, the shared row is the lower half's top edge.
        check(at(277, 130) == WHITE, "box border over the spin control")
        check(at(285, 116) == WHITE and at(285, 128) == WHITE, "top edges of the halves")
        check(at(295, 120) == BLACK, "outer right edge of the upper half")
        # Sunken border of the population box: dark outer, black inner at the top left.
        check(at(188, 8) == (106, 104, 100) and at(189, 9) == BLACK, "population box border")
        check(at(2, 2) == FACE, "dialog background")

        close_as_window_manager(wm_close, window)
        code = program.wait_for_exit()
        check(code == 0, "exit code %d after the window manager's close" % code)
    finally:
        program.kill()


if __name__ == "__main__":
    run_test(main)
