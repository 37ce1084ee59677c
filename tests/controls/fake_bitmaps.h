#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>

#include "controls/resource_bitmap.h"

namespace velmora::testing {

// A plain picture of one colour.
inline QImage Solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Bitmaps for the image controls that tests define by name; it records every
// load, and an unknown name fails like a missing resource.
class FakeBitmaps {
  public:
    void Add(const QString& name, const QImage& image) { images_[name] = image; }
    const QImage& Image(const QString& name) const { return images_.at(name); }
    const QStringList& Loads() const { return loads_; }

    controls::BitmapLoader Loader() {
        return [this](const QString& name) {
            loads_.append(name);
            const auto found = images_.find(name);
            if (found == images_.end()) {
                throw controls::ResourceNotFoundError("Resource bitmap not found",
                                                      {.text = name.toStdString()});
            }
            return found->second;
        };
    }

  private:
    std::map<QString, QImage> images_;
    QStringList loads_;
};

}  // namespace velmora::testing
