// The keyboard, the on-screen controls and the one place that knows which of the page's
// own sources hold a key.

// Keys the browser would take for itself (scrolling, help, find) while the game has them;
// reload, full screen, the developer tools and Ctrl combinations stay the browser's, and Tab
// moves the focus as on any page.
function KeepFromBrowser(e) {
    if (['F5', 'F11', 'F12', 'Tab'].includes(e.code)) return false;
    if ((e.ctrlKey || e.metaKey) && e.key.length === 1) return false;
    return true;
}

let altAlone = false;   // Alt is down, and no other key or click came since
let byPointer = false;  // the last the player did was a click or a tap, not a key

// The game has the keyboard while no menu is open and no panel is shown, and the focus is on
// the playfield, on nothing, or on the gear while it is shut: as on the desktop, where only the
// active main window hears the keys.
function GameHasKeyboard() {
    if (openPath.length || OpenPanel()) return false;
    const a = document.activeElement;
    if (!a || a === document.body || a === document.documentElement || a === $('field'))
        return true;
    return a === GearButton() && !$('page-options').open;
}

function GiveGameTheKeyboard() { $('field').focus({preventScroll: true}); }

function OnKey(e) {
    if (ended || !window.Module || !Module.calledRun) return;
    const down = e.type === 'keydown';
    const alt = e.key === 'Alt' && !e.repeat;
    const loneAlt = !down && alt && altAlone;
    if (down && !e.repeat) altAlone = alt;
    if (down && !e.repeat && e.code === 'F10') {
        e.preventDefault();
        ToggleMenuBar();
        return;
    }
    if (loneAlt) {
        e.preventDefault();
        ToggleMenuBar();
        return;
    }
    // The menu's shortcuts while no menu is open and no panel shows, wherever the focus is:
    // on the menu bar or the gear they give the game the keyboard too.
    if (down && !e.repeat && !openPath.length && !OpenPanel()) {
        const m = Shortcut(e.code);
        if (m) {
            e.preventDefault();
            if (!GameHasKeyboard()) CloseGear(true);
            Command(m);
            return;
        }
    }
    if (MenuKey(e)) return;
    if (GearKey(e)) return;
    if (PanelKey(e)) return;
    if (!GameHasKeyboard()) return;  // the gear's controls or a focused button: the browser's
    // Return and Space on the shut gear open it.
    if (document.activeElement === GearButton() && (e.key === 'Enter' || e.key === ' ')) return;
    if (KeepFromBrowser(e)) e.preventDefault();
    Module.ccall(
        'web_key', null, ['number', 'number', 'string', 'string'],
        [down ? 1 : 0, e.repeat ? 1 : 0, e.code, e.key]);
}

const GearButton = () => $('page-options').querySelector('summary');

// The gear shut; the game has the keyboard if `always`, or if the gear had it.
function CloseGear(always) {
    const gear = $('page-options');
    const had = gear.contains(document.activeElement);
    gear.open = false;
    if (had || always) GiveGameTheKeyboard();
}

// The gear as a pointer works it, like a menu: a choice in it, a click on its button that
// shuts it or a click elsewhere shuts it and gives the game the keyboard. By keyboard it
// stays open until Esc, and the focus stays where the keys put it.
function WireGear() {
    const gear = $('page-options');
    gear.addEventListener('toggle', () => {
        if (!gear.open && byPointer && gear.contains(document.activeElement)) GiveGameTheKeyboard();
    });
    for (const c of gear.querySelectorAll('input, select')) {
        c.addEventListener('change', () => {
            if (byPointer) CloseGear(false);
        });
    }
    document.addEventListener('pointerdown', (e) => {
        if (gear.open && !gear.contains(e.target)) CloseGear(false);
    });
}

// Esc in the gear's options closes them, and a second Esc gives the game the keyboard.
function GearKey(e) {
    const gear = $('page-options');
    if (e.type !== 'keydown' || e.key !== 'Escape' || !gear.contains(document.activeElement))
        return false;
    e.preventDefault();
    if (gear.open) {
        gear.open = false;
        gear.querySelector('summary').focus({preventScroll: true});
    } else {
        GiveGameTheKeyboard();
    }
    return true;
}

// Whenever the game loses the keyboard, no key it heard pressed stays held.
function WatchKeyboard() {
    window.addEventListener('keydown', OnKey);
    window.addEventListener('keyup', OnKey);
    document.addEventListener('pointerdown', () => {
        altAlone = false;
        byPointer = true;
    }, true);
    window.addEventListener('keydown', () => {
        byPointer = false;
    }, true);
    // The playfield's focus mark is for the keyboard's players: after a click or a tap that
    // gave it the keys, the mark would only cover the picture's edge.
    $('field').addEventListener('focus', () => $('field').classList.toggle('quiet', byPointer));
    document.addEventListener('focusin', () => {
        if (GameHasKeyboard() || !window.Module || !Module.calledRun) return;
        ReleaseAllInput();
        Give('web_release_keys');
    });
}

let controlsShown = false;
const fingers = new Map();  // pointer id -> the button under it, or null
const holders = new Map();  // virtual key -> the sources holding it down

// Keys held by the page's own controls and game controllers. A key goes down when the
// first source takes it and up when the last lets go.
function Hold(vk, source, down) {
    if (!window.Module || !Module.calledRun || ended) return;
    // A controller's press while a menu or a panel has the keyboard is not the game's.
    if (down && source.startsWith('pad') && !GameHasKeyboard()) return;
    const set = holders.get(vk) || new Set();
    const before = set.size;
    if (down)
        set.add(source);
    else
        set.delete(source);
    holders.set(vk, set);
    if (before === 0 && set.size > 0) Give('web_input', vk, 1);
    if (before > 0 && set.size === 0) Give('web_input', vk, 0);
}

function TouchScreen() {
    return navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
}

function ShowControls() {
    controlsShown = options.touch === 'on' || (options.touch === 'auto' && TouchScreen());
    document.body.classList.toggle('touch', controlsShown);
    // Controls a finger can hit, on a touch screen with or without the on-screen ones.
    document.body.classList.toggle('fingers', TouchScreen());
    $('pad').hidden = !controlsShown;
    $('actions').hidden = !controlsShown;
    if (!controlsShown) ReleaseFingers();
    Relayout();
}

// The game's on-screen controls, as it declares them: on the direction pad by their place,
// with the sign of the way they go and their words for assistive technology, or among the
// actions with their words and the name of their key. A control that answers a text shows
// only while a label on show asks for its key; one that stands for a menu command is tapped.
const PLACES = ['up', 'left', 'right', 'down'];
const SIGNS = ['\u25b2', '\u25c0', '\u25b6', '\u25bc'];
const controls = [];  // control id -> {button, key, command, whileAsked}

function controlAdd(id, name, place, key, command, whileAsked) {
    const b = document.createElement('button');
    b.tabIndex = -1;
    b.className = name;
    const c = {button: b, key, command, whileAsked, onPad: place < PLACES.length};
    if (c.onPad) {
        b.classList.add(PLACES[place]);
        b.textContent = SIGNS[place];
        $('pad').appendChild(b);
    } else {
        b.innerHTML = '<span></span><small></small>';
        if (whileAsked) b.classList.add(command >= 0 ? 'command' : 'asked');
        $('actions').appendChild(b);
    }
    if (command >= 0) {
        b.addEventListener('pointerup', () => {
            const item = menus[command];
            if (!b.hidden && item && Reachable(item)) Command(item);
        });
    } else {
        b.dataset.vk = key;
    }
    b.hidden = whileAsked;
    controls[id] = c;
}

function controlState(id, caption, keyName) {
    const c = controls[id];
    if (c.onPad) {
        c.button.setAttribute('aria-label', caption);
        return;
    }
    c.button.querySelector('span').textContent = caption;
    c.button.querySelector('small').textContent = keyName;
    c.button.querySelector('small').hidden = !keyName;
}

// The controls that answer a text, after the labels on show and the menus changed.
function ShowAskedControls(asked) {
    for (const c of controls) {
        if (!c || !c.whileAsked) continue;
        const show = asked.has(c.key) && (c.command < 0 || Reachable(menus[c.command]));
        if (c.button.hidden === !show) continue;
        c.button.hidden = !show;
        if (!show) ReleaseButton(c.button);
    }
}

function ButtonAt(x, y) {
    const el = document.elementFromPoint(x, y);
    const b = el && el.closest('.controls button[data-vk]');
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

function ReleaseAllInput() {
    ReleaseFingers();
    holders.clear();
    for (const b of document.querySelectorAll('.controls .held'))
        b.classList.remove('held');
}
