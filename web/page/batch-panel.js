// SPDX-License-Identifier: MIT
// The batch panel: a CSV file chosen or dropped is computed in a worker; the page shows
// the progress and the messages about rows, and offers the result for download, exactly
// as `samplesize-calc --batch` writes it.

// More messages than this are counted, not listed, so that the page stays responsive.
const MAX_LISTED_MESSAGES = 1000;

// The worker beside this module computes the file: the page's own thread only shows it.
const WORKER_URL = new URL('batch-worker.js', import.meta.url);

export class BatchPanel {
  // Looks up its elements inside `root` only; a batch needs nothing from the dialog, and
  // its worker loads a core of its own.
  constructor(root, { workerUrl = WORKER_URL } = {}) {
    const $ = (id) => root.querySelector(`#${id}`);
    const document = root.ownerDocument;
    this.workerUrl = workerUrl;
    this.input = $('BatchFile');
    this.zone = $('DropZone');
    this.progress = $('BatchProgress');
    this.state = $('BatchState');
    this.download = $('BatchDownload');
    this.messagesTitle = $('BatchMessagesTitle');
    this.messages = $('BatchMessages');
    this.worker = null;
    this.input.addEventListener('change', () => {
      if (this.input.files.length > 0) this.start(this.input.files[0]);
    });
    this.zone.addEventListener('dragover', (event) => {
      event.preventDefault();
      this.zone.toggleAttribute('data-over', true);
    });
    this.zone.addEventListener('dragleave', () => this.zone.toggleAttribute('data-over', false));
    this.zone.addEventListener('drop', (event) => {
      event.preventDefault();
      this.zone.toggleAttribute('data-over', false);
      const files = event.dataTransfer ? [...event.dataTransfer.files] : [];
      if (files.length !== 1) {
        this.say(files.length === 0 ? 'Nothing to compute: drop one file.' : 'Drop one file at a time.');
        return;
      }
      this.start(files[0]);
    });
    // A file dropped beside the zone is not opened by the browser in place of the page.
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => event.preventDefault());
  }

  say(text) {
    this.state.textContent = text;
  }

  start(file) {
    if (this.worker) this.worker.terminate();
    this.messageCount = 0;
    this.pendingMessage = '';
    this.messages.replaceChildren();
    this.messages.hidden = true;
    this.messagesTitle.hidden = true;
    this.download.hidden = true;
    if (this.download.href) URL.revokeObjectURL(this.download.href);
    this.download.removeAttribute('href');
    this.file = file;
    this.progress.max = Math.max(file.size, 1);
    this.progress.value = 0;
    this.say(`Computing ${file.name}\u2026`);
    this.worker = new Worker(this.workerUrl, { type: 'module' });
    this.worker.onmessage = ({ data }) => this.onWorkerMessage(data);
    this.worker.onerror = (event) => this.fail(event.message || 'the batch could not run in this browser');
    this.worker.postMessage({ file });
  }

  onWorkerMessage(data) {
    if (data.kind === 'failed') return this.fail(data.message);
    this.addMessages(data.messages);
    this.progress.value = data.read;
    if (data.kind === 'end') this.finish(data);
  }

  addMessages(text) {
    if (!text) return;
    const lines = (this.pendingMessage + text).split('\n');
    this.pendingMessage = lines.pop();
    for (const line of lines) this.list(line);
  }

  list(line) {
    this.messageCount += 1;
    if (this.messageCount > MAX_LISTED_MESSAGES) return;
    const item = document.createElement('li');
    item.textContent = line;
    this.messages.append(item);
    this.messages.hidden = false;
    this.messagesTitle.hidden = false;
  }

  finish({ file: blob, exitCode, milliseconds }) {
    if (this.pendingMessage) this.list(this.pendingMessage);
    // The worker ends itself: ending it from here would hold up the page's thread.
    this.worker.postMessage({ close: true });
    this.worker = null;
    this.progress.value = this.progress.max;
    const unlisted = this.messageCount - MAX_LISTED_MESSAGES;
    const more = unlisted > 0 ? ` (${unlisted} more not listed)` : '';
    const seconds = (milliseconds / 1000).toFixed(2);
    if (blob.size === 0) {
      this.say(`Nothing computed from ${this.file.name}: see the message below${more}.`);
      return;
    }
    this.download.href = URL.createObjectURL(blob);
    this.download.download = resultName(this.file.name);
    this.download.textContent = `Download ${this.download.download} (${blob.size.toLocaleString('en')} bytes)`;
    this.download.hidden = false;
    this.download.dataset.exitCode = String(exitCode);
    const outcome = exitCode === 0 ? 'every row computed' : `${this.messageCount} rows or problems reported below${more}`;
    this.say(`Done in ${seconds} s: ${outcome}.`);
  }

  fail(message) {
    if (this.worker) this.worker.terminate();
    this.worker = null;
    this.say(`The batch stopped: ${message}`);
  }
}

function resultName(name) {
  const base = name.replace(/\.[^.]*$/, '');
  return `${base || 'batch'}-sample-sizes.csv`;
}
