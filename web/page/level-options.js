// SPDX-License-Identifier: MIT
// A select of the confidence levels, written from the core's list, so that the page
// never holds a level of its own; the level a calculation takes by default is selected.
export function fillLevelOptions(select, calculator) {
  select.replaceChildren(
    ...calculator.levels.map((level) => {
      const option = select.ownerDocument.createElement('option');
      option.textContent = level;
      option.selected = level === calculator.defaultLevel;
      return option;
    }),
  );
}
