#include "sim/SimImages.h"

#include <map>
#include <mutex>
#include <tuple>

#include "render/DefaultImageSet.h"
#include "sim/HostArgs.h"
#include "sim/SimHost.h"
#include "toolkit/ImageView.h"

namespace sim {

using namespace opsui::host;

namespace {

// A network picture is drawn from its size, colour, label and address alone, and drawing one
// costs more than most steps, so the pictures drawn are shared by every host of the process
// (a fuzzer's sessions draw the same few again and again), up to a bound in bytes; nothing
// changes a drawn bitmap.
tk::BitmapPtr drawnPicture(const NetworkImage& image, const std::string& label, const std::string& address) {
    constexpr std::size_t MAX_SHARED_BYTES = std::size_t{64} << 20;
    using Key = std::tuple<int, int, tk::ColorInt, std::string>;
    static std::mutex lock;
    static std::map<Key, tk::BitmapPtr> shared;
    static std::size_t sharedBytes = 0;
    Key key{image.width, image.height, image.color, address};
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (auto it = shared.find(key); it != shared.end()) return it->second;
    }
    auto bitmap = std::make_shared<tk::Bitmap>(render::drawLabelledPicture(image.width, image.height, image.color, label));
    bitmap->source = "url:" + address;
    const std::lock_guard<std::mutex> hold(lock);
    if (sharedBytes + bitmap->byteCount() <= MAX_SHARED_BYTES) {
        sharedBytes += bitmap->byteCount();
        shared.emplace(std::move(key), bitmap);
    }
    return bitmap;
}

}  // namespace

void SimImages::addImages(const std::map<std::string, NetworkImage>& images) {
    for (const auto& [address, image] : images) images_[address] = image;
}

tk::BitmapPtr SimImages::networkBitmap(const std::string& address) {
    auto known = images_.find(address);
    if (known == images_.end()) return nullptr;
    const NetworkImage& image = known->second;
    auto it = drawn_.find(address);
    if (it != drawn_.end() && it->second.image.width == image.width && it->second.image.height == image.height &&
        it->second.image.color == image.color) {
        return it->second.bitmap;
    }
    // The file name written on the picture tells a QA person which address a view shows.
    std::string label = address.substr(0, address.find_first_of("?#"));
    if (const auto slash = label.find_last_of('/'); slash != std::string::npos && slash + 1 < label.size()) {
        label = label.substr(slash + 1);
    }
    auto bitmap = drawnPicture(image, label, address);
    drawn_[address] = Drawn{image, bitmap};
    return bitmap;
}

void SimImages::displayImage(const Text& address, const tk::ViewPtr& imageView, const Text& fallbackFile,
    std::optional<int> fallbackDrawable, const Text& mode) {
    host_->record("GeneralUtils.displayImage", [&] {
        return Json::array({textArg(address), viewArg(imageView), textArg(fallbackFile),
            fallbackDrawable ? Json(*fallbackDrawable) : Json(nullptr), textArg(mode)});
    });
    auto image = std::dynamic_pointer_cast<tk::ImageView>(imageView);
    if (!image) return;

    if (tk::BitmapPtr file = fallbackFile ? safeDecodeStream(*fallbackFile, -1, -1) : nullptr) {
        image->setImageBitmap(file);
    } else if (fallbackDrawable) {
        image->setImageDrawable(host_->environment().resources().getDrawable(*fallbackDrawable));
    }

    const std::uint64_t load = nextLoad_++;
    latest_[image.get()] = load;
    if (!address || images_.count(*address) == 0) return;
    std::weak_ptr<tk::ImageView> weak = image;
    const std::string where = *address;
    host_->environment().looper().postDelayed(
        [this, weak, load, where] {
            auto view = weak.lock();
            if (!view || latest_[view.get()] != load) return;
            if (auto bitmap = networkBitmap(where)) view->setImageBitmap(bitmap);
        },
        delayMs_);
}

void SimImages::clearMemoryCache() {
    // The host's memory cache holds nothing the simulator keeps apart from the views themselves;
    // the drawn network pictures stand for its disk cache, which this call leaves alone.
    host_->record("GeneralUtils.clearMemoryCache", [&] { return Json::array(); });
}

tk::BitmapPtr SimImages::safeDecodeStream(const std::string& path, int width, int height) {
    // The generated files are at their design size and decode whole; a larger one decodes no
    // larger than this size needs. A file decoded before and unchanged on disk is the bitmap
    // decoded then. Past the process's budget of decoded pictures the view gets its default.
    std::string refused;
    tk::BitmapPtr bitmap = host_->environment().bitmapCache()->decodeFile(path, width, height, &refused);
    if (!refused.empty()) host_->transcript().console("ImageUtil.safeDecodeStream: the picture " + refused);
    return bitmap;
}

// Out of line: an inline constructor makes every including file instantiate the destructors of
// the members (and the class's own, through its virtual table).
SimImages::SimImages(SimHost& host) : host_(&host) {}

}  // namespace sim
