// Out of line so that the stand-in's views and JSON are compiled once, not in every runner test.

#include "app/FakeScreens.h"

#include <stdexcept>

#include "toolkit/Button.h"
#include "toolkit/Color.h"
#include "toolkit/Dialog.h"
#include "toolkit/FrameLayout.h"
#include "toolkit/ListView.h"
#include "toolkit/TextView.h"

namespace sim::testing {

opsui::host::Value FakeScreens::callByName(const std::string& name, std::vector<opsui::host::Value> args) {
    *lastArgs_ = args;
    if (name == "showButtons") {
        showButtons();
    } else if (name == "showDialog") {
        showDialog();
    } else if (name == "throw") {
        throw std::runtime_error("失败了");
    } else if (name == "later") {
        host_->environment().looper().postDelayed([this] { host_->record("Test.later", Json::array()); }, 100);
    } else if (name == "logDir") {
        host_->record("Test.dir", Json::array({(host_->environment().resourceDir() / "x.png").string()}));
    } else if (name == "hideButton") {
        content().findViewById(1)->setVisibility(tk::Visibility::Gone);
    } else if (name == "dot") {
        // A 16 x 16 blue square in the top left corner: 256 pixels.
        auto dot = std::make_shared<tk::View>(context());
        dot->setBackgroundColor(tk::Color::argb(255, 0, 0, 255));
        tk::LayoutParams lp(16, 16, tk::LayoutParams::Kind::Frame);
        lp.setMargins(10, 10, 0, 0);
        dot->setLayoutParams(lp);
        content().addView(dot);
    } else if (name == "paint") {
        content().findViewById(1)->setBackgroundColor(tk::Color::argb(255, 0, 0, 255));
    } else if (name == "showList") {
        showList();
    } else if (name == "showLayoutFaults") {
        showLayoutFaults();
    } else if (name == "pay") {
        host_->requests().GPM_PAY("1001", "月卡", "77", "1", "1");
    } else if (name == "netWorkBroadcastReceiverBack") {
        host_->record("Test.answered", Json::array({args.empty() || !args[0].isText() ? "" : args[0].asText()}));
    } else if (name != "noop") {
        throw std::runtime_error("no operation " + name);
    }
    return {};
}

tk::FrameLayout& FakeScreens::content() { return host_->environment().windowManager().contentView(); }
tk::Context& FakeScreens::context() { return host_->environment().context(); }

std::shared_ptr<tk::Button> FakeScreens::button(int id, const std::string& text, float x, float y) {
    auto b = std::make_shared<tk::Button>(context());
    b->setId(id);
    b->setText(text);
    b->setOnClickListener([this, id](tk::View&) { host_->record("Test.clicked", Json::array({id})); });
    tk::LayoutParams lp(200, 80, tk::LayoutParams::Kind::Frame);
    lp.setMargins(x, y, 0, 0);
    b->setLayoutParams(lp);
    return b;
}

// Ids 1 and 4 share the text "确定" (4 is drawn above 1); 3 is gone; 5 throws when clicked;
// 6 lies off the screen; 2 is plain text that takes no touch.
void FakeScreens::showButtons() {
    auto& c = content();
    c.addView(button(1, "确定", 100, 100));
    auto title = std::make_shared<tk::TextView>(context());
    title->setId(2);
    title->setText("标题");
    tk::LayoutParams lp(200, 80, tk::LayoutParams::Kind::Frame);
    lp.setMargins(400, 100, 0, 0);
    title->setLayoutParams(lp);
    c.addView(title);
    auto gone = button(3, "隐藏", 100, 300);
    gone->setVisibility(tk::Visibility::Gone);
    c.addView(gone);
    c.addView(button(4, "确定", 700, 100));
    auto failing = button(5, "出错", 100, 400);
    failing->setOnClickListener([](tk::View&) { throw std::runtime_error("点击处理失败"); });
    c.addView(failing);
    c.addView(button(6, "屏幕外", 5000, 100));
}

// Rows of a list each hold a row title (id 21, "行 N") and a button (id 22, "买"), 100 px tall,
// in a list (id 20) at (0, 200) 400 px wide and 500 tall; clicks record the row's
// position: "Test.clicked" with 2200 + row for the button, "Test.row" with the row for the rest.
class FakeScreens::Rows final : public tk::Adapter {
public:
    explicit Rows(FakeScreens& screens) : screens_(&screens) {}
    int count() const override { return 10; }
    tk::ViewPtr view(int position, tk::ViewPtr, tk::ViewGroup&) override {
        auto row = std::make_shared<tk::FrameLayout>(screens_->context());
        row->setLayoutParams(tk::LayoutParams(tk::MATCH_PARENT, 100));
        auto title = std::make_shared<tk::TextView>(screens_->context());
        title->setId(21);
        title->setText("行 " + std::to_string(position));
        title->setLayoutParams(tk::LayoutParams(200, 100, tk::LayoutParams::Kind::Frame));
        row->addView(title);
        auto buy = screens_->button(22, "买", 250, 10);
        buy->setOnClickListener([this, position](tk::View&) {
            screens_->host_->record("Test.clicked", Json::array({2200 + position}));
        });
        row->addView(buy);
        return row;
    }

private:
    FakeScreens* screens_;
};

void FakeScreens::showList() {
    auto list = std::make_shared<tk::ListView>(context());
    list->setId(20);
    tk::LayoutParams lp(400, 500, tk::LayoutParams::Kind::Frame);
    lp.setMargins(0, 120, 0, 0);
    list->setLayoutParams(lp);
    list->setAdapter(std::make_shared<Rows>(*this));
    list->setOnItemClickListener([this](tk::ListView&, tk::View&, int position, long) {
        host_->record("Test.row", Json::array({position}));
    });
    content().addView(list);
}

std::shared_ptr<tk::TextView> FakeScreens::text(int id, const std::string& words, float x, float y, float w, float h) {
    auto t = std::make_shared<tk::TextView>(context());
    t->setId(id);
    t->setText(words);
    tk::LayoutParams lp(w, h, tk::LayoutParams::Kind::Frame);
    lp.setMargins(x, y, 0, 0);
    t->setLayoutParams(lp);
    return t;
}

// One of each layout fault, and the look-alikes that are none:
// 40 a text of three lines held to one; 41 a single line wider than its view; 42 a text taller
// than its view; 43 and 44 buttons half over each other (44 drawn above); 45 a 40 x 40
// button; 46 a view sticking out of its (unclipped) frame 47, and 49 one cut by its clipping
// frame 48; 6 off the screen (from showButtons, when shown); the tappable panel 50 with
// button 51 wholly on it, and a text that fits (52), are no faults.
void FakeScreens::showLayoutFaults() {
    auto& c = content();
    auto cut = text(40, "一二三四五六七八九十一二三四五六七八九十", 10, 10, 200, 200);
    cut->setMaxLines(1);
    c.addView(cut);
    auto wide = text(41, "一二三四五六七八九十一二三四五六七八九十", 10, 220, 100, 60);
    wide->setSingleLine(true);
    c.addView(wide);
    auto tall = text(42, "一\n二\n三\n四\n五", 10, 300, 200, 20);
    c.addView(tall);
    c.addView(button(43, "左", 300, 10));
    c.addView(button(44, "右", 400, 40));
    auto small = button(45, "小", 300, 200);
    small->setLayoutParams([] {
        tk::LayoutParams lp(40, 40, tk::LayoutParams::Kind::Frame);
        lp.setMargins(300, 200, 0, 0);
        return lp;
    }());
    c.addView(small);
    for (int id : {47, 48}) {
        auto frame = std::make_shared<tk::FrameLayout>(context());
        frame->setId(id);
        frame->setClipChildren(id == 48);
        tk::LayoutParams lp(100, 100, tk::LayoutParams::Kind::Frame);
        lp.setMargins(id == 47 ? 600 : 800, 300, 0, 0);
        frame->setLayoutParams(lp);
        auto inner = std::make_shared<tk::View>(context());
        inner->setId(id == 47 ? 46 : 49);
        tk::LayoutParams ilp(150, 50, tk::LayoutParams::Kind::Frame);
        ilp.setMargins(0, 20, 0, 0);
        inner->setLayoutParams(ilp);
        frame->addView(inner);
        c.addView(frame);
    }
    auto panel = std::make_shared<tk::FrameLayout>(context());
    panel->setId(50);
    panel->setClickable(true);
    tk::LayoutParams plp(400, 200, tk::LayoutParams::Kind::Frame);
    plp.setMargins(600, 420, 0, 0);
    panel->setLayoutParams(plp);
    auto onPanel = button(51, "上", 20, 20);
    panel->addView(onPanel);
    c.addView(panel);
    c.addView(text(52, "好", 300, 300, 100, 100));
}

// A 400 x 300 dialog in the middle of the 1136 x 640 screen: (368, 170) to (768, 470).
void FakeScreens::showDialog() {
    dialog_ = std::make_shared<tk::Dialog>(context(), 0);
    auto close = button(10, "关闭", 0, 0);
    close->setLayoutParams(tk::LayoutParams(400, 300, tk::LayoutParams::Kind::Frame));
    close->setOnClickListener([this](tk::View&) {
        host_->record("Test.clicked", Json::array({10}));
        dialog_->dismiss();
    });
    dialog_->setContentView(close, tk::LayoutParams(400, 300));
    dialog_->show();
}

}  // namespace sim::testing
