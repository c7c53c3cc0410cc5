// SPDX-License-Identifier: MIT
// The web edition's figures, in headless Chromium from a local server: the time from
// navigation to the first paint of the dialog, calculate() per call, and batch rows per
// second through the page's panel (with the longest stall of the page's own thread
// meanwhile). Run by bench/web/web_benchmark.sh, which sets the environment.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, openPage } from '../../tests/web/support/browser.mjs';
import { site } from '../../tests/web/support/environment.mjs';
import { generatedRows } from '../../tests/web/support/native.mjs';
import { startServer } from '../../tests/web/support/static-server.mjs';

const rows = Number(process.env.SAMPLESIZE_BENCH_ROWS || 1000000);
// The site beside two pages for comparison, from the same server: an empty page, and the
// site's own page with only the dialog (no panels, no fault box, no scripts), which shows
// what the dialog's controls, styles and fonts alone cost this machine's browser.
const served = await mkdtemp(path.join(os.tmpdir(), 'samplesize-paint-'));
await cp(site(), served, { recursive: true });
await writeFile(path.join(served, 'reference-empty.html'), '<!doctype html><title>Empty</title><p>Empty page</p>\n');
await writeFile(path.join(served, 'reference-dialog.html'), dialogOnly(await readFile(path.join(site(), 'index.html'), 'utf8')));
const server = await startServer(served);
const chromium = await launchBrowser();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Nanoseconds per native CalculateSampleSize on the same inputs, from the benchmark.
function nativeCalculation() {
  const output = execFileSync(process.env.SAMPLESIZE_NATIVE_BENCH, ['--benchmark_filter=^Ours/', '--benchmark_format=json'],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  return Object.fromEntries(JSON.parse(output).benchmarks.map((b) => [b.name.replace('Ours/', ''), b.real_time]));
}

function dialogOnly(html) {
  const cuts = [
    /<section id="Planning".*?<\/section>/s, /<section id="Batch".*?<\/section>/s, /<dialog.*?<\/dialog>/s,
    /<link rel="modulepreload".*?>\n/g, /<link rel="preload" href="samplesize-core.wasm".*?>\n/, /<script.*?<\/script>\n/,
  ];
  for (const cut of cuts) {
    if (!cut.test(html)) throw new Error(`the page has changed: ${cut} finds nothing in index.html`);
    html = html.replace(cut, '');
  }
  return html;
}

// Navigation to first contentful paint, in a fresh tab with the cache off (the files come
// from the local server's disk); the site's page also reports the frame that first
// paints the working dialog.
async function paintTime(url) {
  const page = await chromium.browser.newPage();
  await page.setCacheEnabled(false);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0
    && (!document.querySelector('script') || performance.getEntriesByName('samplesize-dialog-shown').length > 0));
  const time = await page.evaluate(() => ({
    firstContentfulPaint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    dialogShown: performance.getEntriesByName('samplesize-dialog-shown')[0]?.startTime,
  }));
  await page.close();
  return time;
}

try {
  // Taken in turn, so that the machine's changing load falls on all three alike.
  const pages = { 'empty page': 'reference-empty.html', 'the dialog alone': 'reference-dialog.html', 'the site': '' };
  const times = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
  for (let round = 0; round < 9; round++) {
    for (const [name, file] of Object.entries(pages)) times[name].push(await paintTime(server.url + file));
  }
  for (const [name, runs] of Object.entries(times)) {
    console.log(`first contentful paint, ${name}:`.padEnd(42) + `median ${median(runs.map((r) => r.firstContentfulPaint)).toFixed(1)} ms`);
  }
  console.log(`working dialog painted (the site):`.padEnd(42) + `median ${median(times['the site'].map((r) => r.dialogShown)).toFixed(1)} ms after navigation`);

  const { page } = await openPage(chromium.browser, server.url);
  // calculate() in the page and the native CalculateSampleSize on the same inputs, in
  // turn, five rounds: the best of each, so that a busy moment of the machine falls on
  // neither alone.
  const inputs = { defaults: ['5000', '2', '0.5', '1.0'], borderline: ['5488', '20', '2', '1.0'] };
  const best = Object.fromEntries(Object.keys(inputs).map((name) => [name, { page: Infinity, native: Infinity }]));
  for (let round = 0; round < 5; round++) {
    const inPage = await page.evaluate(async (cases) => {
      const { load } = await import('./samplesize.mjs');
      const calculator = await load();
      const perCall = {};
      for (const [name, texts] of Object.entries(cases)) {
        const calls = 200000;
        const start = performance.now();
        for (let i = 0; i < calls; i++) calculator.calculate(...texts);
        perCall[name] = ((performance.now() - start) * 1e6) / calls;
      }
      return perCall;
    }, inputs);
    const native = nativeCalculation();
    for (const name of Object.keys(inputs)) {
      best[name].page = Math.min(best[name].page, inPage[name]);
      best[name].native = Math.min(best[name].native, native[name]);
    }
  }
  for (const [name, { page: inPage, native }] of Object.entries(best)) {
    console.log(`calculate(${inputs[name].join(' ')}): ${inPage.toFixed(0)} ns per call in the page, ` +
      `${native.toFixed(0)} ns native: ${(inPage / native).toFixed(2)} times (best of 5 rounds)`);
  }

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
  await rm(served, { recursive: true, force: true });
}
