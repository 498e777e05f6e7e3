/*
 * Checks how a screen's size and density become the module's layout and text sizes. A fake host
 * supplies the readings, getScreenDpi takes them into a Scaling, and the conversions then work
 * from those stored values. Readings must come first: without them the conversions throw. Layout
 * sizes, margins and text follow different rules, so the tests pin down the special values -1, -2
 * and 0 as well as the exact edges of the limits and text rules.
 */
#include <gtest/gtest.h>

#include "module/base/ModuleError.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "toolkit/ToolkitError.h"
#include "module/FakeHost.h"

namespace opsui {
namespace {

// The host dies when this function returns, so the returned Scaling must work from the values it
// took and not go back to the context.
Scaling measured(float width, float height, float density) {
    test::FakeHost host(width, height, density);
    Scaling scaling;
    scaling.getScreenDpi(&host.context);
    return scaling;
}

// The factor is the smaller of width / 1136 and height / 640, and both rates carry it. For
// 1920x1080 these are about 1.690 and 1.6875, so 1.6875 wins. A 1080x1920 reading is swapped to
// landscape first and gives the same result. On the square screen the width is the tighter side:
// 1000 / 1136 is about 0.88, against 1.5625 for the height.
TEST(ScalingTest, the_tighter_side_sets_one_factor_and_portrait_readings_are_turned_round) {
    struct Case {
        float width, height;
        double screenWidth, screenHeight, rate;
    };
    const Case cases[] = {
        {1920, 1080, 1920, 1080, 1.6875},
        {1080, 1920, 1920, 1080, 1.6875},
        {2560, 1440, 2560, 1440, 2.25},  // the width alone would give 2.2535
        {1000, 1000, 1000, 1000, 1000.0 / 1136},
        {1136, 640, 1136, 640, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Scaling s = measured(c.width, c.height, 2);
        EXPECT_EQ(s.screenWidth(), c.screenWidth);
        EXPECT_EQ(s.screenHeight(), c.screenHeight);
        EXPECT_DOUBLE_EQ(s.widthRate(), c.rate);
        EXPECT_DOUBLE_EQ(s.heightRate(), c.rate);
    }
}

TEST(ScalingTest, screens_at_the_limits_are_taken_and_ones_past_them_refused) {
    // The density reaches the module as a float: the float nearest 0.1 was compared with a bound
    // held in float and 0.1 was refused, though the simulator lets --device ...@0.1 through.
    struct Case {
        float width, height, density;
        bool taken;
    };
    // Sides of 1 and 4096 and densities of 0.1 and 16 are still accepted. Each refused row breaks
    // one limit while its other values are fine, so a failure points to a single check.
    const Case cases[] = {
        {1, 1, static_cast<float>(0.1), true},
        {4096, 4096, 16, true},
        {4096, 1, static_cast<float>(0.10001), true},
        {1920, 1080, static_cast<float>(0.0999), false},
        {1920, 1080, 16.01f, false},
        {4097, 1080, 2, false},
        {1920, 0.5f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.density);
        test::FakeHost host(c.width, c.height, c.density);
        Scaling scaling;
        if (c.taken) {
            EXPECT_NO_THROW(scaling.getScreenDpi(&host.context));
            EXPECT_TRUE(scaling.hasMetrics());
        } else {
            EXPECT_THROW(scaling.getScreenDpi(&host.context), ModuleError);
            // A refused reading must leave no metrics behind, or later conversions would run on
            // values that were rejected.
            EXPECT_FALSE(scaling.hasMetrics());
        }
    }
}

TEST(ScalingTest, the_activities_panel_scales_to_device_pixels_on_a_full_hd_screen) {
    Scaling s = measured(1920, 1080, 3);
    // Full HD gives the factor 1.6875, so the expected pixels stand for a panel of about 935 by
    // 574 design units. The density of 3 plays no part in layout sizes.
    tk::LayoutParams p = s.getRelaLayoutParams(VOPEL_DIALOG_WIDTH, VOPEL_DIALOG_HEIGHT);
    EXPECT_NEAR(p.width, 1577.8, 0.05);
    EXPECT_NEAR(p.height, 968.6, 0.05);
    EXPECT_EQ(p.kind, tk::LayoutParams::Kind::Relative);
}

TEST(ScalingTest, an_absent_context_takes_no_metrics_and_conversions_then_fail_clearly) {
    Scaling s;
    // A null context is passed over without an exception; the error comes later, when a conversion
    // needs metrics that were not taken.
    s.getScreenDpi(nullptr);
    EXPECT_FALSE(s.hasMetrics());
    EXPECT_THROW(s.marginLeftTen(10), ModuleError);
    EXPECT_THROW(s.getRelaLayoutParams(10, 10), ModuleError);
    EXPECT_THROW(s.getTextSize(12), ModuleError);
}

TEST(ScalingTest, special_sizes_pass_only_where_the_conversion_lets_them) {
    Scaling s = measured(1920, 1080, 3);
    const double f = 1.6875;
    using Kind = tk::LayoutParams::Kind;
    struct Case {
        const char* name;
        tk::LayoutParams params;
        double width, height;
        Kind kind;
    };
    // Relative and list parameters keep -1 and -2 as they are, because these stand for
    // match-parent and wrap-content. The sized frame and linear calls multiply them like any
    // number, so -1 becomes -1.6875 and loses that meaning; callers there need the separate match
    // and wrap methods. The height-only linear call fills the width with -1 and scales just the
    // height.
    const Case cases[] = {
        {"rela -1,92", s.getRelaLayoutParams(-1, 92), -1, 92 * f, Kind::Relative},
        {"rela -2,-2", s.getRelaLayoutParams(-2, -2), -2, -2, Kind::Relative},
        {"rela 0,10", s.getRelaLayoutParams(0, 10), 0, 10 * f, Kind::Relative},
        {"list -1,92", s.getAbsListViewParams(-1, 92), -1, 92 * f, Kind::List},
        {"frame -1,-2 scaled", s.getFrameLayoutParams(-1, -2), -1 * f, -2 * f, Kind::Frame},
        {"linear -1,-2 scaled", s.getLinearLayoutParams(-1, -2), -1 * f, -2 * f, Kind::Linear},
        {"linear 100,50", s.getLinearLayoutParams(100, 50), 100 * f, 50 * f, Kind::Linear},
        {"height linear", s.getHeightLinearLayoutParams(40), -1, 40 * f, Kind::Linear},
        {"rela match", s.getRelaLayoutMatchParentParams(), -1, -1, Kind::Relative},
        {"rela wrap", s.getRelaLayoutWrapContentParams(), -2, -2, Kind::Relative},
        {"frame match", s.getFrameLayoutMatchParentParams(), -1, -1, Kind::Frame},
        {"frame content", s.getFrameLayoutContentParentParams(), -2, -2, Kind::Frame},
        {"linear match", s.getLinearLayoutMatchParentParams(), -1, -1, Kind::Linear},
        {"linear wrap", s.getLinearLayoutWrapContentParams(), -2, -2, Kind::Linear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.params.width, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(c.params.height, static_cast<float>(c.height));
        EXPECT_EQ(c.params.kind, c.kind);
    }
}

TEST(ScalingTest, single_sizes_keep_zero_and_the_special_values_and_margins_scale_everything) {
    Scaling s = measured(1920, 1080, 3);
    const double f = 1.6875;
    // The single-size methods return these three values unchanged, while a margin of -1 becomes
    // -1.6875, since a negative margin is an ordinary offset.
    for (double v : {0.0, -1.0, -2.0}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(s.RelaLayoutWidth(v), v);
        EXPECT_EQ(s.RelaLayoutHeight(v), v);
        EXPECT_DOUBLE_EQ(s.marginLeftTen(v), v * f);
    }
    EXPECT_DOUBLE_EQ(s.RelaLayoutWidth(10), 10 * f);
    // Only -1 and -2 are special among the negatives tested here: -5 is scaled to -8.4375.
    EXPECT_DOUBLE_EQ(s.RelaLayoutHeight(-5), -5 * f);
    EXPECT_DOUBLE_EQ(s.marginHeightTen(-15), -15 * f);
}

// The expected size is design * (height / 720) * 0.8 * k / density. A density above 2.8 sets k to
// 2.7 whatever the height; otherwise k is 2.5 up to a height of 1200 and 2 above it. For 1920x1080
// at 3.0 that is 12.1 * 1.5 * 0.8 * 2.7 / 3 = 13.068. One pixel past 1200 makes text smaller:
// design size 10 drops from about 16.67 to 13.34.
TEST(ScalingTest, text_size_follows_the_density_and_height_rules_with_strict_edges) {
    struct Case {
        float width, height, density;
        double design, expected;
    };
    const Case cases[] = {
        {1920, 1080, 3.0f, 12.1, 13.068},                       // density > 2.8: k 2.7
        {1280, 720, 2.0f, 12.1, 12.1},                          // k 2.5
        {2560, 1440, 2.8f, 10, 10 * (1440.0 / 720) * 0.8 * 2 / 2.8},    // 2.8 exactly: height rule, k 2
        {2560, 1440, 2.81f, 10, 10 * (1440.0 / 720) * 0.8 * 2.7 / 2.81},  // just above 2.8: k 2.7
        {2133, 1200, 2.0f, 10, 10 * (1200.0 / 720) * 0.8 * 2.5 / 2.0},   // 1200 exactly: k 2.5
        {2140, 1201, 2.0f, 10, 10 * (1201.0 / 720) * 0.8 * 2 / 2.0},     // just above 1200: k 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.density);
        // The tolerance is finer than float rounding. 2.8f widened to double is slightly below 2.8
        // and would shift that row by about 2e-7, so the density has to count as the decimal 2.8
        // for the row to pass.
        EXPECT_NEAR(measured(c.width, c.height, c.density).getTextSize(c.design), c.expected, 1e-9);
    }
}

}  // namespace
}  // namespace opsui
