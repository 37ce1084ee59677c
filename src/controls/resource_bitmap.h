#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "platform/errors.h"

namespace velmora::controls {

// A bitmap that the program's artwork does not contain was asked for.
struct ResourceNotFoundError final : platform::ErrorKind<ResourceNotFoundError> {
    using ErrorKind::ErrorKind;
};

// Loads one bitmap of the program's own artwork by its name ("CSTART", "H0"),
// as an opaque 32-bit image: the one drawn for the default locale's language
// (:/bitmaps/ja/CSTART) where the artwork has it, else the common one
// (English captions). Throws ResourceNotFoundError naming it.
QImage LoadResourceBitmap(const QString& name);

// Where the image controls get their bitmaps from. The program uses
// LoadResourceBitmap; tests hand in their own.
using BitmapLoader = std::function<QImage(const QString& name)>;

// The bitmap of name from loader; an empty name stands for no bitmap and loads
// nothing.
QImage LoadNamedBitmap(const BitmapLoader& loader, const QString& name);

// A bitmap known by its resource name, as the image controls hold theirs.
class NamedBitmap {
  public:
    const QString& name() const { return name_; }
    const QImage& image() const { return image_; }
    // An empty name stands for no bitmap.
    bool empty() const { return name_.isEmpty(); }

    // Takes name and loads its bitmap. Returns false, loading nothing, when
    // name is the stored one already. A load failure throws and keeps name.
    bool Load(const BitmapLoader& loader, const QString& name);
    // Loads the stored name's bitmap again, as after a change of language.
    void Reload(const BitmapLoader& loader);

  private:
    QString name_;
    QImage image_;
};

}  // namespace velmora::controls
