// SPDX-License-Identifier: MIT
// The planning section's options, which its table and its plot both follow: the expected
// response rate, the rounding and the confidence level of the plot and of the methods
// paragraph. They live in one form inside the section's root.
import { fillLevelOptions } from './level-options.js';

export class PlanningOptions {
  constructor(root, calculator) {
    this.form = root.querySelector('.planning-options');
    this.rate = this.form.querySelector('#ResponseRate');
    this.levelSelect = this.form.querySelector('#PlotConfidence');
    // The table and the plot each read the form: the first one fills the levels.
    if (this.levelSelect.options.length === 0) fillLevelOptions(this.levelSelect, calculator);
    // Enter in the rate's box would submit the form and reload the page.
    this.form.addEventListener('submit', (event) => event.preventDefault());
  }

  get rounding() {
    return this.form.querySelector('input[name="Rounding"]:checked').value;
  }

  get responseRate() {
    return this.rate.value;
  }

  get level() {
    return this.levelSelect.value;
  }

  // A change of any of them, heard on each control itself.
  onChange(listener) {
    for (const control of this.form.querySelectorAll('input, select')) control.addEventListener('change', listener);
  }
}
