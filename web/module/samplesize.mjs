// SPDX-License-Identifier: MIT
// The sample-size calculator's core in WebAssembly, for pages, workers and Node (18+):
//
//   import { load } from './samplesize.mjs';
//   const calculator = await load();
//   calculator.calculate('5000', '2', '0.5', '1.0');  // { sampleSize: '1880', fault: '' }
//   calculator.stepUp('1.0');                          // '1.5'
//   calculator.batch(csvText);                         // { csv, messages, exitCode }
//   const session = calculator.openBatch();            // the same, in pieces of bytes, any
//   session.feed(bytes); ...; session.finish();        // number at once: { csv, messages } ...
//                                                      // { csv, messages, exitCode }; close() gives up
//   calculator.table('10000000', '6', '5', '1.0', { round: 'up', responseRate: '80' });
//     // [{ confidence: '80', sampleSize: '38', invite: '48', fault: '' }, ...] for the seven levels
//   calculator.sampleSize('1e30', '20', '5', '', { round: 'up', icc: '0.02', clusterSize: '20' });
//     // { computed_design_effect: '1.38', sample_size: '340', clusters_needed: '17', total: '340', fault: '' }
//   calculator.marginOfError('5000', '2', '1880');     // { margin_of_error: '0.50', fault: '' }
//   calculator.sampleSizeMethods('5000', '2', '0.5');  // 'The sample size was calculated for ...',
//   calculator.marginOfErrorMethods(...);              // as samplesize-calc --methods [--margin]
//   calculator.nameAndVersion;                         // 'samplesize 1.0.0'
//   calculator.levels;                                 // ['80', '90', '95', '97', '99', '99.9', '99.99']
//   calculator.defaultLevel;                           // '95', the level when none is given
//   calculator.errorCurve('10000000', '6', '1.0', { confidence: '95', responseRate: '80' });
//     // [{ maxError: '0.5', sampleSize: '...', invite: '...', fault: '' }, ... { maxError: '10.0', ... }]
// table(), errorCurve(), sampleSize(), marginOfError() and the two methods throw a
// RangeError with the message for a bad value or a combination of options that does not
// go together.
//
// Every text and every answer comes from the compiled core; this file only moves texts
// in and out of its memory (UTF-8, as the command-line companion reads its arguments).
import createSampleSizeCore from './samplesize-core.mjs';

const wasmUrl = new URL('./samplesize-core.wasm', import.meta.url);
const encoder = new TextEncoder();
const decoder = new TextDecoder();

async function compileWasm() {
  if (wasmUrl.protocol === 'file:') {
    // Node: read the file beside this module.
    const { readFile } = await import('node:fs/promises');
    return WebAssembly.compile(await readFile(wasmUrl));
  }
  const response = await fetch(wasmUrl);
  if (!response.ok) throw new Error(`Cannot load ${wasmUrl.pathname}: ${response.status} ${response.statusText}`);
  return WebAssembly.compile(await response.arrayBuffer());
}

async function instantiate() {
  const wasm = await compileWasm();
  return createSampleSizeCore({
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
      return {};
    },
    print: () => {},
    printErr: () => {},
  });
}

// Texts go into the core's input area one after the other; returns their sizes.
class Exchange {
  constructor(core) {
    this.core = core;
    this.capacity = 0;
    this.input = 0;
  }

  heap() {
    return this.core.HEAPU8;
  }

  reserve(size) {
    if (size > this.capacity) {
      this.capacity = Math.max(size, 2 * this.capacity, 256);
      this.input = this.core._samplesize_input(this.capacity);
    }
  }

  // Writes `text` at `at` in the input area; returns its size in bytes.
  writeText(text, at) {
    const length = text.length;
    this.reserve(at + 3 * length);
    const heap = this.heap();
    const start = this.input + at;
    for (let i = 0; i < length; i++) {
      const code = text.charCodeAt(i);
      if (code >= 0x80) return encoder.encodeInto(text, heap.subarray(start, start + 3 * length)).written;
      heap[start + i] = code;
    }
    return length;
  }

  writeBytes(bytes) {
    this.reserve(bytes.length);
    this.heap().set(bytes, this.input);
    return bytes.length;
  }

  outputBytes() {
    const at = this.core._samplesize_output();
    return this.heap().subarray(at, at + this.core._samplesize_output_size());
  }

  // The output area's text from byte `from` to byte `to` (its end by default), read in
  // place: a calculation's answer is a few ASCII bytes, and a view per read would cost
  // more than the reading.
  outputText(from = 0, to = undefined) {
    const at = this.core._samplesize_output();
    const end = at + (to ?? this.core._samplesize_output_size());
    const heap = this.heap();
    let text = '';
    for (let i = at + from; i < end; i++) {
      if (heap[i] >= 0x80) return decoder.decode(heap.subarray(at + from, end));
      text += String.fromCharCode(heap[i]);
    }
    return text;
  }
}

function makeCalculator(core) {
  const exchange = new Exchange(core);

  function step(stepper, text) {
    const size = exchange.writeText(String(text), 0);
    const ok = stepper(size);
    const answer = exchange.outputText();
    if (!ok) throw new Error(answer);
    return answer;
  }

  // Writes the texts one after the other into the input area; returns their sizes.
  function writeTexts(texts) {
    const sizes = [];
    let at = 0;
    for (const text of texts) {
      const size = exchange.writeText(String(text), at);
      sizes.push(size);
      at += size;
    }
    return sizes;
  }

  // The answer's fields (each ended by a NUL byte) in records of `width` fields; a
  // negative count means a bad option, its message in the output area.
  function records(count, width, names) {
    const text = exchange.outputText();
    if (count < 0) throw new RangeError(text);
    const fields = text.split('\0');
    const rows = [];
    for (let i = 0; i < count; i++) {
      const row = {};
      names.forEach((name, j) => {
        row[name] = fields[i * width + j];
      });
      rows.push(row);
    }
    return rows;
  }

  // The options of samplesize-calc in the core's order; an empty text is not given.
  const SURVEY_OPTIONS = ['confidence', 'round', 'responseRate', 'error', 'method', 'icc', 'clusterSize',
    'clusterCv', 'clusters', 'decimals'];

  // Writes the texts and the options of either calculation of the core into the input
  // area, NUL-separated; returns their size.
  function writeSurvey(texts, options) {
    const fields = [...texts, ...SURVEY_OPTIONS.map((name) => options[name] ?? '')].map(String);
    if (fields.some((field) => field.includes('\0'))) throw new RangeError('A text holds a NUL character.');
    return exchange.writeText(fields.join('\0'), 0);
  }

  // Either calculation of the core on its texts: the added columns, by their names.
  function survey(calculation, texts, options) {
    const count = core._samplesize_survey(calculation, writeSurvey(texts, options));
    const text = exchange.outputText();
    if (count < 0) throw new RangeError(text);
    const parts = text.split('\0');
    const columns = {};
    for (let i = 0; i < count; i++) columns[parts[2 * i]] = parts[2 * i + 1];
    return columns;
  }

  // Either calculation's methods paragraph, as samplesize-calc --methods prints it.
  function methods(calculation, texts, options) {
    const size = core._samplesize_methods(calculation, writeSurvey(texts, options));
    const text = exchange.outputText();
    if (size < 0) throw new RangeError(text);
    return text;
  }

  const levels = (() => {
    const count = core._samplesize_levels();
    return Object.freeze(exchange.outputText().split('\0').slice(0, count));
  })();
  const defaultLevel = levels[core._samplesize_default_level()];
  const nameAndVersion = exchange.outputText(0, core._samplesize_name_and_version());
  const sessions = new BatchSessions(core, exchange);

  return {
    // The confidence levels, lowest first ('80' ... '99.99').
    levels,
    // The level that every calculation takes when none is given: the dialog's.
    defaultLevel,
    // The maximum errors of errorCurve(), in tenths of a percent.
    errorCurveRange: CURVE,
    // The calculator's name and version, as the methods paragraph names it.
    nameAndVersion,
    // The sample size of a survey design, as samplesize-calc with the same options
    // gives it: { sample_size, fault, ... the design's columns }. designEffect '' is
    // none given (1.0, or the one computed from icc and clusterSize).
    sampleSize(population, prevalence, maxError, designEffect = '', options = {}) {
      return survey(0, [population, prevalence, maxError, designEffect], options);
    },
    // The margin of error that a sample of `sampleSize` buys, as samplesize-calc
    // --margin gives it: { margin_of_error, fault, ... }.
    marginOfError(population, prevalence, sampleSize, designEffect = '', options = {}) {
      return survey(1, [population, prevalence, sampleSize, designEffect], options);
    },
    // The methods paragraph of the same calculations, as samplesize-calc --methods
    // [--margin] prints it for the same texts and options.
    sampleSizeMethods(population, prevalence, maxError, designEffect = '', options = {}) {
      return methods(0, [population, prevalence, maxError, designEffect], options);
    },
    marginOfErrorMethods(population, prevalence, sampleSize, designEffect = '', options = {}) {
      return methods(1, [population, prevalence, sampleSize, designEffect], options);
    },
    table(population, prevalence, maxError, designEffect, { round = 'nearest', responseRate = '' } = {}) {
      const sizes = writeTexts([population, prevalence, maxError, designEffect, round, responseRate]);
      return records(core._samplesize_table(...sizes), 4, ['confidence', 'sampleSize', 'invite', 'fault']);
    },
    // The maximum error from `from` to `to` tenths of a percent, in steps of a tenth; with
    // a response rate, the number to invite at each.
    errorCurve(population, prevalence, designEffect,
      { confidence = defaultLevel, round = 'nearest', responseRate = '', from = CURVE.from, to = CURVE.to } = {}) {
      const sizes = writeTexts([population, prevalence, designEffect, confidence, round, responseRate]);
      return records(core._samplesize_error_curve(...sizes, from, to), 4, ['maxError', 'sampleSize', 'invite', 'fault']);
    },
    calculate(population, prevalence, maxError, designEffect) {
      const a = exchange.writeText(String(population), 0);
      const b = exchange.writeText(String(prevalence), a);
      const c = exchange.writeText(String(maxError), a + b);
      const d = exchange.writeText(String(designEffect), a + b + c);
      const answer = core._samplesize_calculate(a, b, c, d);
      if (answer >= 0) return { sampleSize: exchange.outputText(0, answer), fault: '' };
      const resultSize = -1 - answer;
      return { sampleSize: exchange.outputText(0, resultSize), fault: exchange.outputText(resultSize) };
    },
    stepUp: (text) => step(core._samplesize_step_up, text),
    stepDown: (text) => step(core._samplesize_step_down, text),
    openBatch: () => sessions.open(),
    batch(csvText) {
      const session = sessions.open();
      const bytes = encoder.encode(String(csvText));
      const csv = [];
      let messages = '';
      for (let at = 0; at < bytes.length; at += BATCH_PIECE) {
        const piece = session.feed(bytes.subarray(at, at + BATCH_PIECE));
        csv.push(piece.csv);
        messages += piece.messages;
      }
      const end = session.finish();
      csv.push(end.csv);
      return { csv: decodeAll(csv), messages: messages + end.messages, exitCode: end.exitCode };
    },
  };
}

// The maximum errors of errorCurve() by default, in tenths of a percent.
const CURVE = Object.freeze({ from: 5, to: 100 });

// batch() hands the core its input in pieces of this size.
const BATCH_PIECE = 1 << 20;

function decodeAll(parts) {
  const streaming = new TextDecoder();
  let text = '';
  for (const part of parts) text += streaming.decode(part, { stream: true });
  return text + streaming.decode();
}

// The batch sessions of one core: each handle is its own session, and any number may be
// open at once. feed(bytes) takes the input in pieces of any size, in order, and
// returns the output of the rows complete so far ({ csv: bytes, messages: text });
// finish() returns the rest and the exit code; close() gives a session up. A session
// dropped unfinished is closed when it is collected.
class BatchSessions {
  constructor(core, exchange) {
    this.core = core;
    this.exchange = exchange;
    this.dropped = new FinalizationRegistry((handle) => core._samplesize_batch_close(handle));
  }

  open() {
    const { core, exchange, dropped } = this;
    const handle = core._samplesize_batch_open();
    let open = true;
    const answer = (csvSize) => {
      const output = exchange.outputBytes();
      return { csv: output.slice(0, csvSize), messages: decoder.decode(output.subarray(csvSize)) };
    };
    const end = () => {
      if (!open) throw new Error('The batch session has finished.');
      open = false;
      dropped.unregister(session);
    };
    const session = {
      feed(bytes) {
        if (!open) throw new Error('The batch session has finished.');
        const view = typeof bytes === 'string' ? encoder.encode(bytes) : bytes;
        exchange.writeBytes(view);
        return answer(core._samplesize_batch_feed(handle, view.length));
      },
      finish() {
        end();
        const result = answer(core._samplesize_batch_finish(handle));
        return { ...result, exitCode: core._samplesize_batch_exit_code() };
      },
      close() {
        if (!open) return;
        end();
        core._samplesize_batch_close(handle);
      },
    };
    dropped.register(session, handle, session);
    return session;
  }
}

let loading = null;

// Resolves to the calculator; the core is compiled once.
export function load() {
  loading ??= instantiate().then(makeCalculator);
  return loading;
}
