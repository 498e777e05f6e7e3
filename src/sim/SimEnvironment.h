#pragma once
// The platform a simulated host runs on: the user-interface looper (virtual clock), the game
// package's resources, the windows, the activity context, the text measurer, the resource
// directory of downloaded images and the cache of the pictures decoded from it. Everything lives as long as the environment; views made with
// its context must be dropped before it.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "render/BitmapCache.h"
#include "sim/Fixture.h"
#include "toolkit/Context.h"
#include "toolkit/Looper.h"
#include "toolkit/Resources.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/WindowManager.h"

namespace sim {

struct SimOptions {
    /// Use this directory as the resource directory as it is, instead of a generated one; the
    /// fixture's missingFiles and corruptFiles then change nothing in it.
    std::optional<std::filesystem::path> resourceDir;
    /// Measure text with the renderer's font (true) or with the fixed-width measurer (false).
    bool renderFont = true;
    /// The cache of decoded pictures to use, shared with the other hosts of the process that are
    /// given it (a fuzzer's sessions); null: the host makes its own.
    std::shared_ptr<render::BitmapCache> bitmaps = nullptr;
};

class SimEnvironment {
public:
    static constexpr const char* DIALOG_STYLE = "drawDialog";
    static constexpr const char* GIFT_ANIMATION = "fudai_animation";

    /// Throws std::runtime_error when the resource directory cannot be made.
    SimEnvironment(const std::optional<DeviceSpec>& device, const ResourceSpec& resources, SimOptions options = {});
    ~SimEnvironment();
    SimEnvironment(const SimEnvironment&) = delete;
    SimEnvironment& operator=(const SimEnvironment&) = delete;

    tk::Looper& looper() { return looper_; }
    tk::Resources& resources() { return resources_; }
    tk::WindowManager& windowManager() { return *windows_; }
    tk::Context& context() { return *context_; }
    const tk::TextMeasurer& textMeasurer() const { return *text_; }
    const std::filesystem::path& resourceDir() const { return resourceDir_; }
    /// The decoded pictures of this host and their drawing surfaces, shared by the host's image
    /// decoder and the renderers that draw its screens.
    const std::shared_ptr<render::BitmapCache>& bitmapCache() const { return bitmaps_; }
    const DeviceSpec& device() const { return device_; }

    /// New display metrics; the screen stays landscape (longer side across).
    void applyDevice(const DeviceSpec& device);
    /// Replaces the lists given; the resource directory and the package follow at once.
    void applyResources(const ResourceSpec& resources);
    /// The deviations in force.
    const ResourceSpec& resourceSpec() const { return spec_; }

    /// Hosts made from now on without a cache of decoded pictures of their own share `cache`
    /// (null: each makes its own again). For a fuzzer's hosts, made by the thousand from one
    /// folder of pictures that never changes, where decoding the set for each would cost more
    /// than the host's whole session.
    static void shareBitmapCache(std::shared_ptr<render::BitmapCache> cache);

    /// Nine-patch insets of a generated image: its frame width on every side, in pixels.
    static tk::Insets ninePatchInsets(const std::string& name);

private:
    static tk::DisplayMetrics metricsFor(const DeviceSpec& device);
    void registerDrawable(const std::string& name);
    void syncDrawables();
    void fillResourceDir();
    tk::DrawablePtr makeDrawable(const std::string& name);

    std::shared_ptr<render::BitmapCache> bitmaps_;
    tk::Looper looper_;
    tk::Resources resources_;
    std::unique_ptr<tk::TextMeasurer> text_;
    DeviceSpec device_;
    std::unique_ptr<tk::WindowManager> windows_;
    std::unique_ptr<tk::Context> context_;
    ResourceSpec spec_;
    std::filesystem::path resourceDir_;
    bool ownsResourceDir_ = false;
    /// Whether each entry of the default image set is registered, by its position.
    std::vector<bool> registered_;
    /// Whether the image set's drawables are the process's shared ones (plain pictures), not
    /// this host's own.
    bool standardFactories_ = false;
};

}  // namespace sim
