// SPDX-License-Identifier: MIT
// The fault box: a modal box with the program title as its caption, the fault's text and
// one OK. While it is shown nothing else on the page takes input; when it is dismissed
// the focus goes back where it was.
export class FaultBox {
  constructor(dialog, caption) {
    this.dialog = dialog;
    this.dialog.querySelector('#FaultCaption').textContent = caption;
    this.text = dialog.querySelector('#FaultText');
    this.ok = dialog.querySelector('#FaultOk');
    this.ok.addEventListener('click', () => this.dialog.close());
    // A click beside OK, on the box or on the page under it, leaves the focus on OK.
    this.dialog.addEventListener('mousedown', (event) => {
      if (event.target !== this.ok) event.preventDefault();
    });
    this.ok.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && (event.shiftKey || event.ctrlKey || event.altKey)) event.preventDefault();
    });
  }

  get open() {
    return this.dialog.open;
  }

  // Resolves once the box is dismissed.
  show(message) {
    const focused = document.activeElement;
    this.text.textContent = message;
    return new Promise((resolve) => {
      this.dialog.addEventListener(
        'close',
        () => {
          if (focused instanceof HTMLElement) focused.focus({ preventScroll: true });
          resolve();
        },
        { once: true },
      );
      this.dialog.showModal();
      this.ok.focus();
    });
  }
}
