// Checks an entry against the show-graph password's Argon2id digest with
// libsodium (the same library and call as the desktop's), off the page's
// thread, as a check costs tens of megabytes and up to a second.
// Message in: { digest, entry }, out: { match }; or in: { digest }, out:
// { decodes }; or in: { make }, out: { digest }, the desktop's digest of the
// password `make` at the desktop's costs; or out: { error }.
import sodium from 'libsodium-wrappers-sumo';

// libsodium decodes a digest to see whether it needs a new one; asked with the
// digest's own costs, one it can decode needs none. (The wrapper gives true
// both for "needs one" and for "cannot decode".)
function Decodes(digest) {
  const costs = /^\$argon2id\$v=\d+\$m=(\d+),t=(\d+),p=\d+\$/.exec(digest);
  if (!costs) return false;
  const [kib, passes] = [Number(costs[1]), Number(costs[2])];
  return !sodium.crypto_pwhash_str_needs_rehash(digest, passes, kib * 1024);
}

self.addEventListener('message', async (event) => {
  try {
    await sodium.ready;
    const { digest, entry, make } = event.data;
    if (make !== undefined) {
      self.postMessage({ digest: sodium.crypto_pwhash_str(make, sodium.crypto_pwhash_OPSLIMIT_INTERACTIVE,
        sodium.crypto_pwhash_MEMLIMIT_INTERACTIVE) });
    } else if (entry === undefined) self.postMessage({ decodes: Decodes(digest) });
    else self.postMessage({ match: sodium.crypto_pwhash_str_verify(digest, entry) });
  } catch (error) {
    self.postMessage({ error: String(error) });
  }
});
