// The page's language and its texts. English comes from the desktop's own
// translation, converted at build time and looked up as Qt looks it up: by
// context and the Japanese original.
export class PageTexts {
  constructor(language, catalogue) {
    this.language = language;
    this.catalogue = catalogue;
  }

  // The language `?lang=` names, else the desktop's choice from the browser's languages.
  static async Load(core) {
    const asked = new URLSearchParams(location.search).get('lang') || '';
    const browser = navigator.languages && navigator.languages.length ? [...navigator.languages] : [navigator.language || ''];
    const language = core.PageLanguage(asked, browser);
    if (language !== 'en') return new PageTexts(language, {});
    try {
      return new PageTexts(language, await (await fetch('translations.json')).json());
    } catch {
      // Without the translation the page is as designed, and says so by its language.
      return new PageTexts('ja', {});
    }
  }

  Tr(context, source) {
    return this.catalogue[context]?.[source] ?? source;
  }

  // Translates the texts marked in the page: data-context for an element's
  // text, data-label-context for its accessible name.
  Apply(document) {
    document.documentElement.lang = this.language;
    for (const element of document.querySelectorAll('[data-context]'))
      element.textContent = this.Tr(element.dataset.context, element.textContent);
    for (const element of document.querySelectorAll('[data-label-context]'))
      element.setAttribute('aria-label', this.Tr(element.dataset.labelContext, element.getAttribute('aria-label')));
  }
}
