#pragma once
// The random source of the sample week: a Mersenne twister seeded explicitly,
// with its own small distributions so that a seed gives the same week with
// every standard library (the standard distributions are not portable).

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace pw::sample {

class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : engine_(static_cast<std::uint32_t>(seed ^ (seed >> 32))), seed_(seed) {}

    // A new generator for one part of the week, independent of how many
    // numbers other parts drew: the parts stay stable when one of them changes.
    Rng Fork(std::string_view label, std::uint64_t n = 0) const {
        std::uint64_t h = 1469598103934665603ULL ^ seed_ ^ (n * 0x9E3779B97F4A7C15ULL);
        for (unsigned char c : label) {
            h = (h ^ c) * 1099511628211ULL;
        }
        return Rng(h ^ (h >> 29));
    }

    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }
    // 0 <= x < n (n > 0).
    int Below(int n) {
        return static_cast<int>((static_cast<std::uint64_t>(Next()) * static_cast<std::uint64_t>(n)) >> 32);
    }
    // lo <= x <= hi.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // 0 <= x < 1.
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
    bool Chance(double p) { return Unit() < p; }
    template <typename T> const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }
    template <typename T, size_t N> const T& Pick(const T (&items)[N]) {
        return items[Below(static_cast<int>(N))];
    }
    template <typename T> void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<size_t>(Below(static_cast<int>(i)))]);
        }
    }

private:
    std::mt19937 engine_;
    std::uint64_t seed_ = 0;
};

} // namespace pw::sample
