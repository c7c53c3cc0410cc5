// SPDX-License-Identifier: MIT
// An edit box's text and its change event. Writing a text that equals the current one
// does nothing; any other write, by the program or by the user, runs the change handler.
export class TextBox {
  constructor(element, onChange = null) {
    this.element = element;
    this.onChange = onChange;
    this.isInput = element instanceof HTMLInputElement;
    if (this.isInput) element.addEventListener('input', () => this.changed());
  }

  get text() {
    return this.isInput ? this.element.value : this.element.textContent;
  }

  set text(newText) {
    if (this.text === newText) return;
    if (this.isInput) this.element.value = newText;
    else this.element.textContent = newText;
    this.changed();
  }

  changed() {
    if (this.onChange) this.onChange();
  }
}
