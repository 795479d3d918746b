// A plain message in the window, for what keeps the page from working.
export function ShowNotice(text) {
  const notice = document.getElementById('notice');
  notice.textContent = text;
  notice.hidden = false;
}
