// A fetch that a server holding the request without an answer keeps waiting
// `milliseconds` at most, body and all: `Read(response)` reads what is wanted
// of it within that time. Past it, what is awaited fails as TimedOut says.
export async function PatientFetch(url, options, milliseconds, Read) {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), milliseconds);
  try {
    return await Read(await fetch(url, { ...options, signal: abort.signal }));
  } finally {
    clearTimeout(timer);
  }
}

export const TimedOut = (error) => error?.name === 'AbortError';
