// SPDX-License-Identifier: MIT
// Runs a batch file through the command-line companion's batch code, off the page's
// thread: the file is read in pieces and each piece is fed to the core as it comes, so
// that only the output is kept, by the page, as parts of a file to download.
import { load } from './samplesize.mjs';

// Pieces of about this size go to the core: few calls, and steady progress.
const FEED_SIZE = 1 << 20;
// The output is kept here as blobs of about this size, and strung together into the
// file to download at the end: so the page's thread copies nothing.
const PART_SIZE = 8 << 20;

async function* pieces(file) {
  const reader = file.stream().getReader();
  let pending = [];
  let pendingSize = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    pending.push(value);
    pendingSize += value.length;
    if (pendingSize >= FEED_SIZE) {
      yield join(pending, pendingSize);
      pending = [];
      pendingSize = 0;
    }
  }
  if (pendingSize > 0) yield join(pending, pendingSize);
}

function join(chunks, size) {
  if (chunks.length === 1) return chunks[0];
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

class Output {
  constructor() {
    this.parts = [];
    this.pending = [];
    this.pendingSize = 0;
  }

  add(bytes) {
    if (bytes.length === 0) return;
    this.pending.push(bytes);
    this.pendingSize += bytes.length;
    if (this.pendingSize >= PART_SIZE) this.seal();
  }

  seal() {
    if (this.pendingSize === 0) return;
    this.parts.push(new Blob(this.pending));
    this.pending = [];
    this.pendingSize = 0;
  }

  file() {
    this.seal();
    return new Blob(this.parts, { type: 'text/csv' });
  }
}

async function run(file) {
  const calculator = await load();
  const session = calculator.openBatch();
  const output = new Output();
  let read = 0;
  const started = performance.now();
  for await (const bytes of pieces(file)) {
    read += bytes.length;
    const { csv, messages } = session.feed(bytes);
    output.add(csv);
    postMessage({ kind: 'progress', messages, read });
  }
  const { csv, messages, exitCode } = session.finish();
  output.add(csv);
  const milliseconds = performance.now() - started;
  postMessage({ kind: 'end', file: output.file(), messages, read, exitCode, milliseconds });
}

onmessage = ({ data }) => {
  if (data.close) {
    close();
    return;
  }
  run(data.file).catch((error) => postMessage({ kind: 'failed', message: String(error && error.message || error) }));
};
