#pragma once

// A fixed ring between exactly one writer (the game's thread) and one reader (the audio
// device's thread): no lock, no allocation, nothing that can block either side.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace sound {

template <typename T, std::size_t N>
class SpscQueue {
    static_assert((N & (N - 1)) == 0, "a power of two, so the indices may wrap");

  public:
    // Writer side. False when the ring is full: the item is dropped.
    bool Push(const T& item) {
        const std::uint32_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == N) return false;
        items_[tail & (N - 1)] = item;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }
    // Reader side: the oldest item, left in the ring. False when empty.
    bool Peek(T& item) const {
        const std::uint32_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        item = items_[head & (N - 1)];
        return true;
    }
    // Reader side. False when empty.
    bool Pop(T& item) {
        const std::uint32_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        item = items_[head & (N - 1)];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

  private:
    std::array<T, N> items_{};
    alignas(64) std::atomic<std::uint32_t> head_{0};
    alignas(64) std::atomic<std::uint32_t> tail_{0};
};

}  // namespace sound
