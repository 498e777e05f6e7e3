#include "capi/Instance.h"

#include <cmath>
#include <cstring>
#include <exception>

#include "capi/ApiError.h"
#include "capi/DisplayListJson.h"
#include "sim/JsonReader.h"
#include "sim/Limits.h"
#include "sim/runner/Scenario.h"
#include "sim/runner/ViewFinder.h"
#include "toolkit/ImageView.h"
#include "toolkit/MotionEvent.h"

namespace capi {

using opsui::host::Value;
using sim::Json;

namespace {

void checkVersion(std::uint32_t version, const char* table) {
    if (version != OPSUI_ABI_VERSION) {
        throw ApiError(OPSUI_ERROR_VERSION, std::string(table) + " is of interface version " + std::to_string(version) +
            "; this library is version " + std::to_string(OPSUI_ABI_VERSION));
    }
}

sim::DeviceSpec deviceOf(const opsui_options& options) {
    namespace limits = sim::limits;
    const auto side = [](std::int32_t v) { return v >= 1 && v <= limits::MAX_DEVICE_SIDE; };
    if (!side(options.width) || !side(options.height)) {
        throw ApiError(OPSUI_ERROR_ARGUMENT, "the screen of " + std::to_string(options.width) + " x " +
            std::to_string(options.height) + " pixels lies outside 1 to 4096 on a side");
    }
    if (!(options.density >= limits::MIN_DENSITY && options.density <= limits::MAX_DENSITY)) {
        throw ApiError(OPSUI_ERROR_ARGUMENT, "the density lies outside 0.1 to 16");
    }
    return {static_cast<double>(options.width), static_cast<double>(options.height), options.density};
}

std::unique_ptr<sim::SimEnvironment> makePlatform(const opsui_host& host, const opsui_options& options) {
    checkVersion(host.abi_version, "the host table");
    checkVersion(options.abi_version, "the options");
    sim::SimOptions platform;
    if (options.resource_dir) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.resource_dir, ec)) {
            throw ApiError(OPSUI_ERROR_ARGUMENT, std::string("the resource directory ") + options.resource_dir +
                " is no directory");
        }
        platform.resourceDir = std::filesystem::path(options.resource_dir);
    }
    try {
        return std::make_unique<sim::SimEnvironment>(deviceOf(options), sim::ResourceSpec{}, platform);
    } catch (const ApiError&) {
        throw;
    } catch (const std::exception& e) {
        throw ApiError(OPSUI_ERROR_FAILED, e.what());
    }
}

// Arguments and targets are read within the limits of the simulator's files: a host's text is
// input from the network as much as a scenario is.
Json parseJson(const char* text, const char* what) {
    if (!text) throw ApiError(OPSUI_ERROR_ARGUMENT, std::string(what) + " is null");
    const std::size_t size = std::strlen(text);
    if (size > sim::limits::MAX_FILE_BYTES) {
        throw ApiError(OPSUI_ERROR_LIMIT, std::string(what) + " of " + std::to_string(size) +
            " bytes is larger than the 16 MiB allowed");
    }
    try {
        return sim::JsonReader::parse(text);
    } catch (const sim::JsonError& e) {
        const bool limit = e.message().find("deeper") != std::string::npos;
        throw ApiError(limit ? OPSUI_ERROR_LIMIT : OPSUI_ERROR_ARGUMENT, std::string(what) + ": " + e.what());
    }
}

}  // namespace

Instance::Instance(const opsui_host& host, const opsui_options& options)
    : ownPlatform_(makePlatform(host, options)), env_(ownPlatform_.get()) {
    init(host);
}

Instance::Instance(const opsui_host& host, sim::SimEnvironment& platform) : env_(&platform) {
    checkVersion(host.abi_version, "the host table");
    init(host);
}

Instance::~Instance() {
    // The screens go before the host they call and the platform their views live on.
    module_.reset();
    host_.reset();
}

void Instance::init(const opsui_host& host) {
    resourceDirText_ = env_->resourceDir().string();
    // The host's own views call the module directly; an error escaping such a call would reach
    // no host code, so the host is told of it.
    auto calls = [this](const std::string& name, std::vector<Value> args) -> Value {
        try {
            return module_->callByName(name, std::move(args));
        } catch (const std::exception& e) {
            host_->log("error", Json::array({e.what(), name}));
        } catch (...) {
            host_->log("error", Json::array({"unknown error", name}));
        }
        return Value();
    };
    host_ = std::make_unique<CHost>(host, *env_, views_, calls);
    module_ = std::make_unique<opsui::Module>(*host_);
    module_->setConsoleSink([this](const std::string& line) { host_->log("console", Json::array({line})); });
    codec_ = std::make_unique<CallCodec>(views_, env_->context());
}

void Instance::leave() {
    if (--depth_ == 0) host_->tellSchedule();
}

const std::string& Instance::call(const std::string& operation, const char* argsJson) {
    const Json args = argsJson ? parseJson(argsJson, "the arguments") : Json::array();
    std::vector<Value> values = codec_->arguments(operation, args);
    Value result;
    try {
        result = module_->callByName(operation, std::move(values));
    } catch (const std::exception& e) {
        // The module's own words, as a C++ host would catch them.
        throw ApiError(OPSUI_ERROR_FAILED, e.what());
    }
    text_ = codec_->toJson(result).dump(-1, ' ', false, Json::error_handler_t::replace);
    return text_;
}

void Instance::touch(std::int32_t action, float x, float y) {
    tk::MotionEvent event;
    switch (action) {
        case OPSUI_TOUCH_DOWN: event.action = tk::MotionEvent::Action::Down; break;
        case OPSUI_TOUCH_MOVE: event.action = tk::MotionEvent::Action::Move; break;
        case OPSUI_TOUCH_UP: event.action = tk::MotionEvent::Action::Up; break;
        case OPSUI_TOUCH_CANCEL: event.action = tk::MotionEvent::Action::Cancel; break;
        default: throw ApiError(OPSUI_ERROR_ARGUMENT, "no touch action " + std::to_string(action));
    }
    const float limit = static_cast<float>(sim::limits::MAX_POSITION);
    if (!(std::fabs(x) <= limit && std::fabs(y) <= limit)) {
        throw ApiError(OPSUI_ERROR_ARGUMENT, "a touch point lies beyond 1,000,000 pixels of the screen");
    }
    // The finger lands on the screen as it is now drawn.
    settle();
    event.x = event.rawX = x;
    event.y = event.rawY = y;
    event.timeMs = env_->looper().now();
    try {
        env_->windowManager().dispatchTouch(event);
    } catch (const std::exception& e) {
        throw ApiError(OPSUI_ERROR_FAILED, std::string("touch: ") + e.what());
    }
}

void Instance::advance(std::int64_t ms) {
    if (ms < 0 || ms > sim::limits::MAX_CLOCK_STEP_MS) {
        throw ApiError(OPSUI_ERROR_ARGUMENT, "a clock step of " + std::to_string(ms) + " ms lies outside 0 to 3,600,000");
    }
    try {
        env_->looper().advance(ms);
        env_->looper().runDue();
    } catch (const std::exception& e) {
        throw ApiError(OPSUI_ERROR_FAILED, std::string("advance: ") + e.what());
    }
}

void Instance::settle() {
    try {
        env_->looper().runDue();
        env_->windowManager().runFrame();
    } catch (const std::exception& e) {
        throw ApiError(OPSUI_ERROR_FAILED, std::string("frame: ") + e.what());
    }
}

namespace {

// Straight ARGB words as RGBA bytes.
opsui_frame toRgba(const tk::Bitmap& bitmap, std::vector<std::uint8_t>& pixels) {
    pixels.resize(bitmap.pixels.size() * 4);
    std::uint8_t* out = pixels.data();
    for (std::uint32_t argb : bitmap.pixels) {
        *out++ = static_cast<std::uint8_t>(argb >> 16);
        *out++ = static_cast<std::uint8_t>(argb >> 8);
        *out++ = static_cast<std::uint8_t>(argb);
        *out++ = static_cast<std::uint8_t>(argb >> 24);
    }
    return {pixels.data(), bitmap.width, bitmap.height, bitmap.width * 4};
}

}  // namespace

opsui_frame Instance::frame() {
    settle();
    if (!renderer_) renderer_ = std::make_unique<render::Renderer>(render::RenderOptions{}, env_->bitmapCache());
    return toRgba(renderer_->renderWindows(env_->windowManager()), pixels_);
}

const std::string& Instance::displayList() {
    settle();
    listBitmaps_.clear();
    text_ = DisplayListJson::of(env_->windowManager(), listBitmaps_).dump(-1, ' ', false, Json::error_handler_t::replace);
    return text_;
}

opsui_frame Instance::displayListBitmap(std::int64_t index) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= listBitmaps_.size()) {
        throw ApiError(OPSUI_ERROR_ARGUMENT, "the last display list has " + std::to_string(listBitmaps_.size()) +
            " bitmaps, none numbered " + std::to_string(index));
    }
    return toRgba(*listBitmaps_[static_cast<std::size_t>(index)], bitmapPixels_);
}

std::pair<opsui_rect, opsui_view> Instance::findView(const char* targetJson) {
    const Json json = parseJson(targetJson, "the target");
    settle();
    sim::TargetSpec target;
    try {
        target = sim::parseTarget(json, "target");
    } catch (const std::exception& e) {
        throw ApiError(OPSUI_ERROR_ARGUMENT, e.what());
    }
    const auto match = sim::ViewFinder(env_->windowManager()).select(target);
    if (!match || !match->shown) {
        throw ApiError(OPSUI_ERROR_ARGUMENT, "no view on the screen matches " + json.dump());
    }
    const tk::RectF& b = match->visibleBounds;
    const opsui_rect rect{b.left, b.top, b.width(), b.height()};
    return {rect, views_.handleOf(match->view->shared_from_this())};
}

void Instance::setImage(opsui_view handle, const std::uint8_t* rgba, std::int32_t width, std::int32_t height,
    std::int32_t stride) {
    auto image = std::dynamic_pointer_cast<tk::ImageView>(views_.viewOf(handle));
    if (!image) throw ApiError(OPSUI_ERROR_ARGUMENT, "view handle " + std::to_string(handle) + " is no image view");
    if (!rgba) throw ApiError(OPSUI_ERROR_ARGUMENT, "the pixels are null");
    if (width < 1 || height < 1 || width > sim::limits::MAX_PICTURE_SIDE || height > sim::limits::MAX_PICTURE_SIDE) {
        throw ApiError(OPSUI_ERROR_LIMIT, "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels lies outside 1 to 4096 on a side");
    }
    if (stride / 4 < width) throw ApiError(OPSUI_ERROR_ARGUMENT, "a row of " + std::to_string(stride) + " bytes is too short");
    auto bitmap = std::make_shared<tk::Bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->source = "host";
    bitmap->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            bitmap->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    image->setImageBitmap(bitmap);
}

}  // namespace capi
