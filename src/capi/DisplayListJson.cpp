#include "capi/DisplayListJson.h"

#include <algorithm>
#include <type_traits>

namespace capi {

using sim::Json;

namespace {

Json rect(const tk::RectF& r) { return Json::array({r.left, r.top, r.width(), r.height()}); }

template <class> inline constexpr bool always_false = false;

Json opJson(const tk::DrawOp& op, std::vector<tk::BitmapPtr>& bitmaps) {
    return std::visit(
        [&bitmaps](const auto& o) -> Json {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, tk::SaveOp>) {
                return {{"op", "save"}};
            } else if constexpr (std::is_same_v<T, tk::RestoreOp>) {
                return {{"op", "restore"}};
            } else if constexpr (std::is_same_v<T, tk::TranslateOp>) {
                return {{"op", "translate"}, {"dx", o.dx}, {"dy", o.dy}};
            } else if constexpr (std::is_same_v<T, tk::RotateOp>) {
                return {{"op", "rotate"}, {"degrees", o.degrees}, {"px", o.px}, {"py", o.py}};
            } else if constexpr (std::is_same_v<T, tk::ClipRectOp>) {
                return {{"op", "clip"}, {"rect", rect(o.rect)}};
            } else if constexpr (std::is_same_v<T, tk::AlphaOp>) {
                return {{"op", "alpha"}, {"alpha", o.alpha}};
            } else if constexpr (std::is_same_v<T, tk::FillRectOp>) {
                return {{"op", "fill"}, {"rect", rect(o.rect)}, {"color", o.color}};
            } else if constexpr (std::is_same_v<T, tk::ImageOp>) {
                Json j = {{"op", "image"}, {"dst", rect(o.dst)}};
                if (o.bitmap) {
                    auto known = std::find(bitmaps.begin(), bitmaps.end(), o.bitmap);
                    j["bitmap"] = known - bitmaps.begin();
                    if (known == bitmaps.end()) bitmaps.push_back(o.bitmap);
                    j["source"] = o.bitmap->source;
                    j["width"] = o.bitmap->width;
                    j["height"] = o.bitmap->height;
                }
                if (o.src) j["src"] = rect(*o.src);
                if (o.ninePatch) {
                    j["ninePatch"] = Json::array({o.ninePatch->left, o.ninePatch->top, o.ninePatch->right, o.ninePatch->bottom});
                }
                return j;
            } else if constexpr (std::is_same_v<T, tk::TextRunOp>) {
                Json j = {{"op", "text"}, {"x", o.x}, {"baseline", o.baseline}, {"text", o.text}, {"size", o.sizePx},
                    {"color", o.color}, {"width", o.width}};
                if (o.bold) j["bold"] = true;
                if (o.underline) j["underline"] = true;
                if (o.background) j["background"] = *o.background;
                return j;
            } else if constexpr (std::is_same_v<T, tk::ViewMarkerOp>) {
                return {{"op", "view"}, {"rect", rect(o.rect)}, {"id", o.id}, {"type", o.type}};
            } else {
                static_assert(always_false<T>, "every operation is written");
            }
        },
        op);
}

const char* kindName(tk::WindowManager::Window::Kind kind) {
    switch (kind) {
        case tk::WindowManager::Window::Kind::Content: return "content";
        case tk::WindowManager::Window::Kind::Dialog: return "dialog";
        case tk::WindowManager::Window::Kind::Toast: return "toast";
    }
    return "content";
}

}  // namespace

Json DisplayListJson::of(const tk::DisplayList& list, std::vector<tk::BitmapPtr>& bitmaps) {
    Json ops = Json::array();
    for (const auto& op : list.ops) ops.push_back(opJson(op, bitmaps));
    return ops;
}

Json DisplayListJson::of(const tk::WindowManager& windows, std::vector<tk::BitmapPtr>& bitmaps) {
    Json out = {{"width", windows.screenWidth()}, {"height", windows.screenHeight()}, {"windows", Json::array()}};
    for (const auto* window : windows.windows()) {
        out["windows"].push_back({{"kind", kindName(window->kind)}, {"frame", rect(window->frame)},
            {"dim", window->dimAmount}, {"ops", of(window->displayList, bitmaps)}});
    }
    return out;
}

}  // namespace capi
