// Reference images: each scene below is drawn and compared with
// tests/render/reference/NAME.png at +-2 per channel. On a mismatch the test fails and writes
// NAME-FAILED.png (what was drawn) and NAME-DIFF.png (differences in red over the reference,
// greyed) to $OPSUI_BUILD_DIR/render-output/.
//
// After a deliberate change to drawing, fonts or the generated images, re-record with
//   OPSUI_RECORD_REFERENCE=1 ctest --test-dir build-c -R Reference
// then look at the new files before committing them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "render/DefaultImageSet.h"
#include "render/ImageDiff.h"
#include "render/PangoTextMeasurer.h"
#include "render/PngCodec.h"
#include "render/Renderer.h"
#include "toolkit/Context.h"
#include "toolkit/Drawable.h"
#include "toolkit/FrameLayout.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/Looper.h"
#include "toolkit/Resources.h"
#include "toolkit/TextView.h"
#include "toolkit/WindowManager.h"

namespace {

namespace fs = std::filesystem;

// Goes to both the comparison and the difference picture, so the pixels marked there are judged by
// the same limit as the ones counted.
constexpr int kTolerance = 2;

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another source tree without a rebuild.
fs::path sourceDir() {
    const char* dir = std::getenv("OPSUI_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(OPSUI_TEST_SOURCE_DIR_FALLBACK);
}

// Only builds the path; expectMatchesReference creates the folder before it writes there.
fs::path outputDir() {
    const char* dir = std::getenv("OPSUI_BUILD_DIR");
    return (dir ? fs::path(dir) : fs::temp_directory_path()) / "render-output";
}

// Only the exact value "1" turns recording on; with any other value, such as "true", the
// references are compared and not overwritten.
bool recording() {
    const char* flag = std::getenv("OPSUI_RECORD_REFERENCE");
    return flag != nullptr && std::string(flag) == "1";
}

// The fatal macros and GTEST_SKIP return from this helper alone, not from the test that called it.
// A test with two pictures, such as toolkit_windows, therefore still records or compares the
// second one after the first was recorded or has failed. They also require the return type to stay
// void.
void expectMatchesReference(const std::string& name, const tk::Bitmap& actual) {
    const fs::path reference = sourceDir() / "tests" / "render" / "reference" / (name + ".png");
    if (recording()) {
        ASSERT_TRUE(render::writePng(actual, reference)) << "cannot write " << reference;
        GTEST_SKIP() << "recorded " << reference;
    }
    fs::create_directories(outputDir());
    const fs::path failed = outputDir() / (name + "-FAILED.png");
    const fs::path diffPath = outputDir() / (name + "-DIFF.png");
    // Files of an earlier failure are removed first, so after a comparison the folder holds
    // pictures for this name only if this run failed. Removing a file that does not exist is no
    // error.
    fs::remove(failed);
    fs::remove(diffPath);

    // Null stands for a missing reference and for one that cannot be decoded; both are reported as
    // having no reference, with the drawn image saved for a look.
    const auto expected = render::decodePngFile(reference);
    if (!expected) {
        render::writePng(actual, failed);
        FAIL() << "no reference " << reference << "; drawn image in " << failed
               << " (record with OPSUI_RECORD_REFERENCE=1)";
    }
    // Pictures of different sizes have no pixel-by-pixel match, so the check ends here with only
    // the FAILED picture and no DIFF.
    if (expected->width != actual.width || expected->height != actual.height) {
        render::writePng(actual, failed);
        FAIL() << name << ": size " << actual.width << "x" << actual.height << ", reference "
               << expected->width << "x" << expected->height << "; see " << failed;
    }
    const auto diff = render::ImageDiff::compare(*expected, actual, kTolerance);
    if (diff.differing > 0) {
        render::writePng(actual, failed);
        render::writePng(render::ImageDiff::picture(*expected, actual, kTolerance), diffPath);
        ADD_FAILURE() << name << ": " << diff.differing << " pixels differ by more than " << kTolerance
                      << " (worst " << diff.worst << "); see " << failed << " and " << diffPath;
    }
}

// The name must be one that findImageSpec knows, because its result is dereferenced without a
// check.
tk::BitmapPtr generated(const char* name) { return render::drawDefaultImage(*render::findImageSpec(name)); }

// Nine-patch edges of equal width on all four sides, two pixels more than the panel's border: a
// border of 4 gives insets of 6.
tk::Insets panelEdges(const char* name) {
    const float b = static_cast<float>(render::panelBorderWidth(*render::findImageSpec(name)) + 2);
    return {b, b, b, b};
}

// Builds a run whose width, ascent and descent come from the real font measurer, as a laid-out
// text would have them. The measurer is static: it is made on the first call, after SetUp has
// checked the font, and shared by later calls.
tk::TextRunOp textRun(float x, float baseline, std::string text, float size, tk::ColorInt color) {
    static const render::PangoTextMeasurer measurer;
    tk::TextRunOp run;
    run.x = x;
    run.baseline = baseline;
    run.text = std::move(text);
    run.sizePx = size;
    run.color = color;
    // Reads run.text because the parameter was moved from above and no longer holds the string.
    run.width = measurer.advance(run.text, size, false);
    const auto m = measurer.metrics(size);
    run.ascent = m.ascent;
    run.descent = m.descent;
    return run;
}

class ReferenceImageTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so without the font the test
    // stops here with one clear failure and no misleading picture differences.
    void SetUp() override { ASSERT_TRUE(render::PangoTextMeasurer::fontAvailable()); }
};

TEST_F(ReferenceImageTest, display_list_operations) {
    tk::DisplayList list;
    list.add(tk::FillRectOp{{0, 0, 320, 200}, 0xFF20303A});
    // Nine-patch panel at two sizes: the frame keeps its width.
    list.add(tk::ImageOp{{8, 8, 150, 90}, generated("tivoran_bg"), std::nullopt, panelEdges("tivoran_bg")});
    // The same image fills 142 x 82 above and 152 x 32 here; rectangles are given as left, top,
    // right, bottom.
    list.add(tk::ImageOp{{160, 8, 312, 40}, generated("tivoran_bg"), std::nullopt, panelEdges("tivoran_bg")});
    // A plain bitmap stretched, and a part of one.
    list.add(tk::ImageOp{{160, 48, 312, 90}, generated("tivoran_notice_button"), std::nullopt, std::nullopt});
    // The 88 x 106 part at the image's top left is squeezed into 52 x 50, so both axes shrink by
    // different factors.
    list.add(tk::ImageOp{{8, 100, 60, 150}, generated("tivoran_bankcard_jp3"), tk::RectF{0, 0, 88, 106}, std::nullopt});
    // A half-transparent group of overlapping children, rotated about its centre, clipped.
    list.save();
    // The clip comes before the rotation and so stays upright while the squares turn inside it.
    // The pivot (110, 146) is the centre of this clip, not of the two squares.
    list.add(tk::ClipRectOp{{70, 100, 150, 192}});
    list.add(tk::RotateOp{30, 110, 146});
    // Applies to the group as a whole up to the restore: where the squares overlap, yellow first
    // covers red and the result is then blended at half strength.
    list.add(tk::AlphaOp{0.5f});
    list.add(tk::FillRectOp{{80, 120, 130, 170}, tk::Color::RED});
    list.add(tk::FillRectOp{{100, 130, 150, 180}, tk::Color::YELLOW});
    list.restore();
    // Text: CJK and Latin, bold, underline, background.
    list.add(textRun(160, 115, "累计登陆送黄金礼券", 16, tk::Color::WHITE));
    // The run keeps the width that textRun measured before the bold flag is set on it.
    auto bold = textRun(160, 140, "购买 x 12", 18, 0xFFFFC83D);
    bold.bold = true;
    list.add(bold);
    auto marked = textRun(160, 170, "提示：", 14, tk::Color::BLACK);
    marked.background = 0xFFFFECAA;
    marked.underline = true;
    list.add(marked);
    list.add(textRun(206, 170, "Wealth card", 14, 0xFFF8F8F8));

    render::Renderer renderer;
    expectMatchesReference("display_list_operations", renderer.render({{&list, 0, {}}}, 320, 200));
}

// A content window and a dialog above it: the dim falls on the content only.
tk::DisplayList contentScreen() {
    tk::DisplayList content;
    content.add(tk::FillRectOp{{0, 0, 568, 320}, 0xFF2E6B3A});
    content.add(tk::ImageOp{{40, 30, 528, 290}, generated("tivoran_bg"), std::nullopt, panelEdges("tivoran_bg")});
    content.add(tk::ImageOp{{44, 30, 524, 62}, generated("tivoran_show_dialog_up_title"), std::nullopt, std::nullopt});
    content.add(tk::ImageOp{{30, 24, 68, 62}, generated("tivoran_close"), std::nullopt, std::nullopt});
    // The rows start at y 72, 122, 172 and 222, and row 0 is the active one with its own image and
    // text colour.
    for (int row = 0; row < 4; ++row) {
        const float top = 72 + row * 50.0f;
        // Each row is drawn from its own (0, 0). Without the save and restore the translations
        // would add up, and row 1 would land at (96, 194) instead of (48, 122).
        content.save();
        content.add(tk::TranslateOp{48, top});
        content.add(tk::ImageOp{{0, 0, 178, 46}, generated(row == 0 ? "tivoran_left_active" : "tivoran_left_mormal_bg"),
            std::nullopt, std::nullopt});
        content.add(textRun(50, 28, "活动 " + std::to_string(row + 1), 14, row == 0 ? 0xFF9B3B05 : tk::Color::WHITE));
        content.add(tk::ViewMarkerOp{{0, 0, 178, 46}, 10, "RelativeLayout"});
        content.restore();
    }
    // Added outside the rows' saves, so it is in screen coordinates; being last, its outline is
    // drawn over the rows.
    content.add(tk::ViewMarkerOp{{40, 30, 528, 290}, 1, "RelativeLayout"});
    return content;
}

// Drawn from (0, 0) in its own 388 x 210 space. The tests place it through the layer's origin:
// (90, 55) centres it in 568 x 320.
tk::DisplayList tipDialog() {
    tk::DisplayList dialog;
    dialog.add(tk::ImageOp{{0, 0, 388, 210}, generated("tivoran_bg"), std::nullopt, panelEdges("tivoran_bg")});
    dialog.add(tk::ImageOp{{20, 40, 368, 180}, generated("tivoran_tips_insidebg"), std::nullopt, panelEdges("tivoran_tips_insidebg")});
    dialog.add(textRun(124, 115, "钻石余额不足", 22, 0xFF1A85C5));
    dialog.add(tk::ViewMarkerOp{{0, 0, 388, 210}, 801, "RelativeLayout"});
    dialog.add(tk::ViewMarkerOp{{20, 40, 368, 180}, -1, "TextView"});
    return dialog;
}

TEST_F(ReferenceImageTest, dialog_over_dimmed_content) {
    const auto content = contentScreen();
    const auto dialog = tipDialog();
    render::Renderer renderer;
    expectMatchesReference("dialog_over_dimmed_content",
        renderer.render({{&content, 0, {}}, {&dialog, 0.6f, {90, 55}}}, 568, 320));
}

// The same two layers as in dialog_over_dimmed_content, now with the first option on, which makes
// the view markers visible. The clear colour does not show, as the content fills the whole frame.
TEST_F(ReferenceImageTest, overlay_outlines_views_and_writes_their_ids) {
    const auto content = contentScreen();
    const auto dialog = tipDialog();
    render::Renderer renderer(render::RenderOptions{true, tk::Color::BLACK});
    expectMatchesReference("overlay_outlines_views_and_writes_their_ids",
        renderer.render({{&content, 0, {}}, {&dialog, 0.6f, {90, 55}}}, 568, 320));
}

// A toolkit tree in the content window and a dialog window over it, drawn from the window
// manager's own frame: what a screenshot of the simulator shows.
TEST_F(ReferenceImageTest, toolkit_windows) {
    // These objects are declared before the context that is built from them, so they are destroyed
    // after it.
    tk::Looper looper;
    tk::Resources resources;
    tk::WindowManager windows(looper, 568, 320);
    render::PangoTextMeasurer measurer;
    tk::Context context(looper, resources, windows, measurer, tk::DisplayMetrics{568, 320, 1, 1, 160, 160}, "test");

    // Makes a plain view with a background, a fixed size, and gravity and margins for a frame
    // layout. It is not attached yet: the caller adds it to a parent.
    auto view = [&](tk::DrawablePtr background, float w, float h, int gravity, tk::Insets margins) {
        auto v = std::make_shared<tk::View>(context);
        v->setBackground(std::move(background));
        tk::LayoutParams lp(w, h, tk::LayoutParams::Kind::Frame);
        lp.gravity = gravity;
        lp.margins = margins;
        v->setLayoutParams(lp);
        return v;
    };
    const tk::Insets edges = panelEdges("tivoran_bg");
    auto& content = windows.contentView();
    content.setBackgroundColor(0xFF2E6B3A);
    auto panel = std::make_shared<tk::FrameLayout>(context);
    panel->setBackground(std::make_shared<tk::NinePatchDrawable>(generated("tivoran_bg"), edges, edges));
    // Centred in 568 x 320, the panel spans x 49 to 519 and y 15 to 305.
    tk::LayoutParams panelParams(470, 290, tk::LayoutParams::Kind::Frame);
    panelParams.gravity = tk::Gravity::CENTER;
    panel->setLayoutParams(panelParams);
    content.addView(panel);
    panel->addView(view(std::make_shared<tk::BitmapDrawable>(generated("tivoran_show_dialog_up_title")), 460, 35,
        tk::Gravity::TOP | tk::Gravity::CENTER_HORIZONTAL, {}));
    panel->addView(view(std::make_shared<tk::ColorDrawable>(0xFF317ABF), 276, 230, tk::Gravity::BOTTOM | tk::Gravity::RIGHT,
        {0, 0, 10, 10}));
    // Top margins are 45, 95, 145 and 195, so the 45-high items stand 5 apart. The ids 10 to 13
    // tell them apart in the overlay picture.
    for (int row = 0; row < 4; ++row) {
        const char* name = row == 1 ? "tivoran_left_active" : "tivoran_left_mormal_bg";
        auto item = view(std::make_shared<tk::BitmapDrawable>(generated(name)), 170, 45, tk::Gravity::TOP | tk::Gravity::LEFT,
            {8, 45.0f + row * 50.0f, 0, 0});
        item->setId(10 + row);
        panel->addView(item);
    }
    // A half-transparent view: its background shows the panel through it.
    auto faded = view(std::make_shared<tk::BitmapDrawable>(generated("tivoran_hot_icon")), 37, 35,
        tk::Gravity::TOP | tk::Gravity::LEFT, {200, 42, 0, 0});
    faded->setAlpha(0.5f);
    panel->addView(faded);

    auto dialog = std::make_shared<tk::FrameLayout>(context);
    dialog->setBackground(std::make_shared<tk::NinePatchDrawable>(
        generated("tivoran_tips_insidebg"), panelEdges("tivoran_tips_insidebg"), tk::Insets{}));
    dialog->setId(801);
    tk::WindowManager::WindowParams params;
    params.width = 300;
    params.height = 140;
    params.dimAmount = 0.6f;
    windows.addWindow(tk::WindowManager::Window::Kind::Dialog, dialog, params);
    dialog->addView(view(std::make_shared<tk::BitmapDrawable>(generated("tivoran_confirm_btn")), 142, 49,
        tk::Gravity::BOTTOM | tk::Gravity::CENTER_HORIZONTAL, {0, 0, 0, 10}));
    // The whole tree, the dialog's button included, is attached before this single frame is run;
    // both pictures below come from it.
    windows.runFrame();

    render::Renderer renderer;
    expectMatchesReference("toolkit_windows", renderer.renderWindows(windows));
    // No new frame is run: the same windows are drawn again with the overlay on and compared with
    // a second reference.
    renderer.setOptions({true, tk::Color::BLACK});
    expectMatchesReference("toolkit_windows_overlay", renderer.renderWindows(windows));
}

// Text views as a notice shows them: emoji with skin tones and joiners, flags and keycaps in
// colour; CJK brackets and a price kept with their words at a wrap; a long address broken after
// its slashes; a "\r\n" that ends a line instead of drawing a box; and one-line ellipsized
// titles that end before a whole cluster.
TEST_F(ReferenceImageTest, texts_with_emoji_flags_brackets_and_an_address) {
    tk::Looper looper;
    tk::Resources resources;
    tk::WindowManager windows(looper, 420, 420);
    render::PangoTextMeasurer measurer;
    tk::Context context(looper, resources, windows, measurer, tk::DisplayMetrics{420, 420, 1, 1, 160, 160}, "test");

    auto& content = windows.contentView();
    content.setBackgroundColor(0xFFF4EEDD);
    auto column = std::make_shared<tk::LinearLayout>(context, tk::LinearLayout::VERTICAL);
    // The column is 400 wide, and the side margins of 10 leave 380 for each text, which sets where
    // lines wrap or are cut.
    column->setLayoutParams(tk::LayoutParams(400, tk::WRAP_CONTENT, tk::LayoutParams::Kind::Frame));
    content.addView(column);
    auto text = [&](std::string value, bool singleLine, tk::ColorInt background) {
        auto v = std::make_shared<tk::TextView>(context);
        v->setText(std::move(value));
        v->setTextSize(tk::TextUnit::Px, 20);
        v->setBackgroundColor(background);
        // Single line alone would not ask for an ellipsis; the two settings together make an
        // overlong title end in one.
        if (singleLine) {
            v->setSingleLine(true);
            v->setEllipsize(tk::TruncateAt::End);
        }
        tk::LayoutParams lp(tk::MATCH_PARENT, tk::WRAP_CONTENT, tk::LayoutParams::Kind::Linear);
        lp.margins = {10, 6, 10, 0};
        v->setLayoutParams(lp);
        column->addView(v);
    };
    // Here one visible sign is often several code points: a thumb with a skin tone is two, a
    // keycap three, and the family seven, four people and three joiners. They must be shaped
    // together to appear as one picture.
    text("点赞👍🏽👍🏿 收到❤️ 全家👨‍👩‍👧‍👦 按1️⃣ 或#️⃣ 🇨🇳🇯🇵🇰🇷🇺🇸", false, 0xFFFFFFFF);
    text("〖每日任务〗完成可领取钻石×20。连续登录7天可获得价值￥648的豪华礼包！「限时」《活动》【公告】请稍候⋯⋯", false,
        0xFFE8F0FF);
    text("详情请见 https://www.vopel.example/events/2026/spring-festival/index.html?from=notice&lang=zh", false,
        0xFFFFF0E0);
    text("第一行\r\n第二行\r\n第三行·结束", false, 0xFFE0FFE0);
    // A flag is a pair of regional indicators, so a cut between the two would leave half a flag
    // before the ellipsis.
    text("恭喜获得🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳🇨🇳", true, 0xFFFFFFFF);
    // A cut between a thumb and its skin tone would leave a thumb of the default colour.
    text("点赞👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽", true, 0xFFFFFFFF);
    windows.runFrame();

    render::Renderer renderer;
    expectMatchesReference("texts_with_emoji_flags_brackets_and_an_address", renderer.renderWindows(windows));
}

}  // namespace
