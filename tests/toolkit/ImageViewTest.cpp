// Image views: wrap size from the drawable, and where each scale type puts the bitmap (the
// visible part as src in bitmap pixels, dst in view pixels).

#include <gtest/gtest.h>

#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/ToolkitTestContext.h"

namespace tk {
namespace {

// Fills the pixel buffer to exactly w * h entries, so width, height and pixels agree. The source
// string is carried along because the button test looks for it in the view's description.
BitmapPtr bitmap(int w, int h, std::string source = "file:picture.png") {
    auto b = std::make_shared<Bitmap>();
    b->width = w;
    b->height = h;
    // Widening w before the multiplication makes the product a size_t instead of an int.
    b->pixels.assign(static_cast<std::size_t>(w) * h, 0xFF336699);
    b->source = std::move(source);
    return b;
}

// Draws the view into a fresh list and copies out the image operations, since the list is gone on
// return. Other kinds of operation are skipped, so the size of the result counts images alone.
std::vector<ImageOp> images(View& view) {
    DisplayList list;
    view.draw(list, 0);
    std::vector<ImageOp> out;
    for (const auto& op : list.ops) {
        if (const auto* image = std::get_if<ImageOp>(&op)) out.push_back(*image);
    }
    return out;
}

class ImageViewTest : public ::testing::Test {
protected:
    test::ToolkitTestContext env;
};

// The view is 200 x 200 without padding. Fit center scales 100 x 50 by min(200/100, 200/50) = 2 to
// 200 x 100 and starts it at y = 50. Center crop takes the larger factor, 4, so 200 / 4 = 50
// bitmap columns stay visible, 25 to 75. Center inside scales 400 x 100 by 0.5 to 200 x 50, but
// leaves 100 x 50 at its own size.
TEST_F(ImageViewTest, scale_types_place_the_bitmap_in_the_content_box) {
    struct Row {
        const char* name;
        ScaleType type;
        int bw;
        int bh;
        RectF dst;
        RectF src;
    } rows[] = {
        {"fit center", ScaleType::FitCenter, 100, 50, {0, 50, 200, 150}, {0, 0, 100, 50}},
        {"fit xy", ScaleType::FitXY, 100, 50, {0, 0, 200, 200}, {0, 0, 100, 50}},
        {"fit start", ScaleType::FitStart, 100, 50, {0, 0, 200, 100}, {0, 0, 100, 50}},
        {"fit end", ScaleType::FitEnd, 100, 50, {0, 100, 200, 200}, {0, 0, 100, 50}},
        {"center keeps the size", ScaleType::Center, 100, 50, {50, 75, 150, 125}, {0, 0, 100, 50}},
        {"center cuts a large image to the view", ScaleType::Center, 400, 100, {0, 50, 200, 150},
            {100, 0, 300, 100}},
        {"center crop fills and cuts", ScaleType::CenterCrop, 100, 50, {0, 0, 200, 200}, {25, 0, 75, 50}},
        {"center inside never enlarges", ScaleType::CenterInside, 100, 50, {50, 75, 150, 125}, {0, 0, 100, 50}},
        {"center inside shrinks a large image", ScaleType::CenterInside, 400, 100, {0, 75, 200, 125},
            {0, 0, 400, 100}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A new view for each row keeps a scale type or bitmap from reaching the next one.
        ImageView view(env.context);
        view.setImageBitmap(bitmap(r.bw, r.bh));
        view.setScaleType(r.type);
        view.measure(MeasureSpec::exactly(200), MeasureSpec::exactly(200));
        view.layout(0, 0, 200, 200);
        auto ops = images(view);
        // This check has to be fatal because the lines below index the first operation.
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].dst, r.dst);
        // Also fatal: the optional is dereferenced next.
        ASSERT_TRUE(ops[0].src.has_value());
        EXPECT_EQ(*ops[0].src, r.src);
    }
}

TEST_F(ImageViewTest, padding_shrinks_the_box_the_image_is_fitted_into) {
    ImageView view(env.context);
    view.setImageBitmap(bitmap(100, 50));
    // The box left over is 240 - 10 - 30 = 200 wide and 260 - 20 - 40 = 200 high. No scale type is
    // set, so the default must centre the doubled 200 x 100 image in it, with its top at 20 + 50 =
    // 70.
    view.setPadding(10, 20, 30, 40);
    view.measure(MeasureSpec::exactly(240), MeasureSpec::exactly(260));
    view.layout(0, 0, 240, 260);
    EXPECT_EQ(view.drawableBounds(), (RectF{10, 70, 210, 170}));
}

TEST_F(ImageViewTest, wrap_content_is_the_intrinsic_size_plus_padding) {
    ImageView view(env.context);
    view.setPadding(5, 5, 5, 5);
    view.measure(MeasureSpec::atMost(1000), MeasureSpec::atMost(1000));
    EXPECT_FLOAT_EQ(view.measuredWidth(), 10) << "no drawable: padding only";

    // The drawable's scale multiplies the bitmap size before padding is added: 100 * 1.5 + 10 =
    // 160 and 50 * 1.5 + 10 = 85.
    view.setImageDrawable(std::make_shared<BitmapDrawable>(bitmap(100, 50), 1.5f));
    view.measure(MeasureSpec::atMost(1000), MeasureSpec::atMost(1000));
    EXPECT_FLOAT_EQ(view.measuredWidth(), 160);
    EXPECT_FLOAT_EQ(view.measuredHeight(), 85);
    // The limit of 80 cuts the width only; the height stays 85, so the aspect ratio plays no part
    // in measuring.
    view.measure(MeasureSpec::atMost(80), MeasureSpec::unspecified());
    EXPECT_FLOAT_EQ(view.measuredWidth(), 80);
    EXPECT_FLOAT_EQ(view.measuredHeight(), 85);

    // Replacing the bitmap must also drop its size from the next measure, leaving 5 + 5 of
    // padding.
    view.setImageDrawable(std::make_shared<ColorDrawable>(Color::RED));
    view.measure(MeasureSpec::atMost(1000), MeasureSpec::atMost(1000));
    EXPECT_FLOAT_EQ(view.measuredWidth(), 10) << "a colour has no size of its own";
}

TEST_F(ImageViewTest, image_buttons_click_and_describe_their_image) {
    auto button = std::make_shared<ImageButton>(env.context);
    button->setImageBitmap(bitmap(76, 76, "file:tivoran_back.png"));
    int clicks = 0;
    button->setOnClickListener([&](View&) { ++clicks; });
    button->measure(MeasureSpec::atMost(500), MeasureSpec::atMost(500));
    // Without a layout the button would have no area for the touches at (5, 5) to land in.
    button->layout(0, 0, button->measuredWidth(), button->measuredHeight());
    EXPECT_TRUE(button->isClickable());
    EXPECT_TRUE(button->isFocusable());
    button->dispatchTouchEvent({MotionEvent::Action::Down, 5, 5});
    // The release only queues the click; it runs when the looper does.
    button->dispatchTouchEvent({MotionEvent::Action::Up, 5, 5});
    EXPECT_EQ(clicks, 0) << "the click is posted";
    env.looper.runDue();
    EXPECT_EQ(clicks, 1);
    const std::string line = button->describe();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(line.rfind("ImageButton{", 0), 0u) << line;
    EXPECT_NE(line.find("file:tivoran_back.png"), std::string::npos) << line;
}

}  // namespace
}  // namespace tk
