// The page's language and its catalogue. A translation comes from the
// desktop's own, converted at build time to translations/LANGUAGE.json and
// looked up, as Qt looks it up, by context and the Japanese original (in the
// core's PageWindow).
export async function PageLanguage(core) {
  const asked = new URLSearchParams(location.search).get('lang') || '';
  const browser = navigator.languages && navigator.languages.length ? [...navigator.languages] : [navigator.language || ''];
  const language = core.PageLanguage(asked, browser);
  if (language === core.originalLanguage) return { language, catalogue: {} };
  try {
    return { language, catalogue: await (await fetch(`translations/${language}.json`)).json() };
  } catch {
    // Without the translation the page is as designed, and says so by its language.
    return { language: core.originalLanguage, catalogue: {} };
  }
}
