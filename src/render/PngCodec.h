#pragma once
// Reading and writing PNG files as toolkit bitmaps (straight ARGB).

#include <cstddef>
#include <filesystem>
#include <string>

#include "toolkit/Bitmap.h"

namespace render {

/// The most bytes of decoded pictures' pixels alive in the process at once, every decoder's
/// together (and, while one is decoded whole, the pixels as read); past it a picture is refused.
inline constexpr std::size_t MAX_DECODED_BYTES = std::size_t{256} << 20;

struct PngDecode {
    tk::BitmapPtr bitmap;       // null: missing, not a PNG, too large to hold, or refused
    std::string refused;        // why, when the budget of decoded bytes refused it
    int sourceWidth = 0;        // the file's size, once its header was read
    int sourceHeight = 0;
    int sample = 1;             // the bitmap holds every sample-th pixel of the file each way
};

/// Decodes a PNG file no larger than it is needed at `width` x `height`: halved while both
/// sides stay at least that large (a whole picture when either is 0 or less), read a row at a
/// time so the file's full size is never held. The bitmap's source is "file:NAME.png". A
/// missing, empty, truncated or corrupt file, or one too large to hold (over 16384 pixels a side
/// or 64 Mi pixels in all), gives no bitmap; so does one that would pass MAX_DECODED_BYTES, with
/// `refused` saying so. Never throws.
PngDecode decodePngFileFor(const std::filesystem::path& path, int width, int height);
/// The whole picture: decodePngFileFor(path, 0, 0).bitmap.
tk::BitmapPtr decodePngFile(const std::filesystem::path& path);
/// The reduction decodePngFileFor makes of a width x height picture wanted at the size given.
int sampleFor(int width, int height, int wantWidth, int wantHeight);
/// Bytes of decoded pixels alive now, within MAX_DECODED_BYTES.
std::size_t decodedBytesAlive();

/// Writes 8 bits a channel (RGB when every pixel is opaque, RGBA otherwise) with PngWriter;
/// false (and no exception) when the file cannot be written or the bitmap's pixels do not match
/// its size.
bool writePng(const tk::Bitmap& bitmap, const std::filesystem::path& path);

/// The PNG file's bytes, as writePng writes them; empty when the pixels do not match the size.
std::string encodePng(const tk::Bitmap& bitmap);

}  // namespace render
