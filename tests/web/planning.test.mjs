// SPDX-License-Identifier: MIT
// The planning calculation of the web edition: the module's table and error curve give
// what the native samplesize-calc gives for the same texts, and the page's planning
// panel shows them after Calculate, with invite counts, a bad rate's message, the plot
// with its mark and its PNG.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { openPage } from './support/browser.mjs';
import { namedRows } from './support/csv.mjs';
import { DialogDriver } from './support/dialog-driver.mjs';
import { nativeCalc, site, testTool } from './support/environment.mjs';
import { servedSite } from './support/served-site.mjs';

const { load } = await import(pathToFileURL(path.join(site(), 'samplesize.mjs')).href);
const calculator = await load();

const PUBLISHED = ['10000000', '6', '5', '1.0'];

function nativeRun(args) {
  const run = spawnSync(nativeCalc(), args, { encoding: 'utf8' });
  return { stdout: run.stdout, stderr: run.stderr, status: run.status };
}

// `samplesize-calc --table --csv` as the module's rows.
function nativeTable(texts, { round, responseRate } = {}) {
  const options = ['--table', '--csv'];
  if (round) options.push('--round', round);
  if (responseRate) options.push('--response-rate', responseRate);
  const run = nativeRun([...options, '--', ...texts]);
  return namedRows(run.stdout).map((named) =>
    ({ confidence: named.confidence, sampleSize: named.sample_size, invite: named.invite ?? '', fault: named.fault }));
}

describe('the module', () => {
  test('table() is the native --table --csv for each case, rounding and rate', () => {
    const cases = [
      [PUBLISHED, { round: 'up' }],
      [PUBLISHED, { round: 'up', responseRate: '80' }],
      [PUBLISHED, { round: 'nearest', responseRate: '72.55' }],
      [['5000', '2', '0.5', '1.0'], {}],
      [['5488', '20', '2', '2.5'], { responseRate: '100' }],
      [['0', '2', '0.5', '1.0'], { responseRate: '50' }], // a fault at every level
      [['abc', '2', '0.5', '1.0'], { responseRate: '50' }], // "ERROR", no invite
      [['1e39', '2', '0.5', '1.0'], {}],
      [['5000', '2', '0', '0'], {}],
    ];
    for (const [texts, options] of cases) {
      const expected = nativeTable(texts, options);
      assert.equal(expected.length, 7, texts.join('|'));
      assert.deepEqual(calculator.table(...texts, options), expected, `${texts.join('|')} ${JSON.stringify(options)}`);
    }
  });

  test('the published table, rounded up: 38, 62, 87, 107, 150, 245, 342', () => {
    const rows = calculator.table(...PUBLISHED, { round: 'up' });
    assert.deepEqual(rows.map((row) => row.confidence), ['80', '90', '95', '97', '99', '99.9', '99.99']);
    assert.deepEqual(rows.map((row) => row.sampleSize), ['38', '62', '87', '107', '150', '245', '342']);
  });

  test('the faulting case gives the native fault text at every level', () => {
    const rows = calculator.table('0', '2', '0.5', '1.0');
    assert.ok(rows.every((row) => row.sampleSize === '' && row.fault === 'Floating point division by zero.'));
  });

  test('a bad rate or rounding throws a RangeError with the native message', () => {
    for (const [option, value] of [['responseRate', '0'], ['responseRate', '100.5'], ['responseRate', '80.125'],
      ['responseRate', 'eighty'], ['round', 'down']]) {
      const flag = option === 'round' ? '--round' : '--response-rate';
      const native = nativeRun(['--table', '--csv', flag, value, '--', ...PUBLISHED]);
      assert.equal(native.status, 64, `${flag} ${value}`);
      assert.throws(() => calculator.table(...PUBLISHED, { [option]: value }), (error) => {
        assert.ok(error instanceof RangeError);
        assert.equal(native.stderr.split('\n')[0], `samplesize-calc: ${error.message}`);
        return true;
      });
    }
  });

  test('errorCurve() runs 0.5 to 10.0 in tenths, each point the native single calculation', () => {
    const curve = calculator.errorCurve('10000000', '6', '1.5', { confidence: '99', round: 'up' });
    assert.equal(curve.length, 96);
    assert.equal(curve[0].maxError, '0.5');
    assert.equal(curve[95].maxError, '10.0');
    for (const index of [0, 8, 45, 95]) {
      const point = curve[index];
      const native = nativeRun(['--confidence', '99', '--round', 'up', '--', '10000000', '6', point.maxError, '1.5']);
      assert.deepEqual([point.sampleSize, point.fault], [native.stdout.trimEnd(), ''], point.maxError);
    }
    assert.throws(() => calculator.errorCurve('5000', '2', '1.0', { confidence: '96' }), RangeError);
  });
});

describe('the planning panel', () => {
  const served = servedSite();

  async function calculated(texts) {
    const opened = await openPage(served.chromium.browser, served.server.url);
    const d = new DialogDriver(opened.page);
    const ids = ['#EditPopulationSize', '#EditEstimatedPrevalence', '#EditMaximumError'];
    for (let i = 0; i < ids.length; i++) await d.typeInto(ids[i], texts[i]);
    await d.click('#BtnCalculate');
    return { ...opened, d };
  }

  const shownTable = (page) =>
    page.$$eval('#PlanningTable tbody tr', (rows) => rows.map((tr) => [...tr.cells].map((c) => c.textContent)));

  test('after Calculate: the table; with a rate of 80 the invite counts; a bad rate its message', async () => {
    const { page, problems } = await calculated(PUBLISHED);
    assert.equal(await page.$eval('#EditSampleSize', (e) => e.textContent), '87', 'the dialog answers as before');
    assert.equal(await page.$eval('#PlanningTable', (e) => e.hidden), false);
    assert.deepEqual(await shownTable(page), nativeTable(PUBLISHED).map((r) => [r.confidence, r.sampleSize, r.fault]));

    await page.click('input[name="Rounding"][value="up"]');
    await page.type('#ResponseRate', '80');
    await page.$eval('#ResponseRate', (e) => e.dispatchEvent(new Event('change')));
    const expected = nativeTable(PUBLISHED, { round: 'up', responseRate: '80' });
    assert.deepEqual(await shownTable(page), expected.map((r) => [r.confidence, r.sampleSize, r.invite, r.fault]));
    assert.deepEqual(expected.map((r) => r.invite), ['48', '78', '109', '134', '188', '307', '428']);

    await page.$eval('#ResponseRate', (e) => {
      e.value = '80.125';
      e.dispatchEvent(new Event('change'));
    });
    const message = await page.$eval('#PlanningMessage', (e) => (e.hidden ? '' : e.textContent));
    assert.equal(message, 'Nothing computed: the response rate 80.125 has more than two decimals.');
    assert.equal(await page.$eval('#PlanningTable', (e) => e.hidden), true);
    assert.deepEqual(await shownTable(page), []);
    assert.equal(await page.$eval('#SavePlot', (e) => e.disabled), true);

    // Mended, and Calculate again on other texts: the panel follows the dialog.
    await page.$eval('#ResponseRate', (e) => {
      e.value = '';
      e.dispatchEvent(new Event('change'));
    });
    const d = new DialogDriver(page);
    await d.typeInto('#EditPopulationSize', '0');
    await d.click('#BtnCalculate');
    await page.click('#FaultOk');
    assert.deepEqual(await shownTable(page),
      nativeTable(['0', '6', '5', '1.0'], { round: 'up' }).map((r) => [r.confidence, r.sampleSize, r.fault]));
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('the plot: a canvas with the mark at the dialog\'s error, its text alternative, and a PNG', async () => {
    const { page, problems } = await calculated(['5000', '2', '2.5']);
    const mark = await page.evaluate(() => window.samplesizePlanning.mark);
    const expected = calculator.table('5000', '2', '2.5', '1.0').find((r) => r.confidence === '95');
    assert.deepEqual([mark.maxError, String(mark.sampleSize)], [2.5, expected.sampleSize]);
    // The mark's colour where the mark is drawn on the canvas.
    const pixel = await page.evaluate(({ left, top }) => {
      const canvas = document.querySelector('#PlanningPlot canvas');
      return [...canvas.getContext('2d').getImageData(left, top, 1, 1).data];
    }, mark);
    assert.deepEqual(pixel, [0xb0, 0x00, 0x20, 0xff]);
    const description = await page.$eval('#PlanningPlotDescription', (e) => e.textContent);
    assert.match(description, new RegExp(`2\\.5 %, is marked: sample size ${expected.sampleSize}\\.`));
    const points = await page.$$eval('#PlanningPoints tbody tr', (rows) => rows.map((tr) => [...tr.cells].map((c) => c.textContent)));
    const curve = calculator.errorCurve('5000', '2', '1.0');
    assert.deepEqual(points, curve.map((p) => [p.maxError, p.sampleSize]));

    const downloads = await mkdtemp(path.join(os.tmpdir(), 'samplesize-png-'));
    try {
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await page.click('#SavePlot');
      let files = [];
      for (let i = 0; i < 100 && !files.some((f) => f.endsWith('.png')); i++) {
        await new Promise((resolve) => setTimeout(resolve, 100));
        files = await readdir(downloads);
      }
      assert.deepEqual(files, ['sample-size-by-maximum-error.png']);
      const bytes = await readFile(path.join(downloads, files[0]));
      assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
      assert.ok(bytes.length > 2000, `${bytes.length} bytes`);
    } finally {
      await rm(downloads, { recursive: true, force: true });
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test('axe-core finds no violation with the panel filled, with invites and with a bad rate', async () => {
    const { page } = await calculated(PUBLISHED);
    await page.addScriptTag({ content: testTool('axe-core').source });
    const violations = async () => (await page.evaluate(async () => (await window.axe.run(document)).violations))
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(await violations(), []);
    const setRate = (rate) => page.$eval('#ResponseRate', (e, value) => {
      e.value = value;
      e.dispatchEvent(new Event('change'));
    }, rate);
    await setRate('80');
    assert.deepEqual(await violations(), []);
    await setRate('0');
    assert.deepEqual(await violations(), []);
    await page.close();
  });
});
