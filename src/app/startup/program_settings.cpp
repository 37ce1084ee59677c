/*
 * Stores each setting as a short text in a QSettings store and turns it back into a typed value on
 * reading. The readers all go through Text and the writers all through Write. Values are checked
 * when read, not when written, so an absent or malformed entry becomes none, an empty text or a
 * default there. A getter and its setter spell the same key separately, so the two must be changed
 * together; the part before the slash is the group in the settings file.
 */
#include "app/startup/program_settings.h"

#include <QStringList>
#include <array>
#include <utility>

#include "app/shell/zoom_steps.h"

namespace velmora::app {
namespace {

const QString kClassic = QStringLiteral("classic");

}  // namespace

ProgramSettings::ProgramSettings()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velmora"),
                QStringLiteral("velmora")) {}

// Gives none for a store in an error state, a missing key and a value that is not a plain string.
// The last can come from a file edited by hand: QSettings reads an unquoted comma as a list
// separator, so such an entry arrives as a QStringList.
std::optional<QString> ProgramSettings::Text(const QString& key) const {
    if (settings_.status() != QSettings::NoError) {
        return std::nullopt;
    }
    const QVariant value = settings_.value(key);
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

void ProgramSettings::Write(const QString& key, const QString& text) {
    settings_.setValue(key, text);
}

std::optional<int> ProgramSettings::Zoom() const {
    bool ok = false;
    // A missing entry becomes an empty text, which toInt refuses through ok. A number that is no
    // zoom step, even a readable one, is dropped as well.
    const int percent = Text(QStringLiteral("view/zoom")).value_or(QString()).toInt(&ok);
    if (!ok || !IsZoomStep(percent)) {
        return std::nullopt;
    }
    return percent;
}

void ProgramSettings::SetZoom(int percent) {
    Write(QStringLiteral("view/zoom"), QString::number(percent));
}

market::IndicatorToggles ProgramSettings::Toggles() const {
    market::IndicatorToggles toggles;
    for (std::size_t i = 0; i < market::kIndicators.size(); ++i) {
        const market::IndicatorRow& indicator = market::kIndicators[i];
        const auto text =
            Text(QStringLiteral("indicators/") +
                 QLatin1String(indicator.key.data(), static_cast<qsizetype>(indicator.key.size())));
        // Anything but the exact texts "on" and "off", a missing entry included, leaves the toggle
        // as IndicatorToggles constructs it.
        if (text == QStringLiteral("on")) {
            toggles.Set(i, true);
        } else if (text == QStringLiteral("off")) {
            toggles.Set(i, false);
        }
    }
    return toggles;
}

void ProgramSettings::SetToggles(const market::IndicatorToggles& toggles) {
    for (std::size_t i = 0; i < market::kIndicators.size(); ++i) {
        const market::IndicatorRow& indicator = market::kIndicators[i];
        Write(QStringLiteral("indicators/") +
                  QLatin1String(indicator.key.data(), static_cast<qsizetype>(indicator.key.size())),
              toggles[i] ? QStringLiteral("on") : QStringLiteral("off"));
    }
}

QString ProgramSettings::LastMode() const {
    const auto mode = Text(QStringLiteral("game/lastMode"));
    // An entry that is present but empty counts as missing.
    return mode && !mode->isEmpty() ? *mode : kClassic;
}

void ProgramSettings::SetLastMode(const QString& mode) {
    Write(QStringLiteral("game/lastMode"), mode);
}

bool ProgramSettings::Imported() const {
    return Text(QStringLiteral("data/imported")).value_or(QString()) == QStringLiteral("true");
}

void ProgramSettings::SetImported() {
    Write(QStringLiteral("data/imported"), QStringLiteral("true"));
}

QString ProgramSettings::ImportAnswer(const QString& question) const {
    return Text(QStringLiteral("import/") + question).value_or(QString());
}

void ProgramSettings::SetImportAnswer(const QString& question, const QString& answer) {
    Write(QStringLiteral("import/") + question, answer);
}

QString ProgramSettings::Language() const {
    return Text(QStringLiteral("view/language")).value_or(QString());
}

void ProgramSettings::SetLanguage(const QString& language) {
    Write(QStringLiteral("view/language"), language);
}

std::optional<QPoint> ProgramSettings::WindowPosition(const QString& screen) const {
    // "12 -5" splits into two parts and gives the point (12, -5). A missing entry splits into one
    // empty part, and a doubled space makes three, so both give none.
    const QStringList parts =
        Text(QStringLiteral("windows/") + screen).value_or(QString()).split(QLatin1Char(' '));
    bool okX = false;
    bool okY = false;
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const QPoint at(parts[0].toInt(&okX), parts[1].toInt(&okY));
    if (!okX || !okY) {
        return std::nullopt;
    }
    return at;
}

std::optional<QByteArray> ProgramSettings::WindowGeometry(const QString& screen) const {
    const auto text = Text(QStringLiteral("geometry/") + screen);
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    return QByteArray::fromBase64(text->toLatin1());
}

void ProgramSettings::SetWindowGeometry(const QString& screen, const QByteArray& geometry) {
    // Base64 keeps the binary geometry within plain ASCII, so it survives being stored as text.
    Write(QStringLiteral("geometry/") + screen, QString::fromLatin1(geometry.toBase64()));
}

void ProgramSettings::SetWindowPosition(const QString& screen, QPoint topLeft) {
    Write(QStringLiteral("windows/") + screen,
          QStringLiteral("%1 %2").arg(topLeft.x()).arg(topLeft.y()));
}

}  // namespace velmora::app
