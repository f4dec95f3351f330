// What the rooms of the page share: the state that the calls of shell.cpp name, the
// frame loop, and the page as the other side of the boundary sees it.

const images = new Map();   // picture name -> {sheet, x, y, width, height}
const pictures = [];        // picture id -> image
const sheetPixels = new Map();  // sprite sheet -> its pixels, read back once
const windows = [];         // window id -> its canvases and page parts
const labels = [];          // label id -> laid-out letters
const menus = [];           // menu item id -> its entry
const buttons = new Map();  // button id -> <button>
const timers = [];
const frameStarts = [];
const options = {
    fit: false
};
let painting = null;
let openPath = [];  // the menu ids open, from the menu bar down
let frameToken = 0;
let ended = false;
let firstFrameAt = 0;
let measure = null;
let letterCanvas = null, letterContext = null;
let buttonsStale = true;  // the on-screen controls that answer a text may need to change
const channel = new MessageChannel();

const $ = (id) => document.getElementById(id);
const css = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
const dpr = () => window.devicePixelRatio || 1;
const call = (name, ...args) => Module['_' + name](...args);

// The player's input to the game. Until every picture is in it waits, in order: the title
// shows none of the pictures that come while it is up, and a level shows them all.
let held = [];
function Give(name, ...args) {
    if (held)
        held.push([name, args]);
    else
        call(name, ...args);
}

function GiveHeld() {
    const waited = held || [];
    held = null;
    for (const [name, args] of waited)
        call(name, ...args);
}

function timer(id, interval) {
    if (timers[id]) clearInterval(timers[id]);
    timers[id] = interval > 0 ? setInterval(() => call('web_timer', id), interval) : 0;
}

// The next frame no earlier than `at` on the page's clock (0: as soon as the page is idle),
// and within the millisecond of the tick that `at` begins: a frame that starts a tick later
// is a tick longer.
function schedule(at) {
    const token = ++frameToken;
    const run = () => {
        if (token !== frameToken) return;
        const now = performance.now();
        if (at > now) {
            Wait(run, at - now);
            return;
        }
        const started = performance.now();
        if (call('web_frame')) frameStarts.push(started);
        if (frameStarts.length > 8192) frameStarts.splice(0, 4096);
    };
    // Never from inside the call that asks: a frame starts only between the page's events.
    Wait(run, at - performance.now());
}

// How late the browser ran the page's last timeouts past their whole milliseconds.
const timeoutLate = new Float64Array(32).fill(1);  // as if late, until measured
let timeoutLateAt = 0;

// The browser counts a timeout in whole milliseconds, dropping the fraction, and runs it a
// few tenths of a millisecond after that. A timeout rounded up wakes on time wherever that
// still lands inside the millisecond of the tick waited for, judged by how late the last
// timeouts woke; rounded down it wakes early, and the rest of the wait (under a millisecond)
// is messages of the page to itself, each coming back at once. A short timeout is no good
// for that rest: the browser makes one that timeouts have set in turn last at least 4 ms.
function Wait(run, wait) {
    if (wait < 4) {
        channel.port1.onmessage = run;
        channel.port2.postMessage(0);
        return;
    }
    const up = Math.ceil(wait);
    const delay = up - wait + Math.max(...timeoutLate) + 0.3 < 1 ? up : Math.floor(wait);
    const due = performance.now() + delay;
    setTimeout(() => {
        timeoutLate[timeoutLateAt++ % timeoutLate.length] = Math.max(0, performance.now() - due);
        run();
    }, delay);
}

function ended_() {
    ended = true;
    frameToken++;
    OpenPath([]);
    $('game').hidden = true;
    for (const w of windows)
        if (w && w.panel) w.panel.hidden = true;
    $('ended').hidden = false;
    // The keyboard goes where it can still do something: the link that reloads the game.
    $('ended').querySelector('a').focus();
}

// The page as shell.cpp and the tests see it: the page's script returns it.
function Exported() {
    return {
        title: (t) => {
            $('title').textContent = t;
        },
        window: window_,
        windowState,
        picture,
        begin,
        put,
        picturePixels,
        labelPixels,
        labelsShown,
        labelShown,
        labelLayout,
        end,
        button,
        buttonState,
        menuAdd,
        menuState,
        controlAdd,
        controlState,
        timer,
        schedule,
        ended: ended_,
        start,
        // For tests and measurements.
        options,
        frameStarts: () => frameStarts.slice(),
        firstFrameAt: () => firstFrameAt,
        // Every picture is in, and the player's input goes straight to the game.
        complete: () => held === null,
        describe: (win, name) =>
            JSON.parse(Module.ccall('web_describe', 'string', ['string', 'string'], [win, name])),
        front: (id) => windows[id].front,
        letters: (id) => windows[id].letters,  // where the last picture has text
        menuOpen: () => openPath.length > 0,
        openMenus: () => openPath.map((id) => menus[id].text.textContent),
        openPanel: () => (w => w ? w.id : null)(OpenPanel()),
        controlsShown: () => controlsShown,
        // How the playfield is enlarged: n device pixels a game pixel, or sharp scaling.
        playfield: () => (w => ({n: w.n, sharp: !!w.big}))(windows.find((w) => w && w.main)),
        pollPads: PollPads,
        cue: Cue,
        sound: SoundOn,
        soundState: SoundState,
        soundLatency: SoundLatency,
        askMixer: AskMixer,
        renderOffline: RenderOffline,
        menuId: (caption) => menus.findIndex((m) => m && m.text && m.text.textContent === caption),
    };
}
