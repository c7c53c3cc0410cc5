# SPDX-License-Identifier: MIT
"""The working dialog program under Xvfb, driven with real X input events (xdotool) and read
from outside the process through the accessibility interface: calculations, "ERROR", the
double-rounding case, the arrows with the mouse (click, double-click, held press) and the
keys, then Quit and exit code 0.

Run with a D-Bus session bus. Usage: working_dialog.py <samplesize>"""

import time

import accessibility
from x_session import run_test, Failure, Program, check, run, wait_until, window_geometry

# Client coordinates of the controls (the design layout).
POPULATION = (243, 21)
PREVALENCE = (243, 57)
MAXIMUM_ERROR = (243, 93)
CALCULATE = (352, 24)
QUIT = (352, 64)
SPIN_UP = (286, 121)
SPIN_DOWN = (286, 135)


class Dialog:
    def __init__(self, program):
        self.program = program
        self.x, self.y, _, _ = window_geometry(program.wait_for_window())
        tree = accessibility.Application("samplesize")
        self.result = tree.find("Sample Size :", "text")
        self.design_effect = tree.find("Design Effect :", "text")
        self.population = tree.find("Population size :", "text")

    def move(self, at):
        run("xdotool", "mousemove", str(self.x + at[0]), str(self.y + at[1]))

    def click(self, at, repeat=1):
        self.move(at)
        run("xdotool", "click", "--repeat", str(repeat), "--delay", "60", "1")

    def hold(self, at, seconds):
        self.move(at)
        run("xdotool", "mousedown", "1")
        time.sleep(seconds)
        run("xdotool", "mouseup", "1")

    def enter(self, box, text):
        self.click(box)
        run("xdotool", "key", "ctrl+a")
        run("xdotool", "type", "--delay", "20", text)

    def keys(self, *names):
        run("xdotool", "key", "--delay", "60", *names)

    def expect(self, result, design_effect=None, what=""):
        def matches():
            return self.result.text() == result and (design_effect is None or self.design_effect.text() == design_effect)
        try:
            wait_until(matches, 5, what)
        except Failure:
            raise Failure("%s: result %r, design effect %r; expected %r, %r" % (
                what, self.result.text(), self.design_effect.text(), result, design_effect))


def main(program_path):
    accessibility.enable()
    program = Program(program_path)
    try:
        dialog = Dialog(program)
        dialog.expect("", "1.0", "at start")
        dialog.click(CALCULATE)
        dialog.expect("1880", "1.0", "the defaults")

        dialog.enter(POPULATION, "abc")
        dialog.expect("", what="typing empties the result")
        dialog.click(CALCULATE)
        dialog.expect("ERROR", what="a population that is not a number")
        dialog.click(SPIN_UP)
        dialog.expect("", "1.5", "an arrow step empties ERROR")
        dialog.click(SPIN_DOWN)
        dialog.expect("", "1.0", "and back")
        dialog.click(SPIN_DOWN)
        dialog.expect("", "1.0", "the lower bound")

        dialog.enter(POPULATION, "5488")
        dialog.enter(PREVALENCE, "20")
        dialog.enter(MAXIMUM_ERROR, "2")
        dialog.click(CALCULATE)
        dialog.expect("1200", "1.0", "5488, 20, 2, 1.0 (rounded twice)")
        dialog.click(SPIN_DOWN)
        dialog.expect("1200", "1.0", "a step at the bound keeps the result")

        # The keyboard: Tab from the maximum-error box reaches the spin control.
        dialog.click(MAXIMUM_ERROR)
        dialog.keys("Tab", "Up", "Up")
        dialog.expect("", "2.0", "Up twice on the spin control")
        dialog.keys("Down")
        dialog.expect("", "1.5", "Down")
        dialog.keys("space")
        dialog.expect("", "1.0", "space repeats the last direction")
        dialog.keys("Tab", "Return")
        dialog.expect("1200", "1.0", "Enter on Calculate")
        dialog.keys("Escape")
        dialog.expect("1200", "1.0", "Esc does nothing")

        # The mouse: four clicks up to 3.0, a double-click down to 2.0, a held press to 9.5.
        for _ in range(4):
            dialog.click(SPIN_UP)
            time.sleep(0.6)  # apart: single clicks
        dialog.expect("", "3.0", "four clicks up")
        dialog.click(SPIN_DOWN, repeat=2)
        dialog.expect("", "2.0", "a double-click down")
        dialog.hold(SPIN_UP, 2.6)
        dialog.expect("", "9.5", "a held press: a step at 400 ms and every 100 ms after")
        dialog.click(CALCULATE)
        wait_until(lambda: dialog.result.text().isdigit(), 5, "a number for design effect 9.5")
        check(dialog.population.text() == "5488", "the inputs stay as typed")

        dialog.click(QUIT)
        code = program.wait_for_exit()
        check(code == 0, "exit code %d after Quit" % code)
    finally:
        program.kill()


if __name__ == "__main__":
    run_test(main)
