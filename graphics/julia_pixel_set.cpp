/*
 * Remembers positions in two stores, chosen by whether the point lies on the canvas, and counts
 * the distinct ones it managed to record.
 */
#include "graphics/julia_pixel_set.h"

#include <algorithm>
#include <new>

#include "graphics/canvas_state.h"

namespace {
constexpr long kSide = kMainCanvasSide;
// 1500 x 1500 = 2,250,000 bits, rounded up to 35,157 words.
constexpr long kWords = (kSide * kSide + 63) / 64;
}  // namespace

void JuliaPixelSet::clear() {
    // The bitmap keeps its memory for the next drawing.
    if (!bits_.empty()) std::fill(bits_.begin(), bits_.end(), 0);
    far_.clear();
    count_ = 0;
}

bool JuliaPixelSet::insert(int x, int y) {
    if (x >= 0 && y >= 0 && x < kSide && y < kSide) {
        if (bits_.empty()) {
            try {
                bits_.assign(kWords, 0);
            } catch (const std::bad_alloc &) {
                return true;
            }
        }
        const long i = static_cast<long>(y) * kSide + x;
        const uint64_t bit = uint64_t{1} << (i % 64);
        if (bits_[i / 64] & bit) return false;
        bits_[i / 64] |= bit;
        ++count_;
        return true;
    }
    // Casting through uint32_t keeps a negative y from sign-extending over the half that holds x.
    const uint64_t key =
        (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    try {
        if (!far_.insert(key).second) return false;
    } catch (const std::bad_alloc &) {
        return true;
    }
    ++count_;
    return true;
}
