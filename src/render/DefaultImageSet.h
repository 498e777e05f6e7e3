#pragma once
// The generated stand-in for the game's images: one entry per drawable name the screens use, at
// the design size (design pixels of the 1136 x 640 screen) at which they decode it, and a drawing
// of each that tells the screens' parts apart in a screenshot (colour and shape by kind, the name written
// on it to fit).

#include <cstdint>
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

/// What a picture is for; sets its colour and shape. An Overlay lies over a whole area of other
/// views (the page overlay): it is drawn as an outline with a clear middle, so what lies beneath
/// shows in a screenshot.
enum class ImageKind { Panel, Button, Badge, Icon, TextArt, Picture, Effect, Backdrop, Overlay };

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

/// How a generated label was fitted to its box: the size it is written at (pixels), its lines, whether
/// its start was cut off, and the size of its text.
struct LabelFit {
    double size;
    int lines;
    bool elided;
    int width;
    int height;
};

/// Fits `text` to a box of `width` x `height` pixels as the generated pictures write their names:
/// the largest size up to `preferred` (kept within 5 to 14) that fits on one line, else the largest
/// that fits broken over lines, else one line at the smallest size with its start cut off.
LabelFit fitLabel(const std::string& text, double width, double height, double preferred);

/// A plain picture of one colour with `label` (a network picture's file name) written on it in a
/// colour that reads against it, fitted to the picture. Width and height from 1.
tk::Bitmap drawLabelledPicture(int width, int height, std::uint32_t argb, const std::string& label);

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
