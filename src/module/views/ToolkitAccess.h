#pragma once
// The toolkit's colour parsing and named constants under the names the screens use. In C++ they
// are the toolkit's own namespaces and enums, reached at compile time, so the accessors are
// aliases rather than functions: Color::parseColor("#FFFFFF"), Gravity::CENTER,
// TruncateAt::End, ScaleType::FitXY, View::Visible; `color` is the same colour facility.

#include "toolkit/Color.h"
#include "toolkit/Constants.h"
#include "toolkit/Drawable.h"

namespace opsui::toolkit {

namespace Color = tk::Color;
namespace color = tk::Color;
namespace Gravity = tk::Gravity;
using TruncateAt = tk::TruncateAt;
using ScaleType = tk::ScaleType;
/// Visibility states, as View::Visible, View::Invisible and View::Gone.
using View = tk::Visibility;
using Drawable = tk::Drawable;
using BitmapDrawable = tk::BitmapDrawable;

}  // namespace opsui::toolkit
