// SPDX-License-Identifier: MIT
// The native side of the comparisons: generated cases and what the native
// samplesize-calc makes of them.
import { execFileSync, spawnSync } from 'node:child_process';
import { namedRows } from './csv.mjs';
import { casesGenerator, nativeCalc, rowsGenerator } from './environment.mjs';

const BIG = 1 << 30;

// The borderline cases and `rows` seeded random ones, with a few malformed rows: a
// batch file as bytes.
export function generatedCases(rows) {
  return execFileSync(casesGenerator(), ['batch', String(rows)], { maxBuffer: BIG });
}

// Realistic survey scenarios, as the batch benchmark uses.
export function generatedRows(rows) {
  return execFileSync(rowsGenerator(), [String(rows)], { maxBuffer: BIG });
}

// The fixed cases, each as its four texts.
export function fixedCases() {
  const lines = execFileSync(casesGenerator(), ['single'], { maxBuffer: BIG }).toString('utf8').split('\n');
  const cases = [];
  for (let i = 0; i + 4 <= lines.length; i += 4) cases.push(lines.slice(i, i + 4));
  return cases;
}

// `samplesize-calc --batch` on the given input: its standard output and error as bytes.
export function nativeBatch(input) {
  const run = spawnSync(nativeCalc(), ['--batch', '--jobs', '1'], { input, maxBuffer: BIG });
  return { csv: run.stdout, messages: run.stderr, exitCode: run.status };
}

// One calculation by the native program: what the module's calculate() must return.
export function nativeSingle(texts) {
  const run = spawnSync(nativeCalc(), ['--', ...texts], { maxBuffer: BIG });
  const sampleSize = run.stdout.toString('utf8').replace(/\n$/, '');
  const faultLine = run.status === 2 ? run.stderr.toString('utf8').trimEnd().split('\n').pop() : '';
  return { sampleSize, fault: faultLine.replace(/^samplesize-calc: /, '') };
}

// `samplesize-calc --csv` on one survey calculation, with the module's options:
// { status, columns (the row by its header's names), usage (the first line of a usage
// error, without the program's name) }.
export function nativeSurvey(calculation, texts, options = {}) {
  const run = spawnSync(nativeCalc(), ['--csv', ...surveyArguments(calculation, texts, options)], { encoding: 'utf8' });
  const [columns = null] = namedRows(run.stdout);
  return { status: run.status, columns, usage: usageProblem(run) };
}

// `samplesize-calc --methods` on the same: { status, paragraph (without its line break),
// usage }.
export function nativeMethods(calculation, texts, options = {}) {
  const run = spawnSync(nativeCalc(), ['--methods', ...surveyArguments(calculation, texts, options)], { encoding: 'utf8' });
  return { status: run.status, paragraph: run.stdout.replace(/\n$/, ''), usage: usageProblem(run) };
}

// The module's options as samplesize-calc's flags (clusterSize is --cluster-size),
// then the texts, the design effect left out when empty.
function surveyArguments(calculation, [population, prevalence, third, designEffect], options) {
  const flags = calculation === 'marginOfError' ? ['--margin'] : [];
  for (const [name, value] of Object.entries(options)) {
    flags.push(`--${name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}`, value);
  }
  return [...flags, '--', population, prevalence, third, ...(designEffect === '' ? [] : [designEffect])];
}

// The first line of a usage error, without the program's name; empty for any other run.
function usageProblem(run) {
  return run.status === 64 ? run.stderr.split('\n')[0].replace(/^samplesize-calc: /, '') : '';
}
