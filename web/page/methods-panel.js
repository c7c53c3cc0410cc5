// SPDX-License-Identifier: MIT
// The methods paragraph under the planning table, to paste into a protocol: the
// sample-size calculation of the planning section in words, or the survey-design
// panel's once that panel has been used; the text is the core's, as samplesize-calc
// --methods prints it, with a button to copy it.
import { CopyButton } from './copy-button.js';
import { onDescribed } from './description-event.js';

export class MethodsPanel {
  // Hears the descriptions of the planning table and the survey-design panel; looks up
  // its elements inside `root` only.
  constructor(root, { calculator }) {
    this.root = root;
    this.calculator = calculator;
    const $ = (id) => root.querySelector(`#${id}`);
    this.text = $('MethodsText');
    this.copy = new CopyButton($('CopyMethods'), $('MethodsCopied'), { text: () => this.text.textContent, source: this.text });
    this.latest = { planning: null, survey: null };
    onDescribed(root.ownerDocument, (description) => {
      this.latest[description.source] = description;
      this.show();
    });
  }

  // The survey-design panel's calculation once it has been used, else the planning one.
  chosen() {
    return this.latest.survey?.used ? this.latest.survey : this.latest.planning;
  }

  show() {
    const description = this.chosen();
    if (!description) return;
    let text;
    try {
      text = this.calculator.sampleSizeMethods(...description.texts, description.options);
      this.root.dataset.state = 'stated';
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      text = `No paragraph: ${error.message}.`;
      this.root.dataset.state = 'problem';
    }
    if (text !== this.text.textContent) this.copy.clear();
    this.text.textContent = text;
    this.root.dataset.source = description.source;
    this.root.hidden = false;
  }
}
