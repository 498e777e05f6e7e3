#pragma once
// One module instance behind the C interface: the platform it runs on (its own, or one a C++
// host shares), the host the C table describes, the module, and the handles of the views the
// host was given. Calls run one at a time (a recursive lock lets the host call back from inside a
// service); every method throws ApiError for what it refuses.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "capi/CHost.h"
#include "capi/CallCodec.h"
#include "capi/ViewHandles.h"
#include "module/Module.h"
#include "opsui/opsui.h"
#include "render/Renderer.h"
#include "sim/SimEnvironment.h"

namespace capi {

class Instance {
public:
    /// Checks both tables and makes the instance's own platform from `options`.
    Instance(const opsui_host& host, const opsui_options& options);
    /// Runs on `platform`, which must outlive the instance (a C++ host that drives the screen itself).
    Instance(const opsui_host& host, sim::SimEnvironment& platform);
    ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    std::recursive_mutex& mutex() { return mutex_; }
    /// Counts the calls under way, so the host's schedule is told once the outermost one ends.
    void enter() { ++depth_; }
    void leave();

    /// The result of `operation` as JSON text.
    const std::string& call(const std::string& operation, const char* argsJson);
    void touch(std::int32_t action, float x, float y);
    void advance(std::int64_t ms);
    std::int64_t now() const { return env_->looper().now(); }
    opsui_frame frame();
    const std::string& displayList();
    /// Bitmap `index` of the last display list, as RGBA.
    opsui_frame displayListBitmap(std::int64_t index);
    /// The shown view the target names: its visible bounds and handle.
    std::pair<opsui_rect, opsui_view> findView(const char* targetJson);
    void setImage(opsui_view view, const std::uint8_t* rgba, std::int32_t width, std::int32_t height, std::int32_t stride);
    const std::string& resourceDir() const { return resourceDirText_; }

    opsui::Module& module() { return *module_; }
    tk::Context& context() { return env_->context(); }
    ViewHandles& views() { return views_; }

private:
    void init(const opsui_host& host);
    /// Lays out and draws every window whose frame is due, after the work due now.
    void settle();

    std::recursive_mutex mutex_;
    int depth_ = 0;
    std::unique_ptr<sim::SimEnvironment> ownPlatform_;
    sim::SimEnvironment* env_;
    std::string resourceDirText_;
    ViewHandles views_;
    std::unique_ptr<CHost> host_;
    std::unique_ptr<opsui::Module> module_;
    std::unique_ptr<CallCodec> codec_;
    std::unique_ptr<render::Renderer> renderer_;
    std::vector<std::uint8_t> pixels_;
    std::vector<tk::BitmapPtr> listBitmaps_;
    std::vector<std::uint8_t> bitmapPixels_;
    std::string text_;
};

}  // namespace capi
