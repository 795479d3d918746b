// The line the page shows while it loads, taken away once the window or a notice stands in its place.
export function Loaded() {
  document.documentElement.dataset.started = 'true';
  document.getElementById('loading')?.remove();
}

// A plain message in the window, for what keeps the page from working.
export function ShowNotice(text) {
  Loaded();
  const notice = document.createElement('p');
  notice.className = 'notice';
  notice.setAttribute('role', 'alert');
  globalThis.MirelkaSayLines(notice, text);
  document.getElementById('Form1').append(notice);
}
