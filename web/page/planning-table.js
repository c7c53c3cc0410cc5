// SPDX-License-Identifier: MIT
// The planning table under the dialog: for the texts of the dialog's last Calculate, the
// sample size at each confidence level, and the number to invite at a response rate.
// Every number comes from the core; after each calculation the table says what it
// calculated, for the methods paragraph (description-event.js).
import { onCalculated } from './calculated-event.js';
import { announceDescription } from './description-event.js';
import { PlanningOptions } from './planning-options.js';

const cell = (tag, text) => {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
};

export class PlanningTable {
  // Follows `dialog`'s calculations; looks up its elements inside `root` only.
  constructor(root, { calculator, dialog }) {
    this.root = root;
    this.calculator = calculator;
    const $ = (id) => root.querySelector(`#${id}`);
    this.options = new PlanningOptions(root, calculator);
    this.message = $('PlanningMessage');
    this.table = $('PlanningTable');
    this.inviteHeading = $('PlanningInviteHeading');
    this.texts = null;
    onCalculated(dialog, ({ texts }) => this.update(texts));
    this.options.onChange(() => this.refresh());
  }

  // Takes the texts of the dialog's calculation.
  update(texts) {
    this.texts = texts;
    this.refresh();
  }

  refresh() {
    if (!this.texts) return;
    const { population, prevalence, maxError, designEffect } = this.texts;
    const { rounding, responseRate, level } = this.options;
    try {
      const rows = this.calculator.table(population, prevalence, maxError, designEffect, { round: rounding, responseRate });
      this.showRows(rows, responseRate !== '');
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      this.showProblem(`Nothing computed: the ${error.message}.`);
    }
    announceDescription(this.root, {
      source: 'planning',
      used: true,
      texts: [population, prevalence, maxError, designEffect],
      options: { confidence: level, round: rounding, responseRate },
    });
  }

  // A bad value: its message, and no table that could be taken for its answer.
  showProblem(text) {
    this.message.textContent = text;
    this.message.hidden = false;
    this.table.tBodies[0].replaceChildren();
    this.table.hidden = true;
  }

  showRows(rows, invite) {
    this.message.hidden = true;
    this.message.textContent = '';
    this.inviteHeading.hidden = !invite;
    this.table.tBodies[0].replaceChildren(
      ...rows.map((row) => {
        const tr = document.createElement('tr');
        tr.append(cell('th', row.confidence), cell('td', row.sampleSize));
        if (invite) tr.append(cell('td', row.invite));
        tr.append(cell('td', row.fault));
        tr.firstChild.scope = 'row';
        return tr;
      }),
    );
    this.table.hidden = false;
  }
}
