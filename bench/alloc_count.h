#pragma once

// Heap allocations made by the bench binary so far: it replaces the global operator new, so
// a benchmark can tell how many allocations its timed part made.

#include <cstdint>

namespace bench {

std::uint64_t Allocations();

// Counts the allocations of the timed stretches only: call Resume when timing resumes and
// Pause before it pauses; Total is what the timed stretches allocated.
class TimedAllocations {
  public:
    void Resume() { mark_ = Allocations(); }
    void Pause() { total_ += Allocations() - mark_; }
    std::uint64_t Total() const { return total_; }

  private:
    std::uint64_t mark_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace bench
