/*
 * Looks up a page asset by exact URL, scanning the table in order.
 */
#include "viewer/PageAssets.h"

namespace viewer {

const PageAsset* PageAssets::find(const std::string& url) {
    for (const auto& asset : all()) {
        if (url == asset.url) return &asset;
    }
    return nullptr;
}

}  // namespace viewer
