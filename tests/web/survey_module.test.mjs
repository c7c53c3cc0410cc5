// SPDX-License-Identifier: MIT
// The survey designs of the built module in Node: sampleSize() and marginOfError() give
// the columns of the native samplesize-calc --csv for the same texts and options, throw
// its usage message for a value or a combination it refuses, and the levels are the
// native table's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { namedRows } from './support/csv.mjs';
import { nativeCalc, site } from './support/environment.mjs';
import { nativeSurvey } from './support/native.mjs';

const { load } = await import(pathToFileURL(path.join(site(), 'samplesize.mjs')).href);
const calculator = await load();

// [what the native program does with it, calculation, texts, options]: 'columns' is a
// row of added columns, 'refused' a usage error.
const CASES = [
  ['columns', 'sampleSize', ['1e30', '20', '5', ''], { round: 'up', icc: '0.02', clusterSize: '20' }],
  ['columns', 'sampleSize', ['1e30', '15', '20', ''], { round: 'up', error: 'relative', icc: '0.09', clusterSize: '10' }],
  ['columns', 'sampleSize', ['1e30', '46', '10', ''],
    { round: 'up', confidence: '90', error: 'relative', icc: '0.2', clusterSize: '75' }],
  ['columns', 'sampleSize', ['1e30', '20', '5', ''], { icc: '0.02', clusterSize: '20', clusterCv: '0.4' }],
  ['columns', 'sampleSize', ['1e30', '12', '3', '1.5'], { clusters: '30' }],
  ['columns', 'sampleSize', ['5000', '12', '3', '2.0'], { clusters: '7', round: 'up', responseRate: '75' }],
  ['columns', 'sampleSize', ['4000', '15', '20', ''], { round: 'up', error: 'relative' }],
  ['columns', 'sampleSize', ['1e30', '10', '5', ''], { method: 'coverage' }],
  ['columns', 'sampleSize', ['1e30', '50', '10', ''], { method: 'coverage', icc: '0.3333', clusterSize: '7' }],
  ['columns', 'sampleSize', ['5000', '2', '0.5', ''], { icc: '0.02', clusterSize: '20', responseRate: '80' }],
  ['columns', 'sampleSize', ['5000', '2', '0.5', '2.5'], { method: 'wald', error: 'absolute', confidence: '99.99' }],
  ['columns', 'sampleSize', ['5000', '2', '0.5', ''], {}],
  ['columns', 'sampleSize', ['abc', '20', '5', ''], { icc: '0.02', clusterSize: '20' }],
  ['columns', 'sampleSize', ['0', '20', '5', ''], { icc: '0.02', clusterSize: '20' }],
  ['columns', 'marginOfError', ['5000', '2', '1880', ''], {}],
  ['columns', 'marginOfError', ['5000', '2', '1879', '1.0'], {}],
  ['columns', 'marginOfError', ['5000', '2', '1880', ''], { decimals: '0' }],
  ['columns', 'marginOfError', ['5000', '2', '1880', ''], { decimals: '4', confidence: '99' }],
  ['columns', 'marginOfError', ['1e30', '20', '340', ''], { icc: '0.02', clusterSize: '20' }],
  ['columns', 'marginOfError', ['1e30', '12', '690', '1.5'], { clusters: '30' }],
  ['columns', 'marginOfError', ['4000', '15', '480', ''], { error: 'relative' }],
  ['columns', 'marginOfError', ['abc', '2', '1880', ''], {}],
  // Combinations that do not go together.
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { icc: '0.02' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { clusterSize: '20' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { icc: '0.02', clusterSize: '20', clusters: '5' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', '1.5'], { icc: '0.02', clusterSize: '20' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { clusterCv: '0.3' }],
  ['refused', 'sampleSize', ['1e30', '10', '5', ''], { method: 'coverage', round: 'up' }],
  ['refused', 'sampleSize', ['1e30', '10', '60', ''], { method: 'coverage' }],
  ['refused', 'marginOfError', ['5000', '2', '1880', ''], { round: 'nearest' }],
  ['refused', 'marginOfError', ['5000', '2', '1880', ''], { method: 'coverage' }],
  ['refused', 'marginOfError', ['5000', '2', '1880', ''], { responseRate: '80' }],
  ['refused', 'marginOfError', ['0', '2', '1880', ''], {}],
  // Values that cannot be used.
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { icc: '1.5', clusterSize: '20' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { icc: '0.02', clusterSize: '2.5' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { icc: '0.02', clusterSize: '20', clusterCv: '11' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', '1.5'], { clusters: '1000001' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { confidence: '96' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { error: 'both' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { method: 'exact' }],
  ['refused', 'sampleSize', ['1e30', '20', '5', ''], { responseRate: '80.125' }],
  ['refused', 'marginOfError', ['5000', '2', '1880', ''], { decimals: '5' }],
  ['refused', 'marginOfError', ['5000', '2', '0', ''], {}],
  ['refused', 'marginOfError', ['5000', '2', 'abc', ''], {}],
];

test('sampleSize() and marginOfError(): the native --csv columns, or its usage message as a RangeError', () => {
  for (const [outcome, calculation, texts, options] of CASES) {
    const label = `${calculation} ${texts.join('|')} ${JSON.stringify(options)}`;
    const native = nativeSurvey(calculation, texts, options);
    if (outcome === 'refused') {
      assert.equal(native.status, 64, label);
      assert.notEqual(native.usage, '', label);
      assert.throws(() => calculator[calculation](...texts, options), (error) => {
        assert.ok(error instanceof RangeError, label);
        assert.equal(error.message, native.usage, label);
        return true;
      });
    } else {
      assert.notEqual(native.columns, null, label);
      assert.deepEqual(calculator[calculation](...texts, options), native.columns, label);
    }
  }
});

test('the published examples: epiR\'s cluster design and the WHO coverage manual\'s effective size', () => {
  assert.deepEqual(calculator.sampleSize('1e30', '20', '5', '', { round: 'up', icc: '0.02', clusterSize: '20' }),
    { computed_design_effect: '1.38', sample_size: '340', clusters_needed: '17', total: '340', fault: '' });
  assert.deepEqual(calculator.sampleSize('1e30', '10', '5', '', { method: 'coverage' }),
    { effective_sample_size: '216', sample_size: '216', fault: '' });
});

test('options left out and options given as empty texts are the same', () => {
  const texts = ['1e30', '20', '5', '1.5'];
  const empty = { confidence: '', round: '', responseRate: '', error: '', method: '', icc: '', clusterSize: '',
    clusterCv: '', clusters: '', decimals: '' };
  assert.deepEqual(calculator.sampleSize(...texts, empty), calculator.sampleSize(...texts));
  assert.deepEqual(calculator.sampleSize(...texts), nativeSurvey('sampleSize', texts).columns);
  assert.deepEqual(calculator.marginOfError('5000', '2', '1880', '', empty), calculator.marginOfError('5000', '2', '1880'));
});

test('a text with a NUL character is refused, not cut short', () => {
  assert.throws(() => calculator.sampleSize('5000\u00002', '2', '0.5'), RangeError);
  assert.throws(() => calculator.marginOfError('5000', '2', '1880', '', { icc: '0.02\u00000' }), RangeError);
});

function nativeTableRows(texts) {
  const run = spawnSync(nativeCalc(), ['--table', '--csv', '--', ...texts], { encoding: 'utf8' });
  return namedRows(run.stdout);
}

test('levels are the native --table levels, and defaultLevel the one a run without --confidence takes', () => {
  const texts = ['5000', '2', '0.5'];
  const rows = nativeTableRows(texts);
  assert.deepEqual(calculator.levels, rows.map((row) => row.confidence));
  assert.ok(Object.isFrozen(calculator.levels));
  // Every level gives another size for these texts, so one row alone is the default's.
  const plain = spawnSync(nativeCalc(), texts, { encoding: 'utf8' }).stdout.trimEnd();
  assert.deepEqual(rows.filter((row) => row.sample_size === plain).map((row) => row.confidence), [calculator.defaultLevel]);
});

test('errorCurveRange is the range errorCurve() runs when none is given', () => {
  const { from, to } = calculator.errorCurveRange;
  const curve = calculator.errorCurve('5000', '2', '1.0');
  assert.equal(curve.length, to - from + 1);
  assert.deepEqual([curve[0].maxError, curve[curve.length - 1].maxError], [(from / 10).toFixed(1), (to / 10).toFixed(1)]);
  assert.deepEqual(curve, calculator.errorCurve('5000', '2', '1.0', { confidence: calculator.defaultLevel }));
});
