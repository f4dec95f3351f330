// Sound: the game's cues go to the mixer on the page's audio thread (tassik-worklet.js running
// tassik-audio.wasm, the desktop's mixer compiled for the browser). A page may make sound only
// after the player has done something, so the audio context is made, or woken, on a key, a
// click or a touch; where the browser has no AudioWorklet the game plays on silent.
// Only some of the player's doings let a page start its sound: a key other than a lone
// modifier or Esc, a mouse button going down, a finger lifted. The context is made at the
// first of those, never before (it would be made asleep, and a finger's touchstart would
// never wake it), and woken at each while it sleeps.
// A second after the last effect has ended the context is put to sleep, so that a quiet page
// costs what it costs with Sound off; the next cue wakes it (the page's first activation lets
// it be resumed without another).

const sound = {
    context: null,
    node: null,
    module: null,
    on: true,  // Options > Sound
    replies: [],
    waiting: [],  // cues of the moments between the context's making and its mixer's loading
    sent: 0,         // cues posted to the mixer
    asleep: false,   // suspended by the page for quiet, not by Sound off or the browser
};

// Whether the event being handled lets the page start its sound (where the browser cannot
// tell, every event is taken to).
function SoundAllowed() { return !navigator.userActivation || navigator.userActivation.isActive; }

function SoundModule() {
    if (!sound.module) {
        sound.module = fetch('tassik-audio.wasm')
                           .then((r) => r.arrayBuffer())
                           .then((bytes) => WebAssembly.compile(bytes));
    }
    return sound.module;
}

// The mixer as a node of `context`, playing into its speakers. `schedule` lists starts at
// fixed sample positions (for rendering offline); the page's own node takes cues as they come.
async function MixerNode(context, schedule) {
    await context.audioWorklet.addModule('tassik-worklet.js');
    const module = await SoundModule();
    const node = new AudioWorkletNode(context, 'tassik-mixer', {
        numberOfInputs: 0,
        numberOfOutputs: 1,
        outputChannelCount: [1],
        processorOptions: {module, schedule},
    });
    node.connect(context.destination);
    return node;
}

function StartSound() {
    if (!SoundAllowed()) return;
    if (sound.context) {
        if (sound.on && !sound.asleep && sound.context.state === 'suspended') sound.context.resume();
        return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || !window.AudioWorkletNode) return;
    try {
        sound.context = new Context({sampleRate: 22050, latencyHint: 'interactive'});
    } catch (e) {
        return;
    }
    const context = sound.context;
    MixerNode(context, null)
        .then((node) => {
            sound.node = node;
            node.port.onmessage = (e) => {
                if (e.data.quiet !== undefined) {
                    Quiet(e.data.quiet);
                    return;
                }
                const reply = sound.replies.shift();
                if (reply) reply(e.data);
            };
            node.port.postMessage({enable: sound.on});
            for (const id of sound.waiting.splice(0))
                Cue(id);
            if (!sound.on) context.suspend();
        })
        .catch(() => {
            // No sound here: the game goes on without it.
            sound.node = null;
        });
    if (sound.on && context.state === 'suspended') context.resume();
}

for (const type of ['keydown', 'mousedown', 'pointerdown', 'pointerup', 'touchend', 'click'])
    window.addEventListener(type, StartSound, {capture: true, passive: true});

// The first effects after the player woke the sound are heard, however long the mixer takes
// to load; before that there is no sound to lose.
function Cue(id) {
    if (!sound.on) return;
    if (sound.node) {
        if (sound.asleep) {
            sound.asleep = false;
            sound.context.resume();
        }
        sound.sent++;
        sound.node.port.postMessage({cue: id});
    } else if (sound.context && sound.waiting.length < 64)
        sound.waiting.push(id);
}

// The mixer has had no voice for a second and has taken `starts` cues: unless another is on
// its way, the context sleeps.
function Quiet(starts) {
    if (!sound.on || starts !== sound.sent || sound.context.state !== 'running') return;
    sound.asleep = true;
    sound.context.suspend();
}

// Off, the mixer makes nothing and the context stops asking for samples.
function SoundOn(on) {
    sound.on = on;
    sound.asleep = false;
    if (sound.node) sound.node.port.postMessage({enable: on});
    if (sound.context && sound.node) on ? sound.context.resume() : sound.context.suspend();
}

function SoundState() {
    return {
        context: sound.context ? sound.context.state : 'none',
        rate: sound.context ? sound.context.sampleRate : 0,
        ready: !!sound.node,
        on: sound.on,
    };
}

// The delays the context itself reports, in seconds: its processing and the way out.
function SoundLatency() {
    const c = sound.context;
    return {base: c ? c.baseLatency || 0 : 0, output: c ? c.outputLatency || 0 : 0};
}

// What the mixer on the audio thread has done: its starts, its position, its tables' hash.
function AskMixer() {
    if (!sound.node) return Promise.resolve(null);
    return new Promise((resolve) => {
        sound.replies.push(resolve);
        sound.node.port.postMessage({ask: true});
    });
}

// `length` samples of a fixed list of [position, effect] starts, rendered offline, as the
// whole numbers the mixer made.
async function RenderOffline(schedule, length) {
    const context = new OfflineAudioContext(1, length, 22050);
    await MixerNode(context, schedule);
    const data = (await context.startRendering()).getChannelData(0);
    const out = new Array(length);
    for (let i = 0; i < length; i++)
        out[i] = Math.round(data[i] * 32768);
    return out;
}
