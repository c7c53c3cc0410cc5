// SPDX-License-Identifier: MIT
// The planning plot under the dialog: for the texts of the dialog's last Calculate, the
// sample size along the maximum error at the planning options' level and rounding, with
// the dialog's maximum error marked, its points listed as its text alternative, and a
// PNG to save. It takes its box's width and follows it. Every number comes from the core.
import uPlot from './uplot/uPlot.esm.js';
import { onCalculated } from './calculated-event.js';
import { PlanningOptions } from './planning-options.js';

const MARK_COLOUR = '#b00020';
const PLOT_HEIGHT = 280;

const cell = (tag, text) => {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
};

// "ERROR" and faults leave gaps in the plot.
const plotted = (sampleSize) => (/^[0-9]+$/.test(sampleSize) ? Number(sampleSize) : null);

export class PlanningPlot {
  // Follows `dialog`'s calculations; looks up its elements inside `root` only.
  constructor(root, { calculator, dialog }) {
    this.calculator = calculator;
    const $ = (id) => root.querySelector(`#${id}`);
    this.options = new PlanningOptions(root, calculator);
    this.holder = $('PlanningPlot');
    this.description = $('PlanningPlotDescription');
    this.points = $('PlanningPoints');
    this.inviteHeading = $('PlanningPointsInviteHeading');
    this.save = $('SavePlot');
    this.texts = null;
    this.plot = null;
    this.mark = null;
    onCalculated(dialog, ({ texts }) => this.update(texts));
    this.options.onChange(() => this.refresh());
    this.save.addEventListener('click', () => this.savePng());
    new ResizeObserver(() => this.fit()).observe(this.holder);
  }

  // Takes the texts of the dialog's calculation.
  update(texts) {
    this.texts = texts;
    this.refresh();
  }

  refresh() {
    if (!this.texts) return;
    const { population, prevalence, maxError, designEffect } = this.texts;
    const { level, rounding, responseRate } = this.options;
    let curve;
    try {
      curve = this.calculator.errorCurve(population, prevalence, designEffect, { confidence: level, round: rounding, responseRate });
    } catch (error) {
      // A bad option: the planning table says which; no plot could be taken for its answer.
      if (!(error instanceof RangeError)) throw error;
      this.clearPlot();
      return;
    }
    // The mark: the dialog's own maximum error, at the same level and rounding.
    const { sample_size: atError } = this.calculator.sampleSize(population, prevalence, maxError, designEffect,
      { confidence: level, round: rounding });
    this.drawPlot(curve, maxError, atError);
    this.fillPoints(curve, responseRate !== '');
  }

  size() {
    return { width: Math.floor(this.holder.clientWidth), height: PLOT_HEIGHT };
  }

  // The holder's width changed: the plot follows it.
  fit() {
    if (this.plot && this.plot.width !== this.size().width) this.plot.setSize(this.size());
  }

  clearPlot() {
    this.plot?.destroy();
    this.plot = null;
    this.mark = null;
    this.description.textContent = '';
    this.points.tBodies[0].replaceChildren();
    this.save.disabled = true;
  }

  drawPlot(curve, maxError, markSampleSize) {
    this.clearPlot();
    const level = this.options.level;
    const xs = curve.map((point) => Number(point.maxError));
    const ys = curve.map((point) => plotted(point.sampleSize));
    const markX = Number(maxError);
    const markY = plotted(markSampleSize);
    const marked = markY !== null && markX >= xs[0] && markX <= xs[xs.length - 1];
    const panel = this;
    this.plot = new uPlot(
      {
        ...this.size(),
        title: `Sample size at ${level} % confidence`,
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
      this.holder,
    );
    this.holder.querySelector('canvas').setAttribute('aria-hidden', 'true');
    const last = curve[curve.length - 1];
    this.description.textContent =
      `The sample size at ${level} % confidence for maximum errors from ${curve[0].maxError} to ` +
      `${last.maxError} %, in steps of 0.1 (the points are listed below the plot). ` +
      (marked
        ? `The dialog's maximum error, ${maxError} %, is marked: sample size ${markSampleSize}.`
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

  fillPoints(curve, invite) {
    this.inviteHeading.hidden = !invite;
    this.points.tBodies[0].replaceChildren(
      ...curve.map((point) => {
        const tr = document.createElement('tr');
        tr.append(cell('th', point.maxError), cell('td', point.sampleSize || point.fault));
        if (invite) tr.append(cell('td', point.invite));
        tr.firstChild.scope = 'row';
        return tr;
      }),
    );
  }

  savePng() {
    const canvas = this.holder.querySelector('canvas');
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
