// SPDX-License-Identifier: MIT
// The one thing the panels learn from the dialog: after every Calculate its root element
// dispatches this event (it bubbles to the document), whose detail holds the four texts
// the calculation read, the result text it ended on and its fault text (empty when none):
//   { texts: { population, prevalence, maxError, designEffect }, sampleSize, fault }
// Panels listen for it instead of for the button, so no panel depends on the order in
// which click handlers were added.
export const CALCULATED = 'samplesize-calculated';

export function announceCalculation(root, detail) {
  root.dispatchEvent(new CustomEvent(CALCULATED, { detail, bubbles: true }));
}

// Calls `listener` with the detail of each of the dialog's calculations.
export function onCalculated(dialog, listener) {
  dialog.root.addEventListener(CALCULATED, (event) => listener(event.detail));
}
