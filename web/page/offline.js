// The page without a network and installed as an app: its service worker
// (sw.js, made by the build) keeps the site's files; the manifest
// (manifest.webmanifest) names the app and its icons. Service workers need a
// secure context (https, or http on this computer).
'use strict';

if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', function () {
    // Without the worker the page works as before, only not offline.
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('Offline-Betrieb nicht möglich: ' + error);
    });
  });
}
