// SPDX-License-Identifier: MIT
// CSV as samplesize-calc writes it, read back for the comparisons.

// Comma-separated fields, quoted where they hold a comma, a quote or a line break.
export function parseCsv(text) {
  const rows = [];
  let row = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') field += text[++i];
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') row.push(field), (field = '');
    else if (c === '\n') row.push(field), rows.push(row), (row = []), (field = '');
    else field += c;
  }
  return rows;
}

// Each row after the header as an object of the header's names.
export function namedRows(text) {
  const [header, ...rows] = parseCsv(text);
  return rows.map((fields) => Object.fromEntries(header.map((name, i) => [name, fields[i]])));
}
