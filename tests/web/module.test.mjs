// SPDX-License-Identifier: MIT
// The built module in Node: the same texts, faults and batch output as the native
// samplesize-calc, on the borderline cases and thousands of generated ones.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { site } from './support/environment.mjs';
import { fixedCases, generatedCases, generatedRows, nativeBatch, nativeSingle } from './support/native.mjs';

const { load } = await import(pathToFileURL(path.join(site(), 'samplesize.mjs')).href);
const calculator = await load();

test('load() resolves to one calculator, compiled once', async () => {
  assert.equal(await load(), calculator);
});

test('calculate() gives the native result text and fault text for every fixed case', () => {
  const cases = fixedCases();
  assert.ok(cases.length > 50, `only ${cases.length} fixed cases`);
  for (const texts of cases) {
    assert.deepEqual(calculator.calculate(...texts), nativeSingle(texts), JSON.stringify(texts));
  }
});

test('calculate() on the dialog\'s examples', () => {
  const table = [
    [['5000', '2', '0.5', '1.0'], { sampleSize: '1880', fault: '' }],
    [['5488', '20', '2', '1.0'], { sampleSize: '1200', fault: '' }],
    [['abc', '2', '0.5', '1.0'], { sampleSize: 'ERROR', fault: '' }],
    [['0', '2', '0.5', '1.0'], { sampleSize: '', fault: 'Floating point division by zero.' }],
    [['abc', '2', '0', '0'], { sampleSize: 'ERROR', fault: '' }],
    [['5000 ', '2', '0.5', '1.0'], { sampleSize: 'ERROR', fault: '' }],
  ];
  for (const [texts, expected] of table) assert.deepEqual(calculator.calculate(...texts), expected, texts.join('|'));
});

test('stepUp() and stepDown() walk 1.0 to 9.5 and keep the bounds', () => {
  let text = '1.0';
  const seen = [text];
  for (let i = 0; i < 17; i++) seen.push((text = calculator.stepUp(text)));
  assert.equal(seen.join(' '), '1.0 1.5 2.0 2.5 3.0 3.5 4.0 4.5 5.0 5.5 6.0 6.5 7.0 7.5 8.0 8.5 9.0 9.5');
  assert.equal(calculator.stepUp('9.5'), '9.5');
  assert.equal(calculator.stepDown('1.0'), '1.0');
  assert.equal(calculator.stepDown('3.0'), '2.5');
});

test('a step that faults throws an Error with the fault\'s text', () => {
  assert.throws(() => calculator.stepUp('1e39'), { message: 'Floating point overflow.' });
});

test('5,000 generated cases in a batch: byte for byte the native output, messages and exit code', () => {
  const input = generatedCases(5000);
  const native = nativeBatch(input);
  assert.ok(native.csv.length > 100000);
  assert.notEqual(native.messages.length, 0, 'the cases include malformed rows');

  const text = calculator.batch(input.toString('utf8'));
  assert.equal(text.csv, native.csv.toString('utf8'));
  assert.equal(text.messages, native.messages.toString('utf8'));
  assert.equal(text.exitCode, native.exitCode);

  // The same input in pieces of awkward sizes, as a page's worker feeds it.
  for (const pieceSize of [1, 7, 4096, 65536]) {
    const session = calculator.openBatch();
    const csv = [];
    let messages = '';
    const fedInput = pieceSize === 1 ? input.subarray(0, 20000) : input;
    for (let at = 0; at < fedInput.length; at += pieceSize) {
      const out = session.feed(fedInput.subarray(at, at + pieceSize));
      csv.push(out.csv);
      messages += out.messages;
    }
    const end = session.finish();
    csv.push(end.csv);
    const expected = pieceSize === 1 ? nativeBatch(fedInput) : native;
    assert.ok(Buffer.concat(csv).equals(expected.csv), `pieces of ${pieceSize}`);
    assert.equal(messages + end.messages, expected.messages.toString('utf8'), `pieces of ${pieceSize}`);
    assert.equal(end.exitCode, expected.exitCode);
  }
});

test('bad batch input: what the native program says, never silently wrong', () => {
  const inputs = [
    Buffer.alloc(0),
    Buffer.from('just some text\nwith no header that names the columns\n'),
    Buffer.from([0, 1, 2, 255, 254, 10, 0, 34, 34, 13]),
    Buffer.from('population,prevalence,max_error\n5000,2\n"5000,2,0.5\n'),
    Buffer.from('population,prevalence,max_error,sample_size\n5000,2,0.5,1\n'),
  ];
  for (const input of inputs) {
    const native = nativeBatch(input);
    const session = calculator.openBatch();
    const first = session.feed(input);
    const end = session.finish();
    assert.ok(Buffer.concat([first.csv, end.csv]).equals(native.csv), JSON.stringify(input.toString('latin1')));
    assert.equal(first.messages + end.messages, native.messages.toString('utf8'));
    assert.equal(end.exitCode, native.exitCode);
    assert.notEqual(end.exitCode, 0);
  }
});

test('openBatch() sessions are independent: several open at once, fed in turn, with batch() between', () => {
  // Three inputs of their own, each fed in pieces of its own size, the feeds interleaved.
  const inputs = [generatedCases(300), generatedRows(2000), Buffer.from('population,prevalence,max_error\n5000,2\n5488,20,2\n')];
  const pieceSizes = [997, 4096, 5];
  const expected = inputs.map((input) => nativeBatch(input));
  const sessions = inputs.map(() => calculator.openBatch());
  const csv = inputs.map(() => []);
  const messages = inputs.map(() => '');
  const at = inputs.map(() => 0);
  while (at.some((offset, i) => offset < inputs[i].length)) {
    for (let i = 0; i < inputs.length; i++) {
      if (at[i] >= inputs[i].length) continue;
      const out = sessions[i].feed(inputs[i].subarray(at[i], at[i] + pieceSizes[i]));
      at[i] += pieceSizes[i];
      csv[i].push(out.csv);
      messages[i] += out.messages;
    }
    // batch() runs a session of its own, which leaves the open ones as they were.
    assert.equal(calculator.batch('population,prevalence,max_error\n5000,2,0.5\n').csv,
      'population,prevalence,max_error,sample_size,fault\n5000,2,0.5,1880,\n');
  }
  // Finished in another order than opened.
  for (const i of [2, 0, 1]) {
    const end = sessions[i].finish();
    csv[i].push(end.csv);
    assert.ok(Buffer.concat(csv[i]).equals(expected[i].csv), `session ${i}`);
    assert.equal(messages[i] + end.messages, expected[i].messages.toString('utf8'), `session ${i}`);
    assert.equal(end.exitCode, expected[i].exitCode, `session ${i}`);
    assert.throws(() => sessions[i].feed('5000,2,0.5\n'), { message: 'The batch session has finished.' });
    assert.throws(() => sessions[i].finish(), { message: 'The batch session has finished.' });
  }
  assert.deepEqual(expected.map((e) => e.exitCode), [1, 0, 1], 'the exit codes differ, so each is the session\'s own');
});

test('a batch session given up with close() ends without output and leaves the others', () => {
  const kept = calculator.openBatch();
  const dropped = calculator.openBatch();
  dropped.feed('population,prevalence,max_error\n');
  dropped.close();
  dropped.close(); // a second close does nothing
  assert.throws(() => dropped.feed('5000,2,0.5\n'), { message: 'The batch session has finished.' });
  assert.throws(() => dropped.finish(), { message: 'The batch session has finished.' });
  const input = Buffer.from('population,prevalence,max_error\n0,2,0.5\n');
  const out = kept.feed(input);
  const end = kept.finish();
  const native = nativeBatch(input);
  assert.ok(Buffer.concat([out.csv, end.csv]).equals(native.csv));
  assert.equal(out.messages + end.messages, native.messages.toString('utf8'));
});
