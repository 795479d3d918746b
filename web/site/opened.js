// In a block of its own: a classic script's names are the page's.
{
  const opened = document.documentElement.dataset;
  // Said before the page has a language: each line in its own, for a screen reader's voice.
  const SayLines = (element, text) => {
    for (const line of text.split('\n')) {
      const part = document.createElement('span');
      part.lang = /[\u3040-\u30ff\u4e00-\u9fff]/.test(line) ? 'ja' : 'en';
      part.textContent = line;
      if (element.firstChild) element.append('\n');
      element.append(part);
    }
  };
  globalThis.MirelkaSayLines = SayLines; // for the page's notices before its core
  // Opened from a file (a USB stick, a download), the browser refuses the page's
  // other scripts; this one, a classic script, still runs and says so.
  if (location.protocol === 'file:') {
    opened.started = 'true';
    const line = document.createElement('p');
    line.className = 'notice';
    line.setAttribute('role', 'alert');
    SayLines(line, 'Mirelka はウェブサーバーから開いて下さい。ファイルとして開くと、ブラウザーが動かしません（README.txt を参照）。\n' +
      'Mirelka must be opened from a web server: opened as a file, the browser will not run it (see README.txt).');
    document.getElementById('Form1').append(line);
  }

  // A load slow enough to be noticed says so, and more once it seems stuck,
  // until the window or a notice stands in its place. This script runs before
  // the page's larger ones have come, and a quick load makes nothing of it.
  for (const [after, text] of [[1000, 'Mirelka を読み込んでいます…\nLoading Mirelka…'],
    [20000, '時間がかかっています。ネットワークを確かめるか、ページを読み込み直して下さい。\n' +
      'This is taking long: check the network, or reload the page.']]) {
    setTimeout(() => {
      if (opened.started) return;
      let line = document.getElementById('loading');
      if (!line) {
        line = document.createElement('p');
        line.id = 'loading';
        line.className = 'notice loading';
        document.getElementById('Form1').append(line);
      }
      SayLines(line, text);
    }, after);
  }
}
