#pragma once

// Inside platform only: the iconv conversions of encoding.cpp and
// text_decoding.cpp.

#include <iconv.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace velmora::platform {

// Owns an iconv conversion descriptor.
class IconvConverter {
  public:
    IconvConverter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw ConversionError(std::string("Text conversion is not available: ") + from +
                                  " to " + to);
        }
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;
    ~IconvConverter() { ::iconv_close(cd_); }

    // Converts input to the raw bytes of the target encoding. Where a byte
    // sequence cannot be converted, calls onInvalid(out, rest of input), which
    // may append a mark or throw, and goes on after one input byte.
    template <typename OnInvalid>
    std::string Convert(std::string_view input, OnInvalid onInvalid) {
        std::string out;
        out.reserve(input.size() * 3 / 2 + 8);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[256];
        while (inLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t r = ::iconv(cd_, &in, &inLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG) {
                    continue;
                }
                onInvalid(out, std::string_view(in, inLeft));
                ++in;
                --inLeft;
                ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

  private:
    iconv_t cd_;
};

}  // namespace velmora::platform
