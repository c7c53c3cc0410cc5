// SPDX-License-Identifier: MIT
// Keys on the push buttons: Enter presses the focused button only without Shift, Ctrl or
// Alt; the arrow keys move the focus to the next (Right, Down) or previous (Left, Up)
// control in the tab order, wrapping around at the ends.
export function bindPushButtonKeys(buttons, tabOrder) {
  for (const button of buttons) {
    button.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        if (!event.shiftKey && !event.ctrlKey && !event.altKey) button.click();
        return;
      }
      const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
      if (!step) return;
      event.preventDefault();
      const at = tabOrder.indexOf(button);
      const next = tabOrder[(at + step + tabOrder.length) % tabOrder.length];
      next.focus();
      if (next instanceof HTMLInputElement) next.select();
    });
  }
}
