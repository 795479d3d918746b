// The page that makes the teacher's password file: the core checks the two
// entries and writes the file's text, the worker makes the digest with the
// desktop's library and costs, and the browser saves the file. Nothing is sent.
import { PageLanguage } from './page_texts.js';

// Text the core can take: no half of a surrogate pair on its own. (String's
// isWellFormed is too new for the iPads schools still have.)
const WellFormed = (text) => !/\p{Surrogate}/u.test(text);

async function Start() {
  const core = await globalThis.MirelkaCore();
  const { language, catalogue } = await PageLanguage(core);
  document.documentElement.lang = language;
  const maker = new core.PasswordPage(catalogue);
  const texts = maker.Texts();
  const Show = (id, text) => { document.getElementById(id).textContent = text; };
  document.title = texts.title;
  Show('title', texts.title);
  Show('intro', texts.intro);
  Show('first-label', texts.first);
  Show('second-label', texts.second);
  Show('make', texts.make);
  const [first, second, make] = ['first', 'second', 'make'].map((id) => document.getElementById(id));

  document.getElementById('maker').addEventListener('submit', async (event) => {
    event.preventDefault();
    const fault = WellFormed(first.value) ? maker.EntryFault(first.value, second.value) : maker.EntryFault('\0', '\0');
    if (fault !== '') {
      Show('said', fault);
      return;
    }
    make.disabled = true;
    Show('said', texts.working);
    const worker = new Worker('password_worker.js', { type: 'module' });
    try {
      const answer = await new Promise((resolve) => {
        worker.addEventListener('message', (message) => resolve(message.data), { once: true });
        worker.addEventListener('error', (error) => resolve({ error: error.message || 'the worker did not start' }), { once: true });
        worker.postMessage({ make: first.value });
      });
      if (answer.digest === undefined) throw new Error(answer.error);
      const link = document.createElement('a');
      // Not text/plain, for which browsers would add .txt to the name the page looks for.
      link.href = URL.createObjectURL(new Blob([maker.FileText(answer.digest)], { type: 'application/octet-stream' }));
      link.download = 'show-graph-password';
      link.click();
      // After the click's task, as the picture's download does: Safari has dropped downloads revoked at once.
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
      first.value = '';
      second.value = '';
      Show('said', texts.done);
    } catch (error) {
      Show('said', texts.failed.replace('%1', error.message));
    } finally {
      worker.terminate();
      make.disabled = false;
    }
  });
  document.documentElement.dataset.ready = 'true';
}

Start();
