/*
 * Turns UTF-8 text into text that fits one comma-separated CP932 field, working through it one
 * character at a time. Each character is kept, blanked or handed to the transliterator, and what
 * was changed is noted in the same pass. CP932 fitness is tested by a trial conversion whose
 * result is thrown away.
 */
#include "master/list_text.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "platform/encoding.h"
#include "platform/errors.h"
#include "platform/text_decoding.h"

namespace velmora::master {
namespace {

bool HasCp932Form(std::string_view utf8) {
    try {
        platform::Utf8ToCp932(utf8);
        return true;
    } catch (const platform::Error&) {
        return false;
    }
}

// Latin letters without their marks, Greek and Cyrillic spelled in Latin,
// dashes and quotes in ASCII; made only for a text that needs it.
class NearestLatin {
  public:
    std::string Of(std::string_view character) {
        if (!transliterator_) {
            UErrorCode status = U_ZERO_ERROR;
            transliterator_.reset(icu::Transliterator::createInstance("Any-Latin; Latin-ASCII",
                                                                      UTRANS_FORWARD, status));
            // The reset leaves the pointer empty, so the next character tries to create it again
            // instead of using a failed one.
            if (U_FAILURE(status)) {
                transliterator_.reset();
                return "?";
            }
        }
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(
            icu::StringPiece(character.data(), static_cast<std::int32_t>(character.size())));
        transliterator_->transliterate(text);
        std::string out;
        text.toUTF8String(out);
        // The result may be longer than one character, and it is tested again because a Latin
        // spelling can still lack a CP932 form.
        return !out.empty() && out != character && HasCp932Form(out) ? out : "?";
    }

  private:
    std::unique_ptr<icu::Transliterator> transliterator_;
};

}  // namespace

ListText FitListText(std::string_view utf8) {
    ListText fit;
    NearestLatin nearest;
    auto note = [&fit](std::string_view character) {
        if (std::find(fit.replaced.begin(), fit.replaced.end(), character) == fit.replaced.end()) {
            fit.replaced.emplace_back(character);
        }
    };
    while (!utf8.empty()) {
        const auto sequence = platform::DecodeUtf8Sequence(utf8);
        // A malformed sequence gives up just one byte, so decoding resumes at the next and the
        // loop always advances.
        const std::size_t length = sequence ? sequence->length : 1;
        const std::string_view character = utf8.substr(0, length);
        utf8.remove_prefix(length);
        const auto byte = static_cast<unsigned char>(character.front());
        if (character == ",") {
            note(character);
            // In "A, B" the blank after the comma is copied by the next round, so both "A, B" and
            // "A,B" become "A B".
            if (!utf8.starts_with(' ')) {
                fit.text += ' ';
            }
        } else if (length == 1 && (byte < 0x20 || byte == 0x7F)) {
            note(character);
            fit.text += ' ';
        } else if (length == 1 && byte < 0x80) {
            fit.text += character;
        } else if (sequence && HasCp932Form(character)) {
            fit.text += character;
        } else {
            // Malformed bytes are noted as U+FFFD, which keeps the replaced list valid UTF-8 and
            // lists them once however many there are.
            note(sequence ? character : "\xEF\xBF\xBD");
            fit.text += sequence ? nearest.Of(character) : "?";
        }
    }
    return fit;
}

}  // namespace velmora::master
