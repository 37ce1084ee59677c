// Which language the program starts in, and which help page it opens in it.

#include <gtest/gtest.h>

#include "app/startup/help_file.h"
#include "app/startup/language.h"
#include "temp_dir.h"

namespace velmora::app {
namespace {

// Checks how a start language is picked from a command line code, a kept choice and a system
// locale, how one language follows another, and which help page goes with a language. The carried
// languages are passed into each language call, so a test can try a third one just by handing over
// a longer list. The case tables hold UTF-8 C strings, and each loop streams the row's inputs so
// that a failure names its row.
const QStringList kCarried{QStringLiteral("en"), QStringLiteral("ja")};

struct LocaleCase {
    const char* locale;
    const char* language;
};

// The language part has to match whole and in either case: "JA_jp" gives ja, but "jam" falls back
// to en though it starts with the same letters.
constexpr LocaleCase kLocales[] = {
    {"ja_JP", "ja"}, {"ja_JP.UTF-8", "ja"}, {"ja", "ja"},    {"JA_jp", "ja"},
    {"en_GB", "en"}, {"de_DE.UTF-8", "en"}, {"C", "en"},     {"", "en"},
    {"jam", "en"},   {"fr-CA", "en"},       {"ja-JP", "ja"},
};

TEST(LanguageForLocale, JapaneseForJapaneseLocalesEnglishOtherwise) {
    for (const LocaleCase& c : kLocales) {
        EXPECT_EQ(LanguageForLocale(QString::fromUtf8(c.locale), kCarried).toStdString(),
                  c.language)
            << c.locale;
    }
}

TEST(LanguageForLocale, AThirdLanguageIsTakenOnceCarried) {
    const QStringList three{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("ja")};
    EXPECT_EQ(LanguageForLocale(QStringLiteral("de_AT"), three), QStringLiteral("de"));
    EXPECT_EQ(LanguageForLocale(QStringLiteral("de_AT"), kCarried), QStringLiteral("en"));
}

struct StartCase {
    const char* commandLine;
    const char* chosen;
    const char* locale;
    const char* language;
};

// In the row with "xx" first, the locale alone would give en, so ja shows that the kept choice is
// asked next.
constexpr StartCase kStarts[] = {
    {"", "", "ja_JP.UTF-8", "ja"},    // first start: the system decides
    {"", "", "en_US.UTF-8", "en"},    //
    {"", "en", "ja_JP.UTF-8", "en"},  // the player's choice beats the system
    {"", "ja", "de_DE", "ja"},        //
    {"en", "ja", "ja_JP", "en"},      // the command line beats both
    {"ja", "en", "en_US", "ja"},      //
    {"xx", "ja", "en_US", "ja"},      // unknown codes count as none
    {"", "xx", "ja_JP", "ja"},        //
};

TEST(StartLanguage, CommandLineThenChoiceThenSystem) {
    for (const StartCase& c : kStarts) {
        EXPECT_EQ(StartLanguage(QString::fromUtf8(c.commandLine), QString::fromUtf8(c.chosen),
                                QString::fromUtf8(c.locale), kCarried)
                      .toStdString(),
                  c.language)
            << c.commandLine << " / " << c.chosen << " / " << c.locale;
    }
}

TEST(NextLanguage, StepsThroughEveryLanguageAndWraps) {
    const QStringList three{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("ja")};
    EXPECT_EQ(NextLanguage(QStringLiteral("de"), three), QStringLiteral("en"));
    EXPECT_EQ(NextLanguage(QStringLiteral("en"), three), QStringLiteral("ja"));
    EXPECT_EQ(NextLanguage(QStringLiteral("ja"), three), QStringLiteral("de"));
    // A code outside the list leads to its first entry.
    EXPECT_EQ(NextLanguage(QStringLiteral("xx"), three), QStringLiteral("de"));
}

TEST(LocalizedHelpFile, TheLanguagesPageWhereItExistsElseEnglish) {
    const testing::TempDir dir;
    const std::filesystem::path english = dir.Write("velmora.html", "<p>help</p>");
    const std::filesystem::path japanese = dir.Write("velmora.ja.html", "<p>ヘルプ</p>");
    // The language code goes in front of the extension: velmora.html becomes velmora.ja.html.
    EXPECT_EQ(LocalizedHelpFile(english, "ja"), japanese);
    EXPECT_EQ(LocalizedHelpFile(english, "en"), english);
    EXPECT_EQ(LocalizedHelpFile(english, "de"), english);  // no German page
    EXPECT_EQ(LocalizedHelpFile(english, ""), english);
}

}  // namespace
}  // namespace velmora::app
