#pragma once
// The generated stand-in for the game's images: one entry per drawable name the screens use, at
// the design size (design pixels of the 1136 x 640 screen) at which they decode it, and a drawing
// of each that tells the screens' parts apart in a screenshot (colour by kind, name written small).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Bitmap.h"

namespace render {

struct ImageSpec {
    std::string name;
    int width;
    int height;
};

/// What a picture is for; sets its colour and shape.
enum class ImageKind { Panel, Button, Badge, Icon, TextArt, Picture, Effect, Backdrop };

/// Every image name, in the order the screens first use them.
const std::vector<ImageSpec>& defaultImageSet();
/// The entry for a name, or null.
const ImageSpec* findImageSpec(std::string_view name);
/// The kind the generator draws a name as.
ImageKind imageKindOf(std::string_view name);

/// Border width in pixels of a Panel picture; as nine-patch edges it keeps the frame crisp.
int panelBorderWidth(const ImageSpec& spec);

/// Draws the stand-in picture at the entry's size; source "drawable:NAME".
tk::BitmapPtr drawDefaultImage(const ImageSpec& spec);

/// Writes NAME.png for every entry into `dir` (created if needed). The glow of the gift dialog is
/// read from a file whose name differs from its drawable's, so it is written under both names.
/// Last of all it writes the set's stamp (IMAGE_SET_STAMP, holding imageSetFingerprint()), so a
/// set cut short has none. Throws std::runtime_error naming the file that could not be written.
void writeImageSet(const std::filesystem::path& dir);

/// The name of the stamp file of a written set.
inline constexpr const char* IMAGE_SET_STAMP = ".imageset";
/// A text that changes whenever an entry's name, size or kind does, or the drawing's version.
std::string imageSetFingerprint();
/// True when `dir` holds a whole set written for this fingerprint.
bool isCurrentImageSet(const std::filesystem::path& dir);

}  // namespace render
