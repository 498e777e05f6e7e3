#include "sim/SimEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/DefaultImageSet.h"
#include "render/PangoTextMeasurer.h"
#include "render/PngCodec.h"
#include "toolkit/AlphaAnimation.h"
#include "toolkit/AnimationSet.h"
#include "toolkit/RotateAnimation.h"

namespace sim {

namespace {

bool listed(const std::optional<std::vector<std::string>>& names, const std::string& name) {
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "opsui-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a resource directory under " + pattern);
    return pattern;
}

// The opening lucky bag of the gift dialog: it fades in and rocks about its centre, and is still
// again when the rings' animations end, 3000 ms after the start.
std::shared_ptr<tk::BaseAnimation> makeGiftAnimation() {
    auto set = std::make_shared<tk::AnimationSet>(false);
    auto fade = std::make_shared<tk::AlphaAnimation>(0.0f, 1.0f);
    fade->setDuration(500);
    set->addAnimation(fade);
    auto rock = std::make_shared<tk::RotateAnimation>(-12.0f, 12.0f, 0.5f, 0.5f);
    rock->setDuration(250);
    rock->setRepeatCount(11);
    rock->setRepeatMode(tk::Animation::REVERSE);
    set->addAnimation(rock);
    return set;
}

// Drawing the whole image set takes most of a simulated host's start-up, and it is the same for
// every host, so the build draws it once into its own tree (OPSUI_IMAGE_SET_DIR) and each host
// copies the files into its resource directory. A program without a current set there (installed
// elsewhere, or built apart from it) draws the set once per process into a temporary folder.
class GeneratedImageSet {
public:
    GeneratedImageSet() {
#ifdef OPSUI_IMAGE_SET_DIR
        if (render::isCurrentImageSet(OPSUI_IMAGE_SET_DIR)) {
            dir_ = OPSUI_IMAGE_SET_DIR;
            files_ = pngFilesIn(dir_);
            return;
        }
#endif
        dir_ = makeTempDir();
        owned_ = true;
        render::writeImageSet(dir_);
        files_ = pngFilesIn(dir_);
    }
    ~GeneratedImageSet() {
        if (!owned_) return;
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    GeneratedImageSet(const GeneratedImageSet&) = delete;
    GeneratedImageSet& operator=(const GeneratedImageSet&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    void copyTo(const std::filesystem::path& target) const {
        for (const auto& name : files_) {
            std::filesystem::copy_file(dir_ / name, target / name, std::filesystem::copy_options::overwrite_existing);
        }
    }

    static const GeneratedImageSet& instance() {
        static const GeneratedImageSet set;
        return set;
    }

private:
    static std::vector<std::string> pngFilesIn(const std::filesystem::path& dir) {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.is_regular_file() && entry.path().extension() == ".png") out.push_back(entry.path().filename().string());
        }
        return out;
    }

    std::filesystem::path dir_;
    bool owned_ = false;
    std::vector<std::string> files_;
};

// A package drawable is the same picture for every host, and drawing one costs far more than a
// host's start, so each is drawn once per process and shared; nothing changes a drawn bitmap.
tk::BitmapPtr drawnDefault(const std::string& name) {
    static std::mutex lock;
    static std::map<std::string, tk::BitmapPtr> drawn;
    const std::lock_guard<std::mutex> hold(lock);
    auto it = drawn.find(name);
    if (it == drawn.end()) {
        const render::ImageSpec* spec = render::findImageSpec(name);
        if (!spec) return nullptr;
        it = drawn.emplace(name, render::drawDefaultImage(*spec)).first;
    }
    return it->second;
}

void addStandardEntries(tk::Resources& resources) {
    tk::DialogStyle style;
    // The screens draw their own backdrops (dimmed or clear), so the window itself adds none.
    style.backgroundDimEnabled = false;
    style.dimAmount = 0;
    resources.addStyle(SimEnvironment::DIALOG_STYLE, style);
    resources.addAnimation(SimEnvironment::GIFT_ANIMATION, [] { return makeGiftAnimation(); });
}

// The package of a host whose fixture removes no drawable and frames none as a nine-patch: the
// dialog style, the gift animation and the whole image set, registered in the order a host
// registers them (so with the same identifiers) and made once per process. Registering the set
// was most of making a host, and a fuzzer makes one for every input; a copy of this costs a
// fraction of it. Its factories draw plain pictures and need no host.
const tk::Resources& standardResources() {
    static const tk::Resources standard = [] {
        tk::Resources out;
        addStandardEntries(out);
        for (const render::ImageSpec& spec : render::defaultImageSet()) {
            out.addDrawable(spec.name, [name = &spec.name]() -> tk::DrawablePtr {
                const tk::BitmapPtr drawn = drawnDefault(*name);
                if (!drawn) return nullptr;
                return std::make_shared<tk::BitmapDrawable>(drawn);
            });
        }
        return out;
    }();
    return standard;
}

bool none(const std::optional<std::vector<std::string>>& names) { return !names || names->empty(); }

// Hosts are made on the viewer's server threads too.
std::mutex sharedBitmapsLock;
std::shared_ptr<render::BitmapCache> sharedBitmaps;

std::shared_ptr<render::BitmapCache> bitmapsFor(const SimOptions& options) {
    if (options.bitmaps) return options.bitmaps;
    const std::lock_guard<std::mutex> hold(sharedBitmapsLock);
    return sharedBitmaps ? sharedBitmaps : std::make_shared<render::BitmapCache>();
}

}  // namespace

void SimEnvironment::shareBitmapCache(std::shared_ptr<render::BitmapCache> cache) {
    const std::lock_guard<std::mutex> hold(sharedBitmapsLock);
    sharedBitmaps = std::move(cache);
}

SimEnvironment::SimEnvironment(const std::optional<DeviceSpec>& device, const ResourceSpec& resources, SimOptions options)
    : bitmaps_(bitmapsFor(options)), device_(device.value_or(DeviceSpec{})) {
    if (options.renderFont) text_ = std::make_unique<render::PangoTextMeasurer>();
    else text_ = std::make_unique<tk::FixedWidthTextMeasurer>();
    const float across = static_cast<float>(std::max(device_.width, device_.height));
    const float down = static_cast<float>(std::min(device_.width, device_.height));
    windows_ = std::make_unique<tk::WindowManager>(looper_, across, down);
    context_ = std::make_unique<tk::Context>(
        looper_, resources_, *windows_, *text_, metricsFor(device_), resources_.packageName());

    spec_ = resources;
    if (none(spec_.missingDrawables) && none(spec_.ninePatchDrawables)) {
        resources_ = standardResources();
        registered_.assign(render::defaultImageSet().size(), true);
        standardFactories_ = true;
    } else {
        addStandardEntries(resources_);
        syncDrawables();
    }
    if (options.resourceDir) {
        resourceDir_ = *options.resourceDir;
    } else {
        resourceDir_ = makeTempDir();
        ownsResourceDir_ = true;
        fillResourceDir();
    }
}

SimEnvironment::~SimEnvironment() {
    // Views may still hold the context; the windows go first, the context with them.
    windows_.reset();
    if (ownsResourceDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(resourceDir_, ignored);
    }
}

tk::DisplayMetrics SimEnvironment::metricsFor(const DeviceSpec& device) {
    tk::DisplayMetrics m;
    m.widthPixels = static_cast<float>(device.width);
    m.heightPixels = static_cast<float>(device.height);
    m.density = static_cast<float>(device.scaledDensity);
    m.scaledDensity = static_cast<float>(device.scaledDensity);
    m.xdpi = 160 * m.density;
    m.ydpi = 160 * m.density;
    return m;
}

void SimEnvironment::applyDevice(const DeviceSpec& device) {
    device_ = device;
    context_->setDisplayMetrics(metricsFor(device_));
    windows_->setScreenSize(static_cast<float>(std::max(device.width, device.height)),
        static_cast<float>(std::min(device.width, device.height)));
}

void SimEnvironment::applyResources(const ResourceSpec& resources) {
    if (resources.missingFiles) spec_.missingFiles = resources.missingFiles;
    if (resources.corruptFiles) spec_.corruptFiles = resources.corruptFiles;
    if (resources.missingDrawables) spec_.missingDrawables = resources.missingDrawables;
    if (resources.ninePatchDrawables) spec_.ninePatchDrawables = resources.ninePatchDrawables;
    if (standardFactories_ && !none(spec_.ninePatchDrawables)) {
        // The shared factories draw no frames: this host's own read its nine-patch list at every
        // lookup. Registering a name again keeps its identifier.
        const auto& set = render::defaultImageSet();
        for (std::size_t i = 0; i < set.size(); ++i) {
            if (registered_[i]) registerDrawable(set[i].name);
        }
        standardFactories_ = false;
    }
    syncDrawables();
    if (ownsResourceDir_ && (resources.missingFiles || resources.corruptFiles)) fillResourceDir();
}

tk::Insets SimEnvironment::ninePatchInsets(const std::string& name) {
    const render::ImageSpec* spec = render::findImageSpec(name);
    const float w = spec ? static_cast<float>(render::panelBorderWidth(*spec)) : 2.0f;
    return {w, w, w, w};
}

tk::DrawablePtr SimEnvironment::makeDrawable(const std::string& name) {
    const tk::BitmapPtr drawn = drawnDefault(name);
    if (!drawn) return nullptr;
    // Read at every lookup, so a host step that changes the nine-patch list shows at the next bind.
    if (listed(spec_.ninePatchDrawables, name)) {
        const tk::Insets insets = ninePatchInsets(name);
        return std::make_shared<tk::NinePatchDrawable>(drawn, insets, insets);
    }
    return std::make_shared<tk::BitmapDrawable>(drawn);
}

void SimEnvironment::registerDrawable(const std::string& name) {
    resources_.addDrawable(name, [this, name] { return makeDrawable(name); });
}

void SimEnvironment::syncDrawables() {
    // Kept by the set's position, not by name: a host is made for every fuzzed session, and
    // looking each name up in a set of names was a third of making one.
    const auto& set = render::defaultImageSet();
    registered_.resize(set.size(), false);
    for (std::size_t i = 0; i < set.size(); ++i) {
        const bool wanted = !listed(spec_.missingDrawables, set[i].name);
        if (wanted && !registered_[i]) {
            registerDrawable(set[i].name);
            registered_[i] = true;
        } else if (!wanted && registered_[i]) {
            resources_.remove(set[i].name, "drawable");
            registered_[i] = false;
        }
    }
}

void SimEnvironment::fillResourceDir() {
    GeneratedImageSet::instance().copyTo(resourceDir_);
    if (spec_.missingFiles) {
        for (const auto& name : *spec_.missingFiles) {
            std::error_code ignored;
            std::filesystem::remove(resourceDir_ / (name + ".png"), ignored);
        }
    }
    if (spec_.corruptFiles) {
        for (const auto& name : *spec_.corruptFiles) {
            std::ofstream out(resourceDir_ / (name + ".png"), std::ios::binary | std::ios::trunc);
            out << "this is not an image\n";
        }
    }
}

}  // namespace sim
