// The menu bar built from the main window's menu tree, worked by pointer or keyboard as on the
// desktop: F10 or a lone Alt opens the first menu, the arrows walk it, Return or Space choose,
// Esc closes one level; the game gets the keyboard back when the last menu closes.

let returnFocus = null;  // what had the focus before the menu bar took it

function menuAdd(id, parent, caption, separator, shortcut, submenu, radio, zoom) {
    buttonsStale = true;
    const m = {
        id,
        parent,
        separator,
        shortcut,
        submenu,
        radio,
        zoom,
        enabled: true,
        checked: false,
        gameEnabled: true,
        fits: true
    };
    m.children = [];
    menus[id] = m;
    if (parent >= 0) menus[parent].children.push(id);
    if (separator) {
        m.el = document.createElement('div');
        m.el.className = 'sep';
        m.el.setAttribute('role', 'separator');
        menus[parent].pop.appendChild(m.el);
        return;
    }
    // A wrapper without a role holds the item and, beside it, its submenu: an item's own
    // content is read as its name, so the submenu must not sit inside it.
    m.el = document.createElement('div');
    m.el.className = parent < 0 ? 'top' : 'item';
    m.el.setAttribute('role', 'none');
    m.row = m.el.appendChild(document.createElement('div'));
    m.row.className = 'row';
    m.row.id = 'menu-' + id;
    m.row.tabIndex = -1;
    m.row.setAttribute('role', radio ? 'menuitemradio' : 'menuitem');
    if (parent < 0) {
        m.text = m.row.appendChild(document.createElement('span'));
        m.text.className = 'text';
        m.el.addEventListener('pointerdown', (e) => {
            if (e.target.closest('.pop') || e.button !== 0) return;
            e.preventDefault();
            if (openPath[0] === id) {
                CloseMenus();
            } else {
                OpenPath([id]);
                Focus(m);
            }
        });
        m.el.addEventListener('pointerenter', () => {
            if (openPath.length && openPath[0] !== id) {
                OpenPath([id]);
                Focus(m);
            }
        });
        if (!$('menus').querySelector('.top')) m.row.tabIndex = 0;
        $('menus').appendChild(m.el);
    } else {
        m.row.innerHTML =
            '<span class="check" aria-hidden="true"></span><span class="text"></span>' +
            '<span class="key" aria-hidden="true"></span>' +
            '<span class="arrow" aria-hidden="true"></span>';
        m.text = m.row.querySelector('.text');
        m.row.querySelector('.key').textContent = shortcut;
        m.row.querySelector('.arrow').textContent = submenu ? '\u25b8' : '';
        if (shortcut) m.row.setAttribute('aria-keyshortcuts', shortcut);
        m.el.addEventListener('pointerenter', () => {
            const path = PathTo(parent);
            OpenPath(submenu && m.enabled ? path.concat(id) : path);
            Focus(m);
        });
        m.el.addEventListener('click', (e) => {
            e.stopPropagation();
            if (!submenu) Choose(m);
        });
        menus[parent].pop.appendChild(m.el);
    }
    if (submenu) {
        m.row.setAttribute('aria-haspopup', 'menu');
        m.row.setAttribute('aria-expanded', 'false');
        m.pop = m.el.appendChild(document.createElement('div'));
        m.pop.className = 'pop';
        m.pop.setAttribute('role', 'menu');
        m.pop.setAttribute('aria-labelledby', m.row.id);
    }
}

function menuState(id, caption, checked, enabled) {
    buttonsStale = true;
    const m = menus[id];
    m.checked = checked;
    m.gameEnabled = enabled;
    if (m.separator) {
        m.enabled = enabled;
        return;
    }
    m.text.textContent = caption;
    ShowMenuState(m);
}

// An item as the game says it is, greyed too where the page cannot show its Window Size, and
// without its check mark while the playfield fits the page instead.
function ShowMenuState(m, fits = m.fits) {
    m.fits = fits;
    m.enabled = m.gameEnabled && fits;
    const checked = m.checked && !(m.zoom && options.fit);
    m.el.classList.toggle('disabled', !m.enabled);
    m.row.setAttribute('aria-disabled', String(!m.enabled));
    if (m.parent < 0 || m.submenu) return;
    m.row.querySelector('.check').textContent = checked ? '\u2713' : '';
    // An item that is not one of a group of choices but carries a check mark is a switch.
    if (checked && !m.radio) m.row.setAttribute('role', 'menuitemcheckbox');
    if (m.radio || checked || m.row.getAttribute('role') === 'menuitemcheckbox')
        m.row.setAttribute('aria-checked', String(checked));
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
    for (const id of openPath) {
        menus[id].el.classList.remove('open');
        menus[id].row.setAttribute('aria-expanded', 'false');
    }
    openPath = path.filter((id) => menus[id].enabled);
    for (const id of openPath) {
        menus[id].el.classList.add('open');
        menus[id].row.setAttribute('aria-expanded', 'true');
    }
    KeepMenusInside();
    const isOpen = openPath.length > 0;
    if (isOpen && !wasOpen) {
        const a = document.activeElement;
        if (!returnFocus && !(a && a.closest && a.closest('#menus'))) returnFocus = a;
    }
    if (isOpen !== wasOpen) Give('web_menu_open', isOpen ? 1 : 0);
}

// Every menu closed, and the keyboard back where it was before the menu bar had it: the game,
// or the panel or control that had the focus.
function CloseMenus() {
    const hadFocus = document.activeElement && document.activeElement.closest &&
        document.activeElement.closest('#menus');
    OpenPath([]);
    const back = returnFocus;
    returnFocus = null;
    if (!hadFocus) return;
    if (back && back !== document.body && back.isConnected && back.offsetParent !== null)
        back.focus({preventScroll: true});
    else
        GiveGameTheKeyboard();
}

function Choose(m) {
    if (m.submenu || !Reachable(m)) return;
    CloseMenus();
    Command(m);
}

let lastCommand = -1;  // the menu item the page last clicked

function Command(m) {
    LookForPads();
    lastCommand = m.id;
    if (m.zoom && options.fit) FitToPage(false);
    Give('web_menu_click', m.id);
}

function Focus(m) {
    if (!m || !m.row) return;
    if (m.parent < 0) {
        // One stop of the Tab order for the whole bar: the menu last visited.
        for (const t of TopMenus())
            t.row.tabIndex = t === m ? 0 : -1;
    }
    m.row.focus({preventScroll: true});
}

function TopMenus() { return menus.filter((m) => m && m.parent < 0); }

// The items an arrow can stop on: no separators, nothing greyed.
function Walkable(parent) {
    return menus[parent].children.map((id) => menus[id]).filter((m) => !m.separator && m.enabled);
}

function FocusedMenu() {
    const row = document.activeElement && document.activeElement.closest &&
        document.activeElement.closest('#menus .row');
    return row ? menus[Number(row.id.slice(5))] : null;
}

// Opens a menu of the bar with its first item lit, as the keyboard opens it.
function OpenTop(top, last = false) {
    OpenPath([top.id]);
    if (!openPath.length) {
        Focus(top);  // a greyed menu does not open, but the bar still has the keyboard
        return;
    }
    const items = Walkable(top.id);
    Focus(items.length ? items[last ? items.length - 1 : 0] : top);
}

function OpenSubmenu(m) {
    if (!m.submenu || !m.enabled) return false;
    OpenPath(PathTo(m.id));
    const items = Walkable(m.id);
    if (items.length) Focus(items[0]);
    return true;
}

function NextTop(m, step) {
    const tops = TopMenus();
    const top = menus[PathTo(m.id)[0]];
    return tops[(tops.indexOf(top) + step + tops.length) % tops.length];
}

// F10 and a lone Alt: the first menu opens, or an open menu bar closes.
function ToggleMenuBar() {
    if (openPath.length || FocusedMenu())
        CloseMenus();
    else
        OpenTop(TopMenus()[0]);
}

// A key while the menu bar has the keyboard. Answers whether the key was the menu's.
function MenuKey(e) {
    const m = FocusedMenu();
    if (!openPath.length && !m) return false;
    if (e.type !== 'keydown') {
        e.preventDefault();
        return true;
    }
    const current = m || menus[openPath[openPath.length - 1]];
    const inBar = current.parent < 0;
    switch (e.key) {
        case 'Escape':
            if (openPath.length > 1 && !inBar) {
                // The deepest open menu closes: the one the lit item is in, or its own.
                const owner = menus[openPath[openPath.length - 1]];
                OpenPath(openPath.slice(0, -1));
                Focus(owner === current ? current : owner);
            } else {
                CloseMenus();
                if (document.activeElement && document.activeElement.closest('#menus'))
                    GiveGameTheKeyboard();
            }
            break;
        case 'ArrowDown':
        case 'ArrowUp': {
            const down = e.key === 'ArrowDown';
            if (inBar) {
                OpenTop(current, !down);
                break;
            }
            const items = Walkable(current.parent);
            if (!items.length) break;
            const at = items.indexOf(current);
            const next = at < 0 ? (down ? 0 : items.length - 1) :
                                  (at + (down ? 1 : -1) + items.length) % items.length;
            OpenPath(PathTo(current.parent));
            Focus(items[next]);
            break;
        }
        case 'Home':
        case 'End': {
            if (inBar) break;
            const items = Walkable(current.parent);
            if (items.length) Focus(items[e.key === 'Home' ? 0 : items.length - 1]);
            break;
        }
        case 'ArrowRight':
            if (!inBar && OpenSubmenu(current)) break;
            if (inBar && !openPath.length)
                Focus(NextTop(current, 1));
            else
                OpenTop(NextTop(current, 1));
            break;
        case 'ArrowLeft':
            if (!inBar && PathTo(current.parent).length > 1) {
                const owner = menus[current.parent];
                OpenPath(PathTo(owner.parent).concat(owner.id).slice(0, -1));
                Focus(owner);
                break;
            }
            if (inBar && !openPath.length)
                Focus(NextTop(current, -1));
            else
                OpenTop(NextTop(current, -1));
            break;
        case 'Enter':
        case ' ':
            if (inBar)
                OpenTop(current);
            else if (!OpenSubmenu(current))
                Choose(current);
            break;
        case 'Tab': {
            // Tab leaves the menu bar from its own stop in the Tab order, as from any control.
            const top = menus[PathTo(current.id)[0]];
            OpenPath([]);
            returnFocus = null;
            Focus(top);
            return true;
        }
        case 'F10':
            ToggleMenuBar();
            break;
        default:
            break;
    }
    e.preventDefault();
    return true;
}

function Shortcut(name) {
    for (const m of menus) {
        if (m && !m.submenu && m.shortcut === name && Reachable(m)) return m;
    }
    return null;
}
