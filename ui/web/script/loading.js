// Start-up: the page fetches its files itself, so that it can count their bytes on the loading
// bar and name a file that fails; a Retry fetches again only what is still missing. Then the
// title's pictures and the compiled game code are ready before the game runs; the fonts and
// the other pictures come while the title is up (its name is drawn again in the game's face),
// and the player's input waits for them (Give).

const FONT_FILES = [
    ['fonts/LiberationSans-Regular.woff2', 'normal'],
    ['fonts/LiberationSans-Bold.woff2', 'bold'],
];
const got = new Map();  // file -> its bytes, kept across a Retry
const ready = {};       // what was made of them: sheets, fonts, the game code
let list = null;        // the page's list of what it loads (load.json, in index.html)
let loading = false;

class LoadError extends Error {
    constructor(file, why) {
        super(`${file}: ${why}`);
        this.file = file;
        this.why = why;
    }
}

const kB = (n) => `${Math.round(n / 1000).toLocaleString(document.documentElement.lang)} kB`;

function ShowProgress(done, total) {
    $('load-bar').max = total;
    $('load-bar').value = done;
    // Figure spaces keep the count as wide as the total.
    const count = kB(done).padStart(kB(total).length, '\u2007');
    $('load-text').textContent =
        Word('loaded of').replace('{done}', count).replace('{total}', kB(total));
}

// The bytes of a file, counted as they come.
async function Fetch(file, counted) {
    let response;
    try {
        response = await fetch(file);
    } catch (e) {
        throw new LoadError(file, Word('no answer'));
    }
    if (!response.ok) throw new LoadError(file, `${response.status} ${response.statusText}`.trim());
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
        let part;
        try {
            part = await reader.read();
        } catch (e) {
            throw new LoadError(file, Word('no answer'));
        }
        if (part.done) break;
        parts.push(part.value);
        size += part.value.length;
        counted(size);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const p of parts) {
        bytes.set(p, at);
        at += p.length;
    }
    return bytes;
}

// Fetches every file not yet here, all at once, and makes of each what the page needs.
async function Load() {
    const files = Object.keys(list.files).filter((f) => !Later().includes(f));
    const total = files.reduce((sum, f) => sum + list.files[f], 0);
    const counts = new Map();
    for (const f of files)
        counts.set(f, got.has(f) ? list.files[f] : 0);
    const count = (f, n) => {
        counts.set(f, Math.min(n, list.files[f]));
        let done = 0;
        for (const c of counts.values())
            done += c;
        ShowProgress(done, total);
    };
    count(files[0], counts.get(files[0]));
    const results = await Promise.allSettled(files.map(async (f) => {
        if (!got.has(f)) got.set(f, await Fetch(f, (n) => count(f, n)));
        count(f, list.files[f]);
        await Make(f, got.get(f));
    }));
    const failed = results.find((r) => r.status === 'rejected');
    if (failed) throw failed.reason;
}

// What comes while the title is up (load.json names them): the sheets of the pictures it does
// not show, and the fonts, which the title can do without for a moment. On a phone's network
// they are worth a quarter of a second more of the loading screen.
const Later = () => list.later;

// Every picture of the sheets that are in.
function TakePictures() {
    const sheets = list.atlas.sheets.map((f) => ready['assets/' + f]);
    for (const [name, [sheet, x, y, width, height]] of Object.entries(list.atlas.pictures))
        if (sheets[sheet]) images.set(name, {sheet: sheets[sheet], x, y, width, height});
}

// The rest of the pictures, while the title is up; then the input that waited is the game's,
// and the offline copy is taken from what the page has fetched.
async function LoadLater() {
    if (loading) return;
    loading = true;
    $('load-error').hidden = true;
    try {
        await Promise.all(Later().map(async (f) => {
            if (!got.has(f)) got.set(f, await Fetch(f, () => {}));
            await Make(f, got.get(f));
        }));
    } catch (e) {
        loading = false;
        $('loading').hidden = false;
        ShowError(e);
        return;
    }
    $('loading').hidden = true;
    TakePictures();
    for (const [f] of FONT_FILES)
        document.fonts.add(ready[f]);
    // The labels' letters are laid out again in the fonts, and the menu bar may be as wide.
    call('web_fonts_arrived');
    Relayout();
    GiveHeld();
    Installable();
}

// What the page makes of a file; a file that turns out broken is fetched again on Retry.
async function Make(file, bytes) {
    if (file in ready) return;
    try {
        const font = FONT_FILES.find(([f]) => f === file);
        if (font) {
            const face = new FontFace('Liberation Sans', bytes, {weight: font[1], display: 'swap'});
            ready[file] = await face.load().catch(() => {
                throw Word('not a font');
            });
        } else if (file.endsWith('.png')) {
            ready[file] =
                await createImageBitmap(new Blob([bytes], {type: 'image/png'})).catch(() => {
                    throw Word('not a picture');
                });
        } else if (file.endsWith('.wasm')) {
            ready[file] = await WebAssembly.compile(bytes).catch(() => {
                throw Word('not the game code');
            });
        }
    } catch (why) {
        got.delete(file);
        throw new LoadError(file, String(why));
    }
}

function ShowError(e) {
    const file = e instanceof LoadError ? e.file : '';
    $('load-what').textContent = Word('cannot load').replace('{file}', file);
    $('load-why').textContent = e instanceof LoadError ? e.why : String(e.message || e);
    $('load-error').hidden = false;
    $('load-retry').focus();
    console.warn('loading stopped: ' + e.message);
}

async function Begin() {
    if (loading) return;
    loading = true;
    $('load-error').hidden = true;
    try {
        await Load();
    } catch (e) {
        loading = false;
        ShowError(e);
        return;
    }
    TakePictures();
    const glue = URL.createObjectURL(
        new Blob([$('tassik-glue').textContent], {type: 'text/javascript'}));
    // The game lays out its page as soon as it runs: its parts are laid out, not yet shown.
    Wire();
    Module.instantiateWasm = (imports, done) => {
        WebAssembly.instantiate(ready['tassik.wasm'], imports)
            .then((i) => done(i, ready['tassik.wasm']));
        return {};
    };
    const script = document.createElement('script');
    script.src = glue;
    document.body.appendChild(script);
}

// The first frame is on the playfield: the loading block goes, the rest of the pictures come.
function Started() {
    $('loading').hidden = true;
    document.body.classList.remove('starting');
    loading = false;
    LoadLater();
}

function Wire() {
    WatchKeyboard();
    // No ant walks on by itself while the game does not have the keyboard.
    const release = () => {
        ReleaseAllInput();
        if (window.Module && Module.calledRun) Give('web_release_keys');
    };
    window.addEventListener('blur', release);
    document.addEventListener('visibilitychange', () => document.hidden && release());
    document.addEventListener('pointerdown', (e) => {
        if (!e.target.closest('#menus')) CloseMenus();
    });
    window.addEventListener('resize', Relayout);
    document.addEventListener('fullscreenchange', () => {
        LeftFullScreen();
        Relayout();
    });
    WireControls();
    WireGear();
    WatchPads();
    ShowControls();
    matchMedia(`(resolution: ${dpr()}dppx)`).addEventListener('change', Relayout);
}

function start() {
    list = JSON.parse($('load-list').textContent);
    // The loading block speaks the language the game starts in, which index.html names.
    SetLanguage(document.documentElement.lang);
    ReadOptions();
    // F1 is the game's help, never the browser's: while the page loads, after the game has
    // ended, wherever the focus is.
    window.addEventListener('keydown', (e) => e.code === 'F1' && e.preventDefault());
    $('load-retry').addEventListener('click', () => (firstFrameAt ? LoadLater : Begin)());
    // The loading block is on the screen before the page's files take the network.
    requestAnimationFrame(() => setTimeout(Begin, 0));
}
