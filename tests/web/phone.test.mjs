// SPDX-License-Identifier: MIT
// The page on a phone, in headless Chromium: at every width from 320 to 1280 CSS pixels
// no horizontal scroll and every control inside the viewport, the dialog scaled as a
// whole where it is wider, the tables scrolling in their boxes and the plot following
// its box; at three phone sizes with touch on, the dialog's scenarios by taps, the
// arrows' finger targets, a held arrow's repeat, and no axe-core violation.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { openPage } from './support/browser.mjs';
import { DialogDriver } from './support/dialog-driver.mjs';
import { phoneScreenshotPath, testTool } from './support/environment.mjs';
import { servedSite } from './support/served-site.mjs';
import { TouchDriver } from './support/touch-driver.mjs';

const served = servedSite();

const PHONES = [[320, 640], [360, 740], [390, 844]];
const phone = ([width, height]) => ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

// Two frames: the resize observers have run and the page is laid out again.
const settle = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// What overflows at the current width: the page's own scroll, the controls outside the
// viewport, and the dialog's scale and the plot's width beside their boxes'.
const measure = (page) => page.evaluate(() => {
  const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
  const controls = [...document.querySelectorAll('input, button, select, output, summary, a, [tabindex], .spin')]
    .filter(shown)
    .filter((element) => !element.closest('.table-box') || element.matches('.table-box'))
    .map((element) => ({ id: element.id || element.textContent.trim().slice(0, 30), box: element.getBoundingClientRect() }))
    .filter(({ box }) => box.left < -0.5 || box.right > innerWidth + 0.5)
    .map(({ id, box }) => `${id} ${box.left.toFixed(1)}..${box.right.toFixed(1)}`);
  const client = document.getElementById('FrmSampleSize').getBoundingClientRect();
  const zoom = Number(getComputedStyle(document.getElementById('Window')).getPropertyValue('--dialog-zoom') || 1);
  const main = getComputedStyle(document.querySelector('main'));
  const available = document.querySelector('main').clientWidth - parseFloat(main.paddingLeft) - parseFloat(main.paddingRight);
  const holder = document.getElementById('PlanningPlot');
  return {
    scroll: document.documentElement.scrollWidth - innerWidth,
    outside: controls,
    clientWidth: client.width,
    zoom,
    windowWidth: document.getElementById('Window').getBoundingClientRect().width,
    available,
    plot: [holder.querySelector('canvas').getBoundingClientRect().width, holder.clientWidth],
  };
});

describe('every width from 320 to 1280', () => {
  test('no horizontal scroll, every control inside, the dialog at its size or scaled, the plot at its box\'s width', async () => {
    const { page, problems } = await openPage(served.chromium.browser, served.server.url);
    const d = new DialogDriver(page);
    // Every panel filled: the table with invites, a survey design, the plotted points open.
    await d.click('#BtnCalculate');
    await page.type('#ResponseRate', '80');
    await page.$eval('#ResponseRate', (e) => e.dispatchEvent(new Event('change')));
    for (const [id, value] of [['SurveyIcc', '0.02'], ['SurveyClusterSize', '20'], ['SurveySampleSize', '400']]) {
      await page.$eval(`#${id}`, (e, text) => {
        e.value = text;
        e.dispatchEvent(new Event('change', { bubbles: true }));
      }, value);
    }
    await page.$eval('.planning-points', (details) => { details.open = true; });
    const seen = [];
    for (let width = 320; width <= 1280; width += 10) {
      await page.setViewport({ width, height: 800, deviceScaleFactor: 1 });
      await settle(page);
      const m = await measure(page);
      assert.ok(m.scroll <= 0, `${width}: scrolls sideways by ${m.scroll}`);
      assert.deepEqual(m.outside, [], `${width}: controls outside the viewport`);
      const designWidth = 416;
      if (m.available >= designWidth) assert.equal(m.clientWidth, 408, `${width}: the dialog at its size`);
      else {
        assert.ok(m.windowWidth <= m.available && m.windowWidth > m.available - 2, `${width}: the dialog fills ${m.windowWidth} of ${m.available}`);
        assert.ok(Math.abs(m.clientWidth - 408 * m.zoom) < 0.5, `${width}: the client area ${m.clientWidth} at ${m.zoom}`);
      }
      assert.ok(Math.abs(m.plot[0] - m.plot[1]) <= 1, `${width}: the plot ${m.plot[0]} wide in a box of ${m.plot[1]}`);
      seen.push(m.clientWidth);
    }
    assert.equal(seen.length, 97);
    assert.ok(seen[0] < 300 && seen[seen.length - 1] === 408);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('at 320, a wide table scrolls sideways in its own box, not the page', async () => {
    const { page } = await openPage(served.chromium.browser, served.server.url, { viewport: { width: 320, height: 640, deviceScaleFactor: 1 } });
    const d = new DialogDriver(page);
    await d.typeInto('#EditPopulationSize', '0'); // a fault's text in every row
    await d.click('#BtnCalculate');
    await page.click('#FaultOk');
    await settle(page);
    const boxes = await page.$eval('#PlanningTable', (table) => {
      const box = table.parentElement;
      return { box: [box.scrollWidth, box.clientWidth], page: document.documentElement.scrollWidth - innerWidth, rows: table.tBodies[0].rows.length };
    });
    assert.equal(boxes.rows, 7);
    assert.ok(boxes.box[0] > boxes.box[1], `the table ${boxes.box[0]} wide in a box of ${boxes.box[1]}`);
    assert.ok(boxes.page <= 0);
    await page.close();
  });
});

// The dialog's scenarios by taps: [name, actions, design effect, result].
const P = '#EditPopulationSize';
const R = '#EditEstimatedPrevalence';
const E = '#EditMaximumError';
const TAP_SCENARIOS = [
  ['the defaults', [(t) => t.click('#BtnCalculate')], '1.0', '1880'],
  ['new inputs', [(t) => t.typeInto(P, '5488'), (t) => t.typeInto(R, '20'), (t) => t.typeInto(E, '2'), (t) => t.click('#BtnCalculate')], '1.0', '1200'],
  ['two taps up, one down', [async (t) => t.spinClick(await t.upper(), 2), async (t) => t.spinClick(await t.lower())], '1.5', ''],
  ['held, dragged off and back', [async (t) => t.press(await t.upper()), (t) => t.expire(2), async (t) => t.moveTo(await t.off()),
    (t) => t.expire(3), async (t) => t.moveTo(await t.upper()), (t) => t.expire(1), async (t) => t.release(await t.upper())], '3.0', ''],
  ['held, dragged off and lifted outside', [async (t) => t.press(await t.upper()), (t) => t.expire(2), async (t) => t.moveTo(await t.off()),
    (t) => t.expire(3), async (t) => t.release(await t.off())], '2.0', ''],
];

// The arrows' targets and the boxes beside them, in CSS pixels of the screen.
const targetGeometry = (page) => page.evaluate(() => {
  const rect = (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  };
  const parts = (half) => [...document.querySelectorAll(`.spin-${half} .spin-target, .spin-${half} .spin-reach`)].map(rect).filter((r) => r.width > 0);
  const boxes = (selector) => [...document.querySelectorAll(selector)].map((element) => ({ id: element.id, ...rect(element) }));
  return {
    coarse: matchMedia('(pointer: coarse)').matches,
    up: parts('up'),
    down: parts('down'),
    halves: { up: rect(document.getElementById('SpinDesignEffectUp')), down: rect(document.getElementById('SpinDesignEffectDown')) },
    typing: boxes('#FrmSampleSize input:not([disabled]), #FrmSampleSize button'),
  };
});

const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.01 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.01;
const centre = (r) => ({ x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 });

for (const size of PHONES) {
  const [width, height] = size;
  describe(`a phone of ${width} x ${height} with a device pixel ratio of 3, by touch`, () => {
    async function fresh() {
      const opened = await openPage(served.chromium.browser, served.server.url, { viewport: phone(size) });
      return { ...opened, t: new TouchDriver(opened.page) };
    }

    test('the dialog\'s scenarios by taps', async () => {
      const { page, t, problems } = await fresh();
      for (const [name, actions, designEffect, result] of TAP_SCENARIOS) {
        await page.reload({ waitUntil: 'load' });
        await page.waitForFunction(() => window.samplesizeDialog !== undefined);
        await t.useFakeClock();
        for (const action of actions) await action(t);
        assert.equal(await t.designEffect(), designEffect, name);
        assert.equal(await t.result(), result, name);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });

    test('a fault box inside the screen, and OK by a tap', async () => {
      const { page, t } = await fresh();
      await t.typeInto(P, '0');
      await t.click('#BtnCalculate');
      const box = await page.$eval('#FaultBox', (dialog) => {
        const r = dialog.getBoundingClientRect();
        return { open: dialog.open, text: dialog.querySelector('#FaultText').textContent, inside: r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight };
      });
      assert.deepEqual(box, { open: true, text: 'Floating point division by zero.', inside: true });
      await t.click('#FaultOk');
      assert.equal(await page.$eval('#FaultBox', (dialog) => dialog.open), false);
      assert.equal(await t.focused(), 'BtnCalculate');
      await t.typeInto(P, '5000');
      await t.click('#BtnCalculate');
      assert.equal(await t.result(), '1880');
      await page.close();
    });

    test('each arrow\'s target holds 24 x 24 of the screen, over no box that takes typing, and takes a tap anywhere in it', async () => {
      const { page, t } = await fresh();
      const g = await targetGeometry(page);
      assert.equal(g.coarse, true);
      // Where the parts overlap, the lower half's take the press: the upper half's square
      // lies apart from them.
      const square = (parts) => parts.find((r) => r.width >= 24 - 1e-3 && r.height >= 24 - 1e-3);
      const lowerParts = [g.halves.down, ...g.down];
      assert.ok(square(g.down), `down: ${JSON.stringify(g.down)}`);
      assert.ok(square(g.up), `up: ${JSON.stringify(g.up)}`);
      for (const part of lowerParts) assert.ok(!overlap(square(g.up), part), 'the upper half\'s square apart from the lower half');
      for (const [half, parts] of [['up', g.up], ['down', g.down]]) {
        for (const part of parts) {
          for (const box of g.typing) assert.ok(!overlap(part, box), `${half} over ${box.id}`);
        }
      }
      // A tap at the middle of each part, drawn or not, fires its half.
      let expected = 1.0;
      for (const [half, parts] of [['up', g.up], ['down', g.down]]) {
        for (const part of parts) {
          if (half === 'up') await t.spinClick(centre(part), 2);
          else await t.spinClick(centre(part));
          expected += half === 'up' ? 1.0 : -0.5;
          assert.equal(await t.designEffect(), expected.toFixed(1), `${half} at ${JSON.stringify(centre(part))}`);
        }
      }
      await page.close();
    });

    test('a held arrow: 400 ms, then every 100 ms, 9.5 at the 17th step', async () => {
      const { page, t } = await fresh();
      await page.evaluate(() => {
        window.steps = [];
        const box = window.samplesizeDialog.EditDesignEffect;
        const handler = box.onChange;
        box.onChange = () => {
          window.steps.push([performance.now(), box.text]);
          handler();
        };
        document.getElementById('SpinDesignEffect').addEventListener('pointerdown', (event) => {
          window.pressed = { at: event.timeStamp, type: event.pointerType };
        });
      });
      await t.press(await t.upper());
      await page.waitForFunction(() => window.steps.length >= 17, { timeout: 10000 });
      await new Promise((resolve) => setTimeout(resolve, 350));
      await t.release(await t.upper());
      const { steps, pressed } = await page.evaluate(() => ({ steps: window.steps, pressed: window.pressed }));
      assert.equal(pressed.type, 'touch');
      assert.equal(steps.length, 17, 'the bound stops the steps');
      assert.equal(steps[16][1], '9.5');
      const first = steps[0][0] - pressed.at;
      assert.ok(first >= 395 && first < 700, `first step ${first} ms after the touch`);
      const gaps = steps.slice(1).map(([time], i) => time - steps[i][0]);
      for (const gap of gaps) assert.ok(gap >= 80, `a repeat after only ${gap} ms`);
      const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
      assert.ok(mean >= 97 && mean < 160, `repeats every ${mean} ms on average`);
      // The fake clock sees the same requests: 400 ms, then 100 ms.
      await t.useFakeClock();
      await t.press(await t.upper());
      await t.expire(3);
      await t.release(await t.upper());
      assert.deepEqual(await page.evaluate(() => window.fakeClock.delays), [400, 100, 100]);
      await page.close();
    });

    test('decimal keyboards, and axe-core finds no violation, filled and with the fault box open', async () => {
      const { page, t } = await fresh();
      assert.deepEqual(await page.$$eval('#FrmSampleSize input:not([disabled])', (inputs) => inputs.map((i) => i.inputMode)),
        ['decimal', 'decimal', 'decimal']);
      await page.addScriptTag({ content: testTool('axe-core').source });
      const violations = async () => (await page.evaluate(async () => (await window.axe.run(document)).violations))
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      await t.click('#BtnCalculate');
      assert.deepEqual(await violations(), []);
      await t.typeInto(P, '0');
      await t.click('#BtnCalculate');
      assert.deepEqual(await violations(), []);
      await page.close();
    });
  });
}

test('nothing drawn moves for a finger: the dialog is the same picture with touch on and off', async () => {
  const { page } = await openPage(served.chromium.browser, served.server.url, { viewport: { width: 390, height: 844, deviceScaleFactor: 3 } });
  const picture = async (hasTouch) => {
    // A change of touch reloads the page: the dialog is waited for.
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch });
    await page.waitForFunction(() => window.samplesizeDialog !== undefined);
    await settle(page);
    // The focus as the dialog starts, its text selected (so no caret blinks).
    await page.evaluate(() => window.samplesizeDialog.activate());
    return { coarse: await page.evaluate(() => matchMedia('(pointer: coarse)').matches), png: await (await page.$('#Window')).screenshot() };
  };
  const fine = await picture(false);
  const coarse = await picture(true);
  assert.deepEqual([fine.coarse, coarse.coarse], [false, true]);
  assert.ok(fine.png.equals(coarse.png));
  await page.close();
});

// At a device pixel ratio of 2, which keeps the picture in the repository small.
test('phone screenshot', { skip: !phoneScreenshotPath() && 'SAMPLESIZE_PHONE_SCREENSHOT not set' }, async () => {
  const { page } = await openPage(served.chromium.browser, served.server.url, { viewport: { ...phone(PHONES[2]), deviceScaleFactor: 2 } });
  const t = new TouchDriver(page);
  await page.evaluate(() => document.fonts.ready);
  await t.click('#BtnCalculate');
  await page.evaluate(() => document.activeElement.blur());
  await mkdir(path.dirname(phoneScreenshotPath()), { recursive: true });
  await page.screenshot({ path: phoneScreenshotPath() });
  await page.close();
});
