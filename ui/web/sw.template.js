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

// A file of this build: the copy the page itself has just fetched, from the browser's own
// cache, so a first visit fetches each file once (the page itself under the address it was
// opened at); only a copy that is missing there or is not the file of this build (a host
// half-way through publishing a newer build would give a mix) is fetched again.
async function Get(path, sum, pages) {
    const tries = (path === 'index.html' ? pages : []).concat(path)
                      .map((url) => [url, 'force-cache']).concat([[path, 'no-store']]);
    for (const [url, cache] of tries) {
        const response = await fetch(url, {cache}).catch(() => null);
        if (!response || !response.ok) continue;
        if (await Hex(await response.clone().arrayBuffer()) === sum) return response;
    }
    throw new Error(`${path} cannot be had as the file of this build`);
}

async function Fill() {
    const cache = await caches.open(CACHE);
    const pages = (await self.clients.matchAll({type: 'window', includeUncontrolled: true}))
                      .map((c) => c.url.replace(/[?#].*$/, ''))
                      .filter((url) => url.startsWith(registration.scope));
    try {
        await Promise.all(FILES.map(async ([path, sum]) => {
            // Stored as a response of its own, not one that says it came from another address.
            const response = await Get(path, sum, pages);
            await cache.put(path, new Response(await response.blob(), {
                status: response.status,
                statusText: response.statusText,
                headers: response.headers,
            }));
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
