// SPDX-License-Identifier: MIT
// The program title, the fault box's caption: the program file's name after the last
// "/", cut at its first full stop, every character but the first in lower case. The
// page's program file is its core module, so the title is "samplesize".
export function programTitle(programPath) {
  const name = programPath.slice(programPath.lastIndexOf('/') + 1);
  const dot = name.indexOf('.');
  const base = dot < 0 ? name : name.slice(0, dot);
  return base.slice(0, 1) + base.slice(1).toLowerCase();
}
