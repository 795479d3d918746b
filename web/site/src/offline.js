// The service worker keeps every file of the site, so that the page installs
// and works without the network.

// A reload the service worker could not tell from another visit (WebKit's)
// is told it here; a new version that then takes over runs at once, by a
// reload of its own, so that this page gets no file of it.
function AskAfterReload() {
  const controller = navigator.serviceWorker.controller;
  if (!controller || performance.getEntriesByType('navigation')[0]?.type !== 'reload') return;
  navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
  controller.postMessage('reloaded');
}

// Whether the browser refused the service worker (as a site's policy may);
// a browser without service workers, or a page not served securely, refuses nothing.
export async function RegisterOffline() {
  if (!('serviceWorker' in navigator)) return false;
  try {
    // sw.js itself past the HTTP cache, so that a new version is seen at the next visit.
    await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
    AskAfterReload();
    return false;
  } catch (error) {
    return error?.name === 'SecurityError';
  }
}

// The installed app's name and description in the page's language; the
// original's are the manifest the page names.
export function FollowLanguage(document, language, original) {
  if (language === original) return;
  document.querySelector('link[rel="manifest"]').href = `manifest.${language}.webmanifest`;
}
