/*
 * Plain compile-time constants that Scaling.cpp and the screens multiply by one scale factor;
 * nothing here is in device pixels. The first pair is the divisor that yields that factor, the
 * special pair is recognised by value and can bypass scaling, and the rest are ordinary lengths
 * and offsets.
 */
#pragma once
// The design screen and the named design sizes of the screens, in design pixels of the
// 1136 x 640 landscape design; a negative margin moves a view outwards.

namespace opsui {

// Divides the screen's longer side, as the height below divides the shorter. On 1920 x 1080 the
// quotients are about 1.690 and 1.6875, and the smaller scales everything, so changing either
// number resizes every screen.
inline constexpr int DESIGN_WIDTH = 1136;
inline constexpr int DESIGN_HEIGHT = 640;

/// The toolkit's special sizes; 0 is an ordinary size.
inline constexpr int MATCH_PARENT = -1;
// Both special values are matched by number, so an ordinary size of -1 or -2 cannot go through the
// conversions that pass them on.
inline constexpr int WRAP_CONTENT = -2;

inline constexpr int VOPEL_DIALOG_WIDTH = 935;
inline constexpr int VOPEL_DIALOG_HEIGHT = 574;
inline constexpr int HOME_TITLE_UP_WIDTH = 926;
inline constexpr int HOME_TITLE_UP_HEIGHT = 70;
inline constexpr int HOME_TITLE_UP_LEFT = 4;
inline constexpr int HOME_BACK_WIDTH = 76;
inline constexpr int HOME_BACK_HEIGHT = 76;
// Scales like a positive size: at a factor of 1.6875, -5 becomes -8.4375 and -15 becomes -25.3125.
inline constexpr int HOME_BACK_TOP = -5;
inline constexpr int HOME_BACK_LEFT = -15;
inline constexpr int HOME_TITLE_ICON_WIDTH = 46;
inline constexpr int HOME_TITLE_ICON_HEIGHT = 50;
inline constexpr int HOME_TITLE_TEXT_WIDTH = 152;
inline constexpr int HOME_TITLE_TEXT_HEIGHT = 40;
inline constexpr int HOME_LEFT_LIST_BG_WIDTH = 365;
inline constexpr int HOME_LEFT_LIST_BG_HEIGHT = 475;
inline constexpr int HOME_LEFT_LIST_ITEM_HEIGHT = 92;
inline constexpr int HOME_LEFT_LIST_ITEM_TIP_HEIGHT = 98;
inline constexpr int HOME_LEFT_LIST_BG_LEFT = 12;
inline constexpr int HOME_RIGHT_BG_WIDTH = 552;
inline constexpr int HOME_RIGHT_LIST_BG_RIGHT = 21;
inline constexpr int HOME_LIST_ITEM_TIPS_WIDTH = 74;
inline constexpr int HOME_LIST_ITEM_TIPS_HEIGHT = 70;
inline constexpr int HOME_ITEM_LEFT_ACTIVE_WIDTH = 355;
inline constexpr int HOME_ITEM_LEFT_ACTIVE_HEIGHT = 91;
inline constexpr int HOME_LIST_ITEM_CONTENT_LEFT = 10;
inline constexpr int HOME_LIST_ITEM_ICON_WIDTH = 82;
inline constexpr int HOME_LIST_ITEM_ICON_HEIGHT = 82;
inline constexpr int HOME_LIST_ITEM_ICON_LEFT = 30;
inline constexpr int HOME_LIST_ITEM_ICON_TOP = 8;
inline constexpr int HOME_LIST_ITEM_TEXT_LEFT = 52;
inline constexpr int HOME_LIST_ITEM_TEXT_WIDTH = 42;
inline constexpr int HOME_LIST_ITEM_TEXT_HEIGHT = 23;
inline constexpr int HOME_LIST_ITEM_CONTENT_WIDTH = 193;
inline constexpr int HOME_LIST_ITEM_RED_ICON_WIDTH = 23;
inline constexpr int HOME_LIST_ITEM_RED_ICON_HEIGHT = 27;
inline constexpr int HOME_LIST_ITEM_RED_ICON_RIGHT = 38;
inline constexpr int CONTENT_LAYOUT_WIDTH = 776;
inline constexpr int TIPS_CONTENT_LAYOUT_HEIGHT = 421;
// 701 x 284 leaves 75 across and 137 down within 776 x 421; the 92 of the confirm height fits in
// that remainder.
inline constexpr int TIPS_INSIDE_CONTENT_WIDTH = 701;
inline constexpr int TIPS_INSIDE_CONTENT_HEIGHT = 284;
inline constexpr int TIPS_CONFIRM_WIDTH = 289;
inline constexpr int TIPS_CONFIRM_HEIGHT = 92;

}  // namespace opsui
