// SPDX-License-Identifier: MIT
// Debian's chromium, headless, driven by puppeteer-core: no browser of its own, no
// network beyond the local test server, a fresh profile for every run.
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { chromiumPath, testTool } from './environment.mjs';

export async function launchBrowser() {
  const puppeteer = testTool('puppeteer-core');
  const profile = await mkdtemp(path.join(os.tmpdir(), 'samplesize-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage', '--hide-scrollbars', '--font-render-hinting=none',
    ],
  });
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// A page with its console errors, page errors and requests recorded.
export async function openPage(browser, url, { viewport = { width: 800, height: 700, deviceScaleFactor: 1 } } = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const problems = [];
  const requests = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => requests.push(request.url()));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.samplesizeDialog !== undefined);
  return { page, problems, requests };
}
