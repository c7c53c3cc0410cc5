// SPDX-License-Identifier: MIT
// The dialog keeps its design size, 408 x 187 CSS pixels for its client area, wherever
// that fits; on a screen narrower than the dialog it is scaled as a whole (CSS zoom, by
// --dialog-zoom, which the arrows' finger targets also read) to the width of the page's
// content box, every control at its design coordinates, and it follows that width.

// The scale is rounded down to steps of this size: the borders, which are never thinner
// than a device pixel, may then need a step or two less.
const STEP = 0.001;

export function fitDialogToWidth(dialogWindow, container) {
  dialogWindow.style.removeProperty('--dialog-zoom');
  const designWidth = dialogWindow.getBoundingClientRect().width;
  const apply = (scale) => {
    if (scale < 1) dialogWindow.style.setProperty('--dialog-zoom', scale.toFixed(3));
    else dialogWindow.style.removeProperty('--dialog-zoom');
  };
  const fit = () => {
    const style = getComputedStyle(container);
    const available = container.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    let scale = Math.floor(Math.min(1, available / designWidth) / STEP) * STEP;
    apply(scale);
    while (scale > STEP && scale < 1 && dialogWindow.getBoundingClientRect().width > available) apply((scale -= STEP));
  };
  fit();
  new ResizeObserver(fit).observe(container);
}
