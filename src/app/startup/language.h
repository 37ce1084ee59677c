#pragma once

#include <QString>
#include <QStringList>

#include "chart/chart_text.h"

namespace velmora::app {

// The language the program speaks, as a two-letter code ("ja", "en"). Each
// language is a compiled translation embedded in the program
// (:/translations/velmora_<code>.qm) and, optionally, a set of button
// captions (:/bitmaps/<code>/); English is also the language of the source
// texts and of the captions without a folder, so it needs neither.

// The languages the program carries, sorted, English always among them.
QStringList AvailableLanguages();

// The language for a system locale name such as "ja_JP.UTF-8": its own when
// the program carries it, English otherwise.
QString LanguageForLocale(const QString& localeName, const QStringList& available);

// The language to start in: the one given on the command line, else the one
// the player chose, else the system's. An unknown code counts as none.
QString StartLanguage(const QString& commandLine, const QString& chosen,
                      const QString& systemLocale, const QStringList& available);

// The language after current when the player steps through them.
QString NextLanguage(const QString& current, const QStringList& available);

// Switches every text of the program to language: the translation is
// installed and every open window retranslates itself at once.
void UseLanguage(const QString& language);

// The language in use; English until UseLanguage is called.
QString CurrentLanguage();

// The chart's words: Japanese, or in every other language English.
chart::ChartLabels CurrentChartLabels();

}  // namespace velmora::app
