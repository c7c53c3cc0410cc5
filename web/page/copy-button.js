// SPDX-License-Identifier: MIT
// A button that copies a text to the clipboard and says so beside it. Where the browser
// gives a page no clipboard (a page not served over https or from localhost), the text
// is selected instead, for the user to copy.
export class CopyButton {
  // `button` copies what `text()` gives; `status` (role=status) tells how it went;
  // `source` is the element to select when the clipboard cannot be written.
  constructor(button, status, { text, source }) {
    this.status = status;
    button.addEventListener('click', () => this.copy(text(), source));
  }

  async copy(text, source) {
    try {
      await navigator.clipboard.writeText(text);
      this.say('Copied.');
    } catch {
      getSelection().selectAllChildren(source);
      this.say('Selected: copy it with the keyboard or the browser\'s menu.');
    }
  }

  say(text) {
    this.status.textContent = text;
  }

  clear() {
    this.say('');
  }
}
