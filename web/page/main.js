// SPDX-License-Identifier: MIT
// Starts the page: once it has first been painted, loads the core and the panels, builds
// the dialog and the panels under it (panels.js), and gives the focus to the first input.
import { load } from './samplesize.mjs';
import { SampleSizeDialog, bindDialogKeys } from './dialog.js';
import { FaultBox } from './fault-box.js';
import { fitDialogToWidth } from './fit-dialog.js';
import { keepOffline } from './offline.js';
import { programTitle } from './program-title.js';

const $ = (id) => document.getElementById(id);

// Quit: a page cannot end the browser. The window closes where the browser lets a page
// close it (a window that a script opened); otherwise the calculator shows that it has
// ended and offers to start again with the defaults.
function makeQuit(dialog) {
  const client = $('FrmSampleSize');
  const ended = $('Ended');
  $('BtnStartAgain').addEventListener('click', () => {
    ended.hidden = true;
    client.hidden = false;
    dialog.reset();
    dialog.activate();
  });
  return () => {
    window.close();
    if (window.closed) return;
    client.hidden = true;
    ended.hidden = false;
    $('BtnStartAgain').focus();
  };
}

// Once the fonts are in and the frame after them has been drawn: the page's first paint,
// which waits for the dialog's styles and fonts alone, shares the processor with no
// compilation of the core or of the panels' modules. The dialog is built only once both
// are there, so no panel misses a Calculate.
const painted = () => document.fonts.ready.then(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));

async function start() {
  await painted();
  const [calculator, { PANELS }] = await Promise.all([load(), import('./panels.js')]);
  const faultBox = new FaultBox($('FaultBox'), programTitle(new URL('samplesize.mjs', import.meta.url).pathname));
  let quit = () => {};
  const dialog = new SampleSizeDialog($('FrmSampleSize'), { calculator, faultBox, quit: () => quit() });
  quit = makeQuit(dialog);
  $('CloseBox').addEventListener('click', () => dialog.BtnQuitClick());
  bindDialogKeys($('FrmSampleSize'));
  const panels = Object.fromEntries(PANELS.map(([name, id, Panel]) => [name, new Panel($(id), { calculator, dialog })]));
  $('Version').textContent = calculator.nameAndVersion;
  $('Loading').hidden = true;
  dialog.activate();
  // The frame that first paints the working dialog: what the page's benchmark times.
  requestAnimationFrame(() => performance.mark('samplesize-dialog-shown'));
  // For the page's own tests and for the curious.
  window.samplesizePanels = panels;
  window.samplesizePlanning = panels.PlanningPlot;
  window.samplesizeDialog = dialog;
}

// The dialog fits the screen before the core has loaded. The page is kept for offline use
// once everything it loads has come: the service worker's copy of the folder then
// competes with none of it.
fitDialogToWidth($('Window'), document.querySelector('main'));
if (document.readyState === 'complete') keepOffline($('UpdateNotice'), $('BtnReloadNewVersion'));
else window.addEventListener('load', () => keepOffline($('UpdateNotice'), $('BtnReloadNewVersion')), { once: true });

start().catch((error) => {
  const notice = $('Loading');
  notice.textContent = `The calculator could not start: ${error.message}`;
  notice.setAttribute('role', 'alert');
  notice.style.animation = 'none';
  notice.style.visibility = 'visible';
});
