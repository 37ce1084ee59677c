#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::platform {

// Texts a player reads that are made outside the Qt code, in the player's
// language. Every such text is written in English as
//     Words("TrainerScreen", "Question %1 of %2")
// or, where only a name is kept and worded later, as
//     VELMORA_WORD("Strategies", "hold")
// so that scripts/update-translations collects it with the Qt texts. The
// program installs a translator; without one (the data tool, the tests of
// these layers) the English text is the text.

// A translator: the context and English text in, the text in UTF-8 out.
using Translator = std::function<std::string(const char* context, const char* english)>;

// Sets the translator every later Words call goes through; an empty one
// leaves the English.
void SetTranslator(Translator translator);

// english in the player's language. context and english are literals: they
// are the keys of the translation.
std::string Words(const char* context, const char* english);

// pattern with each %1 ... %9 replaced by the argument of that number; a
// translation may put them in any order. A % before anything else is kept.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace velmora::platform

// Marks a name for translation where it is defined; it is worded with
// Words(context, name) where it is shown.
#define VELMORA_WORD(context, english) english
