#pragma once

#include <cstring>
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

}  // namespace velmora::trainer
