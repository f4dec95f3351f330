// The offline copy.

// The offline copy is taken only once the page has every file it needs (LoadLater), so that it
// fetches none a second time and never mixes them with a newer build's. The manifest is named
// only then too: the browser fetches it and an icon at once, which a phone's network would
// take from the files the title waits for.
function Installable() {
    if (!document.querySelector('link[rel=manifest]')) {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'tassik.webmanifest';
        document.head.appendChild(manifest);
    }
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
    navigator.serviceWorker.register('sw.js').catch(
        (e) => console.warn('no offline copy: ' + e.message));
}
