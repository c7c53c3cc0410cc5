// SPDX-License-Identifier: MIT
// The methods paragraph: the module's sampleSizeMethods() and marginOfErrorMethods() are
// samplesize-calc --methods for the same texts and options, refusals included, and the
// module names the calculator as the paragraph does; the page's paragraph is the native
// one for the planning options and, once used, the survey design, and it copies.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { nativeCalc, site } from './support/environment.mjs';
import { openPage } from './support/browser.mjs';
import { DialogDriver } from './support/dialog-driver.mjs';
import { METHODS_CASES } from './support/methods-cases.mjs';
import { nativeMethods } from './support/native.mjs';
import { servedSite } from './support/served-site.mjs';

const { load } = await import(pathToFileURL(path.join(site(), 'samplesize.mjs')).href);
const calculator = await load();

const methodsOf = (calculation) => (calculation === 'marginOfError' ? 'marginOfErrorMethods' : 'sampleSizeMethods');

describe('the module\'s methods paragraph', () => {
  test('is samplesize-calc --methods for every case: cluster designs, relative error, response rates, faults', () => {
    for (const [calculation, texts, options] of METHODS_CASES) {
      const native = nativeMethods(calculation, texts, options);
      assert.notEqual(native.status, 64, `${texts} ${JSON.stringify(options)}`);
      assert.ok(native.paragraph.length > 200);
      assert.equal(calculator[methodsOf(calculation)](...texts, options), native.paragraph,
        `${calculation} ${texts} ${JSON.stringify(options)}`);
    }
  });

  test('a refused value or combination throws a RangeError with samplesize-calc\'s message', () => {
    const refused = [
      ['sampleSize', ['5000', '2', '0.5', ''], { icc: '0.02' }],
      ['sampleSize', ['5000', '2', '0.5', '1.5'], { icc: '0.02', clusterSize: '20' }],
      ['sampleSize', ['5000', '2', '0.5', ''], { responseRate: '0' }],
      ['sampleSize', ['5000', '2', '0.5', ''], { method: 'coverage', round: 'up' }],
      ['marginOfError', ['5000', '2', '1880', ''], { round: 'up' }],
      ['marginOfError', ['5000', '2', '0', ''], {}],
    ];
    for (const [calculation, texts, options] of refused) {
      const native = nativeMethods(calculation, texts, options);
      assert.equal(native.status, 64);
      assert.throws(() => calculator[methodsOf(calculation)](...texts, options), (error) => {
        assert.ok(error instanceof RangeError);
        assert.equal(error.message, native.usage);
        return true;
      });
    }
  });

  test('nameAndVersion is the calculator the paragraph names, and samplesize-calc --version\'s version', () => {
    const version = spawnSync(nativeCalc(), ['--version'], { encoding: 'utf8' }).stdout.trim().split(' ').pop();
    assert.equal(calculator.nameAndVersion, `samplesize ${version}`);
    assert.ok(calculator.sampleSizeMethods('5000', '2', '0.5').endsWith(` Calculated with ${calculator.nameAndVersion}.`));
  });
});

describe('the page\'s methods paragraph', () => {
  const served = servedSite();

  // Sets the boxes and selects of the page by id, each with its change event.
  const set = (page, values) => page.evaluate((entries) => {
    for (const [id, value] of entries) {
      const element = document.getElementById(id);
      if (element.type === 'radio') element.checked = true;
      else element.value = value;
      element.dispatchEvent(new Event('change', { bubbles: true }));
    }
  }, Object.entries(values));
  const shown = (page) => page.$eval('#Methods', (e) => ({ hidden: e.hidden, source: e.dataset.source, text: e.querySelector('#MethodsText').textContent }));

  // [the dialog's texts and design-effect steps, the planning options, the survey-design
  //  panel's, what samplesize-calc --methods is given: texts and options]
  const cases = [
    [['5000', '2', '0.5'], {}, {}, ['5000', '2', '0.5', '1.0'], {}],
    [['10000000', '6', '5'], { ResponseRate: '80', PlotConfidence: '99', RoundingUp: 'up' }, {},
      ['10000000', '6', '5', '1.0'], { responseRate: '80', confidence: '99', round: 'up' }],
    [['1e30', '20', '5'], { ResponseRate: '80' }, { SurveyIcc: '0.02', SurveyClusterSize: '20', SurveyRounding: 'up' },
      ['1e30', '20', '5', ''], { icc: '0.02', clusterSize: '20', round: 'up' }],
    [['4000', '15', '20'], {}, { SurveyError: 'relative', SurveyConfidence: '90' },
      ['4000', '15', '20', '1.0'], { error: 'relative', confidence: '90' }],
    [['1e30', '12', '3', 1], {}, { SurveyClusters: '30' }, ['1e30', '12', '3', '1.5'], { clusters: '30' }],
    [['1e30', '10', '5'], {}, { SurveyMethod: 'coverage', SurveyIcc: '0.3333', SurveyClusterSize: '7' },
      ['1e30', '10', '5', ''], { method: 'coverage', icc: '0.3333', clusterSize: '7' }],
    [['abc', '2', 'x'], {}, {}, ['abc', '2', 'x', '1.0'], {}],
  ];

  test('is samplesize-calc --methods for the planning options, and for the survey design once that is used', async () => {
    const { page, problems } = await openPage(served.chromium.browser, served.server.url);
    const d = new DialogDriver(page);
    for (const [[population, prevalence, maxError, steps = 0], planning, survey, texts, options] of cases) {
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.samplesizeDialog !== undefined);
      assert.equal((await shown(page)).hidden, true, 'no paragraph before a Calculate');
      await d.typeInto('#EditPopulationSize', population);
      await d.typeInto('#EditEstimatedPrevalence', prevalence);
      await d.typeInto('#EditMaximumError', maxError);
      if (steps) await d.spinClick(await d.upper(), steps);
      await d.click('#BtnCalculate');
      const { RoundingUp, ...rest } = planning;
      if (RoundingUp) await page.click('input[name="Rounding"][value="up"]');
      await set(page, rest);
      await set(page, survey);
      const native = nativeMethods('sampleSize', texts, options);
      const paragraph = await shown(page);
      assert.deepEqual(paragraph, { hidden: false, source: Object.keys(survey).length ? 'survey' : 'planning', text: native.paragraph },
        `${texts} ${JSON.stringify(options)}`);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('a refused design says why; the survey design set back, the planning paragraph returns', async () => {
    const { page } = await openPage(served.chromium.browser, served.server.url);
    await new DialogDriver(page).click('#BtnCalculate');
    await set(page, { SurveyIcc: '0.02' });
    const refused = nativeMethods('sampleSize', ['5000', '2', '0.5', ''], { icc: '0.02' });
    assert.deepEqual(await shown(page), { hidden: false, source: 'survey', text: `No paragraph: ${refused.usage}.` });
    await set(page, { SurveyIcc: '' });
    assert.deepEqual(await shown(page), { hidden: false, source: 'planning', text: nativeMethods('sampleSize', ['5000', '2', '0.5', '1.0']).paragraph });
    await page.close();
  });

  test('the copy button puts the paragraph on the clipboard', async () => {
    const context = served.chromium.browser.defaultBrowserContext();
    await context.overridePermissions(served.server.origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const { page } = await openPage(served.chromium.browser, served.server.url);
    await new DialogDriver(page).click('#BtnCalculate');
    await page.click('#CopyMethods');
    await page.waitForFunction(() => document.getElementById('MethodsCopied').textContent !== '');
    assert.equal(await page.$eval('#MethodsCopied', (e) => e.textContent), 'Copied.');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await page.$eval('#MethodsText', (e) => e.textContent));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), nativeMethods('sampleSize', ['5000', '2', '0.5', '1.0']).paragraph);
    await page.close();
  });
});
