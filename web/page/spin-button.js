// SPDX-License-Identifier: MIT
// The design effect's arrows: two halves in a 20 x 26 control. Each half takes presses in
// its target (dialog.css): for a mouse its own box, the upper half rows 0 to 12 and the
// lower half rows 12 to 25, and in row 12, which both cover, the press belongs to the
// lower half; for a finger a larger target around each half.
//
// A left press (or a touch) on a half shows it pressed and keeps the pointer for it;
// releasing over the half fires it once. While the press is held the half fires 400 ms after the press
// and every 100 ms after that, each time it is shown pressed (the pointer over it). A
// double-click is two presses. Up and Down move the focus mark to their half and fire
// it, space fires the half with the mark; each key-down fires once, repeats included.
export const FIRST_REPEAT_MS = 400;
export const REPEAT_MS = 100;

export class SpinButton {
  // `clock` gives setTimeout/clearTimeout (the window's unless a test gives another).
  constructor(element, { onUp, onDown, clock = window }) {
    this.element = element;
    this.halves = { up: element.querySelector('.spin-up'), down: element.querySelector('.spin-down') };
    // Where each half takes presses: its own box, then the parts of its target (a part not
    // shown has an empty box); the lower half's first, so that where they overlap (row 12,
    // and a finger's target beside the other half's box), a press belongs to it.
    this.targets = ['down', 'up'].flatMap((half) => [this.halves[half], ...this.halves[half].querySelectorAll('.spin-target, .spin-reach')]
      .map((part) => [half, part]));
    this.fire = { up: onUp, down: onDown };
    this.clock = clock;
    this.mark = 'up';
    this.pressed = null; // the half that holds the pointer
    this.pointerOverPressed = false;
    this.timer = null;
    this.showMark();
    element.addEventListener('pointerdown', (event) => this.onPointerDown(event));
    element.addEventListener('pointermove', (event) => this.onPointerMove(event));
    element.addEventListener('pointerup', (event) => this.onPointerUp(event));
    element.addEventListener('pointercancel', () => this.cancel());
    element.addEventListener('lostpointercapture', () => this.cancel());
    element.addEventListener('keydown', (event) => this.onKeyDown(event));
    element.addEventListener('contextmenu', (event) => event.preventDefault());
    element.addEventListener('dblclick', (event) => event.preventDefault());
  }

  // The half whose target holds a point of the viewport, or null outside both.
  halfAt(clientX, clientY) {
    for (const [half, target] of this.targets) {
      const box = target.getBoundingClientRect();
      if (clientX >= box.left && clientX < box.right && clientY >= box.top && clientY < box.bottom) return half;
    }
    return null;
  }

  onPointerDown(event) {
    event.preventDefault(); // the focus is given below, and no text is selected
    if (event.button !== 0) return; // the right and middle buttons do nothing
    const half = this.halfAt(event.clientX, event.clientY);
    if (!half) return;
    this.mark = half;
    this.showMark();
    if (document.activeElement !== this.element) this.element.focus();
    this.startTimer(FIRST_REPEAT_MS);
    this.pressed = half;
    this.pointerOverPressed = true;
    this.element.setPointerCapture(event.pointerId);
    this.showPressed();
  }

  onPointerMove(event) {
    if (!this.pressed) return;
    const over = this.halfAt(event.clientX, event.clientY) === this.pressed;
    if (over === this.pointerOverPressed) return;
    this.pointerOverPressed = over;
    this.showPressed();
  }

  onPointerUp(event) {
    if (event.button !== 0 || !this.pressed) return;
    const half = this.pressed;
    this.cancel();
    if (this.halfAt(event.clientX, event.clientY) === half) this.click(half);
  }

  onKeyDown(event) {
    if (event.altKey || event.metaKey) return;
    switch (event.key) {
      case 'ArrowUp':
      case 'ArrowDown':
        event.preventDefault();
        this.mark = event.key === 'ArrowUp' ? 'up' : 'down';
        this.showMark();
        this.click(this.mark);
        return;
      case ' ':
        event.preventDefault();
        this.click(this.mark);
        return;
      case 'ArrowLeft':
      case 'ArrowRight':
        event.preventDefault(); // nothing, and the focus stays
        return;
      default:
    }
  }

  startTimer(delay) {
    this.clock.clearTimeout(this.timer);
    this.timer = this.clock.setTimeout(() => this.expire(), delay);
  }

  expire() {
    this.startTimer(REPEAT_MS);
    if (this.pressed && this.pointerOverPressed) this.click(this.pressed);
  }

  // Ends a press without firing: the release, or a fault box taking over.
  cancel() {
    this.clock.clearTimeout(this.timer);
    this.timer = null;
    this.pressed = null;
    this.pointerOverPressed = false;
    this.showPressed();
  }

  click(half) {
    this.fire[half]();
  }

  showMark() {
    for (const [half, element] of Object.entries(this.halves)) element.toggleAttribute('data-mark', half === this.mark);
    this.element.setAttribute('aria-activedescendant', this.halves[this.mark].id);
  }

  showPressed() {
    for (const [half, element] of Object.entries(this.halves)) {
      element.toggleAttribute('data-pressed', half === this.pressed && this.pointerOverPressed);
    }
  }
}
