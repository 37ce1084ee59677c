#pragma once

#include <cstdint>
#include <string_view>

namespace velmora::trainer {

// FNV-1a, 64 bits: stable across builds and platforms, unlike std::hash, so a
// hash may be stored or shared: codes and fingerprints made on one machine hold on another.
class Fnv1a {
  public:
    Fnv1a& Add(std::string_view bytes) {
        for (const char c : bytes) {
            hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        }
        return *this;
    }
    // The value's eight bytes, lowest first.
    Fnv1a& AddValue(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((value >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
        }
        return *this;
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace velmora::trainer
