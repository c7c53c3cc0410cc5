#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Writes the program icon at a larger size for the web app manifest: the 32 x 32 image
// (an 8-bit RGBA PNG) scaled up by a whole factor without smoothing, every source pixel
// a square block of the output.
//   node web/offline/scale-icon.mjs SOURCE.png SIZE OUTPUT.png
import { readFile, writeFile } from 'node:fs/promises';
import { deflateSync, inflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const RGBA = 6;
const BYTES_PER_PIXEL = 4;

function chunks(png) {
  const found = {};
  for (let at = SIGNATURE.length; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    found[type] = Buffer.concat([found[type] ?? Buffer.alloc(0), png.subarray(at + 8, at + 8 + length)]);
    at += 12 + length;
  }
  return found;
}

// The rows of an 8-bit RGBA, non-interlaced PNG, unfiltered.
function decode(png) {
  if (!png.subarray(0, 8).equals(SIGNATURE)) throw new Error('not a PNG');
  const { IHDR: header, IDAT: data } = chunks(png);
  const [width, height] = [header.readUInt32BE(0), header.readUInt32BE(4)];
  if (header[8] !== 8 || header[9] !== RGBA || header[12] !== 0) throw new Error('not an 8-bit RGBA PNG without interlace');
  const raw = inflateSync(data);
  const stride = width * BYTES_PER_PIXEL;
  const rows = [];
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    const above = rows[y - 1] ?? Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const left = i >= BYTES_PER_PIXEL ? row[i - BYTES_PER_PIXEL] : 0;
      const upperLeft = i >= BYTES_PER_PIXEL ? above[i - BYTES_PER_PIXEL] : 0;
      row[i] = (row[i] + unfilter(filter, left, above[i], upperLeft)) & 0xff;
    }
    rows.push(row);
  }
  return { width, height, rows };
}

function unfilter(filter, left, up, upperLeft) {
  switch (filter) {
    case 0: return 0;
    case 1: return left;
    case 2: return up;
    case 3: return (left + up) >> 1;
    case 4: {
      const p = left + up - upperLeft;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upperLeft)];
      return pa <= pb && pa <= pc ? left : pb <= pc ? up : upperLeft;
    }
    default: throw new Error(`unknown PNG filter ${filter}`);
  }
}

// The CRC-32 of PNG chunks (ISO 3309), bit by bit: a few hundred bytes are written.
function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const check = Buffer.alloc(4);
  check.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, check]);
}

function encode(width, height, rows) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, RGBA, 0, 0, 0], 8);
  const raw = Buffer.concat(rows.map((row) => Buffer.concat([Buffer.from([0]), row])));
  return Buffer.concat([SIGNATURE, chunk('IHDR', header), chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

function scaleUp({ width, height, rows }, factor) {
  const scaled = [];
  for (const row of rows) {
    const wide = Buffer.alloc(width * factor * BYTES_PER_PIXEL);
    for (let x = 0; x < width * factor; x++) {
      row.copy(wide, x * BYTES_PER_PIXEL, Math.floor(x / factor) * BYTES_PER_PIXEL, (Math.floor(x / factor) + 1) * BYTES_PER_PIXEL);
    }
    for (let i = 0; i < factor; i++) scaled.push(wide);
  }
  return { width: width * factor, height: height * factor, rows: scaled };
}

const [source, sizeText, output] = process.argv.slice(2);
const image = decode(await readFile(source));
const size = Number(sizeText);
if (image.width !== image.height || !Number.isInteger(size / image.width) || size < image.width) {
  console.error(`usage: node scale-icon.mjs SOURCE.png SIZE OUTPUT.png, SIZE a whole multiple of ${image.width}`);
  process.exit(64);
}
const scaled = scaleUp(image, size / image.width);
await writeFile(output, encode(scaled.width, scaled.height, scaled.rows));
