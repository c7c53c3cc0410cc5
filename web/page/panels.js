// SPDX-License-Identifier: MIT
// The panels under the dialog, by name, each built on its root element with the
// calculator and the dialog, whose calculations it hears of (calculated-event.js). The
// planning table and plot share the planning section and its options. main.js loads this
// module, and so the panels, only after the page's first paint.
import { BatchPanel } from './batch-panel.js';
import { MethodsPanel } from './methods-panel.js';
import { PlanningPlot } from './planning-plot.js';
import { PlanningTable } from './planning-table.js';
import { SurveyPanel } from './survey-panel.js';

// [name, the id of its root element, its class]
export const PANELS = [
  ['PlanningTable', 'Planning', PlanningTable],
  ['PlanningPlot', 'Planning', PlanningPlot],
  ['Methods', 'Methods', MethodsPanel],
  ['Survey', 'Survey', SurveyPanel],
  ['Batch', 'Batch', BatchPanel],
];
