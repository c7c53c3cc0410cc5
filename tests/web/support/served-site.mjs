// SPDX-License-Identifier: MIT
// The built site on a local server and a headless Chromium, started before the tests of a
// file or suite and ended after them: `served.server` and `served.chromium` once started.
// `then`, if given, runs once both are up, in the same hook.
import { after, before } from 'node:test';
import { launchBrowser } from './browser.mjs';
import { site } from './environment.mjs';
import { startServer } from './static-server.mjs';

export function servedSite(then = async () => {}) {
  const served = { server: null, chromium: null };
  before(async () => {
    served.server = await startServer(site());
    served.chromium = await launchBrowser();
    await then(served);
  });
  after(async () => {
    await served.chromium?.close();
    await served.server?.close();
  });
  return served;
}
