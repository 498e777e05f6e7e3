#pragma once
// A parent's constraint on one axis of a child's size, in device pixels.

#include <algorithm>

namespace tk {

struct MeasureSpec {
    enum class Mode { Unspecified, Exactly, AtMost };
    Mode mode = Mode::Unspecified;
    float size = 0;

    static MeasureSpec exactly(float size) { return {Mode::Exactly, std::max(0.0f, size)}; }
    static MeasureSpec atMost(float size) { return {Mode::AtMost, std::max(0.0f, size)}; }
    static MeasureSpec unspecified(float hint = 0) { return {Mode::Unspecified, std::max(0.0f, hint)}; }

    /// The size a content view takes when it would like `desired`.
    float resolve(float desired) const {
        switch (mode) {
            case Mode::Exactly: return size;
            case Mode::AtMost: return std::min(desired, size);
            case Mode::Unspecified: return desired;
        }
        return desired;
    }
    bool operator==(const MeasureSpec&) const = default;
};

}  // namespace tk
