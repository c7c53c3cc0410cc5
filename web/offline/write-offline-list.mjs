#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Writes the list of every file of a built folder, and the hash of their contents, into
// the folder's service-worker.js, in place of the list it holds:
//   node web/offline/write-offline-list.mjs SITE_DIR
// The build runs it last; it works as well on a copy of the folder, after any change.
import { createHash } from 'node:crypto';
import { readdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';

const WORKER = 'service-worker.js';

// Every file under `folder` but the service worker, as paths relative to it with "/",
// sorted.
async function filesUnder(folder, prefix = '') {
  const files = [];
  for (const entry of await readdir(path.join(folder, prefix), { withFileTypes: true })) {
    const file = prefix + entry.name;
    if (entry.isDirectory()) files.push(...(await filesUnder(folder, `${file}/`)));
    else if (entry.isFile() && file !== WORKER) files.push(file);
  }
  return files.sort();
}

// The hash of every file's path and contents.
async function contentHash(folder, files) {
  const hash = createHash('sha256');
  for (const file of files) {
    const contents = createHash('sha256').update(await readFile(path.join(folder, file))).digest('hex');
    hash.update(`${file}\0${contents}\n`);
  }
  return hash.digest('hex').slice(0, 16);
}

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node write-offline-list.mjs SITE_DIR');
  process.exit(64);
}
const files = await filesUnder(folder);
const version = await contentHash(folder, files);
const workerPath = path.join(folder, WORKER);
const worker = await readFile(workerPath, 'utf8');
const listed = worker
  .replace(/^const VERSION = .*;$/m, `const VERSION = '${version}';`)
  .replace(/^const FILES = .*;$/m, `const FILES = ${JSON.stringify(files)};`);
if (listed === worker && !worker.includes(`'${version}'`)) {
  console.error(`${workerPath} holds no VERSION and FILES lines to write`);
  process.exit(1);
}
await writeFile(workerPath, listed);
console.log(`${WORKER}: ${files.length} files, version ${version}`);
