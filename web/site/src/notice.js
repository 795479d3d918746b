// A plain message in the window, for what keeps the page from working.
export function ShowNotice(text) {
  const notice = document.createElement('p');
  notice.className = 'notice';
  notice.setAttribute('role', 'alert');
  notice.textContent = text;
  document.getElementById('Form1').append(notice);
}
