#include "app/startup/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/words.h"

namespace velmora::app {
namespace {

const QString kEnglish = QStringLiteral("en");

// lupdate names a class's context without the namespace it sits in
// ("MenuForm"), while tr() asks with the class's full name
// ("velmora::app::MenuForm"): the program's contexts are looked up by the
// name after the last "::".
class ProgramTranslator final : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        const char* shortName = context;
        if (context != nullptr) {
            for (const char* at = context; *at != '\0'; ++at) {
                if (at[0] == ':' && at[1] == ':') {
                    shortName = at + 2;
                }
            }
        }
        return QTranslator::translate(shortName, sourceText, disambiguation, n);
    }
};

QString& Current() {
    static QString language = kEnglish;
    return language;
}

std::unique_ptr<QTranslator>& InstalledTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& InstalledQtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Qt's own texts (the file dialog, the message boxes' buttons) from the
// translations Qt ships, where the system has them; else they stay English.
void UseQtLanguage(const QString& language) {
    auto& translator = InstalledQtTranslator();
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    auto next = std::make_unique<QTranslator>();
    if (next->load(QStringLiteral("qtbase_") + language,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(next.get());
        translator = std::move(next);
    }
}

}  // namespace

QStringList AvailableLanguages() {
    QStringList languages{kEnglish};
    const QStringList files = QDir(QStringLiteral(":/translations"))
                                  .entryList({QStringLiteral("velmora_*.qm")}, QDir::Files);
    for (const QString& file : files) {
        const QString code = file.mid(8, file.size() - 8 - 3);
        if (!languages.contains(code)) {
            languages.append(code);
        }
    }
    languages.sort();
    return languages;
}

QString LanguageForLocale(const QString& localeName, const QStringList& available) {
    const QString code = localeName.section(QLatin1Char('_'), 0, 0)
                             .section(QLatin1Char('.'), 0, 0)
                             .section(QLatin1Char('-'), 0, 0)
                             .toLower();
    return available.contains(code) ? code : kEnglish;
}

QString StartLanguage(const QString& commandLine, const QString& chosen,
                      const QString& systemLocale, const QStringList& available) {
    for (const QString& language : {commandLine, chosen}) {
        if (available.contains(language)) {
            return language;
        }
    }
    return LanguageForLocale(systemLocale, available);
}

QString NextLanguage(const QString& current, const QStringList& available) {
    if (available.isEmpty()) {
        return kEnglish;
    }
    const qsizetype at = available.indexOf(current);
    return available[(at + 1) % available.size()];
}

void UseLanguage(const QString& language) {
    // The texts made outside the Qt code ask the same translation.
    platform::SetTranslator([](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    });
    auto& translator = InstalledTranslator();
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    // Set before the translator goes in: its LanguageChange makes the image
    // controls reload their captions, which are chosen by the default locale.
    QLocale::setDefault(QLocale(language));
    Current() = language;
    UseQtLanguage(language);
    auto next = std::make_unique<ProgramTranslator>();
    if (next->load(QStringLiteral(":/translations/velmora_%1.qm").arg(language))) {
        QCoreApplication::installTranslator(next.get());
        translator = std::move(next);
    } else {
        // Nothing to install (English without a file): still tell every
        // window, so the texts of the language left behind go.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

QString CurrentLanguage() {
    return Current();
}

chart::ChartLabels CurrentChartLabels() {
    return Current() == QStringLiteral("ja") ? chart::ChartLabels::Japanese()
                                             : chart::ChartLabels::English();
}

}  // namespace velmora::app
