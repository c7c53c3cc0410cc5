// SPDX-License-Identifier: MIT
// The survey-design panel in headless Chromium: after the dialog's Calculate it shows the
// columns the native samplesize-calc --csv gives for the dialog's texts and the panel's
// options (the published cluster example, the margin a sample buys, the dialog's design
// effect with whole clusters), a refusal's message in place of numbers, and no axe-core
// violation.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage } from './support/browser.mjs';
import { DialogDriver } from './support/dialog-driver.mjs';
import { testTool } from './support/environment.mjs';
import { nativeSurvey } from './support/native.mjs';
import { servedSite } from './support/served-site.mjs';

const served = servedSite();

// A fresh page whose dialog has calculated on `texts` (population, prevalence, maximum
// error; the design effect stays the dialog's).
async function calculated(texts) {
  const opened = await openPage(served.chromium.browser, served.server.url);
  const d = new DialogDriver(opened.page);
  const ids = ['#EditPopulationSize', '#EditEstimatedPrevalence', '#EditMaximumError'];
  for (let i = 0; i < texts.length; i++) await d.typeInto(ids[i], texts[i]);
  await d.click('#BtnCalculate');
  return { ...opened, d };
}

// Types into a box of the panel as a person does, and leaves it, which commits it.
async function typeField(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.$eval(selector, (input) => input.select());
  if (text === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(text);
  await page.keyboard.press('Tab');
}

// The panel's options, by the ids of its boxes and selects.
async function choose(page, { boxes = {}, selects = {} }) {
  for (const [id, text] of Object.entries(boxes)) await typeField(page, `#${id}`, text);
  for (const [id, value] of Object.entries(selects)) await page.select(`#${id}`, value);
}

// What a table or a message of the panel shows: its rows of [name, text], or its text.
const shownRows = (page, table) =>
  page.$eval(table, (element) => (element.hidden ? null : [...element.tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent))));
const shownMessage = (page, id) => page.$eval(`#${id}`, (element) => (element.hidden ? '' : element.textContent));

// The native columns' texts in their order: what the table's second column must show.
const nativeTexts = (native) => Object.values(native.columns);

describe('the survey-design panel', () => {
  test('epiR\'s cluster example: ICC 0.02, clusters of 20, rounded up, the dialog\'s design effect set aside', async () => {
    const { page, problems } = await calculated(['1e30', '20', '5']);
    assert.equal(await shownMessage(page, 'SurveySizeMessage'), '');
    await choose(page, { selects: { SurveyRounding: 'up' }, boxes: { SurveyIcc: '0.02', SurveyClusterSize: '20' } });
    const native = nativeSurvey('sampleSize', ['1e30', '20', '5', ''], { round: 'up', icc: '0.02', clusterSize: '20' });
    const rows = await shownRows(page, '#SurveySizeTable');
    assert.deepEqual(rows.map((row) => row[1]), nativeTexts(native));
    assert.deepEqual(rows, [['Computed design effect', '1.38'], ['Sample size', '340'], ['Clusters needed', '17'],
      ['Total', '340'], ['Fault', '']]);
    assert.equal(await shownRows(page, '#SurveyMarginTable'), null, 'no margin without a sample size');
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('the margin that a sample of 1880 buys at 5000 and 2 %: 0.50', async () => {
    const { page, problems } = await calculated(['5000', '2']);
    await choose(page, { boxes: { SurveySampleSize: '1880' } });
    const native = nativeSurvey('marginOfError', ['5000', '2', '1880', '1.0']);
    const rows = await shownRows(page, '#SurveyMarginTable');
    assert.deepEqual(rows.map((row) => row[1]), nativeTexts(native));
    assert.deepEqual(rows, [['Margin of error', '0.50'], ['Fault', '']]);
    await choose(page, { boxes: { SurveyDecimals: '4' } });
    assert.deepEqual((await shownRows(page, '#SurveyMarginTable')).map((row) => row[1]),
      nativeTexts(nativeSurvey('marginOfError', ['5000', '2', '1880', '1.0'], { decimals: '4' })));
    assert.deepEqual(problems, []);
    await page.close();
  });

  // [what, the dialog's texts, the panel's choices, the native calculations it must show]
  const followed = [
    ['whole clusters at the dialog\'s design effect of 1.5', ['1e30', '12', '3'], { boxes: { SurveyClusters: '30' } },
      { sampleSize: [['1e30', '12', '3', '1.5'], { clusters: '30' }] }],
    ['relative error at 90 %, and the margin of its own sample', ['4000', '15', '20'],
      { selects: { SurveyConfidence: '90', SurveyError: 'relative' }, boxes: { SurveySampleSize: '480' } },
      { sampleSize: [['4000', '15', '20', '1.5'], { confidence: '90', error: 'relative' }],
        marginOfError: [['4000', '15', '480', '1.5'], { confidence: '90', error: 'relative' }] }],
    ['the coverage rule with a cluster design', ['1e30', '50', '10'],
      { selects: { SurveyMethod: 'coverage' }, boxes: { SurveyIcc: '0.3333', SurveyClusterSize: '7' } },
      { sampleSize: [['1e30', '50', '10', ''], { method: 'coverage', icc: '0.3333', clusterSize: '7' }] }],
  ];
  for (const [what, texts, choices, expected] of followed) {
    test(`${what}: the native columns`, async () => {
      const { page, d, problems } = await calculated(texts);
      await d.spinClick(await d.upper());
      assert.equal(await d.designEffect(), '1.5');
      await d.click('#BtnCalculate');
      await choose(page, choices);
      for (const [calculation, table] of [['sampleSize', '#SurveySizeTable'], ['marginOfError', '#SurveyMarginTable']]) {
        const rows = await shownRows(page, table);
        if (!expected[calculation]) {
          assert.equal(rows, null, `${table} stays empty`);
          continue;
        }
        const native = nativeSurvey(calculation, ...expected[calculation]);
        assert.equal(native.status, 0);
        assert.deepEqual(rows.map((row) => row[1]), nativeTexts(native), calculation);
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test('a refused combination: the message of samplesize-calc in place of the numbers, until mended', async () => {
    const { page, d, problems } = await calculated(['1e30', '20', '5']);
    const alert = await page.$eval('#SurveySizeMessage', (e) => e.getAttribute('role'));
    assert.equal(alert, 'alert');
    const refusals = [
      [{ boxes: { SurveyIcc: '0.02' } }, ['1e30', '20', '5', ''], { icc: '0.02' }],
      [{ boxes: { SurveyClusterSize: '20', SurveyClusters: '30' } }, ['1e30', '20', '5', ''],
        { icc: '0.02', clusterSize: '20', clusters: '30' }],
      [{ boxes: { SurveyClusters: '' }, selects: { SurveyMethod: 'coverage', SurveyRounding: 'nearest' } },
        ['1e30', '20', '5', ''], { icc: '0.02', clusterSize: '20', method: 'coverage', round: 'nearest' }],
      [{ boxes: { SurveyIcc: '1.5' }, selects: { SurveyRounding: '' } }, ['1e30', '20', '5', ''],
        { icc: '1.5', clusterSize: '20', method: 'coverage' }],
    ];
    for (const [choices, texts, options] of refusals) {
      await choose(page, choices);
      const native = nativeSurvey('sampleSize', texts, options);
      assert.equal(native.status, 64, JSON.stringify(options));
      assert.equal(await shownMessage(page, 'SurveySizeMessage'), `Nothing computed: ${native.usage}.`);
      assert.equal(await shownRows(page, '#SurveySizeTable'), null);
    }
    // The margin goes with neither the coverage rule: its own message, beside the other's.
    await choose(page, { boxes: { SurveyIcc: '0.02', SurveySampleSize: '340' } });
    const margin = nativeSurvey('marginOfError', ['1e30', '20', '340', ''], { icc: '0.02', clusterSize: '20', method: 'coverage' });
    assert.equal(await shownMessage(page, 'SurveyMarginMessage'), `Nothing computed: ${margin.usage}.`);
    await choose(page, { selects: { SurveyMethod: 'wald', SurveyRounding: 'up' } });
    assert.equal(await shownMessage(page, 'SurveySizeMessage'), '');
    assert.equal(await shownMessage(page, 'SurveyMarginMessage'), '');
    assert.deepEqual((await shownRows(page, '#SurveyMarginTable')).map((row) => row[1]),
      nativeTexts(nativeSurvey('marginOfError', ['1e30', '20', '340', ''], { icc: '0.02', clusterSize: '20' })));
    // A new Calculate on a faulting population: the fault is the table's, the box the dialog's.
    await d.typeInto('#EditPopulationSize', '0');
    await d.click('#BtnCalculate');
    await page.click('#FaultOk');
    assert.deepEqual((await shownRows(page, '#SurveySizeTable')).map((row) => row[1]),
      nativeTexts(nativeSurvey('sampleSize', ['0', '20', '5', ''], { round: 'up', icc: '0.02', clusterSize: '20' })));
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('every input has a label, and axe-core finds no violation: filled, refused, with a margin', async () => {
    const { page } = await calculated(['1e30', '20', '5']);
    const unlabelled = await page.$$eval('#Survey input, #Survey select',
      (controls) => controls.filter((c) => c.labels.length === 0).map((c) => c.id || c.name));
    assert.deepEqual(unlabelled, []);
    await page.addScriptTag({ content: testTool('axe-core').source });
    const violations = async () => (await page.evaluate(async () => (await window.axe.run(document)).violations))
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(await violations(), []);
    await choose(page, { boxes: { SurveyIcc: '0.02' } });
    assert.notEqual(await shownMessage(page, 'SurveySizeMessage'), '');
    assert.deepEqual(await violations(), []);
    await choose(page, { boxes: { SurveyClusterSize: '20', SurveySampleSize: '340' } });
    assert.notEqual(await shownRows(page, '#SurveyMarginTable'), null);
    assert.deepEqual(await violations(), []);
    await page.close();
  });
});
