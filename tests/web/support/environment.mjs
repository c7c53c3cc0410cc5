// SPDX-License-Identifier: MIT
// What the web tests need, from the environment that scripts/web-test.sh (or CTest) sets:
// the built site, the native samplesize-calc and case generators to compare with, and
// the test tools installed from the lock file.
import { createRequire } from 'node:module';
import path from 'node:path';

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the web tests through scripts/web-test.sh`);
  return value;
}

export const site = () => path.resolve(required('SAMPLESIZE_WEB_SITE'));
export const nativeCalc = () => required('SAMPLESIZE_CALC');
export const casesGenerator = () => required('SAMPLESIZE_CASES_GENERATOR');
export const rowsGenerator = () => required('SAMPLESIZE_ROWS_GENERATOR');
export const chromiumPath = () => process.env.CHROMIUM || '/usr/bin/chromium';
export const screenshotPath = () => process.env.SAMPLESIZE_SCREENSHOT || '';
export const phoneScreenshotPath = () => process.env.SAMPLESIZE_PHONE_SCREENSHOT || '';

// Packages from the test tools' own node_modules folder.
export function testTool(name) {
  const require = createRequire(path.join(path.resolve(required('SAMPLESIZE_NODE_MODULES')), 'noop.js'));
  return require(name);
}
