// SPDX-License-Identifier: MIT
// The page installable and offline, in headless Chromium: the manifest with its icons
// (the program's 32-pixel icon scaled by whole factors) and no installability error;
// after one visit the page works with the server stopped, under a sub-path of the host;
// after a rebuild with one file changed, the next visit is still the old version and
// offers the new one, which a reload then serves, the old cache deleted.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser } from './support/browser.mjs';
import { site } from './support/environment.mjs';
import { startServer } from './support/static-server.mjs';

const SUB_PATH = '/field/team/samplesize/';
const LIST_WRITER = new URL('../../web/offline/write-offline-list.mjs', import.meta.url).pathname;

let chromium;
let copies;
before(async () => {
  chromium = await launchBrowser();
  copies = await mkdtemp(path.join(os.tmpdir(), 'samplesize-offline-'));
});
after(async () => {
  await chromium?.close();
  await rm(copies, { recursive: true, force: true });
});

// A copy of the built folder, served under SUB_PATH: { folder, server }.
async function servedCopy(name) {
  const folder = path.join(copies, name);
  await cp(site(), folder, { recursive: true });
  return { folder, server: await startServer(folder, { appPath: SUB_PATH }) };
}

// A first visit in a browser context of its own, until the service worker is active.
async function firstVisit(context, url) {
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.samplesizeDialog !== undefined);
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (registration.active.state === 'activated') return;
    await new Promise((resolve) => registration.active.addEventListener('statechange', resolve));
  });
  return page;
}

async function visit(page, action = () => page.reload({ waitUntil: 'load' })) {
  await action();
  await page.waitForFunction(() => window.samplesizeDialog !== undefined);
}

describe('installable', () => {
  test('no installability error; the manifest\'s name, start, scope, display and colours are the page\'s', async () => {
    const { server } = await servedCopy('installable');
    // The default context: a browser installs nothing from a private one.
    const context = chromium.browser.defaultBrowserContext();
    try {
      const page = await firstVisit(context, server.url);
      const session = await page.createCDPSession();
      assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const { errors, url } = await session.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      assert.equal(url, `${server.url}manifest.webmanifest`);
      const manifest = JSON.parse(await readFile(path.join(site(), 'manifest.webmanifest'), 'utf8'));
      const shown = await page.evaluate(() => {
        const colour = (element, property) => getComputedStyle(element)[property];
        return {
          title: document.title,
          background: colour(document.documentElement, 'backgroundColor'),
          titleBar: colour(document.querySelector('.title-bar'), 'backgroundImage'),
          themeColor: document.querySelector('meta[name="theme-color"]').content,
        };
      });
      assert.equal(manifest.name, shown.title);
      assert.deepEqual([manifest.start_url, manifest.scope, manifest.display], ['./', './', 'standalone']);
      assert.equal(rgb(manifest.background_color), shown.background);
      assert.ok(shown.titleBar.startsWith(`linear-gradient(to right, ${rgb(manifest.theme_color)}`), shown.titleBar);
      assert.equal(shown.themeColor, manifest.theme_color);
      assert.deepEqual(manifest.icons.map((icon) => [icon.src, icon.sizes]), [['icon-192.png', '192x192'], ['icon-512.png', '512x512']]);
      await page.close();
    } finally {
      await server.close();
    }
  });

  test('the icons are the 32-pixel program icon, each of its pixels a square block', async () => {
    const { server } = await servedCopy('icons');
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await firstVisit(context, server.url);
      const compared = await page.evaluate(async (small, sizes) => {
        const pixels = async (file) => {
          const image = await createImageBitmap(await (await fetch(file)).blob());
          const canvas = new OffscreenCanvas(image.width, image.height);
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          return { size: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
        };
        const original = await pixels(small);
        const results = [];
        for (const size of sizes) {
          const large = await pixels(`icon-${size}.png`);
          const factor = large.size / original.size;
          let differences = 0;
          for (let y = 0; y < large.size; y++) {
            for (let x = 0; x < large.size; x++) {
              const from = (Math.floor(y / factor) * original.size + Math.floor(x / factor)) * 4;
              const to = (y * large.size + x) * 4;
              for (let c = 0; c < 4; c++) if (large.data[to + c] !== original.data[from + c]) differences += 1;
            }
          }
          results.push({ size: large.size, height: large.height, factor, differences });
        }
        return { originalSize: original.size, results };
      }, 'icon.png', [192, 512]);
      assert.equal(compared.originalSize, 32);
      assert.deepEqual(compared.results, [
        { size: 192, height: 192, factor: 6, differences: 0 },
        { size: 512, height: 512, factor: 16, differences: 0 },
      ]);
      await page.close();
    } finally {
      await context.close();
      await server.close();
    }
  });
});

describe('offline', () => {
  test('the first visit caches every file of the folder under the build\'s hash; a repeat visit asks the server for none', async () => {
    const { folder, server } = await servedCopy('cached');
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await firstVisit(context, server.url);
      const version = /^const VERSION = '([0-9a-f]{16})';$/m.exec(await readFile(path.join(folder, 'service-worker.js'), 'utf8'))[1];
      const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const requests = await (await caches.open(names[0])).keys();
        return { names, files: requests.map((request) => request.url) };
      });
      assert.deepEqual(cached.names, [`samplesize ${version} ${server.url}`]);
      const onDisk = execFileSync('find', ['.', '-type', 'f', '!', '-name', 'service-worker.js'], { cwd: folder, encoding: 'utf8' })
        .split('\n').filter(Boolean).map((file) => server.url + file.slice(2)).sort();
      assert.deepEqual(cached.files.sort(), onDisk);
      assert.ok(onDisk.length > 40, `${onDisk.length} files`);
      const before = server.requests.length;
      await visit(page);
      await page.click('#BtnCalculate');
      assert.equal(await page.$eval('#EditSampleSize', (e) => e.textContent), '1880');
      assert.deepEqual(server.requests.slice(before).filter((request) => !request.endsWith('/service-worker.js')), []);
      await page.close();
    } finally {
      await context.close();
      await server.close();
    }
  });

  test('after one visit, with the server stopped, a reload gives 1880, the planning table and a batch file', async () => {
    const { server } = await servedCopy('offline');
    const context = await chromium.browser.createBrowserContext();
    const batchFile = path.join(copies, 'plans.csv');
    await writeFile(batchFile, 'population,prevalence,max_error\n5000,2,0.5\n5488,20,2\n');
    try {
      const page = await firstVisit(context, server.url);
      await server.close();
      const problems = [];
      page.on('pageerror', (error) => problems.push(error.message));
      await visit(page);
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
      await page.click('#BtnCalculate');
      assert.equal(await page.$eval('#EditSampleSize', (e) => e.textContent), '1880');
      assert.equal(await page.$$eval('#PlanningTable tbody tr', (rows) => rows.length), 7);
      assert.match(await page.$eval('#MethodsText', (e) => e.textContent), /The sample size is 1880\./);
      await (await page.$('#BatchFile')).uploadFile(batchFile);
      await page.waitForFunction(() => /^(Done|Nothing|The batch stopped)/.test(document.getElementById('BatchState').textContent));
      assert.match(await page.$eval('#BatchState', (e) => e.textContent), /^Done in .* every row computed\.$/);
      const csv = await page.$eval('#BatchDownload', async (link) => (await fetch(link.href)).text());
      assert.equal(csv, 'population,prevalence,max_error,sample_size,fault\n5000,2,0.5,1880,\n5488,20,2,1200,\n');
      assert.deepEqual(problems, []);
      await page.close();
    } finally {
      await context.close();
    }
  });

  test('after a rebuild with one file changed: the old version, "A new version is ready", and the reload serves the new one', async () => {
    const { folder, server } = await servedCopy('rebuilt');
    const context = await chromium.browser.createBrowserContext();
    try {
      const page = await firstVisit(context, server.url);
      const cachesBefore = await page.evaluate(() => caches.keys());
      assert.equal(cachesBefore.length, 1);
      assert.equal(await page.$eval('#UpdateNotice', (e) => e.hidden), true);

      // The rebuild: one file changed, and the list written again on the copied folder.
      const index = path.join(folder, 'index.html');
      await writeFile(index, (await readFile(index, 'utf8')).replace('<head>', '<head>\n<meta name="build" content="second">'));
      execFileSync(process.execPath, [LIST_WRITER, folder]);

      await visit(page);
      assert.equal(await page.$('meta[name="build"]'), null, 'the next visit is still the old version');
      await page.waitForFunction(() => !document.getElementById('UpdateNotice').hidden, { timeout: 20000 });
      assert.equal((await page.$eval('#UpdateNotice', (e) => e.textContent)).replace(/\s+/g, ' ').trim(), 'A new version is ready. Reload');
      await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#BtnReloadNewVersion')]);
      await page.waitForFunction(() => window.samplesizeDialog !== undefined);
      assert.equal(await page.$eval('meta[name="build"]', (e) => e.content), 'second');
      const cachesAfter = await page.evaluate(() => caches.keys());
      assert.equal(cachesAfter.length, 1, 'the old version\'s cache is deleted');
      assert.notDeepEqual(cachesAfter, cachesBefore);
      assert.equal(await page.$eval('#UpdateNotice', (e) => e.hidden), true);
      await page.close();
    } finally {
      await context.close();
      await server.close();
    }
  });
});

// "#3a6ea5" as getComputedStyle writes it.
function rgb(hex) {
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
  return `rgb(${r}, ${g}, ${b})`;
}
