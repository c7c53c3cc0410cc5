// SPDX-License-Identifier: MIT
// The web edition's figures, in headless Chromium from a local server: the time from
// navigation to the first paint of the dialog, calculate() per call, and batch rows per
// second through the page's panel (with the longest stall of the page's own thread
// meanwhile). Run by bench/web/web_benchmark.sh, which sets the environment.
import { writeFile, mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, openPage } from '../../tests/web/support/browser.mjs';
import { site } from '../../tests/web/support/environment.mjs';
import { generatedRows } from '../../tests/web/support/native.mjs';
import { startServer } from '../../tests/web/support/static-server.mjs';

const rows = Number(process.env.SAMPLESIZE_BENCH_ROWS || 1000000);
const server = await startServer(site());
const chromium = await launchBrowser();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

try {
  // Navigation to paint, in fresh tabs (the files come from the local server's disk).
  const paints = [];
  for (let i = 0; i < 7; i++) {
    const page = await chromium.browser.newPage();
    await page.setCacheEnabled(false);
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => performance.getEntriesByName('samplesize-dialog-shown').length > 0);
    paints.push(await page.evaluate(() => ({
      firstContentfulPaint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      dialogShown: performance.getEntriesByName('samplesize-dialog-shown')[0].startTime,
    })));
    await page.close();
  }
  console.log(`first contentful paint: median ${median(paints.map((p) => p.firstContentfulPaint)).toFixed(1)} ms`);
  console.log(`working dialog painted:  median ${median(paints.map((p) => p.dialogShown)).toFixed(1)} ms after navigation`);

  const { page } = await openPage(chromium.browser, server.url);
  const perCall = await page.evaluate(async () => {
    const { load } = await import('./samplesize.mjs');
    const calculator = await load();
    const inputs = [['5000', '2', '0.5', '1.0'], ['5488', '20', '2', '1.0']];
    const results = [];
    for (const texts of inputs) {
      const runs = [];
      for (let run = 0; run < 5; run++) {
        const calls = 200000;
        const start = performance.now();
        for (let i = 0; i < calls; i++) calculator.calculate(...texts);
        runs.push(((performance.now() - start) * 1e6) / calls);
      }
      results.push([texts.join(' '), Math.min(...runs)]);
    }
    return results;
  });
  for (const [texts, ns] of perCall) console.log(`calculate(${texts}): ${ns.toFixed(0)} ns per call (best of 5)`);

  // A batch of realistic rows through the panel, chosen as a file.
  const dir = await mkdtemp(path.join(os.tmpdir(), 'samplesize-bench-'));
  try {
    const file = path.join(dir, 'rows.csv');
    await writeFile(file, generatedRows(rows));
    await page.evaluate(() => {
      window.longestStall = 0;
      let last = performance.now();
      window.stallWatch = setInterval(() => {
        const now = performance.now();
        window.longestStall = Math.max(window.longestStall, now - last);
        last = now;
      }, 10);
    });
    await (await page.$('#BatchFile')).uploadFile(file);
    await page.waitForFunction(() => /^(Done|Nothing|The batch stopped)/.test(document.getElementById('BatchState').textContent),
      { timeout: 600000, polling: 100 });
    const outcome = await page.evaluate(() => {
      clearInterval(window.stallWatch);
      return { state: document.getElementById('BatchState').textContent, stall: window.longestStall };
    });
    const seconds = Number(/Done in ([0-9.]+) s/.exec(outcome.state)?.[1]);
    console.log(`batch of ${rows} rows in the page: ${seconds} s, ${Math.round(rows / seconds)} rows per second`);
    console.log(`longest stall of the page's thread meanwhile: ${outcome.stall.toFixed(0)} ms`);
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
} finally {
  await chromium.close();
  await server.close();
}
