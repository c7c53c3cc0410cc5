// SPDX-License-Identifier: MIT
// The cases on which the methods paragraph is compared with samplesize-calc --methods.

// [calculation, the four texts ('' design effect: none given), options]
export const METHODS_CASES = [
  ['sampleSize', ['5000', '2', '0.5', '1.0'], {}],
  ['sampleSize', ['5000', '2', '0.5', ''], { responseRate: '80' }],
  ['sampleSize', ['10000000', '6', '5', '1.0'], { confidence: '99', round: 'up', responseRate: '72.55' }],
  ['sampleSize', ['1e30', '20', '5', ''], { round: 'up', icc: '0.02', clusterSize: '20' }],
  ['sampleSize', ['1e30', '15', '20', ''],
    { round: 'up', error: 'relative', icc: '0.09', clusterSize: '10', clusterCv: '0.5', responseRate: '90' }],
  ['sampleSize', ['4000', '15', '20', ''], { error: 'relative', confidence: '90' }],
  ['sampleSize', ['1e30', '12', '3', '1.5'], { clusters: '30', responseRate: '85' }],
  ['sampleSize', ['1e30', '10', '5', ''], { method: 'coverage' }],
  ['sampleSize', ['abc', '2', 'x', '1.0'], {}],
  ['sampleSize', ['0', '2', '0.5', '1.0'], { responseRate: '50' }],
  ['marginOfError', ['5000', '2', '1880', ''], {}],
  ['marginOfError', ['5000', '20', '100', ''], { error: 'relative', decimals: '0' }],
  ['marginOfError', ['1e30', '20', '340', ''], { icc: '0.02', clusterSize: '20', confidence: '80' }],
  ['marginOfError', ['5000', '2', '5', ''], {}],
];
