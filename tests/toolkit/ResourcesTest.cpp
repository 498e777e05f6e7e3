/*
 * Checks that resource tables are values: a copy starts with the same names and identifiers, and
 * later additions, replacements and removals stay on the side that made them. Small colour
 * drawables serve as markers, so reading a colour back tells which side's entry was found. Lookups
 * by name must match on name, kind and package together, and a miss gives 0 or null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolkit/Resources.h"

namespace {

tk::Resources::DrawableFactory colour(tk::ColorInt argb) {
    return [argb] { return std::make_shared<tk::ColorDrawable>(argb); };
}

tk::ColorInt colourOf(const tk::DrawablePtr& drawable) {
    const auto* c = dynamic_cast<const tk::ColorDrawable*>(drawable.get());
    // The colours used in these tests are non-zero, so a null drawable or one of another type
    // fails the comparison.
    return c ? c->color() : 0;
}

// Copies share their tables until one changes: whichever side changes, the other must not see it.
TEST(ResourcesTest, a_copy_and_its_original_change_apart_and_keep_their_identifiers) {
    tk::Resources original;
    const int red = original.addDrawable("red", colour(tk::ColorInt(0xffff0000)));
    const int style = original.addStyle("plain", tk::DialogStyle{});

    tk::Resources copy = original;
    EXPECT_EQ(copy.getIdentifier("red", "drawable", copy.packageName()), red);
    const int blue = copy.addDrawable("blue", colour(tk::ColorInt(0xff0000ff)));
    copy.addDrawable("red", colour(tk::ColorInt(0xff00ff00)));  // replaced in the copy, same identifier
    EXPECT_EQ(copy.getIdentifier("red", "drawable", copy.packageName()), red);
    EXPECT_EQ(colourOf(copy.getDrawable(red)), tk::ColorInt(0xff00ff00));
    EXPECT_EQ(colourOf(original.getDrawable(red)), tk::ColorInt(0xffff0000));
    EXPECT_EQ(original.getIdentifier("blue", "drawable", original.packageName()), 0);
    EXPECT_EQ(original.getDrawable(blue), nullptr);

    // The original changing later leaves a copy made before as it was, and numbers on its own.
    tk::Resources second = original;
    original.remove("red", "drawable");
    EXPECT_EQ(original.getIdentifier("red", "drawable", original.packageName()), 0);
    EXPECT_EQ(colourOf(second.getDrawable(red)), tk::ColorInt(0xffff0000));
    EXPECT_EQ(second.nameOf(red), "red");
    EXPECT_NE(second.getStyle(style), nullptr);
    // Adding "blue" to the copy did not advance the original's numbering, so "green" gets that
    // same number here. An identifier therefore means something just in the tables that issued it
    // or in copies made afterwards.
    EXPECT_EQ(original.addDrawable("green", colour(tk::ColorInt(0xff00ff00))), blue);
    EXPECT_EQ(second.getIdentifier("green", "drawable", second.packageName()), 0);
}

TEST(ResourcesTest, an_identifier_needs_the_name_the_kind_and_the_package) {
    tk::Resources r;
    const int id = r.addDrawable("panel", colour(tk::ColorInt(0xff000000)));
    r.addStyle("panel", tk::DialogStyle{});
    EXPECT_EQ(r.getIdentifier("panel", "drawable", r.packageName()), id);
    // One name may stand for a drawable and a style at once, under different identifiers.
    EXPECT_NE(r.getIdentifier("panel", "style", r.packageName()), id);
    EXPECT_EQ(r.getIdentifier("panel", "anim", r.packageName()), 0);
    EXPECT_EQ(r.getIdentifier("panel", "drawable", "com.other.game"), 0);
    EXPECT_EQ(r.getIdentifier("pane", "drawable", r.packageName()), 0);
    EXPECT_EQ(r.getIdentifier("", "", r.packageName()), 0);
    EXPECT_EQ(r.getStyle(id), nullptr);
}

}  // namespace
