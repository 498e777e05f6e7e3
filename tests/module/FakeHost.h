#pragma once
// A small host for the module's tests: switches, images and reporters that tests set and read,
// every other service a no-op. The toolkit side is a virtual-clock looper, a resources table, a
// window manager and the fixed-width font; views made with `context` must not outlive it.

#include <stdexcept>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/Host.h"
#include "toolkit/Bitmap.h"
#include "toolkit/Context.h"
#include "toolkit/Looper.h"
#include "toolkit/Resources.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/WindowManager.h"

namespace opsui::test {

struct LogLine {
    std::string level;  // "debug", "info", "warning", "error"
    std::string text;
};

class FakeLogger final : public host::Logger {
public:
    void d(const host::Text& tag, const host::Text& text) override { lines.push_back({"d:" + tag.value_or(""), text.value_or("")}); }
    void debug(const host::Text& text) override { lines.push_back({"debug", text.value_or("")}); }
    void info(const host::Text& text) override { lines.push_back({"info", text.value_or("")}); }
    void warning(const host::Text& text) override { lines.push_back({"warning", text.value_or("")}); }
    void error(const host::Text& text) override { lines.push_back({"error", text.value_or("")}); }
    std::vector<LogLine> lines;
};

/// One staticReport call: twelve texts ("<absent>" for an absent one) and two numbers.
struct ReportRow {
    std::vector<std::string> texts;
    double actStyle = 0;
    double numericGoodsId = 0;
};

class FakeLogReportUtil final : public host::LogReportUtil {
public:
    void staticReport(const host::Text& a1, const host::Text& a2, const host::Text& a3, const host::Text& a4,
        const host::Text& a5, const host::Text& a6, const host::Text& a7, const host::Text& a8, const host::Text& a9,
        const host::Text& a10, const host::Text& a11, const host::Text& a12, double a13, double a14) override {
        if (fails) throw std::runtime_error("the reporter is down");
        ReportRow row;
        for (const host::Text* t : {&a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9, &a10, &a11, &a12}) {
            row.texts.push_back(t->value_or("<absent>"));
        }
        row.actStyle = a13;
        row.numericGoodsId = a14;
        rows.push_back(row);
    }
    std::vector<ReportRow> rows;
    /// With `fails`, every report throws, as a reporter whose service is down.
    bool fails = false;
};

class FakeSwitches final : public host::ModuleLoadFileProxy {
public:
    host::Text main_act_switch() const override { return main; }
    host::Text lucky_act_switch() const override { return lucky; }
    host::Text fukubukuro_switch() const override { return store; }
    host::Text main, lucky, store;
};

/// Decodes the paths it was given bitmaps for; every other path is a missing file.
class FakeImageUtil final : public host::ImageUtil {
public:
    tk::BitmapPtr safeDecodeStream(const std::string& path, int width, int height) override {
        decodes.push_back({path, width, height});
        auto it = files.find(path);
        return it == files.end() ? nullptr : it->second;
    }
    struct Decode {
        std::string path;
        int width;
        int height;
    };
    std::map<std::string, tk::BitmapPtr> files;
    std::vector<Decode> decodes;
};

/// A small opaque bitmap whose source names where a test put it, so that a test can tell which
/// picture a view shows.
inline tk::BitmapPtr markedBitmap(const std::string& source) {
    auto b = std::make_shared<tk::Bitmap>();
    b->width = 4;
    b->height = 4;
    b->pixels.assign(16, 0xFF112233);
    b->source = source;
    return b;
}

class FakeViewFactory final : public host::HostViewFactory {
public:
    std::shared_ptr<host::HomeAdapter> makeHomeAdapter(tk::Context*, const std::string&) override { return nullptr; }
    std::shared_ptr<host::HorizontalListView> makeHorizontalListView(tk::Context&) override { return nullptr; }
    std::shared_ptr<host::TabHorizontalListView> makeTabHorizontalListView(tk::Context&) override { return nullptr; }
    std::shared_ptr<host::HtmlTextView> makeHtmlTextView(tk::Context&) override { return nullptr; }
    std::shared_ptr<host::VTPageAdapter> makeVTPageAdapter(std::vector<tk::ViewPtr>) override { return nullptr; }
    std::shared_ptr<host::ViewPagerTask> makeViewPagerTask(int, std::shared_ptr<tk::ViewPager>) override { return nullptr; }
    std::shared_ptr<host::myTimerUpTimer> makeMyTimerUpTimer(double, double) override { return nullptr; }
    std::shared_ptr<tk::ImageView> makeCircularImageView(tk::Context&) override { return nullptr; }
    std::shared_ptr<host::HorizontalProgressBar> makeHorizontalProgressBar(tk::Context&) override { return nullptr; }
    std::shared_ptr<tk::TextView> makeTimerTextView(tk::Context&, const host::Value& attributes) override {
        timerTextViews.push_back(attributes);
        return nullptr;
    }
    std::vector<host::Value> timerTextViews;  // the attributes of every TimerTextView made
};

class FakeHost final : public host::Host {
public:
    FakeHost(float width = 1920, float height = 1080, float scaledDensity = 3)
        : windows(looper, width > height ? width : height, width > height ? height : width),
          context(looper, resources, windows, text, tk::DisplayMetrics{width, height, scaledDensity, scaledDensity, 480, 480},
              "com.tivoran.vopel") {}

    host::ActiveDataController& activeDataController() override { return none<host::ActiveDataController>(); }
    host::DataAllRequest& dataAllRequest() override { return none<host::DataAllRequest>(); }
    host::TivoranManager& tivoranManager() override { return none<host::TivoranManager>(); }
    host::TivoranCallBack& tivoranCallBack() override { return none<host::TivoranCallBack>(); }
    host::TivoranPay& tivoranPay() override { return none<host::TivoranPay>(); }
    host::ModuleLoadFileProxy& moduleLoadFileProxy() override { return switches; }
    host::ActiveDialogUtil& activeDialogUtil() override { return none<host::ActiveDialogUtil>(); }
    host::ReportUtil& reportUtil() override { return none<host::ReportUtil>(); }
    host::LogReportUtil& logReportUtil() override { return reports; }
    host::Logger& logger() override { return log; }
    host::GeneralUtils& generalUtils() override { return none<host::GeneralUtils>(); }
    host::ImageUtil& imageUtil() override { return images; }
    host::ViewGradientUtils& viewGradientUtils() override { return none<host::ViewGradientUtils>(); }
    host::JsonUtilTools& jsonUtilTools() override { return none<host::JsonUtilTools>(); }
    host::CommonUtil& commonUtil() override { return none<host::CommonUtil>(); }
    host::Config& config() override { return none<host::Config>(); }
    host::HostViewFactory& views() override { return viewFactory; }
    std::shared_ptr<host::HandlerUtil> makeHandlerUtil(const std::string&) override { return nullptr; }

    tk::Looper looper;
    tk::Resources resources;
    tk::FixedWidthTextMeasurer text;
    tk::WindowManager windows;
    tk::Context context;

    FakeLogger log;
    FakeLogReportUtil reports;
    FakeSwitches switches;
    FakeImageUtil images;
    FakeViewFactory viewFactory;

private:
    // The foundation's tests never reach the other services; reaching one is a test fault.
    template <class T>
    [[noreturn]] T& none() {
        throw std::logic_error("this test host does not offer that service");
    }
};

}  // namespace opsui::test
