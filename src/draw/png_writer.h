#pragma once

#include <filesystem>
#include <string>

#include "draw/bitmap.h"

namespace velmora::draw {

// The bitmap as the bytes of a PNG file with its colour table.
std::string EncodePng(const Bitmap& bitmap);

// Writes the bitmap as a PNG file, replacing the file whole or not at all.
// Throws FileWriteError naming the file.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace velmora::draw
