#pragma once
// Plays several animations together from one start time and draws their combined effect:
// opacities multiply and rotations combine into one (children apply in the order they were
// added). A duration set on the set replaces the children's; the set's start offset delays them
// all; with `shareInterpolator` the children use the set's interpolator. The set itself does not
// repeat (its children may). Its listener starts with the first child and ends with the last.

#include <memory>
#include <vector>

#include "toolkit/BaseAnimation.h"

namespace tk {

class AnimationSet : public BaseAnimation {
public:
    explicit AnimationSet(bool shareInterpolator) : shareInterpolator_(shareInterpolator) {}

    void addAnimation(std::shared_ptr<BaseAnimation> animation);
    const std::vector<std::shared_ptr<BaseAnimation>>& animations() const { return children_; }

    bool getTransformation(std::int64_t frameTimeMs, Transformation& out, const View& view) override;
    void cancel(const View& view) override;
    void reset() override;

    /// `second` applied after `first`, as one transformation. Two rotations whose angles cancel
    /// out would leave a pure shift, which a transformation cannot hold: the first pivot is kept.
    static Transformation compose(const Transformation& first, const Transformation& second);

protected:
    void applyTransformation(float /*fraction*/, Transformation& /*out*/) override {}

private:
    bool shareInterpolator_;
    std::vector<std::shared_ptr<BaseAnimation>> children_;
};

}  // namespace tk
