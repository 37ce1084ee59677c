#include "import/line_reader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "import/column_names.h"
#include "import/csv_text.h"
#include "platform/encoding.h"
#include "platform/words.h"

namespace velmora::importer {
namespace {

// Bytes looked at before the encoding is decided: enough for a byte order
// mark and for the zero bytes of UTF-16 without one.
constexpr std::size_t kEncodingSample = 128;

// True when every byte is ASCII and none is NUL: eight bytes at a time, no
// early exit.
bool IsAsciiWithoutNul(std::string_view bytes) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    std::uint64_t high = 0;
    std::uint64_t zero = 0;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= bytes.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        high |= word;
        zero |= ~(((word & kLow7) + kLow7) | word | kLow7);
    }
    for (; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        high |= byte;
        zero |= byte == 0 ? kHighs : 0;
    }
    return ((high | zero) & kHighs) == 0;
}

// The encodings of downloads that are not UTF-8, in the order that breaks ties.
constexpr std::array<const char*, 4> kLegacyEncodings{"CP932", "GBK", "CP949", "CP1252"};

// The legacy encoding in which line is valid and names most price columns.
const char* EncodingOf(std::string_view line) {
    const char* best = nullptr;
    int bestNames = -1;
    for (const char* encoding : kLegacyEncodings) {
        const std::optional<std::string> text = platform::DecodeStrictly(line, encoding);
        if (!text) {
            continue;
        }
        int names = 0;
        for (const std::string& cell : SplitCsvRow(*text, DetectSeparator(*text))) {
            names += RecognizeColumnName(cell) ? 1 : 0;
        }
        if (names > bestNames) {
            best = encoding;
            bestNames = names;
        }
    }
    return best != nullptr ? best : kLegacyEncodings.front();
}

}  // namespace

LineReader::LineReader(ProblemCollector& problems, LineHandler onLine)
    : problems_(problems), onLine_(std::move(onLine)) {}

void LineReader::Add(std::string_view bytes) {
    if (!started_) {
        // The first bytes may come in several pieces; decide on enough of them.
        head_.append(bytes);
        if (head_.size() >= kEncodingSample) {
            StartText();
        }
        return;
    }
    AddText(bytes);
}

void LineReader::StartText() {
    started_ = true;
    const std::string head = std::move(head_);
    head_.clear();
    std::string_view bytes = head;
    if (platform::LooksLikeUtf16(bytes)) {
        utf16_ = true;
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    AddText(bytes);
}

void LineReader::AddText(std::string_view bytes) {
    if (utf16_) {
        utf16Bytes_.append(bytes);
        return;
    }
    std::size_t start = 0;
    if (afterCr_ && !bytes.empty() && bytes.front() == '\n') {
        start = 1;
    }
    afterCr_ = false;
    for (std::size_t i = FindEitherByte(bytes, start, '\n', '\r'); i != std::string_view::npos;
         i = FindEitherByte(bytes, start, '\n', '\r')) {
        const char c = bytes[i];
        if (partial_.empty()) {
            AddLine(bytes.substr(start, i - start));
        } else {
            partial_.append(bytes.substr(start, i - start));
            AddLine(partial_);
            partial_.clear();
        }
        if (c == '\r') {
            if (i + 1 == bytes.size()) {
                afterCr_ = true;
            } else if (bytes[i + 1] == '\n') {
                ++i;
            }
        }
        start = i + 1;
    }
    partial_.append(bytes.substr(start));
}

void LineReader::AddLine(std::string_view bytes) {
    const int line = ++lines_;
    if (stopped_) {
        return;
    }
    // Most lines are ASCII without a NUL: one pass tells.
    const bool plain = encoding_ == nullptr && IsAsciiWithoutNul(bytes);
    if (!plain && bytes.find('\0') != std::string_view::npos) {
        problems_.Add(line, platform::Words("Import", "the line holds a NUL byte"));
        return;
    }
    // Legacy text is almost never valid UTF-8, so the first line that is
    // not settles the encoding for the file.
    if (!plain && (encoding_ != nullptr || !platform::IsValidUtf8(bytes))) {
        if (encoding_ == nullptr) {
            encoding_ = EncodingOf(bytes);
        }
        const std::string decoded =
            std::string_view(encoding_) == "CP932"
                ? platform::Cp932ToUtf8(bytes)
                : platform::DecodeStrictly(bytes, encoding_).value_or(platform::Cp932ToUtf8(bytes));
        onLine_(decoded, line);
        return;
    }
    onLine_(bytes, line);
}

void LineReader::Finish() {
    if (!started_) {
        StartText();
    }
    if (utf16_) {
        const std::string text = platform::Utf16ToUtf8(utf16Bytes_);
        utf16_ = false;
        utf16Bytes_.clear();
        utf16Bytes_.shrink_to_fit();
        AddText(text);
    }
    if (!partial_.empty()) {
        const std::string last = std::move(partial_);
        partial_.clear();
        AddLine(last);
    }
}

}  // namespace velmora::importer
