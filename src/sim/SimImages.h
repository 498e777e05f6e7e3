#pragma once
// The simulated host's pictures. displayImage shows the fallback at once (the file, else the
// package drawable) and, when the fixture knows the address, the network picture imageDelayMs
// later; safeDecodeStream reads the real PNG files of the resource directory, through the
// environment's cache of decoded pictures (a file decodes again only when it changed on disk).
// A network picture once drawn is kept by address and size across clearMemoryCache, as a phone's
// disk cache keeps what it downloaded; only the memory cache is cleared.

#include <cstdint>
#include <map>
#include <string>

#include "hostapi/GeneralUtils.h"
#include "hostapi/ImageUtil.h"
#include "sim/Fixture.h"

namespace sim {

class SimHost;

class SimImages final : public opsui::host::GeneralUtils, public opsui::host::ImageUtil {
public:
    explicit SimImages(SimHost& host);

    /// Adds or replaces pictures by address.
    void addImages(const std::map<std::string, NetworkImage>& images);
    void setDelayMs(std::int64_t ms) { delayMs_ = ms; }
    /// The picture drawn for a known address (source "url:ADDRESS"), or null.
    tk::BitmapPtr networkBitmap(const std::string& address);

    void displayImage(const opsui::host::Text& address, const tk::ViewPtr& imageView,
        const opsui::host::Text& fallbackFile, std::optional<int> fallbackDrawable,
        const opsui::host::Text& mode) override;
    void clearMemoryCache() override;

    tk::BitmapPtr safeDecodeStream(const std::string& path, int width, int height) override;

private:
    SimHost* host_;
    std::map<std::string, NetworkImage> images_;
    // What was drawn for an address, with the description it was drawn from: a fixture that
    // gives the address another size or colour gets a new drawing, as a new download would.
    struct Drawn {
        NetworkImage image;
        tk::BitmapPtr bitmap;
    };
    std::map<std::string, Drawn> drawn_;
    std::int64_t delayMs_ = 0;
    // The latest load asked for each view; a picture arriving for an older load is dropped.
    std::map<const tk::View*, std::uint64_t> latest_;
    std::uint64_t nextLoad_ = 1;
};

}  // namespace sim
