// Start-up: the pictures and the fonts first, then the game's own code.

function Decode(name) {
    return new Promise((resolve, reject) => {
               const img = new Image();
               img.onload = () => resolve(img);
               img.onerror = () => reject(new Error('cannot load assets/' + name + '.png'));
               img.src = 'assets/' + name + '.png';
           })
        .then((img) => img.decode().then(() => images.set(name, img)));
}

async function start() {
    SayWords();
    ReadOptions();
    const list = await (await fetch('assets/index.json')).json();
    await Promise.all([
        document.fonts.load('13px "Liberation Sans"'),
        document.fonts.load('bold 13px "Liberation Sans"'),
        ...list.map(Decode),
    ]);
    WatchKeyboard();
    // No ant walks on by itself while the game does not have the keyboard.
    const release = () => {
        ReleaseAllInput();
        if (window.Module && Module.calledRun) call('web_release_keys');
    };
    window.addEventListener('blur', release);
    document.addEventListener('visibilitychange', () => document.hidden && release());
    document.addEventListener('pointerdown', (e) => {
        if (!e.target.closest('#menus')) CloseMenus();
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
