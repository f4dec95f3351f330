// Game controllers on the browser's standard layout.
//
// The browser polls every controller port for a page as soon as the page listens for
// `gamepadconnected` or asks getGamepads(), even with none attached: about 2 % of a core, all
// the time. It stops when the page stops listening, but never once getGamepads() was asked.
// So the page asks nothing until a controller has announced itself, and listens only for a
// while after the moments a player may pick one up: the page opening or getting the focus
// back, a click or a tap, a menu command (F1 and F2 included). A controller whose button is
// pressed in that time is found, and is then read while it stays connected.

// The desktop's controller mapping: the d-pad and the left stick are the arrows, A (south) is
// Ctrl, X and B (west, east) are Shift, Start is the space bar. The stick presses beyond half
// its travel and lets go below a third.
const PAD_BUTTONS = [[12, 38], [13, 40], [14, 37], [15, 39], [0, 17], [2, 16], [1, 16], [9, 32]];
const STICK_PRESS = 16000 / 32767, STICK_RELEASE = 10000 / 32767;
const PAD_LOOK_MS = 60000;  // how long the page listens after such a moment
let padTimer = 0;
let padLook = 0;         // the timeout that ends the listening, while the page listens
let padsSeen = false;    // a controller has announced itself: getGamepads() may be asked
const padHeld = new Map();  // 'pad index:source' -> virtual key

function PollPads() {
    const pads = padsSeen && navigator.getGamepads ? [...navigator.getGamepads()] : [];
    const now = new Map();
    pads.forEach((pad, i) => {
        if (!pad || !pad.connected) return;
        for (const [button, vk] of PAD_BUTTONS) {
            const b = pad.buttons[button];
            if (b && b.pressed) now.set(`${i}:b${button}`, vk);
        }
        const [x = 0, y = 0] = pad.axes;
        const stick = (name, value, vk) => {
            const key = `${i}:${name}`;
            const limit = padHeld.has(key) ? STICK_RELEASE : STICK_PRESS;
            if (value > limit) now.set(key, vk);
        };
        stick('left', -x, 37);
        stick('right', x, 39);
        stick('up', -y, 38);
        stick('down', y, 40);
    });
    for (const [key, vk] of padHeld)
        if (!now.has(key)) Hold(vk, 'pad' + key, false);
    for (const [key, vk] of now)
        if (!padHeld.has(key)) Hold(vk, 'pad' + key, true);
    padHeld.clear();
    for (const [key, vk] of now)
        padHeld.set(key, vk);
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
