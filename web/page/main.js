// SPDX-License-Identifier: MIT
// Starts the page: loads the core, builds the dialog and the panels under it, and gives
// the focus to the first input.
import { load } from './samplesize.mjs';
import { SampleSizeDialog, bindDialogKeys } from './dialog.js';
import { FaultBox } from './fault-box.js';
import { fitDialogToWidth } from './fit-dialog.js';
import { keepOffline } from './offline.js';
import { programTitle } from './program-title.js';
import { BatchPanel } from './batch-panel.js';
import { MethodsPanel } from './methods-panel.js';
import { PlanningPlot } from './planning-plot.js';
import { PlanningTable } from './planning-table.js';
import { SurveyPanel } from './survey-panel.js';

// The panels under the dialog, by name, each built on its root element with the
// calculator and the dialog, whose calculations it hears of (calculated-event.js). The
// planning table and plot share the planning section and its options.
const PANELS = [
  ['PlanningTable', 'Planning', PlanningTable],
  ['PlanningPlot', 'Planning', PlanningPlot],
  ['Methods', 'Methods', MethodsPanel],
  ['Survey', 'Survey', SurveyPanel],
  ['Batch', 'Batch', BatchPanel],
];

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

async function start() {
  const calculator = await load();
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

// The dialog fits the screen, and the page is kept for offline use, before the core has
// loaded.
fitDialogToWidth($('Window'), document.querySelector('main'));
keepOffline($('UpdateNotice'), $('BtnReloadNewVersion'));

start().catch((error) => {
  const notice = $('Loading');
  notice.textContent = `The calculator could not start: ${error.message}`;
  notice.setAttribute('role', 'alert');
  notice.style.animation = 'none';
  notice.style.visibility = 'visible';
});
