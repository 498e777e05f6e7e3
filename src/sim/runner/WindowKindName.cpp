/*
 * Maps a window's kind to a constant string, which callers need not free.
 */
#include "sim/runner/WindowKindName.h"

namespace sim {

const char* windowKindName(tk::WindowManager::Window::Kind kind) {
    switch (kind) {
        case tk::WindowManager::Window::Kind::Content:
            return "content";
        case tk::WindowManager::Window::Kind::Dialog:
            return "dialog";
        case tk::WindowManager::Window::Kind::Toast:
            return "toast";
    }
    // Reached only by a value outside the enumerators, which reads as content.
    return "content";
}

}  // namespace sim
