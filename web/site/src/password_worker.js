// Checks an entry against the show-graph password's Argon2id digest with
// libsodium (the same library and call as the desktop's), off the page's
// thread, as a check costs tens of megabytes and up to a second.
// Message in: { digest, entry }; out: { match } or { error }.
import sodium from 'libsodium-wrappers-sumo';

self.addEventListener('message', async (event) => {
  try {
    await sodium.ready;
    const { digest, entry } = event.data;
    self.postMessage({ match: sodium.crypto_pwhash_str_verify(digest, entry) });
  } catch (error) {
    self.postMessage({ error: String(error) });
  }
});
