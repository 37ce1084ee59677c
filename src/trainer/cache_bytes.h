#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmora::trainer {

// The trainer's cache files hold plain values in the machine's byte order;
// a file written elsewhere fails its byte-order mark and is rebuilt.
template <typename T>
void PutBytes(std::string& bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// Reads values back in the order PutBytes wrote them; false once the bytes
// run out, never past their end.
class CacheReader {
  public:
    explicit CacheReader(std::string_view bytes) : bytes_(bytes) {}
    template <typename T>
    bool Get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (bytes_.size() < sizeof(T)) {
            return false;
        }
        std::memcpy(&value, bytes_.data(), sizeof(T));
        bytes_.remove_prefix(sizeof(T));
        return true;
    }
    bool GetText(std::size_t size, std::string_view& text) {
        if (bytes_.size() < size) {
            return false;
        }
        text = bytes_.substr(0, size);
        bytes_.remove_prefix(size);
        return true;
    }
    bool AtEnd() const { return bytes_.empty(); }
    std::size_t Left() const { return bytes_.size(); }

  private:
    std::string_view bytes_;
};

// Written after a cache's magic and version in the machine's byte order:
// another order reads differently and the cache is then rebuilt rather than
// misread.
inline constexpr std::uint32_t kCacheByteOrderMark = 0x01020304;

// The records of a cache file and how many it says there are: past its
// magic, checked against the check it ends with, of the version and byte
// order this program writes. Nothing for a file that fails any of these,
// which is then rebuilt.
struct CacheRecords {
    CacheReader in;
    std::uint64_t count = 0;
};
template <typename Check>
std::optional<CacheRecords> OpenCacheRecords(std::string_view bytes, std::string_view magic,
                                             std::uint32_t version, Check check) {
    std::uint64_t stored = 0;
    if (bytes.size() < magic.size() + sizeof stored || !bytes.starts_with(magic)) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof stored);
    std::memcpy(&stored, bytes.data() + body.size(), sizeof stored);
    if (check(body) != stored) {
        return std::nullopt;
    }
    CacheRecords records{CacheReader(body.substr(magic.size()))};
    std::uint32_t storedVersion = 0;
    std::uint32_t order = 0;
    if (!records.in.Get(storedVersion) || storedVersion != version || !records.in.Get(order) ||
        order != kCacheByteOrderMark || !records.in.Get(records.count)) {
        return std::nullopt;
    }
    return records;
}

}  // namespace velmora::trainer
