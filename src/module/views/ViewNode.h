#pragma once
// A screen's views as data: a tree of nodes, each naming the handle it fills (whose type is the
// kind of view made), its view id, picture, design size, placement and text style, and its
// children; and the release, the ordered steps that take the views down again. ViewBuilder makes
// and releases the views from them. Sizes and margins are design pixels.

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "module/scaling/DesignSizes.h"
#include "module/views/Picture.h"
#include "module/views/PictureBinder.h"
#include "toolkit/Button.h"
#include "toolkit/Constants.h"
#include "toolkit/EditText.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/ListView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewPager.h"

namespace opsui {

/// The kinds of view a table can make, one per toolkit class.
enum class ViewKind {
    View,  ///< a plain view: a divider, a coloured strip
    RelativeLayout,
    LinearLayout,
    TextView,
    EditText,
    ImageView,
    ImageButton,
    Button,
    ScrollView,
    ListView,
    ViewPager
};

template <class T>
constexpr ViewKind viewKindOf() {
    if constexpr (std::is_same_v<T, tk::View>)
        return ViewKind::View;
    else if constexpr (std::is_same_v<T, tk::RelativeLayout>)
        return ViewKind::RelativeLayout;
    else if constexpr (std::is_same_v<T, tk::LinearLayout>)
        return ViewKind::LinearLayout;
    else if constexpr (std::is_same_v<T, tk::TextView>)
        return ViewKind::TextView;
    else if constexpr (std::is_same_v<T, tk::EditText>)
        return ViewKind::EditText;
    else if constexpr (std::is_same_v<T, tk::ImageView>)
        return ViewKind::ImageView;
    else if constexpr (std::is_same_v<T, tk::ImageButton>)
        return ViewKind::ImageButton;
    else if constexpr (std::is_same_v<T, tk::Button>)
        return ViewKind::Button;
    else if constexpr (std::is_same_v<T, tk::ScrollView>)
        return ViewKind::ScrollView;
    else if constexpr (std::is_same_v<T, tk::ListView>)
        return ViewKind::ListView;
    else if constexpr (std::is_same_v<T, tk::ViewPager>)
        return ViewKind::ViewPager;
    else
        static_assert(sizeof(T) == 0, "a view kind the builder cannot make");
}

/// Where a node's view goes in its screen's handles struct: `handle<&PanelViews::frame>()`. The
/// member's type decides the kind of view made. Used only with the handles struct it names.
struct ViewHandle {
    ViewKind kind{};
    const std::type_info* views = nullptr;
    void (*store)(void* views, const tk::ViewPtr& view) = nullptr;
    tk::ViewPtr (*load)(const void* views) = nullptr;
    void (*drop)(void* views) = nullptr;
    /// Whether a view found again by its id is of the handle's kind.
    bool (*accepts)(const tk::View& view) = nullptr;
};

namespace detail {
template <class Member>
struct MemberOf;
template <class Views, class T>
struct MemberOf<std::shared_ptr<T> Views::*> {
    using ViewsType = Views;
    using ViewType = T;
};
}  // namespace detail

template <auto Member>
ViewHandle handle() {
    using Views = typename detail::MemberOf<decltype(Member)>::ViewsType;
    using T = typename detail::MemberOf<decltype(Member)>::ViewType;
    return ViewHandle{viewKindOf<T>(), &typeid(Views),
        [](void* views, const tk::ViewPtr& view) {
            static_cast<Views*>(views)->*Member = std::static_pointer_cast<T>(view);
        },
        [](const void* views) -> tk::ViewPtr { return static_cast<const Views*>(views)->*Member; },
        [](void* views) { (static_cast<Views*>(views)->*Member).reset(); },
        [](const tk::View& view) {
            // Every view is a plain view.
            if constexpr (std::is_same_v<T, tk::View>) {
                return true;
            } else {
                return dynamic_cast<const T*>(&view) != nullptr;
            }
        }};
}

/// Width and height in design pixels; MATCH_PARENT and WRAP_CONTENT pass unscaled.
struct DesignSize {
    double width = MATCH_PARENT;
    double height = MATCH_PARENT;
};

/// Design pixels, each scaled alone; negative moves outwards.
struct DesignInsets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// A placement rule of a relative container: the verb (tk::RelativeRule) and the anchor's view id.
struct PlacementRule {
    int verb = 0;
    int anchor = tk::RelativeRule::ON;
};

/// The parent a node's layout parameters are made for; `List` is a list's row, `Frame` the one
/// child of a scroll view.
enum class ParentKind { Relative, Linear, List, Frame };

struct TextStyle {
    std::string_view text{};
    double size = 0;  ///< design text size; 0 keeps the view's
    bool bold = false;
    bool singleLine = false;
    int maxLines = 0;  ///< 0 keeps the view's
    tk::TruncateAt ellipsize = tk::TruncateAt::None;
    std::string_view color{};  ///< "#AARRGGBB" or "#RRGGBB"; empty keeps the view's
    int maxEms = 0;  ///< 0 keeps the view's
    /// The scaled text size cut down to a whole number.
    bool wholeSize = false;
};

struct ViewNode {
    ViewHandle view{};
    std::optional<int> id{};
    std::optional<Picture> picture{};
    PictureAs pictureAs = PictureAs::Background;
    /// The view's size, also the decode size of its picture unless `pictureSize` gives another.
    DesignSize size{};
    /// The decode size of the picture when it differs from the view's (a wider source image).
    std::optional<DesignSize> pictureSize{};
    ParentKind parent = ParentKind::Relative;
    std::vector<PlacementRule> rules{};
    /// A rule whose anchor is gone places the view by the parent's edge instead.
    bool alignWithParentIfMissing = false;
    DesignInsets margins{};
    /// Centred on the screen by margins, overriding margins.left and margins.top.
    bool centredOnScreen = false;
    DesignInsets padding{};
    std::string_view backgroundColor{};
    std::optional<TextStyle> text{};
    std::optional<int> gravity{};  ///< text views and linear containers
    std::optional<int> orientation{};  ///< linear containers
    std::optional<tk::ScaleType> scaleType{};
    bool clickable = false;
    bool gone = false;
    /// Hidden but keeping its place (gone wins when both are set).
    bool invisible = false;
    std::vector<ViewNode> children{};
};

/// What a release step does to its view before dropping the handle.
enum class Release {
    ClearLayoutNinePatch,  ///< any background goes (ImageBinder::clearLayoutNinePatch)
    ClearBitmap,  ///< a bitmap background goes (ImageBinder::clearBitmap)
    RemoveAllViews,  ///< the children are detached, the background stays
    Drop,  ///< only the handle is dropped
    /// The screen's own release (recorded rows, adapters) runs here; the step names no view.
    Screen,
};

struct ReleaseStep {
    ViewHandle view{};
    Release action = Release::Drop;
    /// With the two clears: whether a container's children are detached too.
    bool withChildren = false;
};

/// A screen's views: the tree the builder makes and the order it releases them in.
struct ViewTable {
    ViewNode root{};
    std::vector<ReleaseStep> release{};
};

}  // namespace opsui
