// Where the playfield goes and how large: whole device pixels or sharp scaling, the room the
// page leaves, full screen, and the gear's options that change it; menus kept on the page.

// Below this share of the room it could fill, a playfield of whole device pixels is too small.
const SHARP_BELOW = 0.9;

// How the playfield is shown: n device pixels a game pixel, a whole number, so every game pixel
// is the same size on screen whatever the device pixel ratio; or, where the largest such n
// leaves too much of the room empty ("sharp"), the picture enlarged by n + 1 and that scaled
// down smoothly to fill the room, which blurs only the one device pixel where two game pixels
// meet and never shows one game pixel wider than its neighbour.
// In the browser the page is the window: the playfield fills it unless the player picked a
// Window Size, and a picked size that the window cannot show gives way to the largest that it
// can, until the window grows again.
function Scaling(w) {
    if (w.main && (options.fit || controlsShown || w.full)) return Fitted(w, Room());
    if (w.main) {
        for (let zoom = w.scale; zoom >= 1; --zoom) {
            const n = call('web_device_pixels', zoom, dpr());
            if (ZoomFits(w, zoom))
                return {n, sharp: false, width: w.width * n, height: w.height * n};
        }
        return Fitted(w, Room());
    }
    const n = call('web_device_pixels', w.scale, dpr());
    const natural = {n, sharp: false, width: w.width * n, height: w.height * n};
    // A panel larger than the page is made smaller, so that all of it and its buttons show.
    if (w.main || w.panel.hidden) return natural;
    const room = PanelRoom(w);
    if (natural.width <= room.width * dpr() && natural.height <= room.height * dpr())
        return natural;
    return Fitted(w, room);
}

// The largest whole device pixels a game pixel that fill `room` (CSS pixels), or sharp
// scaling to fill it where those leave too much of it empty or do not fit at all.
function Fitted(w, room) {
    const fill = Math.min((room.width * dpr()) / w.width, (room.height * dpr()) / w.height);
    // The whole-pixel fit every shell shares (ui/fit.h).
    const n = call(
        'web_fit_scale', w.width, w.height, Math.floor(room.width * dpr()),
        Math.floor(room.height * dpr()));
    if (fill < 1 || n / fill < SHARP_BELOW) {
        return {
            n,
            sharp: true,
            width: Math.floor(w.width * fill),
            height: Math.floor(w.height * fill)
        };
    }
    return {n, sharp: false, width: w.width * n, height: w.height * n};
}

// Whether the playfield at a Window Size fits the page.
function ZoomFits(w, zoom) {
    const n = call('web_device_pixels', zoom, dpr());
    const room = Room();
    return w.width * n <= Math.floor(room.width * dpr()) &&
        w.height * n <= Math.floor(room.height * dpr());
}

// The Window Sizes the page cannot show are greyed; they come back when the window grows.
function GreySizes() {
    const main = windows.find((w) => w && w.main);
    if (!main) return;
    for (const m of menus)
        if (m && m.zoom) ShowMenuState(m, ZoomFits(main, m.zoom));
}

// The player picks the fit to the page or a Window Size; the menu marks the size picked, and
// none while the playfield fits the page.
function FitToPage(on) {
    options.fit = on;
    $('opt-fit').checked = on;
    for (const m of menus)
        if (m && m.zoom) ShowMenuState(m);
    Relayout();
}

// Where a panel's picture may grow: the viewport less the panel's title bar and border.
function PanelRoom(w) {
    const header = w.panel.querySelector('header').getBoundingClientRect().height;
    const border = w.panel.offsetWidth - w.panel.clientWidth;
    return {
        width: Math.max(1, document.documentElement.clientWidth - border),
        height: Math.max(1, window.innerHeight - header - border)
    };
}

function Layout(w) {
    if (w.main) GreySizes();
    const s = Scaling(w);
    w.n = s.n;
    if (s.sharp) {
        if (w.front === w.view) {
            // The picture moves to a canvas of its own before the visible one takes the size
            // of the device pixels (which clears it).
            const front = document.createElement('canvas');
            front.width = Math.max(1, w.width);
            front.height = Math.max(1, w.height);
            if (w.view.width === front.width && w.view.height === front.height)
                front.getContext('2d').drawImage(w.view, 0, 0);
            KeepPictureOn(w, front);
        }
        if (!w.big) w.big = document.createElement('canvas');
        if (w.big.width !== w.width * (s.n + 1)) {
            w.big.width = w.width * (s.n + 1);
            w.big.height = w.height * (s.n + 1);
        }
        Resize(w.view, s.width, s.height);
    } else {
        w.big = null;
        Resize(w.view, Math.max(1, w.width), Math.max(1, w.height));
        if (w.front !== w.view) {
            const ctx = w.view.getContext('2d');
            ctx.imageSmoothingEnabled = false;
            ctx.drawImage(w.front, 0, 0);
            KeepPictureOn(w, w.view);
        }
    }
    const cssWidth = s.width / dpr(), cssHeight = s.height / dpr();
    w.k = cssWidth / Math.max(1, w.width);  // CSS pixels a game pixel
    w.view.style.width = cssWidth + 'px';
    w.view.style.height = cssHeight + 'px';
    w.client.style.width = cssWidth + 'px';
    w.client.style.height = cssHeight + 'px';
    if (w.main) $('menubar').style.width = cssWidth + 'px';
    for (const [, b] of buttons)
        if (b.win === w) PlaceButton(b);
    if (w.panel && !w.panel.hidden) KeepPanelInside(w);
    Blit(w);
}

function Resize(canvas, width, height) {
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
    }
}

// Where the game's picture is put, at its own size. In the usual case that is the visible
// canvas itself, which the browser enlarges by whole device pixels (CSS size n device pixels
// a game pixel, image-rendering: pixelated): nothing is copied or enlarged on the page's
// thread, and a frame costs only the putImageData of what changed. Sharp scaling needs the
// picture on a hidden canvas, from which each frame is enlarged and scaled down.
function KeepPictureOn(w, canvas) {
    w.front = canvas;
    w.ctx = canvas.getContext('2d', {willReadFrequently: false});
    w.ctx.imageSmoothingEnabled = false;
}

// The window's picture onto its canvas on the page where sharp scaling shows it; a picture
// kept on the visible canvas is on show already.
function Blit(w) {
    if (w.front === w.view) return;
    const ctx = w.view.getContext('2d');
    const big = w.big.getContext('2d');
    big.imageSmoothingEnabled = false;
    big.drawImage(w.front, 0, 0, w.big.width, w.big.height);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';  // bilinear: a blend of two neighbours at most
    ctx.drawImage(w.big, 0, 0, w.view.width, w.view.height);
}

function ReadOptions() {
    const q = new URLSearchParams(location.search);
    options.fit = q.get('fit') !== '0';
    options.touch = ['on', 'off'].includes(q.get('touch')) ? q.get('touch') : 'auto';
    $('opt-fit').checked = options.fit;
    $('opt-fit').addEventListener('change', (e) => FitToPage(e.target.checked));
    $('opt-touch').value = options.touch;
    $('opt-touch').addEventListener('change', (e) => {
        options.touch = e.target.value;
        ShowControls();
    });
}

// The game's full screen: the browser's, where the page may have it (a menu click or a key
// lets it), and the playfield as large as the page allows. When the browser leaves its full
// screen by itself (Esc), the game leaves its own by the command that filled the screen, so
// that the game's Full Screen mark says what is seen and one F11 fills the screen again.
let fullCommand = -1;

function FullScreen(on) {
    if (on) fullCommand = lastCommand;
    document.body.classList.toggle('full', on);
    const root = document.documentElement;
    if (on && !document.fullscreenElement && root.requestFullscreen)
        root.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
    if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
}

function LeftFullScreen() {
    const main = windows.find((w) => w && w.main);
    if (!document.fullscreenElement && main && main.full && menus[fullCommand])
        Command(menus[fullCommand]);
}

function Relayout() {
    for (const w of windows)
        if (w) Layout(w);
}

// Where the playfield may grow: the browser window less the menu bar, the controls and the
// page's margins (as tassik.css lays them out).
const EDGE = 8, GAP = 8;

function Room() {
    const bar = $('menubar').getBoundingClientRect().height;
    let width = window.innerWidth - 2 * EDGE, height = window.innerHeight - bar - 2 * EDGE;
    if (controlsShown) {
        const pad = $('pad').getBoundingClientRect();
        const act = $('actions').getBoundingClientRect();
        if (Portrait())
            height -= Math.max(pad.height, act.height) + GAP;
        else
            width -= pad.width + act.width + 2 * GAP;
    }
    return {width: Math.max(1, width), height: Math.max(1, height)};
}

// An open menu that would reach past the page's edge opens the other way (a submenu), or
// moves in as far as it must, over its parent if the page is that narrow.
function KeepMenusInside() {
    PlaceMenus();
    // Once more when the menu has the focus: focusing an item may have scrolled the page.
    requestAnimationFrame(PlaceMenus);
}

function PlaceMenus() {
    // In the page's own coordinates: a page scrolled by a menu that reached past its edge
    // scrolls back once the menu is inside.
    const x = (el) => el.getBoundingClientRect().left + window.scrollX;
    const width = document.documentElement.clientWidth;
    for (const pop of document.querySelectorAll('#menubar .open > .pop')) {
        pop.classList.remove('leftward');
        pop.style.left = '';
        const w = pop.getBoundingClientRect().width;
        let left = x(pop);
        if (left >= 0 && left + w <= width) continue;
        if (pop.parentElement.closest('.pop')) {
            pop.classList.add('leftward');
            if (x(pop) >= 0) continue;
            pop.classList.remove('leftward');
        }
        left = Math.max(0, Math.min(width - w, left));
        pop.style.left = '0px';
        pop.style.left = left - x(pop) + 'px';
    }
}

function Portrait() { return window.innerHeight > window.innerWidth; }
