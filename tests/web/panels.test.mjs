// SPDX-License-Identifier: MIT
// The contract between the dialog and the panels under it, in headless Chromium: one
// event after every Calculate with the dialog's texts, result and fault; each panel works
// on its own root element alone; the confidence levels are the core's.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { openPage } from './support/browser.mjs';
import { namedRows } from './support/csv.mjs';
import { DialogDriver } from './support/dialog-driver.mjs';
import { nativeCalc } from './support/environment.mjs';
import { nativeSingle } from './support/native.mjs';
import { servedSite } from './support/served-site.mjs';

const served = servedSite();

async function freshPage() {
  const opened = await openPage(served.chromium.browser, served.server.url);
  return { ...opened, d: new DialogDriver(opened.page) };
}

// Records the detail of every samplesize-calculated event that reaches the document.
const recordEvents = (page) => page.evaluate(() => {
  window.calculatedEvents = [];
  document.addEventListener('samplesize-calculated', (event) => window.calculatedEvents.push(event.detail));
});
const takeEvents = (page) => page.evaluate(() => window.calculatedEvents.splice(0));

describe('the dialog\'s calculated event', () => {
  // [the dialog's texts, how Calculate is pressed]
  const cases = [
    [['5000', '2', '0.5'], 'click'],
    [['abc', '2', '0.5'], 'Enter'],
    [['0', '2', '0.5'], 'Space'],
    [['abc', '2', '0'], 'click'],
  ];
  test('one event per Calculate, by mouse or key, with the four texts and the native result and fault', async () => {
    const { page, d, problems } = await freshPage();
    await recordEvents(page);
    for (const [texts, press] of cases) {
      const ids = ['#EditPopulationSize', '#EditEstimatedPrevalence', '#EditMaximumError'];
      for (let i = 0; i < ids.length; i++) await d.typeInto(ids[i], texts[i]);
      if (press === 'click') await d.click('#BtnCalculate');
      else {
        await d.focus('#BtnCalculate');
        await d.key(press);
      }
      const native = nativeSingle([...texts, '1.0']);
      const events = await takeEvents(page);
      assert.deepEqual(events, [{
        texts: { population: texts[0], prevalence: texts[1], maxError: texts[2], designEffect: '1.0' },
        sampleSize: native.sampleSize,
        fault: native.fault,
      }], `${texts.join('|')} by ${press}`);
      if (native.fault) await page.click('#FaultOk');
    }
    // Nothing but Calculate announces: typing, the arrows and Quit's keys do not.
    await d.typeInto('#EditPopulationSize', '5000');
    await d.spinClick(await d.upper(), 2);
    assert.deepEqual(await takeEvents(page), []);
    assert.deepEqual(problems, []);
    await page.close();
  });
});

describe('each panel on its own root', () => {
  // [the panel's root, its module and class, its boxes set in a copy, what to read]
  const panels = [
    ['Planning', './planning-table.js', 'PlanningTable', { ResponseRate: '80' }, '#PlanningTable tbody tr'],
    ['Planning', './planning-plot.js', 'PlanningPlot', { ResponseRate: '80' }, '#PlanningPoints tbody tr'],
    ['Survey', './survey-panel.js', 'SurveyPanel', { SurveyIcc: '0.02', SurveyClusterSize: '20' }, '#SurveySizeTable tbody tr'],
  ];
  for (const [rootId, modulePath, className, boxes, rowsSelector] of panels) {
    test(`a second ${className} on a copy of #${rootId} reads and writes the copy alone`, async () => {
      const { page, d, problems } = await freshPage();
      const shown = await page.evaluate(async (id, path, name, values, selector) => {
        const Panel = (await import(path))[name];
        const original = document.getElementById(id);
        const copy = original.cloneNode(true);
        copy.id = `${id}Copy`;
        document.querySelector('main').append(copy);
        new Panel(copy, { calculator: window.samplesizeDialog.calculator, dialog: window.samplesizeDialog });
        for (const [box, value] of Object.entries(values)) {
          const input = copy.querySelector(`#${box}`);
          input.value = value;
          input.dispatchEvent(new Event('change', { bubbles: true }));
        }
        document.getElementById('BtnCalculate').click();
        const rows = (root) => [...root.querySelectorAll(selector)].map((tr) => [...tr.cells].map((c) => c.textContent));
        return { original: rows(original), copy: rows(copy) };
      }, rootId, modulePath, className, boxes, rowsSelector);
      assert.notEqual(shown.original.length, 0);
      assert.notEqual(shown.copy.length, 0);
      assert.notDeepEqual(shown.copy, shown.original, 'the copy shows its own options\' result');
      // And the original panel still follows its own boxes, untouched by the copy.
      const originalBoxes = await page.$$eval(Object.keys(boxes).map((box) => `#${rootId} #${box}`).join(','),
        (inputs) => inputs.map((input) => input.value));
      assert.deepEqual(originalBoxes, Object.keys(boxes).map(() => ''));
      assert.equal(await d.result(), '1880');
      assert.deepEqual(problems, []);
      await page.close();
    });
  }
});

describe('the confidence levels', () => {
  test('every level select lists the native --table levels, the default level selected', async () => {
    const { page } = await freshPage();
    const native = namedRows(spawnSync(nativeCalc(), ['--table', '--csv', '5000', '2', '0.5'], { encoding: 'utf8' }).stdout);
    const plain = nativeSingle(['5000', '2', '0.5', '1.0']).sampleSize;
    const defaultLevel = native.find((row) => row.sample_size === plain).confidence;
    const selects = await page.$$eval('select', (elements) => elements
      .filter((select) => /confidence/i.test(select.labels[0]?.textContent ?? ''))
      .map((select) => ({ id: select.id, levels: [...select.options].map((o) => o.value), selected: select.value })));
    assert.deepEqual(selects.map((s) => s.id).sort(), ['PlotConfidence', 'SurveyConfidence']);
    for (const select of selects) {
      assert.deepEqual(select.levels, native.map((row) => row.confidence), select.id);
      assert.equal(select.selected, defaultLevel, select.id);
    }
    await page.close();
  });
});
