// SPDX-License-Identifier: MIT
// The batch mode in headless Chromium: the page's module gives the native output on the
// generated cases, a dropped or chosen file downloads byte for byte what the native
// samplesize-calc --batch writes, and bad files get a clear message.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { openPage } from './support/browser.mjs';
import { fixedCases, generatedCases, generatedRows, nativeBatch, nativeSingle } from './support/native.mjs';
import { servedSite } from './support/served-site.mjs';

let page;
servedSite(async (served) => {
  ({ page } = await openPage(served.chromium.browser, served.server.url));
});

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

describe('the module in the page', () => {
  test('calculate() gives the native texts for every fixed case', async () => {
    const cases = fixedCases();
    const inPage = await page.evaluate(async (list) => {
      const { load } = await import('./samplesize.mjs');
      const calculator = await load();
      return list.map((texts) => calculator.calculate(...texts));
    }, cases);
    cases.forEach((texts, i) => assert.deepEqual(inPage[i], nativeSingle(texts), JSON.stringify(texts)));
  });

  test('batch() on 5,000 generated cases: the native output, messages and exit code', async () => {
    const input = generatedCases(5000);
    const native = nativeBatch(input);
    const inPage = await page.evaluate(async (text) => {
      const { load } = await import('./samplesize.mjs');
      return (await load()).batch(text);
    }, input.toString('utf8'));
    assert.equal(inPage.csv, native.csv.toString('utf8'));
    assert.equal(inPage.messages, native.messages.toString('utf8'));
    assert.equal(inPage.exitCode, native.exitCode);
  });
});

// Drops a file on the panel, waits for the batch to end, and returns what the page shows
// and the download's bytes (as a hash and a size).
async function dropFile(name, bytes) {
  return page.evaluate(async (fileName, base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const transfer = new DataTransfer();
    transfer.items.add(new File([data], fileName, { type: 'text/csv' }));
    const zone = document.getElementById('DropZone');
    zone.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    return waitForBatch();

    async function waitForBatch() {
      const state = document.getElementById('BatchState');
      while (!/^(Done|Nothing|The batch stopped)/.test(state.textContent)) await new Promise((r) => setTimeout(r, 20));
      const link = document.getElementById('BatchDownload');
      const shown = {
        state: state.textContent,
        messages: [...document.querySelectorAll('#BatchMessages li')].map((li) => li.textContent),
        download: !link.hidden,
      };
      if (!shown.download) return shown;
      const buffer = await (await fetch(link.href)).arrayBuffer();
      const digest = await crypto.subtle.digest('SHA-256', buffer);
      return {
        ...shown,
        name: link.download,
        exitCode: Number(link.dataset.exitCode),
        size: buffer.byteLength,
        sha256: [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join(''),
      };
    }
  }, name, Buffer.from(bytes).toString('base64'));
}

describe('the batch panel', () => {
  test('a dropped CSV of 100,000 rows downloads byte for byte the native output', async () => {
    const input = Buffer.concat([generatedCases(0), generatedRows(100000).subarray(generatedRows(0).length)]);
    const native = nativeBatch(input);
    const shown = await dropFile('scenarios.csv', input);
    assert.equal(shown.download, true, shown.state);
    assert.equal(shown.name, 'scenarios-sample-sizes.csv');
    assert.equal(shown.size, native.csv.length);
    assert.equal(shown.sha256, sha256(native.csv));
    assert.equal(shown.exitCode, native.exitCode);
    assert.deepEqual(shown.messages, native.messages.toString('utf8').trimEnd().split('\n'));
    assert.match(shown.state, /^Done in/);
  });

  test('a file chosen with the file box: the same as dropped', async () => {
    const dir = await mkdtemp(path.join(os.tmpdir(), 'samplesize-web-'));
    try {
      const input = generatedRows(2000);
      const file = path.join(dir, 'chosen.csv');
      await writeFile(file, input);
      const native = nativeBatch(input);
      await page.evaluate(() => {
        document.getElementById('BatchState').textContent = '';
      });
      const chooser = await page.$('#BatchFile');
      await chooser.uploadFile(file);
      await page.waitForFunction(() => /^(Done|Nothing|The batch stopped)/.test(document.getElementById('BatchState').textContent));
      const bytes = await page.evaluate(async () => {
        const buffer = await (await fetch(document.getElementById('BatchDownload').href)).arrayBuffer();
        return [...new Uint8Array(buffer)];
      });
      assert.ok(Buffer.from(bytes).equals(native.csv));
    } finally {
      await rm(dir, { recursive: true, force: true });
    }
  });

  const badFiles = [
    ['an empty file', Buffer.alloc(0)],
    ['a text that is not CSV of the columns', Buffer.from('Dear planner,\nplease find the figures attached.\n')],
    ['binary bytes', Buffer.from(Array.from({ length: 5000 }, (_, i) => (i * 37 + 11) % 256))],
    ['a header with sample_size already', Buffer.from('population,prevalence,max_error,sample_size\n5000,2,0.5,1\n')],
  ];
  for (const [what, bytes] of badFiles) {
    test(`${what}: the native program's message, no download, and the dialog still works`, async () => {
      const native = nativeBatch(bytes);
      const shown = await dropFile('input.csv', bytes);
      assert.notEqual(native.exitCode, 0);
      assert.equal(shown.download, native.csv.length > 0, shown.state);
      if (!shown.download) assert.match(shown.state, /^Nothing computed from input\.csv/);
      assert.deepEqual(shown.messages, native.messages.toString('utf8').trimEnd().split('\n'));
      await page.click('#BtnCalculate');
      assert.equal(await page.$eval('#EditSampleSize', (e) => e.textContent), '1880');
    });
  }

  test('two files dropped at once: asked for one', async () => {
    const state = await page.evaluate(() => {
      const transfer = new DataTransfer();
      transfer.items.add(new File(['a'], 'a.csv'));
      transfer.items.add(new File(['b'], 'b.csv'));
      document.getElementById('DropZone').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
      return document.getElementById('BatchState').textContent;
    });
    assert.equal(state, 'Drop one file at a time.');
  });
});
