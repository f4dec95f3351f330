// The small windows as panels over the page, with their push buttons: the game runs on behind
// them, but one that shows has the keyboard, as the active window does on the desktop, and Tab
// stays in it. Esc or Return closes one, as do its buttons.

let shownPanels = [];  // the windows whose panels show, the last shown last

function MakePanel(w) {
    w.panel = document.createElement('section');
    w.panel.className = 'panel';
    w.panel.hidden = true;
    w.panel.setAttribute('role', 'dialog');
    // It has the keyboard while it shows: Tab goes round its own buttons.
    w.panel.setAttribute('aria-modal', 'true');
    w.panel.setAttribute('aria-labelledby', `panel-${w.id}`);
    w.panel.innerHTML = `<header><h2 class="caption" id="panel-${w.id}"></h2>` +
        '<button class="close" aria-label="Close" data-word-label="close">\u00d7</button>' +
        '</header><div class="client"><canvas role="img"></canvas></div>';
    w.client = w.panel.querySelector('.client');
    w.view = w.panel.querySelector('canvas');
    w.panel.querySelector('.close').addEventListener('click', () => Give('web_close_window', w.id));
    Draggable(w.panel, w.panel.querySelector('header'));
    SayWords(w.panel);
    $('panels').appendChild(w.panel);
}

function ShowPanel(w, caption, visible, language) {
    w.panel.querySelector('.caption').textContent = caption;
    w.panel.lang = language;
    if (!w.view.getAttribute('aria-label')) w.view.setAttribute('aria-label', caption);
    const opening = visible && w.panel.hidden, closing = !visible && !w.panel.hidden;
    const hadFocus = w.panel.contains(document.activeElement);
    w.panel.hidden = !visible;
    Layout(w);
    if (opening) {
        PlacePanel(w);
        shownPanels = shownPanels.filter((p) => p !== w).concat(w);
        FocusPanel(w);
    }
    if (closing) {
        shownPanels = shownPanels.filter((p) => p !== w);
        const a = document.activeElement;
        if (hadFocus || !a || a === document.body) {
            const next = shownPanels[shownPanels.length - 1];
            if (next)
                FocusPanel(next);
            else
                GiveGameTheKeyboard();
        }
    }
}

// A panel's own text, read out by assistive technology: its picture is only pixels.
function SayPanel(w, text) {
    const said = text || w.panel.querySelector('.caption').textContent;
    if (w.view.getAttribute('aria-label') !== said) w.view.setAttribute('aria-label', said);
}

// What Tab stops at in a panel: its push buttons on show, then its close box.
function PanelStops(w) {
    return [...w.panel.querySelectorAll('.push')]
        .filter((x) => !x.hidden)
        .concat(w.panel.querySelector('.close'));
}

function FocusPanel(w) { PanelStops(w)[0].focus({preventScroll: true}); }

// Tab and Shift+Tab go round the panel's buttons and never leave it.
function TabInPanel(w, back) {
    const stops = PanelStops(w);
    const at = stops.indexOf(document.activeElement);
    const next = at < 0 ? (back ? stops.length - 1 : 0) :
                          (at + (back ? -1 : 1) + stops.length) % stops.length;
    stops[next].focus({preventScroll: true});
}

// The panel that has the keyboard: the one with the focus, else the last one shown.
function OpenPanel() {
    const a = document.activeElement;
    const focused = shownPanels.find((w) => w.panel.contains(a));
    return focused || shownPanels[shownPanels.length - 1] || null;
}

// A key while a panel shows. The panel's buttons answer Return and Space themselves; Esc, and
// Return elsewhere, close it. No key reaches the game.
function PanelKey(e) {
    const w = OpenPanel();
    if (!w) return false;
    const a = document.activeElement;
    if (e.key === 'Tab') {
        e.preventDefault();
        if (e.type === 'keydown') TabInPanel(w, e.shiftKey);
        return true;
    }
    if (a && a.closest && a.closest('input, select')) return true;
    const onButton = a && a.closest && a.closest('button, a, summary');
    if (onButton && (e.key === 'Enter' || e.key === ' ')) return true;
    if (e.type === 'keydown' && (e.key === 'Escape' || e.key === 'Enter')) {
        e.preventDefault();
        Give('web_close_window', w.id);
        return true;
    }
    if (KeepFromBrowser(e)) e.preventDefault();
    return true;
}

function PlacePanel(w) {
    const field = $('field').getBoundingClientRect();
    const box = w.panel.getBoundingClientRect();
    // Inside the page, however small the screen (tassik.css keeps a panel no larger).
    const left = Math.max(
        0, Math.min(field.left + (field.width - box.width) / 2, window.innerWidth - box.width));
    const top = Math.max(
        0,
        Math.min(
            field.top + Math.min(40, (field.height - box.height) / 2),
            window.innerHeight - box.height));
    w.panel.style.left = left + window.scrollX + 'px';
    w.panel.style.top = top + window.scrollY + 'px';
}

function Draggable(panel, handle) {
    handle.addEventListener('pointerdown', (e) => {
        if (e.target.closest('button')) return;
        const start = {x: e.clientX, y: e.clientY, left: panel.offsetLeft, top: panel.offsetTop};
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
    b.addEventListener('click', () => Give('web_button', id));
    b.win = windows[win];
    b.rect = {left, top, width, height};
    b.win.client.appendChild(b);
    buttons.set(id, b);
    PlaceButton(b);
}

// A finger's button is never smaller than this, in CSS pixels: it grows about its middle, and
// stays inside its panel.
const FINGER = 44;

function PlaceButton(b) {
    const k = b.win.k || b.win.n / dpr();
    let {left, top, width, height} = b.rect;
    [left, top, width, height] = [left * k, top * k, width * k, height * k];
    if (document.body.classList.contains('fingers')) {
        const grow = (at, size, room) => {
            const big = Math.max(size, FINGER);
            return [Math.max(0, Math.min(room - big, at - (big - size) / 2)), big];
        };
        [left, width] = grow(left, width, b.win.width * k);
        [top, height] = grow(top, height, b.win.height * k);
    }
    b.style.left = left + 'px';
    b.style.top = top + 'px';
    b.style.width = width + 'px';
    b.style.height = height + 'px';
    b.style.fontSize = 13 * k + 'px';
}

// A panel moved back inside the viewport when the page got smaller than where it was.
function KeepPanelInside(w) {
    const box = w.panel.getBoundingClientRect();
    const width = document.documentElement.clientWidth;
    const left = Math.max(0, Math.min(box.left, width - box.width));
    const top = Math.max(0, Math.min(box.top, window.innerHeight - box.height));
    if (left !== box.left) w.panel.style.left = left + window.scrollX + 'px';
    if (top !== box.top) w.panel.style.top = top + window.scrollY + 'px';
}

function buttonState(id, caption, visible) {
    const b = buttons.get(id);
    b.textContent = caption;
    b.hidden = !visible;
}
