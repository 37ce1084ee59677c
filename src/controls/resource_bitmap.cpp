#include "controls/resource_bitmap.h"

namespace velmora::controls {

QImage LoadResourceBitmap(const QString& name) {
    QImage image;
    // An empty name would open the folder of the bitmaps, not a bitmap.
    if (name.isEmpty() || !image.load(QStringLiteral(":/bitmaps/") + name, "PNG")) {
        throw ResourceNotFoundError("Resource bitmap not found", {.text = name.toStdString()});
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadNamedBitmap(const BitmapLoader& loader, const QString& name) {
    return name.isEmpty() ? QImage() : loader(name);
}

bool NamedBitmap::Load(const BitmapLoader& loader, const QString& name) {
    if (name == name_) {
        return false;
    }
    name_ = name;
    image_ = LoadNamedBitmap(loader, name);
    return true;
}

}  // namespace velmora::controls
