#pragma once
// The viewer's page, compiled into the program: the HTML at "/", its script and style beside it.

#include <string>
#include <vector>

namespace viewer {

struct PageAsset {
    const char* url;
    const char* contentType;
    const char* body;
};

class PageAssets {
public:
    static const std::vector<PageAsset>& all();
    /// The asset served at `url`, or null.
    static const PageAsset* find(const std::string& url);
};

}  // namespace viewer
