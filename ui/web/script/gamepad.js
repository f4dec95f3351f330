// Game controllers on the browser's standard layout.
//
// The browser polls every controller port for a page as soon as the page listens for
// `gamepadconnected` or asks getGamepads(), even with none attached: about 2 % of a core, all
// the time. It stops when the page stops listening, but never once getGamepads() was asked.
// So the page asks nothing until a controller has announced itself, and listens only for a
// while after the moments a player may pick one up: the page opening or getting the focus
// back, a click or a tap, a menu command (F1 and F2 included). A controller whose button is
// pressed in that time is found, and is then read while it stays connected.

// Controllers on the browser's standard layout, handed to the game's controller mapping (the
// desktop's: the d-pad and the left stick are the arrows, A is Ctrl, X and B are Shift, Start
// is the space bar) as the buttons it maps, in its order: d-pad left, up, right, down, A
// (south), X (west), B (east), Start; and the left stick.
const PAD_BUTTONS = [14, 12, 15, 13, 0, 2, 1, 9];
const PAD_LOOK_MS = 60000;  // how long the page listens after such a moment
let padTimer = 0;
let padLook = 0;            // the timeout that ends the listening, while the page listens
let padsSeen = false;       // a controller has announced itself: getGamepads() may be asked
let padsPresent = new Set();  // the indices of the controllers read at the last poll

function PollPads() {
    const pads = padsSeen && navigator.getGamepads ? [...navigator.getGamepads()] : [];
    const ready = window.Module && Module.calledRun && !ended;
    const present = new Set();
    const axis = (v) => Math.max(-32768, Math.min(32767, Math.round((v || 0) * 32767)));
    pads.forEach((pad, i) => {
        if (!pad || !pad.connected) return;
        present.add(i);
        let held = 0;
        PAD_BUTTONS.forEach((button, bit) => {
            const b = pad.buttons[button];
            if (b && b.pressed) held |= 1 << bit;
        });
        // A press while a menu or a panel has the keyboard is not the game's.
        if (ready)
            Give('web_pad', i, held, axis(pad.axes[0]), axis(pad.axes[1]), GameHasKeyboard() ? 1 : 0);
    });
    for (const i of padsPresent)
        if (!present.has(i) && ready) Give('web_pad_gone', i);
    padsPresent = present;
    if (!pads.some((p) => p && p.connected) && padTimer) {
        clearInterval(padTimer);
        padTimer = 0;
        window.removeEventListener('gamepaddisconnected', PollPads);
        LookForPads();
    }
}

function PadConnected() {
    padsSeen = true;
    StopLookingForPads();
    if (!padTimer) padTimer = setInterval(PollPads, 10);
    window.addEventListener('gamepaddisconnected', PollPads);
}

// Listens for a controller from now on for a while (again), unless one is being read already.
function LookForPads() {
    if (ended || padTimer || document.hidden || !document.hasFocus()) return;
    if (!padLook) window.addEventListener('gamepadconnected', PadConnected);
    clearTimeout(padLook);
    padLook = setTimeout(StopLookingForPads, PAD_LOOK_MS);
}

function StopLookingForPads() {
    if (!padLook) return;
    clearTimeout(padLook);
    padLook = 0;
    window.removeEventListener('gamepadconnected', PadConnected);
}

function WatchPads() {
    window.addEventListener('focus', LookForPads);
    window.addEventListener('blur', StopLookingForPads);
    document.addEventListener('visibilitychange', () => {
        if (document.hidden)
            StopLookingForPads();
        else
            LookForPads();
    });
    document.addEventListener('pointerdown', LookForPads, true);
    LookForPads();
}
