#pragma once
// The bridge to the game: jumps, red points, icons and closings. Holds no state.

#include "hostapi/HostObject.h"

namespace opsui::host {

class TivoranCallBack {
public:
    virtual ~TivoranCallBack() = default;
    /// Hands the game a jump address or a JSON message ({"type":...,"content":...}).
    virtual void actJumpTwo(const Text& text) = 0;
    /// The game opens the mailbox.
    virtual void gotoMailDic() = 0;
    /// The game opens its diamond shop.
    virtual void gotoDiamondDic() = 0;
    /// The activities panel was closed.
    virtual void actMainClose() = 0;
    /// The game shows the activities entry icon.
    virtual void actMainIconOpen() = 0;
};

}  // namespace opsui::host
