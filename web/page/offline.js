// SPDX-License-Identifier: MIT
// The page offline and up to date: registers the service worker beside this module for
// the page's folder (where the browser allows one: over https or from localhost), and
// when a new build of the folder has been fetched while the old one serves the page,
// says so, with a button that lets the new version take over and reloads the page.
const WORKER_URL = new URL('service-worker.js', import.meta.url);
const FOLDER = new URL('./', import.meta.url);

export function keepOffline(notice, reloadButton) {
  const workers = navigator.serviceWorker;
  if (!workers) return;
  let reloading = false;
  reloadButton.addEventListener('click', async () => {
    const registration = await workers.getRegistration(FOLDER);
    if (!registration?.waiting) return window.location.reload();
    reloading = true;
    registration.waiting.postMessage('take-over');
  });
  // The new version has taken over: the page is reloaded from it.
  workers.addEventListener('controllerchange', () => {
    if (reloading) window.location.reload();
  });
  workers.register(WORKER_URL, { scope: FOLDER.pathname }).then((registration) => {
    const offer = () => {
      if (workers.controller) notice.hidden = false;
    };
    if (registration.waiting) offer();
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') offer();
      });
    });
  }, () => {
    // No service worker here (a browser that refuses one): the page works online as before.
  });
}
