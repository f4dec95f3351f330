#include "ui/qt/audio.h"

#include "ui/qt/platform.h"
#include "ui/qt/sdl.h"

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ui::qt {
namespace {

// The sound libraries below SDL (ALSA above all) write their complaints about a missing
// device straight to stderr. The player's terminal is not theirs: while SDL looks for a
// device, stderr goes nowhere.
class QuietStderr {
  public:
    QuietStderr() {
#if defined(__unix__)
        std::fflush(stderr);
        saved_ = ::dup(2);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
#endif
    }
    ~QuietStderr() {
#if defined(__unix__)
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

std::int64_t NowMicros() {
    return QtPlatform::MonotonicMicros();
}

}  // namespace

Audio::Audio(ui::Window& window) : sound::Stream(&NowMicros) {
    {
        QuietStderr quiet;
        sdl_ = OpenSdl();
        if (sdl_ == nullptr) return;
        sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The audio part on its own: its failure leaves the game controllers as they are.
        if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
            sdl_.reset();
            return;
        }
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = kBlock;
        want.callback = &Audio::OnBlock;
        want.userdata = this;
        SDL_AudioSpec have{};
        // SDL converts where the device wants another format, so the mixer always makes
        // these.
        device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            sdl_->QuitSubSystem(SDL_INIT_AUDIO);
            sdl_.reset();
            return;
        }
    }
    if (const char* d = sdl_->GetCurrentAudioDriver()) driver_ = d;
    // The device opens paused; the window's Sound option starts it.
    output_ = std::make_unique<sound::Output>(window, static_cast<sound::Sink&>(*this));
}

Audio::~Audio() {
    Close();
}

std::uint64_t Audio::Close() {
    if (device_ != 0) {
        output_.reset();
        sdl_->CloseAudioDevice(device_);
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
        sdl_.reset();
    }
    return position();
}

void Audio::Paused(bool paused) {
    // Off, nothing is sent to the device at all.
    sdl_->PauseAudioDevice(device_, paused ? 1 : 0);
}

void Audio::OnBlock(void* self, std::uint8_t* stream, int len) {
    static_cast<Audio*>(self)->Fill(reinterpret_cast<std::int16_t*>(stream), len / 2);
}

}  // namespace ui::qt
