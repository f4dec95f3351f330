// The page's half of the web shell: the canvases, the menu bar, the panels of the small
// windows and the browser's events. It answers the calls of shell.cpp, which are about
// windows, elements, menus and timers, and knows no game.
'use strict';

const TassikPage = (() => {
    const images = new Map();   // picture name -> decoded image
    const pictures = [];        // picture id -> image
    const windows = [];         // window id -> its canvases and page parts
    const labels = [];          // label id -> laid-out letters
    const menus = [];           // menu item id -> its entry
    const buttons = new Map();  // button id -> <button>
    const timers = [];
    const frameStarts = [];
    const options = {fit: false};
    let painting = null;
    let openPath = [];  // the menu ids open, from the menu bar down
    let frameToken = 0;
    let ended = false;
    let firstFrameAt = 0;
    let measure = null;
    const channel = new MessageChannel();

    const $ = (id) => document.getElementById(id);
    const css = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
    const dpr = () => window.devicePixelRatio || 1;
    const call = (name, ...args) => Module['_' + name](...args);

    // --- windows and painting --------------------------------------------------------------

    function window_(id, main, width, height) {
        const front = document.createElement('canvas');
        front.width = Math.max(1, width);
        front.height = Math.max(1, height);
        const w = {
            id,
            main,
            width,
            height,
            front,
            scale: 1,
            n: 1,
            ctx: front.getContext('2d', {willReadFrequently: false}),
            view: null,
            panel: null,
            client: null,
        };
        w.ctx.imageSmoothingEnabled = false;
        if (main) {
            w.view = $('field');
            w.client = $('client');
        } else {
            w.panel = document.createElement('section');
            w.panel.className = 'panel';
            w.panel.hidden = true;
            w.panel.innerHTML =
                '<header><span class="caption"></span><button class="close" tabindex="-1" ' +
                'aria-label="Close">\u00d7</button></header><div class="client"><canvas></canvas></div>';
            w.client = w.panel.querySelector('.client');
            w.view = w.panel.querySelector('canvas');
            w.panel.querySelector('.close').addEventListener(
                'click', () => call('web_close_window', id));
            Draggable(w.panel, w.panel.querySelector('header'));
            $('panels').appendChild(w.panel);
        }
        w.view.addEventListener('mousemove', (e) => Hint(w, e));
        windows[id] = w;
    }

    function windowState(id, caption, visible, scale, full, r, g, b) {
        const w = windows[id];
        w.scale = scale;
        w.background = `rgb(${r},${g},${b})`;
        if (w.main) {
            document.title = caption;
            if (full !== w.full) FullScreen(full);
            w.full = full;
        } else {
            w.panel.querySelector('.caption').textContent = caption;
            const opening = visible && w.panel.hidden;
            w.panel.hidden = !visible;
            if (opening) PlacePanel(w);
        }
        Layout(w);
    }

    // How many device pixels show one game pixel: a whole number, so every game pixel is the
    // same size on screen whatever the device pixel ratio (the rule every shell shares,
    // ui/fit.h).
    function DevicePixels(w) {
        if (w.main && (options.fit || controlsShown || w.full)) {
            const room = Room();
            return call('web_fit_scale', w.width, w.height, Math.floor(room.width * dpr()),
                        Math.floor(room.height * dpr()));
        }
        return call('web_device_pixels', w.scale, dpr());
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

    function Blit(w) {
        const ctx = w.view.getContext('2d');
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(w.front, 0, 0, w.view.width, w.view.height);
    }

    function picture(id, name) { pictures[id] = images.get(name) || null; }

    function begin(id, r, g, b) {
        painting = windows[id];
        painting.letters = [];
        painting.asked = new Set();
        const ctx = painting.ctx;
        ctx.fillStyle = `rgb(${r},${g},${b})`;
        ctx.fillRect(0, 0, painting.width, painting.height);
    }

    function sprite(id, left, top, width, height) {
        const image = pictures[id];
        if (!image) return;
        // The picture sits at the sprite's corner at its own size; the sprite's rectangle clips it.
        const w = Math.min(width, image.width), h = Math.min(height, image.height);
        painting.ctx.drawImage(image, 0, 0, w, h, left, top, w, h);
    }

    function bar(left, top, width, height, fill, outlined, outline) {
        const ctx = painting.ctx;
        if (!outlined) {
            ctx.fillStyle = css(fill);
            ctx.fillRect(left, top, width, height);
            return;
        }
        ctx.fillStyle = css(outline);
        ctx.fillRect(left, top, width, height);
        if (width > 2 && height > 2) {
            ctx.fillStyle = css(fill);
            ctx.fillRect(left + 1, top + 1, width - 2, height - 2);
        }
    }

    function FontOf(px, bold) {
        // Both of the game's faces are Liberation Sans, as on the desktop.
        return `${bold ? 'bold ' : ''}${Math.max(1, px)}px "Liberation Sans", sans-serif`;
    }

    // A label's letters on a layer of its own, one bit deep like the desktop's unsmoothed text.
    function labelLayout(id, caption, arial, px, rgb, bold, align, autoSize, width, height) {
        if (!measure) measure = document.createElement('canvas').getContext('2d');
        measure.font = FontOf(px, bold);
        const m = measure.measureText('Xg');
        const ascent = Math.round(m.fontBoundingBoxAscent);
        const lineHeight = ascent + Math.round(m.fontBoundingBoxDescent);
        let lines, rect;
        if (autoSize) {
            lines = [caption.replace(/\n/g, ' ')];
            const w = Math.ceil(measure.measureText(lines[0]).width);
            rect = {x: align === 2 ? width - w : 0, y: 0, w, h: lineHeight};
        } else {
            lines = Wrap(caption, Math.max(0, width));
            rect = {x: 0, y: 0, w: Math.max(0, width), h: Math.max(0, height)};
        }
        const label = {rect, layer: null, caption};
        labels[id] = label;
        if (rect.w <= 0 || rect.h <= 0 || caption === '') return;
        const layer = document.createElement('canvas');
        layer.width = rect.w;
        layer.height = rect.h;
        const ctx = layer.getContext('2d', {willReadFrequently: true});
        ctx.font = measure.font;
        ctx.fillStyle = css(rgb);
        ctx.textBaseline = 'alphabetic';
        lines.forEach((line, i) => {
            const lw = ctx.measureText(line).width;
            let x = 0;
            if (!autoSize && align === 1) x = Math.round((rect.w - lw) / 2);
            if (!autoSize && align === 2) x = Math.round(rect.w - lw);
            ctx.fillText(line, x, ascent + i * lineHeight);
        });
        const pixels = ctx.getImageData(0, 0, rect.w, rect.h);
        const d = pixels.data;
        const alpha = new Uint8Array(rect.w * rect.h);
        for (let i = 0; i < alpha.length; ++i)
            alpha[i] = d[i * 4 + 3];
        const r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
        for (let i = 0; i < alpha.length; ++i) {
            // Half-covered pixels are ink; a one-pixel stroke that the browser spread over two
            // columns keeps its stronger column, so thin letters do not fall apart.
            const a = alpha[i], x = i % rect.w;
            const left = x > 0 ? alpha[i - 1] : 0, right = x + 1 < rect.w ? alpha[i + 1] : 0;
            const on =
                a >= 128 || (a >= 48 && a >= left && a > right && a + Math.max(left, right) >= 150);
            d[i * 4] = r;
            d[i * 4 + 1] = g;
            d[i * 4 + 2] = b;
            d[i * 4 + 3] = on ? 255 : 0;
        }
        ctx.putImageData(pixels, 0, 0);
        label.layer = layer;
    }

    // Breaks a fixed-size label's text at spaces to fit its width, and at its own line breaks.
    function Wrap(text, width) {
        const out = [];
        for (const paragraph of text.split('\n')) {
            let line = '';
            for (const word of paragraph.split(' ')) {
                const tried = line === '' ? word : line + ' ' + word;
                if (line !== '' && measure.measureText(tried).width > width) {
                    out.push(line);
                    line = word;
                } else {
                    line = tried;
                }
            }
            out.push(line);
        }
        return out;
    }

    function label(id, left, top, asksForKey) {
        const l = labels[id];
        if (!l || !l.layer) return;
        painting.ctx.drawImage(l.layer, left + l.rect.x, top + l.rect.y);
        painting.letters.push([left + l.rect.x, top + l.rect.y, l.rect.w, l.rect.h]);
        if (asksForKey) painting.asked.add(asksForKey);
    }

    function end(id) {
        const w = windows[id];
        painting = null;
        Blit(w);
        if (!w.main) return;
        if (!firstFrameAt) {
            firstFrameAt = performance.now();
            Installable();
        }
        ShowSpaceButton(w.asked.has(VK_SPACE));
    }

    function Hint(w, e) {
        if (!window.Module || !Module.ccall) return;
        const box = w.view.getBoundingClientRect();
        const x = Math.floor(((e.clientX - box.left) / box.width) * w.width);
        const y = Math.floor(((e.clientY - box.top) / box.height) * w.height);
        const hint =
            Module.ccall('web_hint', 'string', ['number', 'number', 'number'], [w.id, x, y]);
        if (w.view.title !== hint) w.view.title = hint;
    }

    // --- the small windows' panels --------------------------------------------------------

    function PlacePanel(w) {
        const field = $('field').getBoundingClientRect();
        const box = w.panel.getBoundingClientRect();
        const left = Math.max(0, field.left + (field.width - box.width) / 2);
        const top = Math.max(0, field.top + Math.min(40, (field.height - box.height) / 2));
        w.panel.style.left = left + window.scrollX + 'px';
        w.panel.style.top = top + window.scrollY + 'px';
    }

    function Draggable(panel, handle) {
        handle.addEventListener('pointerdown', (e) => {
            if (e.target.closest('button')) return;
            const start =
                {x: e.clientX, y: e.clientY, left: panel.offsetLeft, top: panel.offsetTop};
            handle.setPointerCapture(e.pointerId);
            const move = (m) => {
                panel.style.left = Math.max(0, start.left + m.clientX - start.x) + 'px';
                panel.style.top = Math.max(0, start.top + m.clientY - start.y) + 'px';
            };
            const up = () => {
                handle.removeEventListener('pointermove', move);
                handle.removeEventListener('pointerup', up);
            };
            handle.addEventListener('pointermove', move);
            handle.addEventListener('pointerup', up);
        });
    }

    function button(win, id, left, top, width, height) {
        const b = document.createElement('button');
        b.className = 'push';
        // Shown, a panel must not take the keyboard from the game.
        b.tabIndex = -1;
        b.addEventListener('mousedown', (e) => e.preventDefault());
        b.addEventListener('click', () => call('web_button', id));
        b.win = windows[win];
        b.rect = {left, top, width, height};
        b.win.client.appendChild(b);
        buttons.set(id, b);
        PlaceButton(b);
    }

    function PlaceButton(b) {
        const k = b.win.n / dpr();
        b.style.left = b.rect.left * k + 'px';
        b.style.top = b.rect.top * k + 'px';
        b.style.width = b.rect.width * k + 'px';
        b.style.height = b.rect.height * k + 'px';
        b.style.fontSize = 13 * k + 'px';
    }

    function buttonState(id, caption, visible) {
        const b = buttons.get(id);
        b.textContent = caption;
        b.hidden = !visible;
    }

    // --- the menu bar ----------------------------------------------------------------------

    function menuAdd(id, parent, caption, separator, shortcut, submenu) {
        const m = {id, parent, separator, shortcut, submenu, enabled: true, checked: false};
        menus[id] = m;
        if (parent < 0) {
            m.el = document.createElement('div');
            m.el.className = 'top';
            m.el.setAttribute('role', 'menuitem');
            m.text = m.el.appendChild(document.createElement('span'));
            m.text.className = 'text';
            m.el.addEventListener('pointerdown', (e) => {
                if (e.target.closest('.pop') || e.button !== 0) return;
                e.preventDefault();
                OpenPath(openPath[0] === id ? [] : [id]);
            });
            m.el.addEventListener('pointerenter', () => {
                if (openPath.length && openPath[0] !== id) OpenPath([id]);
            });
            $('menubar').insertBefore(m.el, $('page-options'));
        } else if (separator) {
            m.el = document.createElement('div');
            m.el.className = 'sep';
            m.el.setAttribute('role', 'separator');
            menus[parent].pop.appendChild(m.el);
            return;
        } else {
            m.el = document.createElement('div');
            m.el.className = 'item';
            m.el.setAttribute('role', 'menuitem');
            m.el.innerHTML = '<span class="check"></span><span class="text"></span>' +
                '<span class="key"></span><span class="arrow"></span>';
            m.text = m.el.querySelector('.text');
            m.el.querySelector('.key').textContent = shortcut;
            m.el.querySelector('.arrow').textContent = submenu ? '\u25b8' : '';
            m.el.addEventListener('pointerenter', () => {
                const path = PathTo(parent);
                OpenPath(submenu && m.enabled ? path.concat(id) : path);
            });
            m.el.addEventListener('click', (e) => {
                e.stopPropagation();
                if (submenu || !Reachable(m)) return;
                OpenPath([]);
                call('web_menu_click', id);
            });
            menus[parent].pop.appendChild(m.el);
        }
        if (submenu) {
            m.pop = m.el.appendChild(document.createElement('div'));
            m.pop.className = 'pop';
            m.pop.setAttribute('role', 'menu');
        }
    }

    function menuState(id, caption, checked, enabled) {
        const m = menus[id];
        m.checked = checked;
        m.enabled = enabled;
        if (m.separator) return;
        m.text.textContent = caption;
        m.el.classList.toggle('disabled', !enabled);
        m.el.setAttribute('aria-disabled', String(!enabled));
        if (m.parent >= 0) {
            m.el.querySelector('.check').textContent = checked ? '\u2713' : '';
            m.el.setAttribute('aria-checked', String(checked));
        }
    }

    function PathTo(id) {
        const path = [];
        for (let m = menus[id]; m; m = m.parent >= 0 ? menus[m.parent] : null)
            path.unshift(m.id);
        return path;
    }

    function Reachable(m) {
        for (; m; m = m.parent >= 0 ? menus[m.parent] : null)
            if (!m.enabled) return false;
        return true;
    }

    function OpenPath(path) {
        const wasOpen = openPath.length > 0;
        for (const id of openPath)
            menus[id].el.classList.remove('open');
        openPath = path.filter((id) => menus[id].enabled);
        for (const id of openPath)
            menus[id].el.classList.add('open');
        const isOpen = openPath.length > 0;
        if (isOpen !== wasOpen) call('web_menu_open', isOpen ? 1 : 0);
    }

    function Shortcut(name) {
        for (const m of menus) {
            if (m && !m.submenu && m.shortcut === name && Reachable(m)) return m;
        }
        return null;
    }

    // --- keys, timers and the frame loop ---------------------------------------------------

    // Keys the browser would take for itself (scrolling, help, find) while the game has them;
    // reload, full screen, the developer tools and Ctrl combinations stay the browser's.
    function KeepFromBrowser(e) {
        if (['F5', 'F11', 'F12'].includes(e.code)) return false;
        if ((e.ctrlKey || e.metaKey) && e.key.length === 1) return false;
        return true;
    }

    function OnKey(e) {
        if (ended || !window.Module || !Module.calledRun) return;
        const down = e.type === 'keydown';
        if (openPath.length) {
            if (down && e.key === 'Escape') OpenPath([]);
            e.preventDefault();
            return;
        }
        if (down && !e.repeat) {
            const m = Shortcut(e.code);
            if (m) {
                e.preventDefault();
                call('web_menu_click', m.id);
                return;
            }
        }
        if (KeepFromBrowser(e)) e.preventDefault();
        Module.ccall(
            'web_key', null, ['number', 'number', 'string', 'string'],
            [down ? 1 : 0, e.repeat ? 1 : 0, e.code, e.key]);
    }

    function timer(id, interval) {
        if (timers[id]) clearInterval(timers[id]);
        timers[id] = interval > 0 ? setInterval(() => call('web_timer', id), interval) : 0;
    }

    // The next frame no earlier than `at` on the page's clock (0: as soon as the page is idle).
    // A timer that wakes a little early is not set again for the rest: the browser would make
    // that short second wait at least 4 ms. A message to the page itself comes back at once.
    function schedule(at) {
        const token = ++frameToken;
        const run = () => {
            if (token !== frameToken) return;
            const wait = at - performance.now();
            if (wait >= 4) {
                setTimeout(run, wait);
                return;
            }
            if (wait > 0) {
                channel.port1.onmessage = run;
                channel.port2.postMessage(0);
                return;
            }
            const started = performance.now();
            if (call('web_frame')) frameStarts.push(started);
            if (frameStarts.length > 8192) frameStarts.splice(0, 4096);
        };
        // Never from inside the call that asks: a frame starts only between the page's events.
        if (at - performance.now() >= 4)
            setTimeout(run, at - performance.now());
        else {
            channel.port1.onmessage = run;
            channel.port2.postMessage(0);
        }
    }

    function ended_() {
        ended = true;
        frameToken++;
        OpenPath([]);
        $('game').hidden = true;
        for (const w of windows)
            if (w && w.panel) w.panel.hidden = true;
        $('ended').hidden = false;
    }

    // --- start-up --------------------------------------------------------------------------

    function Decode(name) {
        return new Promise((resolve, reject) => {
                   const img = new Image();
                   img.onload = () => resolve(img);
                   img.onerror = () => reject(new Error('cannot load assets/' + name + '.png'));
                   img.src = 'assets/' + name + '.png';
               })
            .then((img) => img.decode().then(() => images.set(name, img)));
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

    // --- on-screen controls and game controllers -----------------------------------------

    // The on-screen Space button shows while a text on the playfield asks for that key.
    const VK_SPACE = 32;  // as in ui/vkeys.h

    let controlsShown = false;
    const fingers = new Map();  // pointer id -> the button under it, or null
    const holders = new Map();  // virtual key -> the sources holding it down

    // Keys held by the page's own controls and game controllers. A key goes down when the
    // first source takes it and up when the last lets go.
    function Hold(vk, source, down) {
        if (!window.Module || !Module.calledRun || ended) return;
        const set = holders.get(vk) || new Set();
        const before = set.size;
        if (down)
            set.add(source);
        else
            set.delete(source);
        holders.set(vk, set);
        if (before === 0 && set.size > 0) call('web_input', vk, 1);
        if (before > 0 && set.size === 0) call('web_input', vk, 0);
    }

    function TouchScreen() {
        return navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
    }

    function ShowControls() {
        controlsShown = options.touch === 'on' || (options.touch === 'auto' && TouchScreen());
        document.body.classList.toggle('touch', controlsShown);
        $('pad').hidden = !controlsShown;
        $('actions').hidden = !controlsShown;
        if (!controlsShown) ReleaseFingers();
        Relayout();
    }

    function ShowSpaceButton(show) {
        const b = $('actions').querySelector('.space');
        if (b.hidden === !show) return;
        b.hidden = !show;
        if (!show) ReleaseButton(b);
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

    function ButtonAt(x, y) {
        const el = document.elementFromPoint(x, y);
        const b = el && el.closest('.controls button');
        return b && !b.hidden ? b : null;
    }

    // A finger presses the button it is on; sliding off lets go, sliding onto another
    // button presses that one.
    function Finger(e) {
        const b = ButtonAt(e.clientX, e.clientY);
        const old = fingers.get(e.pointerId) || null;
        if (b === old) return;
        if (old) {
            old.classList.remove('held');
            Hold(Number(old.dataset.vk), 'finger' + e.pointerId, false);
        }
        fingers.set(e.pointerId, b);
        if (b) {
            b.classList.add('held');
            Hold(Number(b.dataset.vk), 'finger' + e.pointerId, true);
        }
    }

    function FingerUp(e) {
        const b = fingers.get(e.pointerId);
        fingers.delete(e.pointerId);
        if (!b) return;
        b.classList.remove('held');
        Hold(Number(b.dataset.vk), 'finger' + e.pointerId, false);
    }

    function ReleaseButton(b) {
        for (const [id, held] of fingers)
            if (held === b) FingerUp({pointerId: id});
    }

    function ReleaseFingers() {
        for (const id of [...fingers.keys()])
            FingerUp({pointerId: id});
    }

    function WireControls() {
        for (const c of document.querySelectorAll('.controls')) {
            c.addEventListener('pointerdown', (e) => {
                e.preventDefault();
                // The finger is followed over the whole page, not captured by its first button.
                if (c.hasPointerCapture(e.pointerId)) c.releasePointerCapture(e.pointerId);
                if (e.target.hasPointerCapture && e.target.hasPointerCapture(e.pointerId))
                    e.target.releasePointerCapture(e.pointerId);
                Finger(e);
            });
            c.addEventListener('contextmenu', (e) => e.preventDefault());
        }
        window.addEventListener('pointermove', (e) => {
            if (fingers.has(e.pointerId)) Finger(e);
        });
        window.addEventListener('pointerup', FingerUp);
        window.addEventListener('pointercancel', FingerUp);
        matchMedia('(pointer: coarse)').addEventListener('change', ShowControls);
    }

    // Game controllers on the browser's standard layout, handed to the game's controller
    // mapping (the desktop's: the d-pad and the left stick are the arrows, A is Ctrl, X and B
    // are Shift, Start is the space bar) as the buttons it maps, in its order: d-pad left, up,
    // right, down, A (south), X (west), B (east), Start; and the left stick.
    const PAD_BUTTONS = [14, 12, 15, 13, 0, 2, 1, 9];
    let padTimer = 0;
    let padsSeen = new Set();

    function PollPads() {
        const pads = navigator.getGamepads ? [...navigator.getGamepads()] : [];
        const ready = window.Module && Module.calledRun && !ended;
        const seen = new Set();
        const axis = (v) => Math.max(-32768, Math.min(32767, Math.round((v || 0) * 32767)));
        pads.forEach((pad, i) => {
            if (!pad || !pad.connected) return;
            seen.add(i);
            let held = 0;
            PAD_BUTTONS.forEach((button, bit) => {
                const b = pad.buttons[button];
                if (b && b.pressed) held |= 1 << bit;
            });
            if (ready) call('web_pad', i, held, axis(pad.axes[0]), axis(pad.axes[1]));
        });
        for (const i of padsSeen)
            if (!seen.has(i) && ready) call('web_pad_gone', i);
        padsSeen = seen;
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

    function ReleaseAllInput() {
        ReleaseFingers();
        holders.clear();
        for (const b of document.querySelectorAll('.controls .held'))
            b.classList.remove('held');
    }

    // --- installable and offline ---------------------------------------------------------

    // The offline copy is taken only once the game has started, so the page that is running
    // has every file it needs already and never mixes them with a newer build's.
    function Installable() {
        if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
        navigator.serviceWorker.register('sw.js').catch(
            (e) => console.warn('no offline copy: ' + e.message));
    }

    async function start() {
        ReadOptions();
        const list = await (await fetch('assets/index.json')).json();
        await Promise.all([
            document.fonts.load('13px "Liberation Sans"'),
            document.fonts.load('bold 13px "Liberation Sans"'),
            ...list.map(Decode),
        ]);
        window.addEventListener('keydown', OnKey);
        window.addEventListener('keyup', OnKey);
        // No ant walks on by itself while the game does not have the keyboard.
        const release = () => {
            ReleaseAllInput();
            if (window.Module && Module.calledRun) call('web_release_keys');
        };
        window.addEventListener('blur', release);
        document.addEventListener('visibilitychange', () => document.hidden && release());
        document.addEventListener('pointerdown', (e) => {
            if (!e.target.closest('#menubar')) OpenPath([]);
        });
        window.addEventListener('resize', Relayout);
        document.addEventListener('fullscreenchange', Relayout);
        WireControls();
        WatchPads();
        ShowControls();
        matchMedia(`(resolution: ${dpr()}dppx)`).addEventListener('change', Relayout);
        const script = document.createElement('script');
        script.src = 'tassik.js';
        document.body.appendChild(script);
    }

    return {
        title: (t) => {
            $('title').textContent = t;
        },
        window: window_,
        windowState,
        picture,
        begin,
        sprite,
        bar,
        labelLayout,
        label,
        end,
        button,
        buttonState,
        menuAdd,
        menuState,
        timer,
        schedule,
        ended: ended_,
        start,
        // For tests and measurements.
        options,
        frameStarts: () => frameStarts.slice(),
        firstFrameAt: () => firstFrameAt,
        describe: (win, name) =>
            JSON.parse(Module.ccall('web_describe', 'string', ['string', 'string'], [win, name])),
        front: (id) => windows[id].front,
        letters: (id) => windows[id].letters,  // where the last picture has text
        menuOpen: () => openPath.length > 0,
        controlsShown: () => controlsShown,
        pollPads: PollPads,
        menuId: (caption) => menus.findIndex((m) => m && m.text && m.text.textContent === caption),
    };
})();

var Module = {noExitRuntime: true};
