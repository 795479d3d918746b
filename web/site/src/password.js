// The show-graph setting beside index.html, and the check of an entry
// against its digest in the page's worker.
import { PatientFetch, TimedOut } from './patient_fetch.js';

// The digest as shipped, built in: the teacher's file beside index.html, where
// one is put, wins, and no update of the site brings a file to write over it.
const shippedSetting = MIRELKA_SHIPPED_SETTING;
// As the desktop: a settings file is a few lines; anything much larger is not one.
const largestSettingsFile = 64 * 1024;
const tooLarge = { contents: '', fault: 'too large for a settings file' };

// The body up to the size a settings file may have, or null past it.
async function ReadBounded(response) {
  if (Number(response.headers.get('Content-Length')) > largestSettingsFile) {
    response.body?.cancel().catch(() => {});
    return null;
  }
  const reader = response.body.getReader();
  const chunks = [];
  for (let size = 0; ;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > largestSettingsFile) {
      reader.cancel().catch(() => {});
      return null;
    }
    chunks.push(value);
  }
  return new TextDecoder().decode(await new Blob(chunks).arrayBuffer());
}

// A server that holds the request without answering is given this long, body and all.
const patience = 10000;

export async function FetchPasswordSetting() {
  try {
    // Asked of the server each time: the teacher may have set a new password.
    return await PatientFetch('show-graph-password', { cache: 'no-store' }, patience, async (response) => {
      if (response.status === 404) return { contents: shippedSetting, fault: '' };
      if (!response.ok) return { contents: '', fault: `cannot be fetched: HTTP ${response.status}` };
      const contents = await ReadBounded(response);
      return contents === null ? tooLarge : { contents, fault: '' };
    });
  } catch (error) {
    const why = TimedOut(error) ? `no answer in ${patience / 1000} s` : error.message;
    return { contents: '', fault: `cannot be fetched: ${why}` };
  }
}

// A check holds 64 MiB in the worker: ended when it has been idle this long.
const idleMilliseconds = 5000;
let worker = null;
let idle = 0;

function EndWorker() {
  worker?.terminate();
  worker = null;
}

// The worker's answer, or { error } when it cannot start or answer (a policy
// that refuses workers, or a script that fails to load).
function Ask(message) {
  clearTimeout(idle);
  try {
    worker ??= new Worker('password_worker.js', { type: 'module' });
  } catch (error) {
    return Promise.resolve({ error: String(error) });
  }
  const asked = worker;
  return new Promise((resolve) => {
    const Done = (answer) => {
      asked.removeEventListener('message', OnMessage);
      asked.removeEventListener('error', OnError);
      if (answer.error !== undefined) EndWorker();
      else idle = setTimeout(EndWorker, idleMilliseconds);
      resolve(answer);
    };
    const OnMessage = (event) => Done(event.data);
    const OnError = (event) => {
      event.preventDefault();
      Done({ error: event.message || 'the worker did not start' });
    };
    asked.addEventListener('message', OnMessage);
    asked.addEventListener('error', OnError);
    asked.postMessage(message);
  });
}

// Whether `entry` is the password; a check that fails matches nothing.
export async function CheckPassword(digest, entry) {
  return (await Ask({ digest, entry })).match === true;
}

// Whether libsodium can decode `digest`: { decodes }, or { error } when no
// worker can be had to ask.
export async function DigestDecodes(digest) {
  const answer = await Ask({ digest });
  return answer.decodes !== undefined ? { decodes: answer.decodes === true } : { error: answer.error ?? 'no answer' };
}
