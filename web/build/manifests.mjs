// The installed app's manifests: the page's own, and one for each language
// the site has a translation of, which the page links in that language
// (offline.js). A language the manifest has no block of texts for keeps the
// original's words, and opens the page in its own language all the same.
const Text = (content) => `${JSON.stringify(content, null, 2)}\n`;

// File name to text, from the site's manifest and the translations' languages.
export function Manifests(manifest, languages) {
  const blocks = new Set(Object.keys(manifest).filter((key) => manifest[key]?.lang === key));
  const own = Object.fromEntries(Object.entries(manifest).filter(([key]) => !blocks.has(key)));
  return Object.fromEntries([['manifest.webmanifest', Text(own)], ...languages.map((language) =>
    [`manifest.${language}.webmanifest`, Text({ ...own, lang: language, start_url: `./?lang=${language}`, ...manifest[language] })])]);
}
