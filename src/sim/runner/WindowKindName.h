#pragma once
// The name the dump, the golden view trees and the view listing give a window's kind.

#include "toolkit/WindowManager.h"

namespace sim {

/// "content", "dialog" or "toast".
const char* windowKindName(tk::WindowManager::Window::Kind kind);

}  // namespace sim
