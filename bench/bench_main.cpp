// The bench binary's entry and its counting operator new. With the shell built, a
// QGuiApplication (on the offscreen platform unless one is chosen) lets the render
// benchmarks lay out text.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "alloc_count.h"

#if __has_include(<QGuiApplication>)
#include <QGuiApplication>
// Set only where the Qt header is found, so main makes an application object exactly when Qt can
// be compiled in.
#define TASSIK_BENCH_QT 1
#endif

namespace {
std::atomic<std::uint64_t> allocations{0};

// Counts the request before trying it, so a failed one counts too. Relaxed order is enough because
// only the total matters and no other data is handed over through it. Zero bytes become one, since
// malloc(0) may return null, which would look like exhausted memory here.
void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 * 64
    // = 128. Size 0 rounds to 0, so one whole alignment unit is asked for instead.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}
}  // namespace

std::uint64_t bench::Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Shares the counting path and turns its bad_alloc into the null that nothrow callers test for.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
// Every delete form ends in free, which releases both malloc and aligned_alloc blocks; size and
// alignment are not needed. Frees are not counted.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
#ifdef TASSIK_BENCH_QT
    // Must precede the application object, which picks its platform as it is constructed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
#endif
    // A counter that missed allocations would make allocs_per_frame = 0 meaningless.
    const std::uint64_t before = bench::Allocations();
    int* probe = new int(1);
    // Keeps the compiler from dropping the new and delete pair, which it may do even with a
    // replaced operator new; the check below would then fail.
    benchmark::DoNotOptimize(probe);
    delete probe;
    if (bench::Allocations() == before) {
        std::fprintf(stderr, "the counting operator new is not in use\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so anything left over is a mistyped option and
    // ends the run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
