// SPDX-License-Identifier: MIT
// The survey-design panel under the dialog: for the population, prevalence and maximum
// error of the dialog's last Calculate, the sample size of a cluster design, a relative
// error or the coverage-survey rule, and the margin of error that a sample of a given
// size buys; each as the columns samplesize-calc adds for the same options. Every number
// comes from the core. After each calculation it says what it calculated, for the
// methods paragraph (description-event.js); it has been used once its design is no
// longer the one it started with.
import { onCalculated } from './calculated-event.js';
import { ColumnResult } from './column-result.js';
import { announceDescription } from './description-event.js';
import { fillLevelOptions } from './level-options.js';

export class SurveyPanel {
  // Follows `dialog`'s calculations; looks up its elements inside `root` only.
  constructor(root, { calculator, dialog }) {
    this.root = root;
    this.calculator = calculator;
    const $ = (id) => root.querySelector(`#${id}`);
    this.level = $('SurveyConfidence');
    this.rounding = $('SurveyRounding');
    this.error = $('SurveyError');
    this.method = $('SurveyMethod');
    this.icc = $('SurveyIcc');
    this.clusterSize = $('SurveyClusterSize');
    this.clusterCv = $('SurveyClusterCv');
    this.clusters = $('SurveyClusters');
    this.sampleSize = $('SurveySampleSize');
    this.decimals = $('SurveyDecimals');
    this.size = new ColumnResult($('SurveySizeMessage'), $('SurveySizeTable'));
    this.margin = new ColumnResult($('SurveyMarginMessage'), $('SurveyMarginTable'));
    this.texts = null;
    fillLevelOptions(this.level, calculator);
    this.startingDesign = JSON.stringify(this.sizeOptions());
    // Every control of the panel is inside it, and its change bubbles here.
    root.addEventListener('change', () => this.refresh());
    onCalculated(dialog, ({ texts }) => this.update(texts));
  }

  // Takes the texts of the dialog's calculation.
  update(texts) {
    this.texts = texts;
    this.refresh();
  }

  refresh() {
    if (!this.texts) return;
    const { population, prevalence, maxError } = this.texts;
    const design = this.designOptions();
    const designEffect = this.designEffect();
    const sizeOptions = this.sizeOptions();
    this.size.show(() => this.calculator.sampleSize(population, prevalence, maxError, designEffect, sizeOptions));
    if (this.sampleSize.value === '') this.margin.clear();
    else {
      this.margin.show(() => this.calculator.marginOfError(population, prevalence, this.sampleSize.value, designEffect,
        { ...design, decimals: this.decimals.value }));
    }
    this.root.dataset.state = 'computed';
    const used = JSON.stringify(sizeOptions) !== this.startingDesign;
    this.root.toggleAttribute('data-used', used);
    announceDescription(this.root, {
      source: 'survey', used, texts: [population, prevalence, maxError, designEffect], options: sizeOptions,
    });
  }

  // The options of the design's sample size.
  sizeOptions() {
    return { ...this.designOptions(), round: this.rounding.value };
  }

  // The options both calculations take, as the module names them; '' is not given.
  designOptions() {
    return {
      confidence: this.level.value,
      error: this.error.value,
      method: this.method.value,
      icc: this.icc.value,
      clusterSize: this.clusterSize.value,
      clusterCv: this.clusterCv.value,
      clusters: this.clusters.value,
    };
  }

  // The dialog's design effect, unless an intra-cluster correlation computes one.
  designEffect() {
    return this.icc.value === '' ? this.texts.designEffect : '';
  }
}
