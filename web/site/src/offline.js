// The service worker keeps every file of the site, so that the page installs
// and works without the network.
export function RegisterOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
