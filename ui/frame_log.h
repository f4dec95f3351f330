#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ui {

// When TASSIK_FRAME_LOG names a file, the start of every frame goes into it, one line of
// monotonic microseconds per frame: enough to see the pacing from outside the program.
class FrameLog {
  public:
    FrameLog() {
        const char* path = std::getenv("TASSIK_FRAME_LOG");
        if (path != nullptr && *path != '\0') file_ = std::fopen(path, "a");
    }
    ~FrameLog() {
        if (file_ != nullptr) std::fclose(file_);
    }
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    void Stamp(std::int64_t micros) {
        if (file_ == nullptr) return;
        std::fprintf(file_, "%lld\n", static_cast<long long>(micros));
        // Flushed now and then, so a frame costs no write of its own.
        if (++lines_ % 64 == 0) std::fflush(file_);
    }
    void Flush() {
        if (file_ != nullptr) std::fflush(file_);
    }

  private:
    std::FILE* file_ = nullptr;
    unsigned lines_ = 0;
};

}  // namespace ui
