// The windows' canvases: the game's elements painted in drawing order, and the labels'
// letters laid out once per caption.

function window_(id, main, width, height) {
    const w = {
        id,
        main,
        width,
        height,
        front: null,  // the picture at its own size (see Layout)
        ctx: null,
        scale: 1,
        n: 1,
        view: null,
        panel: null,
        client: null,
        letters: [],  // where the labels on show have text
        said: [],     // what they say
        asked: new Set(),  // the keys they ask for
    };
    if (main) {
        w.view = $('field');
        w.client = $('client');
    } else {
        MakePanel(w);
    }
    // Layout gives it the picture's size, with the size on the page that goes with it.
    KeepPictureOn(w, w.view);
    w.view.addEventListener('mousemove', (e) => Hint(w, e));
    windows[id] = w;
}

function windowState(id, caption, visible, scale, full, r, g, b, language) {
    const w = windows[id];
    w.scale = scale;
    w.background = `rgb(${r},${g},${b})`;
    if (w.main) {
        document.title = caption;
        if (full !== w.full) FullScreen(full);
        w.full = full;
        SetLanguage(language);
        Layout(w);
    } else {
        ShowPanel(w, caption, visible, language);
    }
}

function picture(id, name) { pictures[id] = images.get(name) || null; }

// A paint of the parts that changed: the game's WebAssembly paints the window into one buffer
// and hands over the rectangles that changed in it.
function begin(id, r, g, b) {
    painting = windows[id];
}

function put(heap, at, width, height, left, top, partWidth, partHeight) {
    // One ImageData over the buffer, made again only when the memory or the buffer moved.
    let view = painting.buffer;
    if (!view || view.data.buffer !== heap.buffer || view.at !== at || view.width !== width ||
        view.height !== height) {
        view = new ImageData(new Uint8ClampedArray(heap.buffer, at, width * height * 4), width,
                             height);
        view.at = at;
        painting.buffer = view;
    }
    painting.ctx.putImageData(view, 0, 0, left, top, partWidth, partHeight);
}

// A picture's pixels, premultiplied 0xAARRGGBB words, for the game's painter; the sprite
// sheets are read back once each.
function picturePixels(id, heap, at, width, height) {
    const p = pictures[id];
    if (!p) return;
    let sheet = sheetPixels.get(p.sheet);
    if (!sheet) {
        const c = document.createElement('canvas');
        c.width = p.sheet.width;
        c.height = p.sheet.height;
        const ctx = c.getContext('2d', {willReadFrequently: true});
        ctx.drawImage(p.sheet, 0, 0);
        sheet = {data: ctx.getImageData(0, 0, c.width, c.height).data, width: c.width};
        sheetPixels.set(p.sheet, sheet);
    }
    const d = sheet.data;
    const w = Math.min(width, p.width), h = Math.min(height, p.height);
    for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
            const i = ((p.y + y) * sheet.width + p.x + x) * 4;
            const a = d[i + 3];
            const r = Math.round((d[i] * a) / 255), g = Math.round((d[i + 1] * a) / 255),
                  b = Math.round((d[i + 2] * a) / 255);
            heap[at + y * width + x] = ((a << 24) | (r << 16) | (g << 8) | b) >>> 0;
        }
    }
}

// A label's letters as the painter wants them: ink in the label's colour, nothing elsewhere.
function labelPixels(id, heap, at) {
    const l = labels[id];
    if (!l || !l.pixels) return;
    const d = l.pixels;
    for (let i = 0, n = l.rect.w * l.rect.h; i < n; ++i)
        heap[at + i] = d[i * 4 + 3] ? ((255 << 24) | (d[i * 4] << 16) | (d[i * 4 + 1] << 8) | d[i * 4 + 2]) >>> 0 : 0;
}

// The labels on show are told again, after any of them changed.
function labelsShown() {
    buttonsStale = true;
    painting.letters = [];
    painting.said = [];
    painting.asked = new Set();
}

function labelShown(id, left, top, asksForKey) {
    const l = labels[id];
    if (!l || !l.layer) return;
    painting.letters.push([left + l.rect.x, top + l.rect.y, l.rect.w, l.rect.h]);
    painting.said.push(l.caption);
    if (asksForKey) painting.asked.add(asksForKey);
}

function FontOf(px, bold) {
    // Both of the game's faces are Liberation Sans, as on the desktop.
    return `${bold ? 'bold ' : ''}${Math.max(1, px)}px "Liberation Sans", sans-serif`;
}

// A label's letters, one bit deep like the desktop's unsmoothed text, as pixels for the painter.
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
    const label = {rect, layer: false, caption};
    labels[id] = label;
    if (rect.w <= 0 || rect.h <= 0 || caption === '') return {...rect, layer: false};
    // One canvas lays every label out; only the pixels read back from it are kept. (Setting
    // its size clears it and its state.)
    if (!letterCanvas) {
        letterCanvas = document.createElement('canvas');
        letterContext = letterCanvas.getContext('2d', {willReadFrequently: true});
    }
    letterCanvas.width = rect.w;
    letterCanvas.height = rect.h;
    const ctx = letterContext;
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
    label.layer = true;
    label.pixels = d;
    return {...rect, layer: true};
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

function end(id) {
    const w = windows[id];
    painting = null;
    Blit(w);
    if (!w.main) {
        SayPanel(w, w.said.join('\n'));
        return;
    }
    if (!firstFrameAt) {
        firstFrameAt = performance.now();
        Started();
    }
    // The controls follow the labels' keys and the menus: nothing to do in a frame in which
    // neither changed, which is most of them.
    if (!buttonsStale) return;
    buttonsStale = false;
    ShowAskedControls(w.asked);
}

function Hint(w, e) {
    if (!window.Module || !Module.ccall) return;
    const box = w.view.getBoundingClientRect();
    const x = Math.floor(((e.clientX - box.left) / box.width) * w.width);
    const y = Math.floor(((e.clientY - box.top) / box.height) * w.height);
    const hint = Module.ccall('web_hint', 'string', ['number', 'number', 'number'], [w.id, x, y]);
    if (w.view.title !== hint) w.view.title = hint;
}
