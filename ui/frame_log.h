#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ui {

// When TASSIK_FRAME_LOG names a file, the start of every frame goes into it, one line of
// monotonic microseconds per frame: enough to see the pacing from outside the program. When
// TASSIK_FIRST_PAINT names a file, the moment the main window's first picture was painted
// goes into that one, in the same microseconds.
class FrameLog {
  public:
    FrameLog() {
        const char* path = std::getenv("TASSIK_FRAME_LOG");
        if (path != nullptr && *path != '\0') file_ = std::fopen(path, "a");
        const char* first = std::getenv("TASSIK_FIRST_PAINT");
        first_pending_ = first != nullptr && *first != '\0';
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
    void Painted(std::int64_t micros) {
        if (!first_pending_) return;
        first_pending_ = false;
        if (std::FILE* f = std::fopen(std::getenv("TASSIK_FIRST_PAINT"), "w")) {
            std::fprintf(f, "%lld\n", static_cast<long long>(micros));
            std::fclose(f);
        }
    }
    void Flush() {
        if (file_ != nullptr) std::fflush(file_);
    }

  private:
    std::FILE* file_ = nullptr;
    unsigned lines_ = 0;
    bool first_pending_ = false;
};

}  // namespace ui
