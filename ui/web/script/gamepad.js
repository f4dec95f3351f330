// Game controllers on the browser's standard layout.

// The desktop's controller mapping on the browser's standard layout: the d-pad and the
// left stick are the arrows, A (south) is Ctrl, X and B (west, east) are Shift, Start is
// the space bar. The stick presses beyond half its travel and lets go below a third.
const PAD_BUTTONS = [[12, 38], [13, 40], [14, 37], [15, 39], [0, 17], [2, 16], [1, 16], [9, 32]];

const STICK_PRESS = 16000 / 32767, STICK_RELEASE = 10000 / 32767;
let padTimer = 0;
const padHeld = new Map();  // 'pad index:source' -> virtual key

function PollPads() {
    const pads = navigator.getGamepads ? [...navigator.getGamepads()] : [];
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
    }
}

function WatchPads() {
    const start = () => {
        if (!padTimer) padTimer = setInterval(PollPads, 10);
    };
    window.addEventListener('gamepadconnected', start);
    window.addEventListener('gamepaddisconnected', PollPads);
    if (navigator.getGamepads && [...navigator.getGamepads()].some((p) => p)) start();
}
