// SPDX-License-Identifier: MIT
// The sample-size dialog: its controls, and the eight handlers that bind them to the
// calculator's core. All state lives in the texts of the five boxes.
import { TextBox } from './text-box.js';
import { SpinButton } from './spin-button.js';
import { bindPushButtonKeys } from './push-button-keys.js';
import { announceCalculation } from './calculated-event.js';

const DEFAULTS = { population: '5000', prevalence: '2', maximumError: '0.5', designEffect: '1.0' };

export class SampleSizeDialog {
  // `calculator`: the core (load() of samplesize.mjs); `faultBox`: shows a fault's text;
  // `quit`: what closing the dialog does.
  constructor(root, { calculator, faultBox, quit, clock = window }) {
    this.root = root;
    this.calculator = calculator;
    this.faultBox = faultBox;
    this.quit = quit;
    this.lastCalculation = null; // the texts, result and fault of the last Calculate
    const $ = (id) => root.querySelector(`#${id}`);

    this.EditSampleSize = new TextBox($('EditSampleSize'));
    this.EditPopulationSize = new TextBox($('EditPopulationSize'), () => this.EditPopulationSizeChange());
    this.EditEstimatedPrevalence = new TextBox($('EditEstimatedPrevalence'), () => this.EditEstimatedPrevalenceChange());
    this.EditMaximumError = new TextBox($('EditMaximumError'), () => this.EditMaximumErrorChange());
    this.EditDesignEffect = new TextBox($('EditDesignEffect'), () => this.EditDesignEffectChange());
    this.BtnCalculate = $('BtnCalculate');
    this.BtnQuit = $('BtnQuit');
    this.SpinDesignEffect = new SpinButton($('SpinDesignEffect'), {
      onUp: () => this.guarded(() => this.SpinDesignEffectUpClick()),
      onDown: () => this.guarded(() => this.SpinDesignEffectDownClick()),
      clock,
    });
    this.BtnCalculate.addEventListener('click', () => {
      this.guarded(() => this.BtnCalculateClick());
      this.announceLastCalculation();
    });
    this.BtnQuit.addEventListener('click', () => this.guarded(() => this.BtnQuitClick()));

    this.tabOrder = [
      this.EditPopulationSize.element,
      this.EditEstimatedPrevalence.element,
      this.EditMaximumError.element,
      this.SpinDesignEffect.element,
      this.BtnCalculate,
      this.BtnQuit,
    ];
    bindPushButtonKeys([this.BtnCalculate, this.BtnQuit], this.tabOrder);
  }

  // The texts of the dialog as it starts; no handler runs.
  reset() {
    const edits = [this.EditPopulationSize, this.EditEstimatedPrevalence, this.EditMaximumError, this.EditDesignEffect];
    const texts = [DEFAULTS.population, DEFAULTS.prevalence, DEFAULTS.maximumError, DEFAULTS.designEffect];
    edits.forEach((edit, i) => {
      edit.element.value = texts[i];
    });
    this.EditSampleSize.element.textContent = '';
    this.SpinDesignEffect.cancel();
    this.SpinDesignEffect.mark = 'up';
    this.SpinDesignEffect.showMark();
  }

  // The first control of the tab order takes the focus, its whole text selected.
  activate() {
    this.EditPopulationSize.element.focus();
    this.EditPopulationSize.element.select();
  }

  BtnCalculateClick() {
    this.lastCalculation = null;
    const texts = {
      population: this.EditPopulationSize.text,
      prevalence: this.EditEstimatedPrevalence.text,
      maxError: this.EditMaximumError.text,
      designEffect: this.EditDesignEffect.text,
    };
    const { sampleSize, fault } = this.calculator.calculate(texts.population, texts.prevalence, texts.maxError,
      texts.designEffect);
    this.lastCalculation = { texts, sampleSize, fault };
    // The result box is emptied first, then shows the text the calculation ended on (or
    // stopped at): a number, "ERROR", or nothing.
    this.EditSampleSize.text = '';
    this.EditSampleSize.text = sampleSize;
    if (fault) throw new CalculatorFault(fault);
  }

  // Once the dialog shows its result (and its fault box, if it faulted), the panels hear
  // of the calculation: see calculated-event.js.
  announceLastCalculation() {
    if (this.lastCalculation) announceCalculation(this.root, this.lastCalculation);
  }

  BtnQuitClick() {
    this.quit();
  }

  SpinDesignEffectUpClick() {
    this.EditDesignEffect.text = this.calculator.stepUp(this.EditDesignEffect.text);
  }

  SpinDesignEffectDownClick() {
    this.EditDesignEffect.text = this.calculator.stepDown(this.EditDesignEffect.text);
  }

  // Any change of an input or of the design effect empties the result: a result shown
  // always belongs to the texts beside it.
  EditPopulationSizeChange() {
    this.EditSampleSize.text = '';
  }

  EditEstimatedPrevalenceChange() {
    this.EditSampleSize.text = '';
  }

  EditMaximumErrorChange() {
    this.EditSampleSize.text = '';
  }

  EditDesignEffectChange() {
    this.EditSampleSize.text = '';
  }

  // A fault ends the handler where it arises and is shown in the fault box; the dialog
  // keeps the texts it had at that moment.
  guarded(handler) {
    try {
      handler();
    } catch (error) {
      this.SpinDesignEffect.cancel();
      this.faultBox.show(error instanceof Error ? error.message : String(error));
    }
  }
}

class CalculatorFault extends Error {}

// Keys that the dialog handles itself: Enter in an input box and Esc do nothing.
export function bindDialogKeys(root) {
  root.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') event.preventDefault();
    if (event.key === 'Enter' && event.target instanceof HTMLInputElement) event.preventDefault();
  });
}
