// SPDX-License-Identifier: MIT
// The web edition's figures, in headless Chromium from a local server: the time from
// navigation to the first paint, of a first visit beside the dialog alone and of a
// repeat visit served by the service worker; what a first visit loads (gzip -9), beside
// an earlier build when SAMPLESIZE_BASELINE_SITE names one; calculate() per call; and
// batch rows per second through the page's panel (with the longest stall of the page's
// own thread meanwhile). Run by bench/web/web_benchmark.sh, which sets the environment.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, openPage } from '../../tests/web/support/browser.mjs';
import { site } from '../../tests/web/support/environment.mjs';
import { generatedRows } from '../../tests/web/support/native.mjs';
import { startServer } from '../../tests/web/support/static-server.mjs';

const rows = Number(process.env.SAMPLESIZE_BENCH_ROWS || 1000000);
// Rounds of the paint times, each page once in every round.
const rounds = Number(process.env.SAMPLESIZE_BENCH_ROUNDS || 15);
// The site beside two pages for comparison, from the same server: an empty page, and the
// site's own page with only the dialog (every panel section, the fault box and the
// scripts removed), which shows what the dialog's controls, styles and fonts alone cost
// this machine's browser, however many panels the site gains.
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
    /<section id="\w+" class="panel\b.*?<\/section>/gs, /<dialog.*?<\/dialog>/s, /<script.*?<\/script>\n/,
  ];
  for (const cut of cuts) {
    if (!cut.test(html)) throw new Error(`the page has changed: ${cut} finds nothing in index.html`);
    html = html.replace(cut, '');
  }
  return html;
}

// Navigation to first contentful paint in `page`; the site's page also reports the
// frame that first paints the working dialog, and whether the service worker served it.
async function paintOf(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0
    && (!document.querySelector('script') || performance.getEntriesByName('samplesize-dialog-shown').length > 0));
  return page.evaluate(() => ({
    firstContentfulPaint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    dialogShown: performance.getEntriesByName('samplesize-dialog-shown')[0]?.startTime,
    fromServiceWorker: performance.getEntriesByType('navigation')[0].workerStart > 0,
  }));
}

// Waits until the page's service worker is active, so that the next visit is its.
const serviceWorkerActive = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.ready;
  if (registration.active.state !== 'activated') {
    await new Promise((resolve) => registration.active.addEventListener('statechange', resolve));
  }
});

// A first visit, in a browser context of its own: nothing cached, no service worker.
async function firstVisit(url) {
  const context = await chromium.browser.createBrowserContext();
  try {
    return await paintOf(await context.newPage(), url);
  } finally {
    await context.close();
  }
}

// A first visit, then, once its service worker is active, a repeat visit in a new tab.
async function repeatVisit(url) {
  const context = await chromium.browser.createBrowserContext();
  try {
    const first = await context.newPage();
    await paintOf(first, url);
    await serviceWorkerActive(first);
    await first.close();
    return await paintOf(await context.newPage(), url);
  } finally {
    await context.close();
  }
}

// What a first visit of `url` (from `served`, served from `folder`) loads, gzip -9 file
// by file: the page's own requests until the working dialog shows, and with the files
// its service worker then fetches for offline use.
async function firstVisitSize(server, folder) {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const ownRequests = new Set();
  page.on('request', (request) => ownRequests.add(new URL(request.url()).pathname));
  const before = server.requests.length;
  await paintOf(page, server.url);
  const own = [...ownRequests];
  if (await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r !== undefined))) {
    await serviceWorkerActive(page);
  }
  const all = [...new Set(server.requests.slice(before))];
  await context.close();
  const gzipped = async (paths) => {
    let total = 0;
    for (const request of paths) {
      const file = request.slice(new URL(server.url).pathname.length) || 'index.html';
      total += gzipSync(await readFile(path.join(folder, file.endsWith('/') ? `${file}index.html` : file)), { level: 9 }).length;
    }
    return total;
  };
  return { own: await gzipped(own), ownFiles: own.length, all: await gzipped(all), allFiles: all.length };
}

try {
  // Taken in turn, the order turned by one each round, so that the machine's changing
  // load falls on all of them alike and none always follows another.
  const pages = { 'empty page': 'reference-empty.html', 'the dialog alone': 'reference-dialog.html', 'the site': '' };
  const visits = [
    ...Object.entries(pages).map(([name, file]) => [name, () => firstVisit(server.url + file)]),
    ['the site, repeat visit', () => repeatVisit(server.url)],
  ];
  const times = Object.fromEntries(visits.map(([name]) => [name, []]));
  for (let round = 0; round < rounds; round++) {
    const turned = [...visits.slice(round % visits.length), ...visits.slice(0, round % visits.length)];
    for (const [name, visit] of turned) times[name].push(await visit());
  }
  const paint = (name) => median(times[name].map((r) => r.firstContentfulPaint));
  for (const name of Object.keys(times)) {
    console.log(`first contentful paint, ${name}:`.padEnd(50) + `median ${paint(name).toFixed(1)} ms`);
  }
  console.log(`  the site's first visit / the dialog alone: ${(paint('the site') / paint('the dialog alone')).toFixed(2)}; ` +
    `repeat / first visit: ${(paint('the site, repeat visit') / paint('the site')).toFixed(2)}; ` +
    `repeat visits served by the service worker: ${times['the site, repeat visit'].filter((r) => r.fromServiceWorker).length} of ${rounds}`);
  console.log(`working dialog painted (the site):`.padEnd(50) + `median ${median(times['the site'].map((r) => r.dialogShown)).toFixed(1)} ms after navigation`);

  const size = await firstVisitSize(server, served);
  console.log(`a first visit loads, gzip -9: ${size.own} bytes in ${size.ownFiles} files for the page, ` +
    `${size.all} bytes in ${size.allFiles} with the service worker's offline copy`);
  if (process.env.SAMPLESIZE_BASELINE_SITE) {
    const baseline = await startServer(process.env.SAMPLESIZE_BASELINE_SITE);
    try {
      const earlier = await firstVisitSize(baseline, process.env.SAMPLESIZE_BASELINE_SITE);
      console.log(`  the earlier build in ${process.env.SAMPLESIZE_BASELINE_SITE}: ${earlier.own} bytes in ${earlier.ownFiles} files`);
    } finally {
      await baseline.close();
    }
  }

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
