#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "controls/image_control.h"
#include "controls/resource_bitmap.h"

namespace velmora::controls {

// A seven-digit counter whose picture is composed from ten digit bitmaps named
// by a prefix and the digit ("H0" to "H9" for the prefix "H").
class DigitCounter : public ImageControl {
    Q_OBJECT

  public:
    static constexpr int kDigits = 7;
    static constexpr int kDigitWidth = 23;
    static constexpr int kDigitHeight = 25;
    static constexpr int kMaxCount = 9'999'999;

    explicit DigitCounter(QWidget* parent = nullptr, BitmapLoader loader = LoadResourceBitmap);

    // Loads the ten digit bitmaps; the picture keeps its digits until Count
    // changes. Writing the stored prefix again does nothing.
    void SetDigitPrefix(const QString& prefix);

    int Count() const { return count_; }
    // Shows count with leading zeros when the control is enabled and has its
    // digits. Writing the stored count again does not redraw. A count outside
    // 0 to kMaxCount has no seven-digit form: throws RangeError and keeps the
    // stored count.
    void SetCount(int count);

  private:
    void Compose();

    int count_ = 0;
    QString prefix_;
    std::array<QImage, 10> digits_;
};

}  // namespace velmora::controls
