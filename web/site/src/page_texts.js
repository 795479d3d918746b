// The page's language and its catalogue. A translation comes from the
// desktop's own, converted at build time to translations/LANGUAGE.json and
// looked up, as Qt looks it up, by context and the Japanese original (in the
// core's PageWindow).
import { PatientFetch } from './patient_fetch.js';

const Asked = () => new URLSearchParams(location.search).get('lang') || '';
const BrowserLanguages = () =>
  (navigator.languages && navigator.languages.length ? [...navigator.languages] : [navigator.language || '']);
// A translation is a few KB: a server that holds its request this long is
// not answering, and the page goes on in its own language.
const patience = 10000;
const Catalogue = (language) =>
  PatientFetch(`translations/${language}.json`, {}, patience, (response) => response.json());
const Primary = (tag) => tag.toLowerCase().split(/[-_]/)[0];

// The translation of the first language asked for that the page speaks,
// fetched while the core loads rather than after it: none where that is the
// page's own language. Which one the page speaks is still the core's choice.
const early = new Map();
export function FetchAskedTranslations() {
  const original = Primary(document.documentElement.lang);
  for (const wanted of [Asked(), ...BrowserLanguages()]) {
    if (Primary(wanted) === original) return;
    const language = MIRELKA_TRANSLATIONS.find((built) => Primary(built) === Primary(wanted));
    if (language === undefined) continue;
    const catalogue = Catalogue(language);
    catalogue.catch(() => {}); // said when it is used, if it is
    early.set(language, catalogue);
    return;
  }
}

export async function PageLanguage(core) {
  const language = core.PageLanguage(Asked(), BrowserLanguages());
  if (language === core.originalLanguage) return { language, catalogue: {} };
  try {
    return { language, catalogue: await (early.get(language) ?? Catalogue(language)) };
  } catch {
    // Without the translation the page is as designed, and says so by its language.
    return { language: core.originalLanguage, catalogue: {} };
  }
}
