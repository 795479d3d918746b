// The show-graph setting beside index.html, and the check of an entry
// against its digest in the page's worker.
export async function FetchPasswordSetting() {
  try {
    // Asked of the server each time: the teacher may have set a new password.
    const response = await fetch('show-graph-password', { cache: 'no-store' });
    if (!response.ok) return { contents: '', fault: `cannot be fetched: HTTP ${response.status}` };
    return { contents: await response.text(), fault: '' };
  } catch (error) {
    return { contents: '', fault: `cannot be fetched: ${error.message}` };
  }
}

let worker = null;

function Ask(message) {
  worker ??= new Worker('password_worker.js', { type: 'module' });
  return new Promise((resolve) => {
    worker.addEventListener('message', (event) => resolve(event.data), { once: true });
    worker.postMessage(message);
  });
}

// Whether `entry` is the password; a check that fails matches nothing.
export async function CheckPassword(digest, entry) {
  return (await Ask({ digest, entry })).match === true;
}

// Whether libsodium can decode `digest` at all; a check that fails says no.
export async function DigestDecodes(digest) {
  return (await Ask({ digest })).decodes === true;
}
