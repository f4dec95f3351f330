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

std::uint32_t NowStamp() {
    return static_cast<std::uint32_t>(QtPlatform::MonotonicMicros());
}

}  // namespace

Audio::Audio(ui::Window& window)
    : window_(window),
      bank_(std::make_unique<sound::Bank>()),
      mixer_(std::make_unique<sound::Mixer>(*bank_)) {
    mixer_->onStart = &Audio::OnStart;
    mixer_->onStartContext = this;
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
        want.callback = &Audio::Fill;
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
    for (ui::Cue* c : window_.cues) {
        const int id = bank_->Find(c->Name);
        sound::Mixer* m = mixer_.get();
        c->OnPlay = [m, id](const ui::Cue&) { m->Push(id, NowStamp()); };
    }
    enabled_ = !window_.sound;  // so that Mirror starts the device
    Mirror();
}

Audio::~Audio() {
    Close();
}

std::uint64_t Audio::Close() {
    if (device_ != 0) {
        for (ui::Cue* c : window_.cues)
            c->OnPlay = nullptr;
        sdl_->CloseAudioDevice(device_);
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
        sdl_.reset();
    }
    return mixer_->position();
}

void Audio::Mirror() {
    if (device_ == 0 || window_.sound == enabled_) return;
    enabled_ = window_.sound;
    mixer_->SetEnabled(enabled_);
    // Off, nothing is sent to the device at all.
    sdl_->PauseAudioDevice(device_, enabled_ ? 0 : 1);
}

void Audio::Fill(void* self, std::uint8_t* stream, int len) {
    auto* a = static_cast<Audio*>(self);
    a->block_micros_.store(QtPlatform::MonotonicMicros(), std::memory_order_relaxed);
    a->mixer_->Render(reinterpret_cast<std::int16_t*>(stream), len / 2);
}

void Audio::OnStart(void* self, const sound::Mixer::Started& s) {
    auto* a = static_cast<Audio*>(self);
    const auto now = static_cast<std::uint32_t>(a->block_micros_.load(std::memory_order_relaxed));
    const auto wait = static_cast<std::int32_t>(now - s.stamp);
    a->starts_.Push(Heard{s.id, s.at, wait, s.heard});
}

std::vector<Audio::Heard> Audio::TakeStarts() {
    std::vector<Heard> out;
    Heard h;
    while (starts_.Pop(h))
        out.push_back(h);
    return out;
}

}  // namespace ui::qt
