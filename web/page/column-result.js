// SPDX-License-Identifier: MIT
// One calculation's added columns shown as a small table, a readable name beside each
// text, or, when the core refuses the values, its message in place of any number.

// "computed_design_effect" reads "Computed design effect".
export const readableName = (column) => column.charAt(0).toUpperCase() + column.slice(1).replaceAll('_', ' ');

export class ColumnResult {
  // `message`: where a refusal is said (role=alert); `table`: a table with one tbody.
  constructor(message, table) {
    this.message = message;
    this.table = table;
  }

  // Runs `calculate`, which returns the columns by name or throws a RangeError.
  show(calculate) {
    let columns;
    try {
      columns = calculate();
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      this.refuse(error.message);
      return;
    }
    this.fill(columns);
  }

  // Nothing to show: no message, no table.
  clear() {
    this.say('');
    this.empty();
  }

  refuse(text) {
    this.say(`Nothing computed: ${text}.`);
    this.empty();
  }

  fill(columns) {
    this.say('');
    const document = this.table.ownerDocument;
    this.table.tBodies[0].replaceChildren(
      ...Object.entries(columns).map(([column, text]) => {
        const row = document.createElement('tr');
        const name = document.createElement('th');
        name.scope = 'row';
        name.textContent = readableName(column);
        const value = document.createElement('td');
        value.textContent = text;
        row.append(name, value);
        return row;
      }),
    );
    this.table.hidden = false;
  }

  say(text) {
    this.message.textContent = text;
    this.message.hidden = text === '';
  }

  empty() {
    this.table.tBodies[0].replaceChildren();
    this.table.hidden = true;
  }
}
