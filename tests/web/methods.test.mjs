// SPDX-License-Identifier: MIT
// The methods paragraph: the module's sampleSizeMethods() and marginOfErrorMethods() are
// samplesize-calc --methods for the same texts and options, refusals included, and the
// module names the calculator as the paragraph does.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { nativeCalc, site } from './support/environment.mjs';
import { METHODS_CASES } from './support/methods-cases.mjs';
import { nativeMethods } from './support/native.mjs';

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
