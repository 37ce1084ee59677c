#include "master/list_text.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace velmora::master {
namespace {

TEST(ListText, KeepsWhatShiftJisHoldsAndNamesWhatItReplaced) {
    const struct {
        const char* in;
        const char* out;
        std::vector<std::string> replaced;
    } cases[] = {
        {"Apple", "Apple", {}},
        {"グーグル", "グーグル", {}},
        {"情報・通信業", "情報・通信業", {}},
        {"Ωメガ", "Ωメガ", {}},  // Greek that Shift-JIS holds stays Greek
        {"Estée Lauder", "Estee Lauder", {"é"}},
        {"Brown–Forman", "Brown-Forman", {"–"}},
        {"Tesla, Inc.", "Tesla Inc.", {","}},
        {"A,B", "A B", {","}},
        {"Société Générale, S.A.", "Societe Generale S.A.", {"é", ","}},
        {"Straße", "Strasse", {"ß"}},
        {"Tab\there", "Tab here", {"\t"}},
        {"Euro€", "Euro?", {"€"}},  // no Latin form either: a mark, still named
        {"bad\xFF"
         "byte",
         "bad?byte",
         {"\xEF\xBF\xBD"}},
    };
    for (const auto& c : cases) {
        const ListText fit = FitListText(c.in);
        EXPECT_EQ(fit.text, c.out) << c.in;
        EXPECT_EQ(fit.replaced, c.replaced) << c.in;
        // Whatever it made must go into a master line.
        EXPECT_NO_THROW(platform::Utf8ToCp932(fit.text)) << c.in;
        EXPECT_EQ(fit.text.find(','), std::string::npos) << c.in;
    }
}

}  // namespace
}  // namespace velmora::master
