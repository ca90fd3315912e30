// The generator's own random numbers: xoshiro256** seeded through splitmix64, and the
// few draws the builders need, all defined here bit for bit so that a fixed seed gives the
// same data on every platform (the std:: distributions are implementation-defined).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace quivane::datagen {

class prng {
 public:
  explicit prng(std::uint64_t seed) {
    for (auto& word : state_) word = splitmix64(seed);
  }

  std::uint64_t next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
  }

  // Uniform in [0, n), 0 < n < 2^32, without bias (multiply-shift with rejection).
  int below(int n) {
    const auto bound = static_cast<std::uint64_t>(n);
    const std::uint64_t threshold = ((std::uint64_t{1} << 32) - bound) % bound;
    while (true) {
      const std::uint64_t x = next() >> 32;
      const std::uint64_t m = x * bound;
      if ((m & 0xffffffffu) >= threshold) return static_cast<int>(m >> 32);
    }
  }

  // Uniform in [0, 1), 53 random bits.
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  static std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t state_[4];
};

// V in a seeded order: Fisher-Yates from the last element down.
template <typename T>
void shuffle(std::vector<T>& v, prng& random) {
  for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[random.below(i + 1)]);
}

}  // namespace quivane::datagen
