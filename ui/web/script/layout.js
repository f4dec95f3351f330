// Where the playfield goes and how large: whole device pixels, the room the page leaves,
// full screen, and the gear's options that change it.

// How many device pixels show one game pixel: a whole number, so every game pixel is the
// same size on screen whatever the device pixel ratio.
function DevicePixels(w) {
    if (w.main && (options.fit || controlsShown || w.full)) {
        const room = Room();
        const across = Math.floor((room.width * dpr()) / w.width);
        const down = Math.floor((room.height * dpr()) / w.height);
        return Math.max(1, Math.min(across, down));
    }
    return Math.max(1, Math.round(w.scale * dpr()));
}

function Layout(w) {
    const n = DevicePixels(w);
    if (n !== w.n || w.view.width !== w.width * n) {
        w.n = n;
        w.view.width = w.width * n;
        w.view.height = w.height * n;
    }
    const cssWidth = (w.width * n) / dpr();
    w.view.style.width = cssWidth + 'px';
    w.view.style.height = (w.height * n) / dpr() + 'px';
    w.client.style.width = cssWidth + 'px';
    w.client.style.height = (w.height * n) / dpr() + 'px';
    if (w.main) $('menubar').style.width = cssWidth + 'px';
    for (const [, b] of buttons)
        if (b.win === w) PlaceButton(b);
    Blit(w);
}

function ReadOptions() {
    const q = new URLSearchParams(location.search);
    options.fit = q.get('fit') === '1';
    options.touch = ['on', 'off'].includes(q.get('touch')) ? q.get('touch') : 'auto';
    $('opt-fit').checked = options.fit;
    $('opt-fit').addEventListener('change', (e) => {
        options.fit = e.target.checked;
        Relayout();
    });
    $('opt-touch').value = options.touch;
    $('opt-touch').addEventListener('change', (e) => {
        options.touch = e.target.value;
        ShowControls();
    });
}

// The game's full screen: the browser's, where the page may have it (a menu click or a key
// lets it), and the playfield as large as the page allows. When the browser leaves its full
// screen (Esc), the playfield stays fitted to the page until the player picks a size.
function FullScreen(on) {
    document.body.classList.toggle('full', on);
    const root = document.documentElement;
    if (on && !document.fullscreenElement && root.requestFullscreen)
        root.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
}

function Relayout() {
    for (const w of windows)
        if (w) Layout(w);
}

// Where the playfield may grow: the browser window less the menu bar and the controls.
function Room() {
    const bar = $('menubar').getBoundingClientRect().height;
    const margin = 16;
    let width = window.innerWidth - margin, height = window.innerHeight - bar - margin;
    if (controlsShown) {
        const pad = $('pad').getBoundingClientRect();
        const act = $('actions').getBoundingClientRect();
        if (Portrait())
            height -= Math.max(pad.height, act.height) + margin;
        else
            width -= pad.width + act.width + 2 * margin;
    }
    return {width: Math.max(1, width), height: Math.max(1, height)};
}

function Portrait() { return window.innerHeight > window.innerWidth; }
