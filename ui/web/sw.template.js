// The page's offline copy. Each build has its own cache, filled with exactly the files of
// that build (each checked against its digest), so a page is never served a mix of two
// builds; once the new one is complete, the old cache goes.
'use strict';

const CACHE = 'tassik-@TASSIK_VERSION@';
// [path, SHA-256] of every file of the page, written in by the build.
const FILES = JSON.parse('@TASSIK_FILES@');

async function Hex(buffer) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
    return [...digest].map((b) => b.toString(16).padStart(2, '0')).join('');
}

async function Fill() {
    const cache = await caches.open(CACHE);
    try {
        await Promise.all(FILES.map(async ([path, sum]) => {
            const response = await fetch(path, {cache: 'no-store'});
            if (!response.ok) throw new Error(`${path}: ${response.status}`);
            // A host half-way through publishing a newer build would give a mix.
            if (await Hex(await response.clone().arrayBuffer()) !== sum)
                throw new Error(`${path} is not the file of this build`);
            await cache.put(path, response);
        }));
    } catch (e) {
        await caches.delete(CACHE);
        throw e;
    }
}

self.addEventListener('install', (event) => {
    event.waitUntil(Fill().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith('tassik-') && name !== CACHE) await caches.delete(name);
        await self.clients.claim();
    })());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        const hit = request.mode === 'navigate' ? await cache.match('index.html') :
                                                  await cache.match(request);
        return hit || fetch(request);
    })());
});
