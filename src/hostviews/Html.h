#pragma once
// Turns a small HTML subset into a styled text. Kept: <br> as a line break; <p>, <div>, <h1>-<h6>
// and <blockquote> as blocks with a blank line before (except at the start) and after; <b>,
// <strong>, headings as bold (headings also sized x1.5 .. x1.0); <u> underline; <big> x1.25,
// <small> x0.8; <font color> as a foreground colour, always opaque, dropped when unparseable;
// <a href> as a link; <img> as U+FFFC. Other tags are dropped and their text kept. Runs of
// spaces, line feeds and carriage returns become one space, dropped at the start and after a
// line break; entities are decoded. Where spans of one kind nest, the inner one wins.

#include <string_view>

#include "toolkit/SpannedText.h"

namespace hostviews {

class Html {
public:
    static tk::SpannedText fromHtml(std::string_view html);
};

}  // namespace hostviews
