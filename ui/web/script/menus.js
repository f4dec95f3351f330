// The menu bar built from the main window's menu tree.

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
