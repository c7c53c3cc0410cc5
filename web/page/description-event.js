// SPDX-License-Identifier: MIT
// What the planning table and the survey-design panel say after each of their
// calculations, for the methods paragraph: their root element dispatches this event (it
// bubbles to the document) whose detail names the sample-size calculation they ran:
//   { source: 'planning' | 'survey', used, texts: [population, prevalence, maxError,
//     designEffect ('' for none given)], options: { ... as the module's sampleSize() } }
// `used` is false for a survey-design panel whose design is still as it started.
export const DESCRIBED = 'samplesize-described';

export function announceDescription(root, detail) {
  root.dispatchEvent(new CustomEvent(DESCRIBED, { detail, bubbles: true }));
}

// Calls `listener` with the detail of each description that reaches `document`.
export function onDescribed(document, listener) {
  document.addEventListener(DESCRIBED, (event) => listener(event.detail));
}
