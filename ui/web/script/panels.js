// The small windows as panels over the page, with their push buttons.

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
