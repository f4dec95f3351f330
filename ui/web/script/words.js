// The page's own words, in the languages of the game (the game's words, its on-screen controls'
// included, come from the game): the page follows the language the
// game's main window says its texts are in. Every text of index.html that a player reads or
// hears has an entry here, found by its data-word (textContent), data-word-label (aria-label)
// or data-word-title (title) attribute.

const WORDS = {
    en: {
        'menu': 'Menu',
        'page options': 'Page options',
        'fit': 'Fit to page',
        'touch controls': 'On-screen controls',
        'touch auto': 'on touch screens',
        'touch on': 'always',
        'touch off': 'never',
        'pad': 'Direction pad',
        'actions': 'Actions',
        'close': 'Close',
        'has ended': ' has ended.',
        'cannot close': 'A page cannot close its own browser tab: close the tab, or ',
        'reload': 'reload the page',
        'to play again': ' to play again.',
        'playfield': 'Playfield',
        'loading': 'Loading\u2026',
        'loaded of': 'Loading\u2026 {done} of {total}',
        'cannot load': 'Tassik could not load {file}.',
        'no answer': 'The network did not answer.',
        'not a picture': 'The file is not a picture.',
        'not a font': 'The file is not a font.',
        'not the game code': 'The file is not the game\u2019s code.',
        'retry': 'Retry',
    },
    fi: {
        'menu': 'Valikko',
        'page options': 'Sivun asetukset',
        'fit': 'Sovita sivulle',
        'touch controls': 'Kosketusohjaimet',
        'touch auto': 'kosketusnäytöillä',
        'touch on': 'aina',
        'touch off': 'ei koskaan',
        'pad': 'Suuntanäppäimet',
        'actions': 'Toiminnot',
        'close': 'Sulje',
        'has ended': ' on päättynyt.',
        'cannot close': 'Sivu ei voi sulkea omaa välilehteään: sulje välilehti tai ',
        'reload': 'lataa sivu uudelleen',
        'to play again': ' pelataksesi uudelleen.',
        'playfield': 'Pelikenttä',
        'loading': 'Ladataan\u2026',
        'loaded of': 'Ladataan\u2026 {done} / {total}',
        'cannot load': 'Tassik ei voinut ladata tiedostoa {file}.',
        'no answer': 'Verkko ei vastannut.',
        'not a picture': 'Tiedosto ei ole kuva.',
        'not a font': 'Tiedosto ei ole kirjasin.',
        'not the game code': 'Tiedosto ei ole pelin koodia.',
        'retry': 'Yritä uudelleen',
    },
};

let language = 'en';

// A word of the page in the game's language (English where a language lacks it).
function Word(key) {
    const table = WORDS[language] || WORDS.en;
    return key in table ? table[key] : WORDS.en[key];
}

// Puts the words of the current language into the page's marked elements.
function SayWords(root = document) {
    for (const el of root.querySelectorAll('[data-word]'))
        el.textContent = Word(el.dataset.word);
    for (const el of root.querySelectorAll('[data-word-label]'))
        el.setAttribute('aria-label', Word(el.dataset.wordLabel));
    for (const el of root.querySelectorAll('[data-word-title]'))
        el.title = Word(el.dataset.wordTitle);
}

function SetLanguage(lang) {
    const known = lang in WORDS ? lang : 'en';
    if (known === language && document.documentElement.lang === known) return;
    language = known;
    document.documentElement.lang = known;
    SayWords();
}
