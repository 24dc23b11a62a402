// The small lock-free tools the audio code shares between the main and render threads: a spin
// lock that the render thread only ever tries, and atomic bit requests on a 32-bit word.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace platform {

class SpinLock {
public:
    bool Try() { return !mLocked.exchange(true, std::memory_order_acquire); }
    void Lock()
    {
        while (!Try()) {
            while (mLocked.load(std::memory_order_relaxed))
                std::this_thread::yield();
        }
    }
    void Unlock() { mLocked.store(false, std::memory_order_release); }
    bool IsLocked() const { return mLocked.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> mLocked{false};
};

// ORs `mask` into `word` with full ordering; returns the new value.
inline uint32_t AtomicOr32Barrier(uint32_t mask, std::atomic<uint32_t>& word)
{
    return word.fetch_or(mask, std::memory_order_seq_cst) | mask;
}

// Bit n counts from the top of the word's lowest-addressed byte: n = 0 is 0x80, n = 7 is 0x01 (on a
// little-endian machine; the word's other bytes follow with n = 8.. as 0x8000..). Clears it and
// answers whether it was set.
inline bool AtomicTestAndClearBarrier(uint32_t n, std::atomic<uint32_t>& word)
{
    const uint32_t mask = uint32_t(0x80u >> (n & 7)) << (8 * ((n >> 3) & 3));
    return (word.fetch_and(~mask, std::memory_order_seq_cst) & mask) != 0;
}

} // namespace platform
