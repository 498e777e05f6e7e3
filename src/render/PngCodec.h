#pragma once
// Reading and writing PNG files as toolkit bitmaps (straight ARGB).

#include <filesystem>
#include <string>

#include "toolkit/Bitmap.h"

namespace render {

/// Decodes a PNG file; the bitmap's source is "file:NAME.png". A missing, empty, truncated or
/// corrupt file, or one too large to hold (over 16384 pixels a side or 64 Mi pixels in all),
/// gives nullptr; never throws.
tk::BitmapPtr decodePngFile(const std::filesystem::path& path);

/// Writes 8 bits a channel (RGB when every pixel is opaque, RGBA otherwise) with PngWriter;
/// false (and no exception) when the file cannot be written or the bitmap's pixels do not match
/// its size.
bool writePng(const tk::Bitmap& bitmap, const std::filesystem::path& path);

/// The PNG file's bytes, as writePng writes them; empty when the pixels do not match the size.
std::string encodePng(const tk::Bitmap& bitmap);

}  // namespace render
