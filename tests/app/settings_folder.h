#pragma once

#include <QSettings>
#include <QString>
#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace velmora::testing {

// Points the program's settings at a fresh folder of their own while the
// object lives: a test starts from the defaults and never touches the user's
// settings.
class SettingsFolder {
  public:
    SettingsFolder() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(dir_.path().string()));
    }

    // The settings file the program writes.
    std::filesystem::path File() const { return dir_.path() / "velmora" / "velmora.conf"; }
    void Write(const std::string& text) const { dir_.Write("velmora/velmora.conf", text); }

  private:
    TempDir dir_;
};

}  // namespace velmora::testing
