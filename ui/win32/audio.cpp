#include "ui/win32/audio.h"

#include <windows.h>

// mmsystem.h builds on the types of windows.h.
#include <mmsystem.h>

#include <array>

namespace ui::win32 {
namespace {

// Whole seconds and the remainder are scaled apart, so the counter itself is never multiplied by a
// million and cannot overflow that way. At 10000000 ticks a second, 25000000 ticks give 2 *
// 1000000 + 500000 = 2500000.
std::int64_t NowMicros() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<std::int64_t>(now.QuadPart / frequency * 1000000 +
                                     now.QuadPart % frequency * 1000000 / frequency);
}

}  // namespace

// The headers point into data, so a Device must stay at one address while it is open; moving the
// unique_ptr that owns it leaves it in place.
struct WaveOutAudio::Device {
    HWAVEOUT out = nullptr;
    HANDLE done = nullptr;  // signalled by waveOut whenever it hands a block back
    std::array<WAVEHDR, kBlocks> headers{};
    std::array<std::array<std::int16_t, kBlock>, kBlocks> data{};
    int next = 0;  // the block the device gives back next: the stream's order
};

WaveOutAudio::WaveOutAudio(ui::Window& window) : sound::Stream(&NowMicros) {
    auto d = std::make_unique<Device>();
    d->done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (d->done == nullptr) return;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = kRate * 2;
    if (waveOutOpen(&d->out, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(d->done), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        CloseHandle(d->done);
        return;
    }
    for (int i = 0; i < kBlocks; ++i) {
        WAVEHDR& h = d->headers[static_cast<std::size_t>(i)];
        h.lpData = reinterpret_cast<LPSTR>(d->data[static_cast<std::size_t>(i)].data());
        h.dwBufferLength = kBlock * sizeof(std::int16_t);
        waveOutPrepareHeader(d->out, &h, sizeof h);
    }
    device_ = std::move(d);

    // Off from the start, the first blocks are the silence the switched-off mixer makes.
    output_ = std::make_unique<sound::Output>(window, static_cast<sound::Sink&>(*this));
    // The first blocks go out from here; from then on the feeder refills what comes back.
    for (WAVEHDR& h : device_->headers) {
        Fill(reinterpret_cast<std::int16_t*>(h.lpData), kBlock);
        waveOutWrite(device_->out, &h, sizeof h);
    }
    feeder_ = std::thread([this] { Feed(); });
}

WaveOutAudio::~WaveOutAudio() {
    Close();
}

void WaveOutAudio::Feed() {
    Device& d = *device_;
    while (!stop_.load()) {
        WaitForSingleObject(d.done, 100);
        // Refilled in the order the device plays them, so the stream is the mixer's.
        for (;;) {
            std::lock_guard<std::mutex> hold(feeding_);
            WAVEHDR& h = d.headers[static_cast<std::size_t>(d.next)];
            if ((h.dwFlags & WHDR_DONE) == 0 || stop_.load()) break;
            h.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
            Fill(reinterpret_cast<std::int16_t*>(h.lpData), kBlock);
            waveOutWrite(d.out, &h, sizeof h);
            d.next = (d.next + 1) % kBlocks;
        }
    }
}

void WaveOutAudio::Paused(bool paused) {
    // With the feeder held, a block mixed before the switch cannot reach the device after
    // it: it is either written already and dropped with the rest, or mixed as silence.
    std::lock_guard<std::mutex> hold(feeding_);
    if (paused == paused_) return;
    paused_ = paused;
    if (!paused) {
        waveOutRestart(device_->out);
        return;
    }
    // The blocks queued at the device hold what was mixed before: dropped, they come back
    // done, and the feeder refills them with the silence the mixer now makes. Paused, the
    // device plays nothing at all.
    waveOutReset(device_->out);
    waveOutPause(device_->out);
}

std::uint64_t WaveOutAudio::Close() {
    if (device_ != nullptr) {
        output_.reset();
        stop_.store(true);
        SetEvent(device_->done);
        if (feeder_.joinable()) feeder_.join();
        waveOutReset(device_->out);
        for (WAVEHDR& h : device_->headers)
            waveOutUnprepareHeader(device_->out, &h, sizeof h);
        waveOutClose(device_->out);
        CloseHandle(device_->done);
        device_.reset();
    }
    return position();
}

}  // namespace ui::win32
