// Opened from a file (a USB stick, a download), the browser refuses the page's
// other scripts; this one, a classic script, still runs and says so.
if (location.protocol === 'file:') {
  const line = document.createElement('p');
  line.className = 'notice';
  line.setAttribute('role', 'alert');
  line.textContent = 'Mirelka はウェブサーバーから開いて下さい。ファイルとして開くと、ブラウザーが動かしません（README.txt を参照）。\n' +
    'Mirelka must be opened from a web server: opened as a file, the browser will not run it (see README.txt).';
  document.getElementById('loading')?.remove();
  document.getElementById('Form1').append(line);
}
