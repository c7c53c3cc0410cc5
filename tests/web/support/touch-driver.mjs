// SPDX-License-Identifier: MIT
// Drives the page's dialog as a finger does, on a page with touch on: taps on the
// controls, the on-screen keyboard's text, and presses on the arrows held, dragged and
// lifted; the repeat's fake clock and the readings are the mouse driver's.
import { DialogDriver } from './dialog-driver.mjs';

export class TouchDriver extends DialogDriver {
  async click(selector) {
    await this.page.tap(selector);
  }

  async typeInto(selector, text) {
    await this.page.tap(selector);
    await this.page.$eval(selector, (input) => input.select());
    if (text === '') await this.page.keyboard.press('Backspace');
    else await this.page.keyboard.type(text);
  }

  async spinClick(point, times = 1) {
    for (let i = 0; i < times; i++) {
      await this.page.touchscreen.touchStart(point.x, point.y);
      await this.page.touchscreen.touchEnd();
    }
  }

  async press(point) {
    await this.page.touchscreen.touchStart(point.x, point.y);
  }

  // The browser hands a touch's moves to the page at its next frame: the move is waited
  // for, so that the repeat's next expiry sees the finger where the test put it.
  async moveTo(point) {
    await this.page.touchscreen.touchMove(point.x, point.y);
    await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }

  async release(point) {
    await this.moveTo(point);
    await this.page.touchscreen.touchEnd();
  }
}
