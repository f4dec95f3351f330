// The offline copy.

// The offline copy is taken only once the page has every file it needs (LoadLater), so that it
// fetches none a second time and never mixes them with a newer build's.
function Installable() {
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
    navigator.serviceWorker.register('sw.js').catch(
        (e) => console.warn('no offline copy: ' + e.message));
}
