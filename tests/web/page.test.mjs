// SPDX-License-Identifier: MIT
// The page in headless Chromium: it loads cleanly, stands at the dialog's geometry, and
// typing, clicking and keys give the dialog's texts, fault box and focus.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage } from './support/browser.mjs';
import { DialogDriver } from './support/dialog-driver.mjs';
import { screenshotPath, testTool } from './support/environment.mjs';
import { servedSite } from './support/served-site.mjs';

const served = servedSite();

async function freshDialog() {
  const opened = await openPage(served.chromium.browser, served.server.url);
  return { ...opened, d: new DialogDriver(opened.page) };
}

describe('loading', () => {
  test('no console error, no failed request, nothing outside the page\'s folder', async () => {
    const { page, problems, requests } = await freshDialog();
    await page.evaluate(() => document.fonts.ready);
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.deepEqual(problems, []);
    const outside = requests.filter((url) => !url.startsWith(served.server.url) && !url.startsWith('blob:') && !url.startsWith('data:'));
    assert.deepEqual(outside, []);
    assert.deepEqual(served.server.requests.filter((p) => !p.startsWith('/app/')), []);
    assert.ok(requests.some((url) => url.endsWith('samplesize-core.wasm')));
    assert.equal(await page.title(), 'Sample Size Calculation for X-Sectional Surveys');
    await page.close();
  });

  test('the fonts are the shipped ones, loaded', async () => {
    const { page } = await freshDialog();
    const faces = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].filter((f) => f.status === 'loaded').map((f) => `${f.family} ${f.weight}`);
    });
    assert.deepEqual(faces.map((face) => face.replaceAll('"', '')).sort(), ['Cantarell 400', 'Cantarell 700', 'Liberation Mono 700']);
    await page.close();
  });
});

describe('layout', () => {
  const table = {
    EditPopulationSize: [188, 8, 110, 26],
    EditEstimatedPrevalence: [188, 44, 110, 26],
    EditMaximumError: [188, 80, 110, 26],
    BtnCalculate: [308, 8, 89, 33],
    BtnQuit: [308, 48, 89, 33],
    SpinDesignEffect: [276, 116, 20, 26],
    EditDesignEffect: [188, 116, 90, 26],
    EditSampleSize: [188, 152, 110, 26],
  };
  const labelTops = { LblPopulationSize: 12, LblEstimatedPrevalence: 48, LblMaximumError: 84, LblDesignEffect: 120, LblSampleSize: 156 };

  for (const scale of [1, 2]) {
    test(`at a device pixel ratio of ${scale}: 408 x 187 CSS pixels, every control at its place`, async () => {
      const { page } = await freshDialog();
      await page.setViewport({ width: 800, height: 700, deviceScaleFactor: scale });
      const geometry = await page.evaluate(() => {
        const client = document.getElementById('FrmSampleSize').getBoundingClientRect();
        const rect = (id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return [r.left - client.left, r.top - client.top, r.width, r.height];
        };
        const ids = [...document.querySelectorAll('#FrmSampleSize [id]')].map((e) => e.id);
        return { client: [client.width, client.height, client.left + client.width / 2], controls: Object.fromEntries(ids.map((id) => [id, rect(id)])), viewport: innerWidth };
      });
      assert.deepEqual(geometry.client.slice(0, 2), [408, 187]);
      assert.ok(Math.abs(geometry.client[2] - geometry.viewport / 2) <= 1, 'centred');
      for (const [id, bounds] of Object.entries(table)) assert.deepEqual(geometry.controls[id], bounds, id);
      for (const [id, top] of Object.entries(labelTops)) {
        const [left, labelTop, width] = geometry.controls[id];
        assert.equal(left + width, 182, `${id} ends at x = 182`);
        assert.equal(labelTop, top, id);
      }
      const shot = await page.$('#FrmSampleSize').then((e) => e.screenshot());
      const { width, height } = pngSize(shot);
      assert.deepEqual([width, height], [408 * scale, 187 * scale]);
      await page.close();
    });
  }

  test('the design-effect box lies over the arrows\' two leftmost columns', async () => {
    const { page } = await freshDialog();
    const top = await page.evaluate(() => {
      const spin = document.getElementById('SpinDesignEffect').getBoundingClientRect();
      return [0.5, 1.5, 2.5].map((dx) => document.elementFromPoint(spin.left + dx, spin.top + 5).closest('[id]').id);
    });
    assert.deepEqual(top, ['EditDesignEffect', 'EditDesignEffect', 'SpinDesignEffectUp']);
    await page.close();
  });
});

// The dialog's handler scenarios: actions, then the design effect and the result
// ("=" is the number the texts beside it give).
const P = '#EditPopulationSize';
const R = '#EditEstimatedPrevalence';
const E = '#EditMaximumError';
const Calculate = () => (d) => d.click('#BtnCalculate');
const Type = (box, text) => (d) => d.typeInto(box, text);
const Up = (n = 1) => async (d) => d.spinClick(await d.upper(), n);
const Down = (n = 1) => async (d) => d.spinClick(await d.lower(), n);
const HoldUp = () => async (d) => d.press(await d.upper());
const Expire = (n) => (d) => d.expire(n);
const DragOff = () => async (d) => d.moveTo(await d.off());
const DragBack = () => async (d) => d.moveTo(await d.upper());
const ReleaseOver = () => async (d) => d.release(await d.upper());
const ReleaseOff = () => async (d) => d.release(await d.off());
const DoubleClickDown = () => async (d) => d.doubleClick(await d.lower());
const Key = (key, modifiers = []) => (d) => d.key(key, modifiers);
const Focus = (selector) => (d) => d.focus(selector);

const scenarios = [
  ['the defaults', [Calculate()], '1.0', '1880'],
  ['calculate twice, same number', [Calculate(), Calculate()], '1.0', '1880'],
  ['up at 9.5 keeps the result', [Up(17), Calculate(), Up()], '9.5', '='],
  ['down at 1.0 keeps the result', [Calculate(), Down()], '1.0', '1880'],
  ['9.0 up empties the result', [Up(16), Calculate(), Up()], '9.5', ''],
  ['a step down empties the result', [Up(3), Calculate(), Down()], '2.0', ''],
  ['held: 16 repeats', [HoldUp(), Expire(16)], '9.0', ''],
  ['held: the 17th repeat reaches 9.5', [HoldUp(), Expire(17)], '9.5', ''],
  ['held on: further repeats and the release keep 9.5', [HoldUp(), Expire(25), ReleaseOver()], '9.5', ''],
  ['held, released over the half', [HoldUp(), Expire(2), ReleaseOver()], '2.5', ''],
  ['dragged off and released outside', [HoldUp(), Expire(2), DragOff(), Expire(3), ReleaseOff()], '2.0', ''],
  ['dragged off and back', [HoldUp(), DragOff(), Expire(2), DragBack(), Expire(1), ReleaseOver()], '2.0', ''],
  ['double-click on the lower half from 3.0', [Up(4), DoubleClickDown()], '2.0', ''],
  ['typing empties a result', [Calculate(), Type(E, '0.7')], '1.0', ''],
  ['typing empties even ERROR', [Type(P, 'abc'), Calculate(), Type(R, '3')], '1.0', ''],
  ['ERROR, a step empties it', [Type(P, 'abc'), Calculate(), Up()], '1.5', ''],
  ['ERROR again after the step', [Type(P, 'abc'), Calculate(), Up(), Calculate()], '1.5', 'ERROR'],
  ['an empty input is not a number', [Type(E, ''), Calculate()], '1.0', 'ERROR'],
  ['new inputs', [Type(P, '5488'), Type(R, '20'), Type(E, '2'), Calculate()], '1.0', '1200'],
  ['Tab to the arrows: Up, Up, space, Down, space',
    [Focus(E), Key('Tab'), Key('ArrowUp'), Key('ArrowUp'), Key('Space'), Key('ArrowDown'), Key('Space')], '1.5', ''],
  ['Left and Right on the arrows do nothing', [Focus(E), Key('Tab'), Key('ArrowLeft'), Key('ArrowRight'), Key('ArrowUp')], '1.5', ''],
  ['Enter in an input box does not calculate', [Focus(P), Key('Enter')], '1.0', ''],
  ['Enter on the arrows does not calculate', [Focus(E), Key('Tab'), Key('Enter')], '1.0', ''],
  ['Esc does nothing', [Calculate(), Key('Escape')], '1.0', '1880'],
  ['Enter on Calculate calculates', [Focus('#BtnCalculate'), Key('Enter')], '1.0', '1880'],
  ['Shift+Enter on Calculate does not', [Focus('#BtnCalculate'), Key('Enter', ['Shift'])], '1.0', ''],
  ['space on Calculate calculates', [Focus('#BtnCalculate'), Key('Space')], '1.0', '1880'],
];

describe('the dialog\'s scenarios', () => {
  let page;
  let d;
  before(async () => {
    ({ page, d } = await freshDialog());
  });
  after(() => page.close());

  for (const [name, actions, designEffect, result] of scenarios) {
    test(name, async () => {
      await page.mouse.reset();
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.samplesizeDialog !== undefined);
      await d.useFakeClock();
      for (const action of actions) await action(d);
      assert.equal(await d.designEffect(), designEffect);
      const expected = result === '=' ? await d.expected() : result;
      assert.ok(result !== '=' || expected !== '');
      assert.equal(await d.result(), expected);
      assert.equal(await page.$eval('#FrmSampleSize', (e) => !e.hidden), true, 'the dialog stays');
    });
  }

  test('a held arrow asks for 400 ms, then 100 ms each time', async () => {
    await page.mouse.reset();
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.samplesizeDialog !== undefined);
    await d.useFakeClock();
    await d.press(await d.upper());
    await d.expire(3);
    await d.release(await d.upper());
    await d.press(await d.upper());
    await d.release(await d.upper());
    assert.deepEqual(await page.evaluate(() => window.fakeClock.delays), [400, 100, 100]);
    assert.equal(await d.designEffect(), '3.5'); // three repeats and two releases over the half
  });
});

describe('the arrows on the browser\'s own clock', () => {
  test('held from 1.0: about 400 ms, then every 100 ms, 9.5 at the 17th step and no further', async () => {
    const { page, d } = await freshDialog();
    await page.evaluate(() => {
      window.steps = [];
      const box = window.samplesizeDialog.EditDesignEffect;
      const handler = box.onChange;
      box.onChange = () => {
        window.steps.push([performance.now(), box.text]);
        handler();
      };
      document.getElementById('SpinDesignEffect').addEventListener('pointerdown', (event) => {
        window.pressedAt = event.timeStamp;
      });
    });
    await d.press(await d.upper());
    await page.waitForFunction(() => window.steps.length >= 17, { timeout: 10000 });
    await new Promise((resolve) => setTimeout(resolve, 350));
    await d.release(await d.upper());
    const { steps, pressedAt } = await page.evaluate(() => ({ steps: window.steps, pressedAt: window.pressedAt }));
    assert.equal(steps.length, 17, 'the bound stops the steps');
    assert.equal(steps[16][1], '9.5');
    assert.equal(await d.designEffect(), '9.5');
    const first = steps[0][0] - pressedAt;
    assert.ok(first >= 395 && first < 700, `first step ${first} ms after the press`);
    const gaps = steps.slice(1).map(([time], i) => time - steps[i][0]);
    // The browser's timers may run a few milliseconds off; on average they keep 100 ms.
    for (const gap of gaps) assert.ok(gap >= 80, `a repeat after only ${gap} ms`);
    const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
    assert.ok(mean >= 97 && mean < 160, `repeats every ${mean} ms on average`);
    const last = steps[16][0] - pressedAt;
    assert.ok(last >= 1990 && last < 3000, `9.5 reached ${last} ms after the press`);
    await page.close();
  });
});

describe('keys and focus', () => {
  test('start: the focus in the population box with its text selected', async () => {
    const { page, d } = await freshDialog();
    assert.equal(await d.focused(), 'EditPopulationSize');
    assert.deepEqual(await page.$eval(P, (e) => [e.selectionStart, e.selectionEnd]), [0, 4]);
    await page.close();
  });

  test('Tab runs through the six controls, Shift+Tab back; the read-only boxes never take the focus', async () => {
    const { page, d } = await freshDialog();
    const order = ['EditPopulationSize', 'EditEstimatedPrevalence', 'EditMaximumError', 'SpinDesignEffect', 'BtnCalculate', 'BtnQuit'];
    const forward = [await d.focused()];
    for (let i = 1; i < order.length; i++) {
      await d.key('Tab');
      forward.push(await d.focused());
    }
    assert.deepEqual(forward, order);
    const back = [await d.focused()];
    for (let i = 1; i < order.length; i++) {
      await d.key('Tab', ['Shift']);
      back.push(await d.focused());
    }
    assert.deepEqual(back, [...order].reverse());
    await page.close();
  });

  test('arrow keys on the push buttons move along the tab order, wrapping around', async () => {
    const { page, d } = await freshDialog();
    const moves = [
      ['#BtnCalculate', 'ArrowRight', 'BtnQuit'], ['#BtnCalculate', 'ArrowDown', 'BtnQuit'],
      ['#BtnQuit', 'ArrowRight', 'EditPopulationSize'], ['#BtnQuit', 'ArrowLeft', 'BtnCalculate'],
      ['#BtnCalculate', 'ArrowUp', 'SpinDesignEffect'], ['#BtnCalculate', 'ArrowLeft', 'SpinDesignEffect'],
    ];
    for (const [from, key, to] of moves) {
      await d.focus(from);
      await d.key(key);
      assert.equal(await d.focused(), to, `${key} from ${from}`);
    }
    assert.equal(await d.designEffect(), '1.0');
    await page.close();
  });

  test('arrow keys in an input box move the caret', async () => {
    const { page, d } = await freshDialog();
    await d.typeInto(P, '5000');
    await d.key('ArrowLeft');
    await d.key('ArrowLeft');
    assert.equal(await page.$eval(P, (e) => e.selectionStart), 2);
    assert.equal(await d.focused(), 'EditPopulationSize');
    await page.close();
  });

  test('a press on an arrow gives the arrows the focus, the mark on the half pressed', async () => {
    const { page, d } = await freshDialog();
    await d.spinClick(await d.lower());
    assert.equal(await d.focused(), 'SpinDesignEffect');
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('.spin-half')].map((e) => e.hasAttribute('data-mark'))), [false, true]);
    assert.equal(await page.$eval('#SpinDesignEffect', (e) => e.getAttribute('aria-activedescendant')), 'SpinDesignEffectDown');
    await d.key('Space');
    assert.equal(await d.designEffect(), '1.0');
    await d.key('ArrowUp');
    await d.key('Space');
    assert.equal(await d.designEffect(), '2.0');
    await page.close();
  });

  test('the right button on an arrow fires nothing', async () => {
    const { page, d } = await freshDialog();
    const point = await d.upper();
    await page.mouse.click(point.x, point.y, { button: 'right' });
    await page.mouse.click(point.x, point.y, { button: 'middle' });
    assert.equal(await d.designEffect(), '1.0');
    await page.close();
  });
});

describe('the fault box', () => {
  test('population 0: the box, its caption, text and one OK; after OK the focus is back and the next calculation works', async () => {
    const { page, d } = await freshDialog();
    await d.click('#BtnCalculate');
    assert.equal(await d.result(), '1880');
    await d.typeInto(P, '0');
    await d.click('#BtnCalculate');
    const box = await page.evaluate(() => {
      const dialog = document.getElementById('FaultBox');
      return {
        open: dialog.open,
        modal: dialog.matches(':modal'),
        caption: document.getElementById('FaultCaption').textContent,
        text: document.getElementById('FaultText').textContent,
        buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent),
        focused: document.activeElement.id,
      };
    });
    assert.deepEqual(box, {
      open: true, modal: true, caption: 'samplesize', text: 'Floating point division by zero.', buttons: ['OK'], focused: 'FaultOk',
    });
    assert.equal(await d.result(), '');
    // Nothing under the box takes a click while it is shown.
    const quit = await d.box('#BtnQuit');
    await page.mouse.click(quit.x + quit.width / 2, quit.y + quit.height / 2);
    assert.equal(await page.$eval('#Ended', (e) => e.hidden), true);
    assert.equal(await d.focused(), 'FaultOk');
    await d.key('Enter');
    assert.equal(await page.$eval('#FaultBox', (e) => e.open), false);
    assert.equal(await d.focused(), 'BtnCalculate');
    assert.deepEqual(await page.$$eval('#FrmSampleSize input', (inputs) => inputs.map((i) => i.value)), ['0', '2', '0.5', '1.0']);
    await d.typeInto(P, '5000');
    await d.click('#BtnCalculate');
    assert.equal(await d.result(), '1880');
    await page.close();
  });

  test('ERROR stays in the result box when the fault came after a rejected input', async () => {
    const { page, d } = await freshDialog();
    await d.typeInto(P, 'abc');
    await d.typeInto(E, '0');
    await d.focus('#BtnCalculate');
    await d.key('Enter');
    assert.equal(await d.result(), 'ERROR');
    await page.close();
  });
});

describe('Quit', () => {
  test('the calculator ends, and starts again with the defaults', async () => {
    const { page, d } = await freshDialog();
    await d.typeInto(P, '123');
    await d.focus('#BtnQuit');
    await d.key('Enter');
    assert.equal(await page.$eval('#FrmSampleSize', (e) => e.hidden), true);
    assert.equal(await page.$eval('#Ended', (e) => e.hidden), false);
    assert.equal(await d.focused(), 'BtnStartAgain');
    await d.key('Enter');
    assert.equal(await page.$eval('#FrmSampleSize', (e) => e.hidden), false);
    assert.equal(await page.$eval(P, (e) => e.value), '5000');
    assert.equal(await d.focused(), 'EditPopulationSize');
    await page.close();
  });
});

describe('accessibility', () => {
  test('every control has the name a screen reader reads, and the result box announces', async () => {
    const { page } = await freshDialog();
    const snapshot = await page.accessibility.snapshot({ interestingOnly: false });
    const names = [];
    (function walk(node) {
      if (node.name) names.push(`${node.role}:${node.name}`);
      for (const child of node.children ?? []) walk(child);
    })(snapshot);
    for (const expected of ['textbox:Population size :', 'textbox:Estimated prevalence (%) :', 'textbox:Maximum error (%) :',
      'textbox:Design Effect :', 'button:Calculate', 'button:Quit', 'button:Design effect up', 'button:Design effect down']) {
      assert.ok(names.includes(expected), `${expected} in ${names.join(', ')}`);
    }
    assert.equal(await page.$eval('#EditSampleSize', (e) => e.getAttribute('aria-live')), 'polite');
    assert.equal(await page.$eval('#EditSampleSize', (e) => e.labels[0].textContent), 'Sample Size :');
    await page.close();
  });

  test('axe-core finds no violation, before and after a calculation and with the fault box open', async () => {
    const { page, d } = await freshDialog();
    await page.addScriptTag({ content: testTool('axe-core').source });
    const violations = async () => (await page.evaluate(async () => (await window.axe.run(document)).violations))
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(await violations(), []);
    await d.click('#BtnCalculate');
    assert.deepEqual(await violations(), []);
    await d.typeInto(P, '0');
    await d.click('#BtnCalculate');
    assert.deepEqual(await violations(), []);
    await page.close();
  });
});

test('screenshot', { skip: !screenshotPath() && 'SAMPLESIZE_SCREENSHOT not set' }, async () => {
  const { page, d } = await freshDialog();
  await page.setViewport({ width: 720, height: 560, deviceScaleFactor: 1 });
  await page.evaluate(() => document.fonts.ready);
  await d.click('#BtnCalculate');
  await d.focus(P);
  await page.screenshot({ path: screenshotPath() });
  await page.close();
});

function pngSize(png) {
  return { width: png.readUInt32BE(16), height: png.readUInt32BE(20) };
}
