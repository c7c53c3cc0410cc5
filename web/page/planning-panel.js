// SPDX-License-Identifier: MIT
// The planning panel under the dialog: for the texts of the dialog's last Calculate, the
// sample size at each confidence level (and the number to invite at a response rate),
// and the sample size along the maximum error, plotted. Every number comes from the core.
import uPlot from './uplot/uPlot.esm.js';
import { onCalculated } from './calculated-event.js';
import { fillLevelOptions } from './level-options.js';

const MARK_COLOUR = '#b00020';
const PLOT_SIZE = { width: 600, height: 280 };

const cell = (tag, text) => {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
};

// "ERROR" and faults leave gaps in the plot.
const plotted = (sampleSize) => (/^[0-9]+$/.test(sampleSize) ? Number(sampleSize) : null);

export class PlanningPanel {
  // Follows `dialog`'s calculations; looks up its elements inside `root` only.
  constructor(root, { calculator, dialog }) {
    this.root = root;
    this.calculator = calculator;
    const $ = (id) => root.querySelector(`#${id}`);
    this.rate = $('ResponseRate');
    this.level = $('PlotConfidence');
    this.message = $('PlanningMessage');
    this.table = $('PlanningTable');
    this.inviteHeading = $('PlanningInviteHeading');
    this.plotHolder = $('PlanningPlot');
    this.description = $('PlanningPlotDescription');
    this.points = $('PlanningPoints');
    this.save = $('SavePlot');
    this.texts = null;
    this.plot = null;
    this.mark = null;
    fillLevelOptions(this.level, calculator);
    onCalculated(dialog, ({ texts }) => this.update(texts));
    for (const control of [this.rate, this.level, ...root.querySelectorAll('input[name="Rounding"]')]) {
      control.addEventListener('change', () => this.refresh());
    }
    this.save.addEventListener('click', () => this.savePng());
    // Enter in the rate's box would submit the options' form and reload the page.
    root.querySelector('form').addEventListener('submit', (event) => event.preventDefault());
  }

  get rounding() {
    return this.root.querySelector('input[name="Rounding"]:checked').value;
  }

  // Takes the texts of the dialog's calculation.
  update(texts) {
    this.texts = texts;
    this.refresh();
  }

  refresh() {
    if (!this.texts) return;
    const { population, prevalence, maxError, designEffect } = this.texts;
    let rows;
    try {
      rows = this.calculator.table(population, prevalence, maxError, designEffect, {
        round: this.rounding,
        responseRate: this.rate.value,
      });
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      this.showProblem(`Nothing computed: the ${error.message}.`);
      return;
    }
    this.message.hidden = true;
    this.message.textContent = '';
    this.root.dataset.state = 'computed';
    this.fillTable(rows, this.rate.value !== '');
    const curve = this.calculator.errorCurve(population, prevalence, designEffect, {
      confidence: this.level.value,
      round: this.rounding,
    });
    const atLevel = rows.find((row) => row.confidence === this.level.value);
    this.drawPlot(curve, maxError, atLevel);
  }

  // A bad value: its message, and no table or plot that could be taken for its answer.
  showProblem(text) {
    this.root.dataset.state = 'problem';
    this.message.textContent = text;
    this.message.hidden = false;
    this.table.tBodies[0].replaceChildren();
    this.table.hidden = true;
    this.clearPlot();
  }

  fillTable(rows, invite) {
    this.inviteHeading.hidden = !invite;
    const body = this.table.tBodies[0];
    body.replaceChildren(
      ...rows.map((row) => {
        const tr = document.createElement('tr');
        tr.append(cell('th', row.confidence), cell('td', row.sampleSize));
        if (invite) tr.append(cell('td', row.invite));
        tr.append(cell('td', row.fault));
        tr.firstChild.scope = 'row';
        return tr;
      }),
    );
    this.table.hidden = false;
  }

  clearPlot() {
    this.plot?.destroy();
    this.plot = null;
    this.mark = null;
    this.description.textContent = '';
    this.points.tBodies[0].replaceChildren();
    this.save.disabled = true;
  }

  drawPlot(curve, maxError, atLevel) {
    this.clearPlot();
    const xs = curve.map((point) => Number(point.maxError));
    const ys = curve.map((point) => plotted(point.sampleSize));
    const markX = Number(maxError);
    const markY = atLevel ? plotted(atLevel.sampleSize) : null;
    const marked = markY !== null && markX >= xs[0] && markX <= xs[xs.length - 1];
    const panel = this;
    this.plot = new uPlot(
      {
        ...PLOT_SIZE,
        title: `Sample size at ${this.level.value} % confidence`,
        legend: { show: false },
        cursor: { show: false },
        scales: { x: { time: false } },
        axes: [{ label: 'Maximum error (%)' }, { label: 'Sample size', size: 70 }],
        series: [{}, { label: 'Sample size', stroke: '#1f4e9c', width: 2, points: { show: false } }],
        hooks: {
          // White under the curve, so that the saved picture is not transparent.
          drawClear: [(u) => {
            u.ctx.save();
            u.ctx.fillStyle = '#fff';
            u.ctx.fillRect(0, 0, u.ctx.canvas.width, u.ctx.canvas.height);
            u.ctx.restore();
          }],
          draw: [(u) => {
            if (marked) panel.drawMark(u, markX, markY);
          }],
        },
      },
      [xs, ys],
      this.plotHolder,
    );
    const canvas = this.plotHolder.querySelector('canvas');
    canvas.setAttribute('aria-hidden', 'true');
    this.fillPoints(curve);
    const last = curve[curve.length - 1];
    this.description.textContent =
      `The sample size at ${this.level.value} % confidence for maximum errors from ${curve[0].maxError} to ` +
      `${last.maxError} %, in steps of 0.1 (the points are listed below the plot). ` +
      (marked
        ? `The dialog's maximum error, ${maxError} %, is marked: sample size ${atLevel.sampleSize}.`
        : `The dialog's maximum error, ${maxError}, has no point on the plot.`);
    this.save.disabled = false;
  }

  // The dialog's maximum error: a vertical line and a dot on the curve.
  drawMark(u, x, y) {
    const left = Math.round(u.valToPos(x, 'x', true));
    const top = Math.round(u.valToPos(y, 'y', true));
    const ctx = u.ctx;
    ctx.save();
    ctx.strokeStyle = MARK_COLOUR;
    ctx.fillStyle = MARK_COLOUR;
    ctx.lineWidth = 1;
    ctx.setLineDash([4, 4]);
    ctx.beginPath();
    ctx.moveTo(left + 0.5, u.bbox.top);
    ctx.lineTo(left + 0.5, u.bbox.top + u.bbox.height);
    ctx.stroke();
    ctx.setLineDash([]);
    ctx.beginPath();
    ctx.arc(left, top, 5 * uPlot.pxRatio, 0, 2 * Math.PI);
    ctx.fill();
    ctx.restore();
    this.mark = { left, top, maxError: x, sampleSize: y };
  }

  fillPoints(curve) {
    this.points.tBodies[0].replaceChildren(
      ...curve.map((point) => {
        const tr = document.createElement('tr');
        tr.append(cell('th', point.maxError), cell('td', point.sampleSize || point.fault));
        tr.firstChild.scope = 'row';
        return tr;
      }),
    );
  }

  savePng() {
    const canvas = this.plotHolder.querySelector('canvas');
    if (!canvas) return;
    canvas.toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = 'sample-size-by-maximum-error.png';
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }, 'image/png');
  }
}
