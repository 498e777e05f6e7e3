/*
 * Binds pictures and looks up identifiers against a fake host, then checks what each view ends up
 * showing. The fixture fills the host's resources first and lets the module load them after, so
 * the identifiers are set before a test body starts. Each bitmap made here carries a source text,
 * and by it a test tells a picture read from a file from one taken from a drawable. Lines the
 * module writes to its console are collected as well, as the sign that an image was recycled or
 * that nothing was touched.
 */
#include <gtest/gtest.h>

#include "module/Module.h"
#include "module/base/ModuleError.h"
#include "module/ids/ViewIds.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/Toast.h"
#include "module/FakeHost.h"

namespace opsui {
namespace {

// Declaration order matters: the module is built on the host, and ids and images are references
// into the module, so host must stay above module and module above both references.
class ImageBindingTest : public testing::Test {
protected:
    // The four names must be registered before loadScreenDpiAndResource looks them up. A name left
    // out, such as tivoran_close, is what gives the tests their identifier 0.
    ImageBindingTest() {
        host.resources.addDrawable("tivoran_point", [] {
            return std::make_shared<tk::BitmapDrawable>(
                test::markedBitmap("drawable:tivoran_point"));
        });
        host.resources.addDrawable("tivoran_bg", [] {
            return std::make_shared<tk::NinePatchDrawable>(
                test::markedBitmap("drawable:tivoran_bg"), tk::Insets{1, 1, 1, 1}, tk::Insets{});
        });
        host.resources.addStyle("drawDialog", {});
        // A factory that returns null is enough, since the tests use the animation's identifier
        // and do not play it.
        host.resources.addAnimation("fudai_animation", [] { return nullptr; });
        // Loading runs with the sink in place and must leave the console empty, because
        // release_ignores_an_absent_view checks for that without clearing it first.
        module.setConsoleSink([this](const std::string& line) { console.push_back(line); });
        module.loadScreenDpiAndResource(&host.context);
    }

    // Gives the path under which a picture is looked for: "tivoran_point" becomes
    // "/res/tivoran_point.png".
    std::string file(const char* name) const { return ImageBinder::imageFile("/res", name); }

    test::FakeHost host;
    Module module{host};
    std::vector<std::string> console;
    const ResourceIds& ids = module.resourceIds();
    const ImageBinder& images = module.images();
};

TEST_F(ImageBindingTest, identifiers_are_looked_up_by_name_and_kind_with_zero_for_a_missing_name) {
    const tk::Resources& r = host.resources;
    EXPECT_EQ(ids.tivoran_point, r.getIdentifier("tivoran_point", "drawable", "com.tivoran.vopel"));
    EXPECT_NE(ids.tivoran_point, 0);
    EXPECT_EQ(ids.tivoran_close, 0);
    EXPECT_EQ(ids.tivoran_bankcard_jp7, 0);
    EXPECT_EQ(ids.fudai_animation, r.getIdentifier("fudai_animation", "anim", "com.tivoran.vopel"));
    EXPECT_NE(ids.draw_dialog, 0);
    EXPECT_EQ(ids.draw_dialog, r.getIdentifier("drawDialog", "style", "com.tivoran.vopel"));
    // Both fields come from the one style drawDialog, so they share its identifier.
    EXPECT_EQ(ids.tamvu_translucent, ids.draw_dialog);
    EXPECT_EQ(eachPanelBgLayoutID, 602);
}

// Binds each case to a background and to an image view, as both must choose the picture by the
// same rule.
TEST_F(ImageBindingTest, the_file_wins_over_the_drawable_and_each_falls_back_in_turn) {
    host.images.files[file("tivoran_point")] = test::markedBitmap("file:tivoran_point.png");
    struct Case {
        const char* name;
        std::string path;
        std::optional<int> drawable;
        std::string expected;  // the source shown, "keep" when the old image stays
    };
    // Identifier 0 and an absent identifier differ once the file is missing: 0 finds no drawable
    // and clears the view, while nullopt leaves the old picture standing.
    const Case cases[] = {
        {"file and drawable", file("tivoran_point"), ids.tivoran_point, "file:tivoran_point.png"},
        {"missing file", file("missing"), ids.tivoran_point, "drawable:tivoran_point"},
        {"missing file, drawable id 0", file("missing"), 0, "none"},
        {"missing file, no drawable id", file("missing"), std::nullopt, "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto background = std::make_shared<tk::RelativeLayout>(host.context);
        auto image = std::make_shared<tk::ImageView>(host.context);
        // An opaque black start makes the outcomes distinguishable: a kept picture reads
        // "#FF000000", a cleared one "none".
        background->setBackground(std::make_shared<tk::ColorDrawable>(0xFF000000));
        image->setImageDrawable(std::make_shared<tk::ColorDrawable>(0xFF000000));
        images.setBackgroundResource(background, c.path, c.drawable, 23, 27);
        images.setImageResource(image, c.path, c.drawable, 23, 27);
        const std::string keep = "#FF000000";
        auto shown = [&](const tk::DrawablePtr& d) { return d ? d->source() : std::string("none"); };
        std::string want = c.expected == "keep" ? keep : c.expected;
        EXPECT_EQ(shown(background->background()), want);
        EXPECT_EQ(shown(image->drawable()), want);
        if (background->background() && c.expected == "file:tivoran_point.png") {
            EXPECT_EQ(background->background()->kind(), tk::DrawableKind::Bitmap);
        }
    }
    // The first decode belongs to the first case's background, so it shows the path and the
    // requested 23 by 27 reaching the decoder unchanged.
    ASSERT_FALSE(host.images.decodes.empty());
    EXPECT_EQ(host.images.decodes.front().path, "/res/tivoran_point.png");
    EXPECT_EQ(host.images.decodes.front().width, 23);
    EXPECT_EQ(host.images.decodes.front().height, 27);
}

// Binding is strict where releasing is lenient: a null view, or a layout given where an image view
// is needed, throws instead of being skipped.
TEST_F(ImageBindingTest, binding_to_an_absent_view_or_a_non_image_view_is_a_module_error) {
    EXPECT_THROW(images.setBackgroundResource(nullptr, file("x"), 0, 1, 1), ModuleError);
    EXPECT_THROW(images.setImageResource(std::make_shared<tk::RelativeLayout>(host.context), file("x"), 0, 1, 1), ModuleError);
}

// clearBitmap removes a background only when it is a bitmap, whereas clearLayoutNinePatch removes
// whatever kind is there. Children are detached for hasChild alone, even when the background
// stays, as the first case shows.
TEST_F(ImageBindingTest, releasing_removes_backgrounds_by_kind_and_children_only_for_has_child) {
    enum class Bg { Bitmap, NinePatch, Color, None };
    struct Case {
        const char* name;
        bool clearBitmapOp;
        Bg background;
        // An absent flag and an unknown one such as 2 both count as "keep the children".
        std::optional<int> flag;
        bool backgroundRemoved;
        bool childrenDetached;
    };
    const Case cases[] = {
        {"nine-patch: clearBitmap keeps it", true, Bg::NinePatch, hasChild, false, true},
        {"nine-patch: clearLayoutNinePatch removes it", false, Bg::NinePatch, noChild, true, false},
        {"bitmap: clearBitmap removes it", true, Bg::Bitmap, noChild, true, false},
        {"colour: clearBitmap keeps it", true, Bg::Color, noChild, false, false},
        {"colour: clearLayoutNinePatch removes it", false, Bg::Color, hasChild, true, true},
        {"no background", false, Bg::None, hasChild, true, true},
        {"absent flag keeps children", false, Bg::Bitmap, std::nullopt, true, false},
        {"flag 2 keeps children", true, Bg::Bitmap, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = std::make_shared<tk::RelativeLayout>(host.context);
        view->addView(std::make_shared<tk::ImageView>(host.context));
        // No file "x" exists in the fake host, so the binding falls back to the drawable, and the
        // identifier decides whether the background is a bitmap or a nine-patch.
        if (c.background == Bg::Bitmap) images.setBackgroundResource(view, file("x"), ids.tivoran_point, 4, 4);
        if (c.background == Bg::NinePatch) images.setBackgroundResource(view, file("x"), ids.tivoran_bg, 4, 4);
        if (c.background == Bg::Color) view->setBackgroundColor(0xFF00FF00);
        if (c.clearBitmapOp) images.clearBitmap(view, c.flag);
        else images.clearLayoutNinePatch(view, c.flag);
        // A view that had no background also reads as removed, hence the true in the "no
        // background" case.
        EXPECT_EQ(view->background() == nullptr, c.backgroundRemoved);
        EXPECT_EQ(view->childCount() == 0, c.childrenDetached);
    }
}

TEST_F(ImageBindingTest, clear_bitmap_on_an_image_button_removes_its_bitmap_and_keeps_its_image) {
    auto button = std::make_shared<tk::ImageButton>(host.context);
    images.setBackgroundResource(button, file("x"), ids.tivoran_point, 4, 4);
    images.setImageResource(button, file("x"), ids.tivoran_point, 4, 4);
    // Drops what the two bindings may have written, so that the count below covers the release
    // alone.
    console.clear();
    images.clearBitmap(button, hasChild);
    EXPECT_FALSE(button->background());
    // The button's image survives although it came from the same drawable as the background; only
    // the background is let go.
    EXPECT_TRUE(button->drawable());
    ASSERT_EQ(console.size(), 3u);
    for (const auto& line : console) EXPECT_EQ(line.rfind("recycle xxxx ", 0), 0u) << line;
    EXPECT_NE(console[0].find("BitmapDrawable"), std::string::npos);
}

TEST_F(ImageBindingTest, release_ignores_an_absent_view) {
    EXPECT_NO_THROW(images.clearBitmap(nullptr, hasChild));
    EXPECT_NO_THROW(images.clearLayoutNinePatch(nullptr, hasChild));
    EXPECT_TRUE(console.empty());
}

// Without a context the call gives null before the view factory is asked, so the factory's record
// stays empty.
TEST_F(ImageBindingTest, a_timer_text_view_needs_a_context_and_toasts_take_their_durations) {
    EXPECT_EQ(module.views().TimerTextView(nullptr, "attrs"), nullptr);
    EXPECT_TRUE(host.viewFactory.timerTextViews.empty());
    module.views().TimerTextView(&host.context, "attrs");
    EXPECT_EQ(host.viewFactory.timerTextViews, (std::vector<host::Value>{"attrs"}));

    module.views().long_show(host.context, "long");
    module.views().short_show(host.context, "short");
    host.looper.runDue();
    // The clock moves on in two steps so that the long toast has its turn before the short one;
    // the history then holds both in the order they were requested.
    host.looper.advance(3500);
    host.looper.advance(2000);
    const auto& shown = host.windows.toastHistory();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "long");
    EXPECT_EQ(shown[0].durationMs, tk::Toast::LONG_DURATION_MS);
    EXPECT_EQ(shown[1].text, "short");
    EXPECT_EQ(shown[1].durationMs, tk::Toast::SHORT_DURATION_MS);
}

}  // namespace
}  // namespace opsui
