// SPDX-License-Identifier: MIT
// The page printed, in headless Chromium: page.pdf() at A4 and at Letter is one page
// whose text (pdftotext) holds the dialog's inputs and result, the seven rows of the
// native samplesize-calc --table, the methods paragraph of samplesize-calc --methods and,
// once the survey-design panel was used, its result; and none of the buttons or the
// batch panel.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { openPage } from './support/browser.mjs';
import { namedRows } from './support/csv.mjs';
import { DialogDriver } from './support/dialog-driver.mjs';
import { nativeCalc } from './support/environment.mjs';
import { nativeMethods, nativeSurvey } from './support/native.mjs';
import { servedSite } from './support/served-site.mjs';

const served = servedSite();
let folder;
before(async () => {
  folder = await mkdtemp(path.join(os.tmpdir(), 'samplesize-print-'));
});
after(() => rm(folder, { recursive: true, force: true }));

// The PDF's page count and its text with every run of blanks one space.
async function printed(page, format) {
  const file = path.join(folder, `${format}.pdf`);
  await writeFile(file, await page.pdf({ format }));
  const pages = Number(/^Pages:\s+(\d+)$/m.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }))[1]);
  const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
  return { pages, text, flat: text.replace(/\s+/g, ' ') };
}

const flat = (text) => text.replace(/\s+/g, ' ').trim();
const TEXTS = ['5000', '2', '0.5', '1.0'];
const LEFT_OUT = [/\bCalculate\b/, /\bQuit\b/, /Save as PNG/, /Copy the paragraph/, /Batch: a CSV file/, /Choose a CSV file/, /Licences/];

describe('printed on one page', () => {
  const table = namedRows(spawnSync(nativeCalc(), ['--table', '--csv', ...TEXTS], { encoding: 'utf8' }).stdout);
  const paragraph = flat(nativeMethods('sampleSize', TEXTS).paragraph);

  for (const width of [800, 390]) {
    for (const format of ['A4', 'Letter']) {
      test(`${format}, from a window ${width} wide: the inputs, 1880, the seven rows, the methods paragraph`, async () => {
        const { page } = await openPage(served.chromium.browser, served.server.url, { viewport: { width, height: 800, deviceScaleFactor: 1 } });
        await new DialogDriver(page).click('#BtnCalculate');
        const pdf = await printed(page, format);
        assert.equal(pdf.pages, 1);
        for (const [label, text] of [['Population size :', '5000'], ['Estimated prevalence \\(%\\) :', '2'],
          ['Maximum error \\(%\\) :', '0\\.5'], ['Design Effect :', '1\\.0'], ['Sample Size :', '1880']]) {
          assert.match(pdf.text, new RegExp(`${label}\\s+${text}\\n`), label);
        }
        assert.equal(table.length, 7);
        for (const row of table) assert.match(pdf.text, new RegExp(`^\\s*${row.confidence.replace('.', '\\.')}\\s+${row.sample_size}\\s*$`, 'm'));
        assert.ok(pdf.flat.includes(paragraph), pdf.flat);
        assert.match(pdf.text, /Sample size against the maximum error/);
        assert.doesNotMatch(pdf.text, /Survey design/, 'the survey-design panel, not used, is left out');
        for (const text of LEFT_OUT) assert.doesNotMatch(pdf.text, text);
        await page.close();
      });
    }
  }

  test('with the survey-design panel used: its result and its paragraph, on one page of either size', async () => {
    const { page } = await openPage(served.chromium.browser, served.server.url);
    const d = new DialogDriver(page);
    for (const [id, text] of [['#EditPopulationSize', '1e30'], ['#EditEstimatedPrevalence', '20'], ['#EditMaximumError', '5']]) {
      await d.typeInto(id, text);
    }
    await d.click('#BtnCalculate');
    for (const [id, value] of [['SurveyIcc', '0.02'], ['SurveyClusterSize', '20']]) {
      await page.$eval(`#${id}`, (e, text) => {
        e.value = text;
        e.dispatchEvent(new Event('change', { bubbles: true }));
      }, value);
    }
    const options = { icc: '0.02', clusterSize: '20' };
    const native = nativeSurvey('sampleSize', ['1e30', '20', '5', ''], options);
    const surveyParagraph = flat(nativeMethods('sampleSize', ['1e30', '20', '5', ''], options).paragraph);
    for (const format of ['A4', 'Letter']) {
      const pdf = await printed(page, format);
      assert.equal(pdf.pages, 1, format);
      assert.match(pdf.text, /Survey design/);
      assert.match(pdf.text, new RegExp(`Computed design effect\\s+${native.columns.computed_design_effect}\\n`));
      assert.match(pdf.text, new RegExp(`Total\\s+${native.columns.total}\\n`));
      assert.ok(pdf.flat.includes(surveyParagraph), pdf.flat);
    }
    await page.close();
  });
});
