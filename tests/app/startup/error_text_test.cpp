// Error messages are shown as UTF-8, or as Shift-JIS when they quote file bytes.

#include <gtest/gtest.h>

#include "app/startup/velmora_application.h"

namespace velmora::app {
namespace {

struct TextCase {
    const char* name;
    std::string message;
    QString shown;
};

TEST(ErrorMessageText, DecodesUtf8OrElseShiftJis) {
    const TextCase cases[] = {
        {"ascii", "Cannot open (file Data/MMst.dat)",
         QStringLiteral("Cannot open (file Data/MMst.dat)")},
        {"utf-8", "Cannot open (file /home/\xE3\x83\x86/MMst.dat)",
         QStringLiteral("Cannot open (file /home/テ/MMst.dat)")},
        {"shift-jis", "Not a number (text \"\x83\x65\x83\x58\x83\x67\")",
         QStringLiteral("Not a number (text \"テスト\")")},
        {"empty", "", QString()},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ErrorMessageText(c.message), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace velmora::app
