// SPDX-License-Identifier: MIT
// Drives the page's dialog as a user does: the mouse on the controls, the keyboard, and,
// for the arrows' repeat, a fake clock whose expiries the test fires one by one.
const UPPER_ROW = 5; // rows of the 26-row spin control
const LOWER_ROW = 19;

export class DialogDriver {
  constructor(page) {
    this.page = page;
  }

  async box(selector) {
    return (await this.page.$(selector)).boundingBox();
  }

  async spinPoint(row) {
    const box = await this.box('#SpinDesignEffect');
    return { x: box.x + box.width / 2, y: box.y + ((row + 0.5) * box.height) / 26 };
  }

  upper() {
    return this.spinPoint(UPPER_ROW);
  }

  lower() {
    return this.spinPoint(LOWER_ROW);
  }

  async off() {
    const box = await this.box('#SpinDesignEffect');
    return { x: box.x + box.width + 30, y: box.y - 20 };
  }

  async click(selector) {
    await this.page.click(selector);
  }

  async typeInto(selector, text) {
    await this.page.click(selector, { clickCount: 3 });
    await this.page.$eval(selector, (input) => input.select());
    if (text === '') await this.page.keyboard.press('Backspace');
    else await this.page.keyboard.type(text);
  }

  async spinClick(point, times = 1) {
    for (let i = 0; i < times; i++) await this.page.mouse.click(point.x, point.y);
  }

  async press(point) {
    await this.page.mouse.move(point.x, point.y);
    await this.page.mouse.down();
  }

  async moveTo(point) {
    await this.page.mouse.move(point.x, point.y);
  }

  async release(point) {
    await this.page.mouse.move(point.x, point.y);
    await this.page.mouse.up();
  }

  async doubleClick(point) {
    await this.page.mouse.click(point.x, point.y, { count: 2 });
  }

  async key(key, modifiers = []) {
    for (const modifier of modifiers) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
  }

  async focus(selector) {
    await this.page.$eval(selector, (element) => {
      element.focus();
      if (element instanceof HTMLInputElement) element.select();
    });
  }

  // The arrows' repeat timer, replaced by one that fires only when the test says.
  async useFakeClock() {
    await this.page.evaluate(() => {
      const timers = new Map();
      let next = 1;
      window.fakeClock = {
        setTimeout(callback, delay) {
          timers.set(next, { callback, delay });
          return next++;
        },
        clearTimeout(id) {
          timers.delete(id);
        },
        delays: [],
        expire(times) {
          for (let i = 0; i < times; i++) {
            const [id, timer] = [...timers.entries()][0] ?? [];
            if (!timer) return;
            timers.delete(id);
            this.delays.push(timer.delay);
            timer.callback();
          }
        },
      };
      window.samplesizeDialog.SpinDesignEffect.clock = window.fakeClock;
    });
  }

  async expire(times) {
    await this.page.evaluate((n) => window.fakeClock.expire(n), times);
  }

  designEffect() {
    return this.page.$eval('#EditDesignEffect', (input) => input.value);
  }

  result() {
    return this.page.$eval('#EditSampleSize', (output) => output.textContent);
  }

  // The number the texts beside the result give, from the same core.
  expected() {
    return this.page.evaluate(() => {
      const d = window.samplesizeDialog;
      return d.calculator.calculate(d.EditPopulationSize.text, d.EditEstimatedPrevalence.text,
        d.EditMaximumError.text, d.EditDesignEffect.text).sampleSize;
    });
  }

  focused() {
    return this.page.evaluate(() => document.activeElement && document.activeElement.id);
  }
}
