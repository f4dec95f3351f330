// The page's audio thread: the mixer of tassik-audio.wasm, fed with the cues the game plays.
// The page hands over the compiled module; the samples go out as they are, one in 32768.

class TassikMixer extends AudioWorkletProcessor {
    constructor(options) {
        super();
        const o = options.processorOptions;
        // The module needs nothing of the outside world; whatever it imports answers 0.
        const imports = {};
        for (const i of WebAssembly.Module.imports(o.module)) {
            imports[i.module] = imports[i.module] || {};
            if (i.kind === 'function') imports[i.module][i.name] = () => 0;
        }
        this.wasm = new WebAssembly.Instance(o.module, imports).exports;
        if (this.wasm._initialize) this.wasm._initialize();
        this.wasm.snd_init();
        // A fixed list of [sample position, effect] starts, for rendering offline.
        this.schedule = o.schedule || null;
        this.next = 0;
        this.position = 0;
        this.starts = 0;
        this.lastSound = -1;  // the position of the last sample that was not silence
        // Samples made since the last voice ended, and whether the page was told of a second
        // of them: it then lets the context sleep until the next cue.
        this.quiet = 0;
        this.toldQuiet = false;
        this.port.onmessage = (e) => {
            const m = e.data;
            if (m.cue !== undefined) {
                this.wasm.snd_push(m.cue);
                this.starts++;
            }
            if (m.enable !== undefined) this.wasm.snd_enable(m.enable ? 1 : 0);
            if (m.cue !== undefined || m.enable !== undefined) {
                this.quiet = 0;
                this.toldQuiet = false;
            }
            if (m.ask) this.port.postMessage({starts: this.starts, position: this.position,
                                              lastSound: this.lastSound,
                                              hash: this.wasm.snd_hash()});
        };
    }

    process(inputs, outputs) {
        const out = outputs[0][0];
        const n = out.length;
        for (let done = 0; done < n;) {
            let until = n;
            if (this.schedule) {
                while (this.next < this.schedule.length &&
                       this.schedule[this.next][0] <= this.position + done) {
                    this.wasm.snd_push(this.schedule[this.next++][1]);
                    this.starts++;
                }
                if (this.next < this.schedule.length)
                    until = Math.min(n, this.schedule[this.next][0] - this.position);
            }
            const ptr = this.wasm.snd_render(until - done);
            const samples = new Int16Array(this.wasm.memory.buffer, ptr, until - done);
            for (let i = 0; i < samples.length; i++) {
                out[done + i] = samples[i] / 32768;
                if (samples[i] !== 0) this.lastSound = this.position + done + i;
            }
            done = until;
        }
        for (let c = 1; c < outputs[0].length; c++)
            outputs[0][c].set(out);
        this.position += n;
        if (!this.schedule && !this.toldQuiet) {
            this.quiet = this.wasm.snd_voices() > 0 ? 0 : this.quiet + n;
            if (this.quiet >= sampleRate) {
                this.toldQuiet = true;
                // The cues taken so far: the page sleeps only if it has sent no other since.
                this.port.postMessage({quiet: this.starts});
            }
        }
        return true;
    }
}

registerProcessor('tassik-mixer', TassikMixer);
