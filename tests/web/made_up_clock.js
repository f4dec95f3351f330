// A made-up clock for the page, put in place before any of the page's script runs. The page's
// clock (performance.now, which the game's WebAssembly reads as well), its timeouts and
// intervals, and its messages to itself all run on it, and it moves only when a test moves it:
// TassikClock.advance(ms) runs, in order, everything that falls due meanwhile. Work takes
// time on it as on a real machine, so that a frame cannot get its tick right by luck: every
// reading of the clock costs a little, a timeout wakes some tenths of a millisecond after its
// whole milliseconds (the browser drops a delay's fraction), a timeout set by a timeout that
// was itself set by one, five deep, waits at least 4 ms, and a message comes back a moment
// later.
(() => {
    'use strict';
    const READ_COST = 0.004;
    const MESSAGE_COST = 0.05;
    // How late the timeouts wake, in turn: all of them under the millisecond, as a browser's.
    const LATE = [0.12, 0.45, 0.07, 0.83, 0.3, 0.62, 0.95, 0.2, 0.51];
    let now = 1000;
    let lateAt = 0;
    let order = 0;
    let nextId = 1;
    let nesting = 0;  // how many timeouts deep the running task was set
    const due = new Map();  // id -> {at, order, run, every, nesting}

    const add = (run, at, every, depth) => {
        const id = nextId++;
        due.set(id, {at, order: order++, run, every, nesting: depth});
        return id;
    };
    const delayOf = (ms, depth) => {
        let delay = Math.max(0, Math.floor(Number(ms) || 0));
        if (depth > 5) delay = Math.max(delay, 4);
        return delay;
    };
    const late = () => LATE[lateAt++ % LATE.length];

    performance.now = () => (now += READ_COST);
    window.setTimeout = (run, ms, ...args) =>
        add(() => run(...args), now + delayOf(ms, nesting + 1) + late(), 0, nesting + 1);
    window.setInterval = (run, ms, ...args) => {
        const every = Math.max(1, delayOf(ms, 0));
        return add(() => run(...args), now + every + late(), every, 0);
    };
    window.clearTimeout = window.clearInterval = (id) => due.delete(id);

    class Port {
        constructor() {
            this.other = null;
            this.onmessage = null;
        }
        postMessage(data) {
            const to = this.other;
            add(() => to.onmessage && to.onmessage({data}), now + MESSAGE_COST, 0, 0);
        }
    }
    window.MessageChannel = class {
        constructor() {
            this.port1 = new Port();
            this.port2 = new Port();
            this.port1.other = this.port2;
            this.port2.other = this.port1;
        }
    };

    window.TassikClock = {
        now: () => now,
        // Moves the clock `ms` on, running what falls due on the way, earliest first.
        advance(ms) {
            const end = now + ms;
            for (;;) {
                let next = null, nextId = 0;
                for (const [id, t] of due) {
                    if (t.at <= end && (!next || t.at < next.at ||
                                        (t.at === next.at && t.order < next.order))) {
                        next = t;
                        nextId = id;
                    }
                }
                if (!next) break;
                now = Math.max(now, next.at);
                if (next.every) {
                    next.at += next.every;
                    next.order = order++;
                } else {
                    due.delete(nextId);
                }
                nesting = next.nesting;
                try {
                    next.run();
                } catch (e) {
                    console.error(e);
                } finally {
                    nesting = 0;
                }
            }
            now = Math.max(now, end);
            return now;
        },
    };
})();
