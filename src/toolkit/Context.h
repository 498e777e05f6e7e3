#pragma once
// What a view needs from its surroundings: the looper, the package's resources, the windows, the
// font measurer and the display metrics. The owner (a host or a test) keeps it alive longer than
// every view made with it.

#include <string>

#include "toolkit/DisplayMetrics.h"

namespace tk {

class Looper;
class Resources;
class TextMeasurer;
class WindowManager;

class Context {
public:
    Context(Looper& looper, Resources& resources, WindowManager& windows, const TextMeasurer& text,
        DisplayMetrics metrics, std::string packageName)
        : looper_(&looper), resources_(&resources), windows_(&windows), text_(&text),
          metrics_(metrics), packageName_(std::move(packageName)) {}

    Looper& looper() const { return *looper_; }
    Resources& resources() const { return *resources_; }
    WindowManager& windowManager() const { return *windows_; }
    const TextMeasurer& textMeasurer() const { return *text_; }
    void setTextMeasurer(const TextMeasurer& text) { text_ = &text; }
    const DisplayMetrics& displayMetrics() const { return metrics_; }
    void setDisplayMetrics(const DisplayMetrics& metrics) { metrics_ = metrics; }
    const std::string& packageName() const { return packageName_; }

private:
    Looper* looper_;
    Resources* resources_;
    WindowManager* windows_;
    const TextMeasurer* text_;
    DisplayMetrics metrics_;
    std::string packageName_;
};

}  // namespace tk
