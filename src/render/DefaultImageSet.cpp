#include "render/DefaultImageSet.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "render/BitmapSurfaceCache.h"
#include "render/FontSetup.h"
#include "render/PngCodec.h"

namespace render {

namespace {

struct Entry {
    const char* name;
    int width;
    int height;
    ImageKind kind;
    bool light = false;  // a pale body, for panels that carry dark text
    // The design size the screens show it at, when they stretch it far from its own: the name is
    // written for that size, so it reads upright once stretched.
    int shownWidth = 0;
    int shownHeight = 0;
};

using K = ImageKind;

// Sizes are the views' design sizes unless a screen decodes the file at another size. Where a
// name is decoded at several sizes, the first screen that shows it prominently sets it; the
// others are noted. Full-screen images (decoded at -1 x -1 or "natural size") get 1136 x 640.
constexpr Entry kEntries[] = {
    // Activities panel and its list rows.
    {"tivoran_bg", 935, 574, K::Panel},  // also the tip dialog's panel at 776 x 421
    {"tivoran_show_dialog_up_title", 926, 70, K::Panel},  // also the tip dialog's title at 776 x 70
    {"tivoran_close", 76, 76, K::Button},
    {"tivoran_title_icon", 46, 50, K::Icon},
    {"tivoran_title_text", 152, 40, K::TextArt},
    {"tivoran_hot_icon", 74, 70, K::Badge},
    {"tivoran_new_icon", 74, 70, K::Badge},
    // The list badge; also the fallback of network pictures (notice, carousel, gift cells).
    {"tivoran_timelimit_icon", 74, 70, K::Badge},
    {"tivoran_gonggao_text", 42, 23, K::TextArt},
    {"tivoran_gonggao_text_active", 42, 23, K::TextArt},
    {"tivoran_huodong_text_active", 42, 23, K::TextArt},
    {"tivoran_huodong_text_normal", 42, 23, K::TextArt},
    {"tivoran_left_active", 355, 91, K::Panel},
    {"tivoran_left_mormal_bg", 355, 91, K::Panel},
    {"tivoran_left_box", 82, 82, K::Icon},
    {"tivoran_left_gonggao", 82, 82, K::Icon},
    {"tivoran_point", 23, 27, K::Badge},
    {"tivoran_right_nullbg", 552, 462, K::Overlay},  // a packaged overlay over the page area
    // Notice page and advert carousel.
    {"tivoran_notice_title", 476, 51, K::Panel},
    {"tivoran_notice_button", 204, 68, K::Button},
    {"vtpage_dian1", 16, 16, K::Badge},  // dots take their drawable's own size
    {"vtpage_dian2", 16, 16, K::Badge},
    // Lucky-bag panel, its cards and its detail dialog.
    {"tivoran_eachpanel_bg", 954, 529, K::Panel},
    {"tivoran_eachpanel_topbg", 958, 138, K::Effect},  // its lower part lies over the cards' tops
    {"tivoran_eachpanel_timebg", 454, 28, K::Panel},
    {"tivoran_each_close", 76, 76, K::Button},
    {"tivoran_eachitem_bg", 258, 422, K::Panel},
    // The card's buy button; the store decodes it at 260 x 75 (buy) and 140 x 45 (claim).
    {"tivoran_eachitem_button", 178, 52, K::Button},
    {"tivoran_eachitem_huibutton", 178, 52, K::Button},
    {"tivoran_eachitem_zhuanshi", 31, 25, K::Icon},
    {"tivoran_eachitem_titlebg", 233, 74, K::Panel},
    {"tivoran_eachitem_title", 174, 37, K::TextArt},
    {"tivoran_eachitem_detailbg", 227, 210, K::Panel},
    {"tivoran_eachitem_purchase", 118, 36, K::Panel, true},
    {"tivoran_eachitem_unpurchase", 156, 36, K::Panel, true},
    {"tivoran_eachitem_purchasebutton", 178, 32, K::Panel},
    {"tivoran_eachitem_purchaseday", 34, 24, K::Badge},
    {"tivoran_eachitem_purchasepurchase", 34, 24, K::Badge},
    {"tivoran_eachitem_purchaseci", 21, 24, K::Badge},
    {"tivoran_eachitem_moneyyuan", 18, 22, K::Icon},
    {"tivoran_eachitem_prizeimg", 240, 150, K::Picture},
    {"tivoran_eachitem_listimg", 38, 38, K::Picture},
    {"tivoran_each_detiabg", 660, 454, K::Panel},
    {"tivoran_each_detiabutton", 208, 68, K::Button},
    {"tivoran_each_detiaimg", 610, 336, K::Picture},  // fills the card's picture frame
    // Gift-received dialog.
    {"tivoran_active_bg", 1136, 640, K::Backdrop},
    {"tivoran_active_transbg", 960, 98, K::Panel},  // the claimed screen's strip is 960 x 60
    {"tivoran_active_giftnumber", 188, 64, K::Panel},  // the claimed screen decodes it at 960 x 98
    {"tivoran_confirm_btn", 285, 98, K::Button},  // the tip dialog's is 289 x 92
    {"tivoran_each_bg", 1136, 640, K::Backdrop},
    {"tivoran_active_title", 498, 115, K::TextArt},
    {"tivoran_active_email", 285, 98, K::Button},
    {"tivoran_eachsend_prizebg", 155, 158, K::Effect},  // lies over the good's picture, which shows through
    {"tivoran_each_dialogbigcircle", 743, 640, K::Effect},
    {"tivoran_each_dialogmiddlecircle", 573, 573, K::Effect},
    {"tivoran_each_dialogfangshe", 541, 484, K::Effect},
    {"tivoran_each_dialogsmallcircle", 573, 573, K::Effect},  // shown at 303 x 301
    {"tivoran_each_dialogfudai", 114, 107, K::Picture},
    {"tivoran_each_dialogguan", 478, 462, K::Effect},
    // Tip dialog.
    {"tivoran_tips_insidebg", 701, 284, K::Panel, true},
    {"tivoran_cancel_btn", 289, 92, K::Button},
    {"tivoran_bankcard_tipstime", 300, 75, K::Panel, true, 405, 37},
    // Wealth-card store.
    {"tivoran_bankcard_titlebg", 939, 67, K::Panel},
    {"tivoran_bankcard_bg", 938, 551, K::Panel},
    {"tivoran_bankcard_bgbottom", 938, 551, K::Panel, false, 879, 35},
    {"tivoran_bankcard_leftbg", 293, 418, K::Panel},
    {"tivoran_bankcard_leftdiamond", 60, 56, K::Icon},
    {"tivoran_bankcard_colordiamond", 18, 22, K::Icon},
    {"tivoran_bankcard_righttop", 474, 40, K::Panel},
    {"tivoran_bankcard_lefttop", 326, 120, K::Picture},
    {"tivoran_bankcard_rightbg", 572, 447, K::Panel},
    {"tivoran_bankcard_isbuy", 74, 74, K::Button, false, 236, 64},
    // The reward grid's picture; the summary's gifts decode it at 115 x 88, 117 x 90 and 74 x 74,
    // the grid's default at 104 x 104.
    {"tivoran_bankcard_default", 130, 100, K::Picture},
    {"tivoran_bankcard_rightghostbg", 474, 40, K::Effect},  // shown 18 x 419
    {"tivoran_bankcard_font", 51, 56, K::Button},
    {"tivoran_bankcard_arrow", 51, 56, K::Button},
    {"tivoran_bankcard_click", 474, 40, K::Button, false, 158, 72},
    {"tivoran_bankcard_unclick", 474, 40, K::Button, false, 158, 72},
    {"tivoran_bankcard_manage1", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manage2", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manage3", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manage4", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manage5", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manage6", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manage7", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manageclick1", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manageclick2", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manageclick3", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manageclick4", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manageclick5", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manageclick6", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_manageclick7", 474, 40, K::TextArt, false, 151, 56},
    {"tivoran_bankcard_getbg", 1136, 640, K::Backdrop},
    {"tivoran_bankcard_itembg", 198, 183, K::Panel},
    {"tivoran_bankcard_buttonclick", 140, 45, K::Button},
    {"tivoran_bankcard_itemgivebg", 198, 183, K::Effect},
    {"tivoran_bankcard_itemnumber", 77, 35, K::Badge},
    {"tivoran_red_point", 26, 26, K::Badge},
    // Reward-claimed screen and store toast.
    {"tivoran_bankcard_toastbg", 335, 72, K::Panel},
    {"tivoran_bankcard_gettopbg", 505, 122, K::TextArt},
    {"tivoran_bankcard_getsumbit", 285, 98, K::Button},
    {"tivoran_bankcard_getimgstar", 204, 249, K::Effect},
    {"tivoran_bankcard_jp1", 175, 211, K::Picture},
    {"tivoran_bankcard_jp2", 175, 211, K::Picture},
    {"tivoran_bankcard_jp3", 175, 211, K::Picture},
    {"tivoran_bankcard_jp4", 175, 211, K::Picture},
    {"tivoran_bankcard_jp5", 175, 211, K::Picture},
    {"tivoran_bankcard_jp6", 175, 211, K::Picture},
    {"tivoran_bankcard_jp7", 175, 211, K::Picture},
};

// The gift dialog reads "tivoran_each_dialogguang.png" but its drawable is named without the g.
constexpr const char* kGlowFileName = "tivoran_each_dialogguang";
constexpr const char* kGlowDrawableName = "tivoran_each_dialogguan";

const Entry* findEntry(std::string_view name) {
    for (const auto& e : kEntries) {
        if (name == e.name) return &e;
    }
    return nullptr;
}

// Selected and highlighted variants are brighter, unselected and greyed-out ones duller, so a
// screenshot shows which tab or row is chosen.
enum class Tone { Plain, Selected, Dull };

Tone toneOf(std::string_view name) {
    auto has = [&](std::string_view part) { return name.find(part) != std::string_view::npos; };
    if (has("unclick") || has("normal") || has("mormal") || has("hui") || has("dian2") ||
        (has("gonggao_text") && !has("active"))) {
        return Tone::Dull;
    }
    if (has("click") || has("active") || has("dian1")) return Tone::Selected;
    return Tone::Plain;
}

struct Rgb {
    double r, g, b;
};

Rgb baseColor(ImageKind kind) {
    switch (kind) {
        case ImageKind::Panel: return {0.16, 0.42, 0.78};
        case ImageKind::Button: return {1.00, 0.68, 0.22};
        case ImageKind::Badge: return {0.88, 0.16, 0.22};
        case ImageKind::Icon: return {0.98, 0.82, 0.12};
        case ImageKind::TextArt: return {0.58, 0.30, 0.82};
        case ImageKind::Picture: return {0.10, 0.66, 0.58};
        case ImageKind::Effect: return {1.00, 0.86, 0.45};
        case ImageKind::Backdrop: return {0.05, 0.05, 0.12};
        case ImageKind::Overlay: return {1.00, 0.40, 0.75};
    }
    return {0.5, 0.5, 0.5};
}

Rgb toned(Rgb c, Tone tone) {
    switch (tone) {
        case Tone::Plain: return c;
        case Tone::Selected: return {c.r + (1 - c.r) * 0.35, c.g + (1 - c.g) * 0.35, c.b + (1 - c.b) * 0.35};
        case Tone::Dull: {
            const double grey = (c.r + c.g + c.b) / 3;
            return {(c.r + grey * 2) / 3 * 0.75, (c.g + grey * 2) / 3 * 0.75, (c.b + grey * 2) / 3 * 0.75};
        }
    }
    return c;
}

Rgb darker(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

void drawShape(cairo_t* cr, ImageKind kind, Rgb c, int width, int height, int border) {
    const double w = width;
    const double h = height;
    const double m = std::min(w, h);
    switch (kind) {
        case ImageKind::Panel:
            // A frame of fixed width around a lighter body: drawn as a nine-patch with the border
            // as its edges, the frame stays the same at any size.
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.92);
            cairo_paint(cr);
            cairo_set_source_rgb(cr, darker(c, 0.45).r, darker(c, 0.45).g, darker(c, 0.45).b);
            cairo_set_line_width(cr, border);
            cairo_rectangle(cr, border / 2.0, border / 2.0, w - border, h - border);
            cairo_stroke(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
            cairo_set_line_width(cr, 1);
            cairo_rectangle(cr, border + 0.5, border + 0.5, w - 2 * border - 1, h - 2 * border - 1);
            cairo_stroke(cr);
            break;
        case ImageKind::Button: {
            roundedRect(cr, 1, 1, w - 2, h - 2, m / 4);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
            cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, c.r + 0.2), std::min(1.0, c.g + 0.2), std::min(1.0, c.b + 0.2));
            cairo_pattern_add_color_stop_rgb(g, 1, darker(c, 0.8).r, darker(c, 0.8).g, darker(c, 0.8).b);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            cairo_set_source_rgb(cr, darker(c, 0.4).r, darker(c, 0.4).g, darker(c, 0.4).b);
            cairo_set_line_width(cr, std::max(1.0, m / 20));
            cairo_stroke(cr);
            break;
        }
        case ImageKind::Badge:
            roundedRect(cr, 0.5, 0.5, w - 1, h - 1, m / 2);
            cairo_set_source_rgb(cr, c.r, c.g, c.b);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, std::max(1.0, m / 12));
            cairo_stroke(cr);
            break;
        case ImageKind::Icon:
            // A diamond: icons read as shapes, not as boxes.
            cairo_move_to(cr, w / 2, 1);
            cairo_line_to(cr, w - 1, h / 2);
            cairo_line_to(cr, w / 2, h - 1);
            cairo_line_to(cr, 1, h / 2);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, c.r, c.g, c.b);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, darker(c, 0.5).r, darker(c, 0.5).g, darker(c, 0.5).b);
            cairo_set_line_width(cr, std::max(1.0, m / 16));
            cairo_stroke(cr);
            break;
        case ImageKind::TextArt:
            roundedRect(cr, 0, h * 0.1, w, h * 0.8, h * 0.3);
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.85);
            cairo_fill(cr);
            break;
        case ImageKind::Picture:
            cairo_set_source_rgb(cr, c.r, c.g, c.b);
            cairo_paint(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
            cairo_set_line_width(cr, std::max(1.0, m / 40));
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, w, h);
            cairo_move_to(cr, w, 0);
            cairo_line_to(cr, 0, h);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, darker(c, 0.5).r, darker(c, 0.5).g, darker(c, 0.5).b);
            cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
        case ImageKind::Effect:
            // Translucent rings: glows and rings lie over other parts without hiding them.
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.18);
            cairo_paint(cr);
            cairo_set_line_width(cr, std::max(2.0, m / 40));
            for (int i = 1; i <= 3; ++i) {
                cairo_save(cr);
                cairo_translate(cr, w / 2, h / 2);
                cairo_scale(cr, w / 2 * i / 3.2, h / 2 * i / 3.2);
                cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
                cairo_restore(cr);
                cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.55);
                cairo_stroke(cr);
            }
            break;
        case ImageKind::Backdrop:
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.70);
            cairo_paint(cr);
            break;
        case ImageKind::Overlay: {
            // A dashed frame and nothing inside: the page under the overlay stays readable.
            const double line = std::max(2.0, m / 120);
            const double dash[] = {line * 4, line * 3};
            cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.9);
            cairo_set_line_width(cr, line);
            cairo_set_dash(cr, dash, 2, 0);
            cairo_rectangle(cr, line / 2, line / 2, w - line, h - line);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        }
    }
}

// The largest and smallest size a generated label is written at, in pixels.
constexpr double LABEL_MAX_SIZE = 14;
constexpr double LABEL_MIN_SIZE = 5;

// Lays `text` out to fit a box of w x h pixels: the largest size that fits on one line, else the
// largest that fits broken over lines (between words, inside a word only where one word is too
// long), else one line at the smallest size with its start cut off, as the end of a name tells
// it apart from its neighbours.
PangoLayout* fittedLabel(const std::string& text, double w, double h, double preferred, PangoAlignment align,
    LabelFit* fit = nullptr) {
    const int width = std::max(1, static_cast<int>(w)) * PANGO_SCALE;
    const double largest = std::clamp(std::floor(preferred), LABEL_MIN_SIZE, LABEL_MAX_SIZE);
    auto make = [&](double size) {
        PangoLayout* layout = FontSetup::instance().newLayout(static_cast<float>(size), false);
        pango_layout_set_text(layout, text.c_str(), -1);
        pango_layout_set_alignment(layout, align);
        return layout;
    };
    auto done = [&](PangoLayout* layout, double size, bool elided) {
        if (fit) {
            PangoRectangle logical{};
            pango_layout_get_pixel_extents(layout, nullptr, &logical);
            *fit = {size, pango_layout_get_line_count(layout), elided, logical.width, logical.height};
        }
        return layout;
    };
    for (bool wrap : {false, true}) {
        for (double size = largest; size >= LABEL_MIN_SIZE; size -= 1) {
            PangoLayout* layout = make(size);
            if (wrap) {
                pango_layout_set_width(layout, width);
                pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
            }
            PangoRectangle logical{};
            pango_layout_get_pixel_extents(layout, nullptr, &logical);
            if (logical.width <= w && logical.height <= h) {
                pango_layout_set_width(layout, width);  // aligned inside the box
                return done(layout, size, false);
            }
            g_object_unref(layout);
        }
    }
    PangoLayout* layout = make(LABEL_MIN_SIZE);
    pango_layout_set_width(layout, width);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
    return done(layout, LABEL_MIN_SIZE, true);
}

// Where a picture's name goes: in the middle of a picture that stands alone (a button, an icon),
// in the top left corner of one that other views lie on or under (a panel, a backdrop, an
// overlay, a glow), where the texts and pictures over it seldom are.
bool labelInCorner(ImageKind kind) {
    return kind == ImageKind::Panel || kind == ImageKind::Backdrop || kind == ImageKind::Overlay ||
           kind == ImageKind::Effect;
}

void drawName(cairo_t* cr, const std::string& name, ImageKind kind, Rgb shape, bool light, int width, int height,
    int border, int shownWidth, int shownHeight) {
    // Words of a name break at its underscores.
    std::string text = name;
    for (char& ch : text) {
        if (ch == '_') ch = ' ';
    }
    // Laid out at the size the picture is shown at, then drawn stretched to its own.
    const double sx = shownWidth > 0 ? static_cast<double>(width) / shownWidth : 1.0;
    const double sy = shownHeight > 0 ? static_cast<double>(height) / shownHeight : 1.0;
    const double w = width / sx;
    const double h = height / sy;
    const bool corner = labelInCorner(kind);
    // A button's texts sit in its middle, so its name keeps to a band along its foot.
    const bool foot = kind == ImageKind::Button;
    const double inset = corner ? (kind == ImageKind::Panel ? border + 2.0 : 4.0) : (foot ? std::max(2.0, h / 10) : 2.0);
    const double boxWidth = w - 2 * inset;
    // A corner label keeps to a band of two lines at the largest size, a foot label to a quarter.
    const double boxHeight = corner ? std::min(h - 2 * inset, LABEL_MAX_SIZE * 2.6)
                             : foot ? std::max(LABEL_MIN_SIZE * 1.4, h / 4)
                                    : h - 2.0;
    PangoLayout* layout = fittedLabel(text, boxWidth, boxHeight, foot ? boxHeight * 0.75 : h * 0.28,
        corner ? PANGO_ALIGN_LEFT : PANGO_ALIGN_CENTER);
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const double y = corner ? inset : foot ? h - inset - logical.height : (h - logical.height) / 2.0;
    cairo_save(cr);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, inset, y);
    if (kind == ImageKind::Overlay || kind == ImageKind::Effect) {
        // Drawn in the shape's own colour, as these lie over anything.
        cairo_set_source_rgb(cr, shape.r, shape.g, shape.b);
    } else if (light || kind == ImageKind::Icon || kind == ImageKind::Button) {
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
    }
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

}  // namespace

const std::vector<ImageSpec>& defaultImageSet() {
    static const std::vector<ImageSpec> set = [] {
        std::vector<ImageSpec> out;
        for (const auto& e : kEntries) out.push_back({e.name, e.width, e.height});
        return out;
    }();
    return set;
}

const ImageSpec* findImageSpec(std::string_view name) {
    for (const auto& spec : defaultImageSet()) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

ImageKind imageKindOf(std::string_view name) {
    const Entry* e = findEntry(name);
    return e ? e->kind : ImageKind::Picture;
}

int panelBorderWidth(const ImageSpec& spec) {
    return std::clamp(std::min(spec.width, spec.height) / 12, 2, 8);
}

tk::BitmapPtr drawDefaultImage(const ImageSpec& spec) {
    const int width = std::max(spec.width, 1);
    const int height = std::max(spec.height, 1);
    const ImageKind kind = imageKindOf(spec.name);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_options(cr, FontSetup::instance().fontOptions());
    const Entry* entry = findEntry(spec.name);
    const bool light = entry != nullptr && entry->light;
    Rgb color = toned(baseColor(kind), toneOf(spec.name));
    if (light) color = {0.75 + color.r * 0.25, 0.75 + color.g * 0.25, 0.75 + color.b * 0.25};
    drawShape(cr, kind, color, width, height, panelBorderWidth(spec));
    drawName(cr, spec.name, kind, color, light, width, height, panelBorderWidth(spec), entry ? entry->shownWidth : 0,
        entry ? entry->shownHeight : 0);
    cairo_destroy(cr);
    auto bitmap = std::make_shared<tk::Bitmap>(BitmapSurfaceCache::toBitmap(surface));
    bitmap->source = "drawable:" + spec.name;
    cairo_surface_destroy(surface);
    return bitmap;
}

LabelFit fitLabel(const std::string& text, double width, double height, double preferred) {
    LabelFit fit{};
    g_object_unref(fittedLabel(text, width, height, preferred, PANGO_ALIGN_CENTER, &fit));
    return fit;
}

tk::Bitmap drawLabelledPicture(int width, int height, std::uint32_t argb, const std::string& label) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_options(cr, FontSetup::instance().fontOptions());
    const double a = ((argb >> 24) & 0xFF) / 255.0;
    const double r = ((argb >> 16) & 0xFF) / 255.0;
    const double g = ((argb >> 8) & 0xFF) / 255.0;
    const double b = (argb & 0xFF) / 255.0;
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    PangoLayout* layout = fittedLabel(label, width - 4.0, height - 2.0, height * 0.28, PANGO_ALIGN_CENTER);
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    // Dark text on a light colour, light text on a dark one.
    const double lightness = 0.299 * r + 0.587 * g + 0.114 * b;
    const double text = lightness > 0.55 ? 0.1 : 1.0;
    cairo_set_source_rgb(cr, text, text, text);
    cairo_move_to(cr, 2, (height - logical.height) / 2.0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    tk::Bitmap bitmap = BitmapSurfaceCache::toBitmap(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

std::string imageSetFingerprint() {
    // Raise when the drawing changes in a way the entries do not show.
    constexpr std::uint64_t DRAWING_VERSION = 2;
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    auto mix = [&h](std::string_view bytes) {
        for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xFF) * 1099511628211ull;  // separator
    };
    mix(std::to_string(DRAWING_VERSION));
    for (const auto& spec : defaultImageSet()) {
        mix(spec.name);
        mix(std::to_string(spec.width) + "x" + std::to_string(spec.height));
        mix(std::to_string(static_cast<int>(imageKindOf(spec.name))));
        if (const Entry* e = findEntry(spec.name)) {
            mix(std::to_string(e->light) + " " + std::to_string(e->shownWidth) + "x" + std::to_string(e->shownHeight));
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return std::to_string(defaultImageSet().size()) + " images " + text;
}

bool isCurrentImageSet(const std::filesystem::path& dir) {
    std::ifstream in(dir / IMAGE_SET_STAMP);
    std::string stamp;
    return in && std::getline(in, stamp) && stamp == imageSetFingerprint();
}

void writeImageSet(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::runtime_error("cannot create " + dir.string() + ": " + ec.message());
    const auto stamp = dir / IMAGE_SET_STAMP;
    std::filesystem::remove(stamp, ec);
    for (const auto& spec : defaultImageSet()) {
        const auto bitmap = drawDefaultImage(spec);
        const auto path = dir / (spec.name + ".png");
        if (!writePng(*bitmap, path)) throw std::runtime_error("cannot write " + path.string());
        if (spec.name == kGlowDrawableName) {
            const auto glow = dir / (std::string(kGlowFileName) + ".png");
            if (!writePng(*bitmap, glow)) throw std::runtime_error("cannot write " + glow.string());
        }
    }
    // Written whole under another name first: a reader never sees half a stamp.
    const auto partial = dir / (std::string(IMAGE_SET_STAMP) + ".partial");
    {
        std::ofstream out(partial, std::ios::trunc);
        out << imageSetFingerprint() << "\n";
        out.close();
        if (!out) throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, stamp, ec);
    if (ec) throw std::runtime_error("cannot write " + stamp.string() + ": " + ec.message());
}

}  // namespace render
