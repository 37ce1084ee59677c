/*
 * Draws a count as seven digit bitmaps side by side and hands the result to the base control as
 * its picture. SetDigitPrefix fills the digit images, SetCount stores the number and composes.
 * Only SetCount composes, so a count stored before the prefix is not drawn when the prefix
 * arrives.
 */
#include "controls/digit_counter.h"

#include <QPainter>
#include <string>
#include <utility>

namespace velmora::controls {

DigitCounter::DigitCounter(QWidget* parent, BitmapLoader loader)
    : ImageControl(parent, std::move(loader)) {
    resize(75, 25);
    SetAutoSize(true);
}

void DigitCounter::SetDigitPrefix(const QString& prefix) {
    if (prefix == prefix_) {
        return;
    }
    prefix_ = prefix;
    for (int n = 0; n < 10; ++n) {
        digits_[static_cast<std::size_t>(n)] =
            prefix_.isEmpty() ? QImage() : Loader()(prefix_ + QString::number(n));
    }
}

void DigitCounter::SetCount(int count) {
    // Checked before anything is stored, so a throw leaves count and picture as they were.
    if (count < 0 || count > kMaxCount) {
        throw platform::RangeError("Counter value outside 0 to 9999999",
                                   {.text = std::to_string(count)});
    }
    if (count == count_) {
        return;
    }
    count_ = count;
    if (isEnabled() && !prefix_.isEmpty()) {
        Compose();
    }
}

void DigitCounter::Compose() {
    QImage work(kDigits * kDigitWidth, kDigitHeight, QImage::Format_RGB32);
    work.fill(Qt::black);
    // Padding gives each cell a character: 42 becomes 0000042, and the last digit is drawn at x
    // 138.
    const QString text = QStringLiteral("%1").arg(count_, kDigits, 10, QLatin1Char('0'));
    QPainter painter(&work);
    for (int i = 0; i < kDigits; ++i) {
        const QImage& digit = digits_[static_cast<std::size_t>(text[i].digitValue())];
        // A digit bitmap smaller than its cell leaves the rest of the cell black.
        painter.drawImage(QPoint(kDigitWidth * i, 0), digit,
                          QRect(0, 0, kDigitWidth, kDigitHeight) & digit.rect());
    }
    // Painting has to be over before the image is handed on.
    painter.end();
    SetPicture(work);
}

}  // namespace velmora::controls
