/*
 * Supplies the player's texts: one process-wide function, set through SetTranslator, words them or
 * leaves the English, and Fill puts values into the result.
 */
#include "platform/words.h"

#include <utility>
#include <vector>

namespace velmora::platform {
namespace {

Translator& Installed() {
    static Translator translator;
    return translator;
}

}  // namespace

void SetTranslator(Translator translator) {
    Installed() = std::move(translator);
}

std::string Words(const char* context, const char* english) {
    const Translator& translator = Installed();
    return translator ? translator(context, english) : std::string(english);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With one argument, %1 is replaced but %2 falls through and is copied as it stands.
            // Only one digit is read, so %12 is argument 1 followed by a 2, and inserted text is
            // not searched again.
            if (number < values.size()) {
                text += values[number];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace velmora::platform
