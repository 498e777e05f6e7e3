#pragma once
// The simulated host's pictures. displayImage shows the fallback at once (the file, else the
// package drawable) and, when the fixture knows the address, the network picture imageDelayMs
// later; safeDecodeStream reads the real PNG files of the resource directory, through the
// environment's cache of decoded pictures (a file decodes again only when it changed on disk).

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
    explicit SimImages(SimHost& host) : host_(&host) {}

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
    std::map<std::string, tk::BitmapPtr> drawn_;
    std::int64_t delayMs_ = 0;
    // The latest load asked for each view; a picture arriving for an older load is dropped.
    std::map<const tk::View*, std::uint64_t> latest_;
    std::uint64_t nextLoad_ = 1;
};

}  // namespace sim
