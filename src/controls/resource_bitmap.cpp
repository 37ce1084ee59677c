/*
 * Turns a bitmap name into an image from the Qt resources, trying the language's folder before the
 * common one, and keeps name and image together for the controls.
 */
#include "controls/resource_bitmap.h"

#include <QLocale>

namespace velmora::controls {

QImage LoadResourceBitmap(const QString& name) {
    QImage image;
    // Locale names look like ja_JP; the part before the underscore, ja, is the folder.
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    const QString localized = QStringLiteral(":/bitmaps/%1/%2").arg(language, name);
    // An empty name would open the folder of the bitmaps, not a bitmap.
    if (name.isEmpty() || (!image.load(localized, "PNG") &&
                           !image.load(QStringLiteral(":/bitmaps/") + name, "PNG"))) {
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
    // Stored before loading: when loader throws, the new name stands beside the old image, and
    // Reload can try it again.
    name_ = name;
    image_ = LoadNamedBitmap(loader, name);
    return true;
}

void NamedBitmap::Reload(const BitmapLoader& loader) {
    image_ = LoadNamedBitmap(loader, name_);
}

}  // namespace velmora::controls
