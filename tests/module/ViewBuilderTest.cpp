#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "module/FakeHost.h"
#include "module/Module.h"
#include "module/base/ModuleError.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewBuilder.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {
namespace {

struct SmallViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::ImageView> icon;
    std::shared_ptr<tk::RelativeLayout> box;
    std::shared_ptr<tk::TextView> label;
    std::shared_ptr<tk::ImageButton> badge;
    std::shared_ptr<tk::LinearLayout> column;
    std::shared_ptr<tk::ScrollView> scroller;
};

struct OtherViews {
    std::shared_ptr<tk::RelativeLayout> root;
};

// A root holding a picture, and a box holding a label and a drawable-only badge; released badge
// first, then the box with its children, and the icon, leaving root and label to the final drop.
const ViewTable& smallTable() {
    using namespace tk::RelativeRule;
    using V = SmallViews;
    static const ViewTable table{
        .root = {.view = handle<&V::root>(),
            .children =
                {
                    {.view = handle<&V::icon>(),
                        .id = 7,
                        .picture = pictures::tivoran_point,
                        .size = {23, 27},
                        .rules = {{ALIGN_PARENT_RIGHT}},
                        .margins = {.left = 10, .top = -5}},
                    {.view = handle<&V::box>(),
                        .id = 8,
                        .picture = pictures::tivoran_bg,
                        .size = {WRAP_CONTENT, 40},
                        .rules = {{BELOW, 7}},
                        .children =
                            {
                                {.view = handle<&V::label>(),
                                    .text = TextStyle{.text = "标题", .size = 14, .bold = true},
                                    .gravity = tk::Gravity::CENTER,
                                    .gone = true},
                                {.view = handle<&V::badge>(),
                                    .picture = pictures::tivoran_point.packagedOnly(),
                                    .size = {10, 10}},
                            }},
                }},
        .release = {
            {handle<&V::badge>(), Release::ClearLayoutNinePatch},
            {handle<&V::box>(), Release::ClearLayoutNinePatch, true},
            {handle<&V::icon>(), Release::ClearBitmap},
        }};
    return table;
}

class ViewBuilderTest : public testing::Test {
  protected:
    ViewBuilderTest() {
        host.resources.addDrawable("tivoran_point", [] {
            return std::make_shared<tk::BitmapDrawable>(
                test::markedBitmap("drawable:tivoran_point"));
        });
        host.resources.addDrawable("tivoran_bg", [] {
            return std::make_shared<tk::NinePatchDrawable>(
                test::markedBitmap("drawable:tivoran_bg"), tk::Insets{1, 1, 1, 1}, tk::Insets{});
        });
        host.resources.addStyle("drawDialog", {});
        host.resources.addAnimation("fudai_animation", [] { return nullptr; });
        module.setConsoleSink([this](const std::string& line) { console.push_back(line); });
        module.loadScreenDpiAndResource(&host.context);
        module.screenContext().panel().dir = "/res";
        host.images.files["/res/tivoran_point.png"] = test::markedBitmap("file:tivoran_point.png");
    }

    test::FakeHost host;
    Module module{host};
    std::vector<std::string> console;
    ViewBuilder builder{module.screenContext()};
};

TEST_F(ViewBuilderTest, the_tree_is_made_attached_in_order_scaled_and_its_handles_filled) {
    using namespace tk::RelativeRule;
    SmallViews v;
    const tk::ViewPtr root = builder.build(smallTable(), host.context, v);
    const Scaling& s = module.scaling();

    ASSERT_EQ(root, v.root);
    EXPECT_EQ(root->parent(), nullptr);
    ASSERT_EQ(v.root->childCount(), 2);
    EXPECT_EQ(v.root->childAt(0), v.icon);
    EXPECT_EQ(v.root->childAt(1), v.box);
    ASSERT_EQ(v.box->childCount(), 2);
    EXPECT_EQ(v.box->childAt(0), v.label);
    EXPECT_EQ(v.box->childAt(1), v.badge);

    const tk::LayoutParams& icon = *v.icon->layoutParams();
    EXPECT_EQ(v.icon->id(), 7);
    EXPECT_FLOAT_EQ(icon.width, static_cast<float>(s.RelaLayoutWidth(23)));
    EXPECT_FLOAT_EQ(icon.height, static_cast<float>(s.RelaLayoutHeight(27)));
    EXPECT_FLOAT_EQ(icon.margins.left, static_cast<float>(s.marginLeftTen(10)));
    EXPECT_FLOAT_EQ(icon.margins.top, static_cast<float>(s.marginLeftTen(-5)));
    EXPECT_EQ(icon.rule(ALIGN_PARENT_RIGHT), ON);
    const tk::LayoutParams& box = *v.box->layoutParams();
    EXPECT_EQ(box.width, WRAP_CONTENT);
    EXPECT_EQ(box.rule(BELOW), 7);

    EXPECT_EQ(v.label->text(), "标题");
    EXPECT_TRUE(v.label->isBold());
    EXPECT_EQ(v.label->visibility(), tk::Visibility::Gone);

    // The file wins where there is one, at the node's design size; the drawable stands in
    // otherwise, and a packaged-only picture never reads the resource directory.
    EXPECT_EQ(v.icon->background()->source(), "file:tivoran_point.png");
    EXPECT_EQ(v.box->background()->source(), "drawable:tivoran_bg");
    EXPECT_EQ(v.badge->background()->source(), "drawable:tivoran_point");
    ASSERT_EQ(host.images.decodes.size(), 2u);
    EXPECT_EQ(host.images.decodes[0].path, "/res/tivoran_point.png");
    EXPECT_EQ(host.images.decodes[0].width, 23);
    EXPECT_EQ(host.images.decodes[0].height, 27);
    EXPECT_EQ(host.images.decodes[1].path, "/res/tivoran_bg.png");
}

TEST_F(ViewBuilderTest, the_release_runs_its_steps_in_order_and_drops_every_handle) {
    SmallViews v;
    builder.build(smallTable(), host.context, v);
    const std::shared_ptr<tk::RelativeLayout> box = v.box;
    const std::shared_ptr<tk::ImageView> icon = v.icon;
    const std::shared_ptr<tk::ImageButton> badge = v.badge;
    console.clear();

    builder.release(smallTable(), v);

    std::vector<std::string> backgrounds;
    for (const std::string& line : console) {
        if (line.starts_with("recycle xxxx background ")) backgrounds.push_back(line.substr(24));
    }
    ASSERT_EQ(backgrounds.size(), 3u);
    EXPECT_NE(backgrounds[0].find("drawable:tivoran_point"), std::string::npos);  // the badge
    EXPECT_NE(backgrounds[1].find("drawable:tivoran_bg"), std::string::npos);  // the box
    EXPECT_NE(backgrounds[2].find("file:tivoran_point.png"), std::string::npos);  // the icon
    EXPECT_EQ(badge->background(), nullptr);
    EXPECT_EQ(box->background(), nullptr);
    EXPECT_EQ(box->childCount(), 0);  // with its children
    EXPECT_EQ(icon->background(), nullptr);
    EXPECT_FALSE(v.root || v.icon || v.box || v.label || v.badge);

    // A second release finds nothing left and does nothing.
    EXPECT_NO_THROW(builder.release(smallTable(), v));
}

// A screen's own release (rows, adapters) runs where its table says, between the pictures'
// clears and the containers' detaching, while the views released after it are still held.
TEST_F(ViewBuilderTest, the_screen_part_of_a_release_runs_at_its_step) {
    using V = SmallViews;
    const ViewTable table{.root = smallTable().root,
        .release = {
            {handle<&V::icon>(), Release::ClearBitmap},
            {{}, Release::Screen},
            {handle<&V::box>(), Release::ClearLayoutNinePatch, true},
        }};
    SmallViews v;
    builder.build(table, host.context, v);
    console.clear();
    std::size_t linesBefore = 0;
    bool boxHeld = false;
    builder.release(table, v, [&] {
        linesBefore = console.size();
        boxHeld = v.box && v.box->childCount() == 2;
        console.push_back("screen part");
    });
    ASSERT_GT(linesBefore, 0u);  // the icon's clear came first
    EXPECT_TRUE(boxHeld);
    EXPECT_GT(console.size(), linesBefore + 1);  // the box's clear came after
    EXPECT_FALSE(v.root || v.box || v.label);

    // Without a screen part the step does nothing.
    SmallViews again;
    builder.build(table, host.context, again);
    EXPECT_NO_THROW(builder.release(table, again));
    EXPECT_FALSE(again.box);
}

TEST_F(ViewBuilderTest, a_picture_as_image_content_fills_the_image_and_leaves_the_background) {
    using V = SmallViews;
    const ViewTable table{.root = {.view = handle<&V::root>(),
                              .children = {
                                  {.view = handle<&V::icon>(),
                                      .picture = pictures::tivoran_point,
                                      .pictureAs = PictureAs::Image,
                                      .size = {23, 27}},
                                  {.view = handle<&V::badge>(),
                                      .picture = pictures::tivoran_point.packagedOnly(),
                                      .pictureAs = PictureAs::Image,
                                      .size = {10, 10}},
                              }}};
    SmallViews v;
    builder.build(table, host.context, v);
    EXPECT_EQ(v.icon->drawable()->source(), "file:tivoran_point.png");
    EXPECT_EQ(v.badge->drawable()->source(), "drawable:tivoran_point");
    EXPECT_EQ(v.icon->background(), nullptr);
    EXPECT_EQ(v.badge->background(), nullptr);
    EXPECT_EQ(host.images.decodes.size(), 1u);

    // Image content needs an image view, whichever way the picture is read.
    for (const Picture& picture :
        {pictures::tivoran_point, pictures::tivoran_point.packagedOnly()}) {
        EXPECT_THROW(builder.pictures().bind(v.root, picture, 1, 1, PictureAs::Image), ModuleError);
    }
}

// A list row's look: a button whose picture decodes at another size than the view, a mark
// placed by the parent when its anchor is gone, a text cut to whole pixels and a few ems, and a
// filling row of a linear column whose height alone is scaled.
TEST_F(ViewBuilderTest, a_node_can_decode_its_picture_apart_from_its_size_and_carry_row_details) {
    using namespace tk::RelativeRule;
    using V = SmallViews;
    const ViewTable table{.root = {.view = handle<&V::root>(),
                              .children = {
                                  {.view = handle<&V::badge>(),
                                      .picture = pictures::tivoran_point,
                                      .size = {30, 25},
                                      .pictureSize = DesignSize{31, 24},
                                      .rules = {{RIGHT_OF, 99}},
                                      .alignWithParentIfMissing = true,
                                      .clickable = true},
                                  {.view = handle<&V::column>(),
                                      .orientation = tk::LinearLayout::VERTICAL,
                                      .children = {{.view = handle<&V::box>(),
                                          .size = {MATCH_PARENT, 38},
                                          .parent = ParentKind::Linear,
                                          .children = {{.view = handle<&V::label>(),
                                              .text = TextStyle{.size = 9, .maxEms = 6, .wholeSize = true}}}}}},
                              }}};
    SmallViews v;
    builder.build(table, host.context, v);
    const Scaling& s = module.scaling();

    ASSERT_EQ(host.images.decodes.size(), 1u);
    EXPECT_EQ(host.images.decodes[0].width, 31);
    EXPECT_EQ(host.images.decodes[0].height, 24);
    EXPECT_FLOAT_EQ(v.badge->layoutParams()->width, static_cast<float>(s.RelaLayoutWidth(30)));
    EXPECT_TRUE(v.badge->layoutParams()->alignWithParentIfMissing);
    EXPECT_TRUE(v.badge->isClickable());
    EXPECT_FALSE(v.root->isClickable());

    const tk::LayoutParams& row = *v.box->layoutParams();
    EXPECT_EQ(row.width, MATCH_PARENT);
    EXPECT_FLOAT_EQ(row.height, static_cast<float>(s.marginLeftTen(38)));

    auto reference = std::make_shared<tk::TextView>(host.context);
    reference->setTextSize(static_cast<float>(std::floor(s.getTextSize(9))));
    EXPECT_EQ(v.label->textSizePx(), reference->textSizePx());
    EXPECT_EQ(v.label->maxEms(), 6);
}

// A prompt opened by the store reads its pictures from the directory it was opened with, not the
// panel's; the one child of a scroller gets a frame's parameters.
TEST_F(ViewBuilderTest, a_builder_given_a_directory_reads_its_pictures_there) {
    using V = SmallViews;
    const ViewTable table{.root = {.view = handle<&V::scroller>(),
                              .picture = pictures::tivoran_point,
                              .size = {23, 27},
                              .children = {{.view = handle<&V::box>(),
                                  .size = {MATCH_PARENT, 40},
                                  .parent = ParentKind::Frame}}}};
    host::Text dir = "/store";
    host.images.files["/store/tivoran_point.png"] = test::markedBitmap("file:store/tivoran_point.png");
    const ViewBuilder own(module.screenContext(), dir);
    SmallViews v;
    own.build(table, host.context, v);
    EXPECT_EQ(v.scroller->background()->source(), "file:store/tivoran_point.png");
    EXPECT_EQ(own.pictures().file(pictures::tivoran_point), "/store/tivoran_point.png");
    EXPECT_EQ(builder.pictures().file(pictures::tivoran_point), "/res/tivoran_point.png");

    const tk::LayoutParams& child = *v.box->layoutParams();
    EXPECT_EQ(child.kind, tk::LayoutParams::Kind::Frame);
    EXPECT_EQ(child.width, MATCH_PARENT);
    EXPECT_FLOAT_EQ(child.height, static_cast<float>(module.scaling().marginLeftTen(40)));

    // The directory is read at each bind: a later one follows it.
    dir = std::nullopt;
    EXPECT_EQ(own.pictures().file(pictures::tivoran_point), "/tivoran_point.png");
}

// A recycled row comes back as its root only: its handles are found again by the table's ids,
// and a view that is not such a row leaves every handle empty.
TEST_F(ViewBuilderTest, a_built_tree_is_found_again_by_its_ids_and_a_foreign_one_is_refused) {
    using V = SmallViews;
    const ViewTable table{.root = {.view = handle<&V::root>(),
                              .id = 6,
                              .children = {
                                  {.view = handle<&V::icon>(), .id = 7},
                                  {.view = handle<&V::box>(),
                                      .id = 8,
                                      .children = {{.view = handle<&V::label>(), .id = 9}}},
                              }}};
    SmallViews built;
    builder.build(table, host.context, built);
    SmallViews found;
    ASSERT_TRUE(builder.find(table, built.root, found));
    EXPECT_EQ(found.root, built.root);
    EXPECT_EQ(found.icon, built.icon);
    EXPECT_EQ(found.box, built.box);
    EXPECT_EQ(found.label, built.label);

    auto wrongKind = std::make_shared<tk::RelativeLayout>(host.context);
    auto imposter = std::make_shared<tk::RelativeLayout>(host.context);  // 7 as a layout
    imposter->setId(7);
    wrongKind->addView(imposter);
    auto missing = std::make_shared<tk::RelativeLayout>(host.context);
    auto onlyIcon = std::make_shared<tk::ImageView>(host.context);
    onlyIcon->setId(7);
    missing->addView(onlyIcon);  // no box, no label
    const struct {
        const char* what;
        tk::ViewPtr root;
    } foreign[] = {
        {"no view at all", nullptr},
        {"a root of another kind", built.label},
        {"a child of another kind", wrongKind},
        {"a child missing", missing},
    };
    for (const auto& c : foreign) {
        SCOPED_TRACE(c.what);
        SmallViews v;
        EXPECT_FALSE(builder.find(table, c.root, v));
        EXPECT_FALSE(v.root || v.icon || v.box || v.label);
    }
}

TEST_F(ViewBuilderTest, a_table_that_cannot_be_built_as_written_is_a_module_error) {
    using V = SmallViews;
    struct Case {
        const char* what;
        ViewTable table;
    };
    const Case cases[] = {
        {"a text style on an image view",
            {.root = {.view = handle<&V::icon>(), .text = TextStyle{.text = "x"}}}},
        {"a scale type on a container",
            {.root = {.view = handle<&V::root>(), .scaleType = tk::ScaleType::FitXY}}},
        {"children under a view that holds none",
            {.root = {.view = handle<&V::label>(), .children = {{.view = handle<&V::icon>()}}}}},
        {"a node of another screen's views", {.root = {.view = handle<&OtherViews::root>()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallViews v;
        EXPECT_THROW(builder.build(c.table, host.context, v), ModuleError);
    }
}

struct StripViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::RelativeLayout> strip;
    std::shared_ptr<tk::View> divider;
    std::shared_ptr<tk::ImageView> arrow;
};

// A padded strip on a nine-patch, a plain divider in it, and an arrow hidden in its place whose
// picture is wider than the view.
const ViewTable& stripTable() {
    using V = StripViews;
    static const ViewTable table{
        .root = {.view = handle<&V::root>(),
            .children =
                {
                    {.view = handle<&V::strip>(),
                        .picture = pictures::tivoran_bg,
                        .size = {100, 40},
                        .padding = {.left = 15, .bottom = 10},
                        .children = {{.view = handle<&V::divider>(),
                            .size = {2, MATCH_PARENT},
                            .backgroundColor = "#a35a1a"}}},
                    {.view = handle<&V::arrow>(),
                        .picture = pictures::tivoran_point,
                        .size = {56, 56},
                        .pictureSize = DesignSize{51, 60},
                        .invisible = true},
                }},
        .release = {{handle<&V::strip>(), Release::ClearLayoutNinePatch, true}}};
    return table;
}

TEST_F(ViewBuilderTest, a_node_can_be_a_plain_view_hidden_in_place_padded_over_a_nine_patch_and_decoded_apart) {
    StripViews v;
    builder.build(stripTable(), host.context, v);
    const Scaling& s = module.scaling();

    ASSERT_EQ(v.strip->childAt(0), v.divider);
    EXPECT_EQ(v.divider->typeName(), tk::View(host.context).typeName());
    ASSERT_NE(v.divider->background(), nullptr);
    // The nine-patch brings padding of its own; the node's padding is set after it and stays.
    EXPECT_FLOAT_EQ(v.strip->padding().left, static_cast<float>(s.marginLeftTen(15)));
    EXPECT_FLOAT_EQ(v.strip->padding().bottom, static_cast<float>(s.marginLeftTen(10)));
    EXPECT_EQ(v.arrow->visibility(), tk::Visibility::Invisible);
    // The picture is decoded at its own size; the view keeps the node's.
    const auto arrowDecode = std::find_if(host.images.decodes.begin(), host.images.decodes.end(),
        [](const auto& d) { return d.path == "/res/tivoran_point.png"; });
    ASSERT_NE(arrowDecode, host.images.decodes.end());
    EXPECT_EQ(arrowDecode->width, 51);
    EXPECT_EQ(arrowDecode->height, 60);
    EXPECT_FLOAT_EQ(v.arrow->layoutParams()->width, static_cast<float>(s.RelaLayoutWidth(56)));
}

TEST_F(ViewBuilderTest, a_store_builder_reads_the_store_directory_and_can_release_a_few_steps_first) {
    module.screenContext().store().dir = "/store";
    host.images.files["/store/tivoran_point.png"] = test::markedBitmap("file:store/tivoran_point.png");
    const ViewBuilder store{module.screenContext(), PictureDir::Store};
    StripViews v;
    store.build(stripTable(), host.context, v);
    EXPECT_EQ(v.arrow->background()->source(), "file:store/tivoran_point.png");
    EXPECT_EQ(store.pictures().file(pictures::tivoran_bg), "/store/tivoran_bg.png");

    // The steps alone drop only their own handles; the table's release takes the rest later.
    const std::vector<ReleaseStep> first = {{handle<&StripViews::arrow>(), Release::ClearBitmap}};
    const std::shared_ptr<tk::ImageView> arrow = v.arrow;
    store.release(first, v);
    EXPECT_EQ(arrow->background(), nullptr);
    EXPECT_FALSE(v.arrow);
    EXPECT_TRUE(v.root && v.strip && v.divider);
    EXPECT_NE(v.strip->background(), nullptr);
    store.release(stripTable(), v);
    EXPECT_FALSE(v.root || v.strip || v.divider);
}

}  // namespace
}  // namespace opsui
