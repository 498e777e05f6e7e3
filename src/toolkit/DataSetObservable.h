#pragma once
// The observer list an adapter keeps: views register to hear that the adapter's data changed.

#include <cstdint>
#include <functional>
#include <map>

namespace tk {

class DataSetObservable {
public:
    using ObserverId = std::uint64_t;

    ObserverId registerDataSetObserver(std::function<void()> onChanged);
    void unregisterDataSetObserver(ObserverId id);
    /// Tells every observer that the data changed; views showing it rebuild what they show.
    void notifyDataSetChanged();

protected:
    DataSetObservable() = default;
    ~DataSetObservable() = default;

private:
    std::map<ObserverId, std::function<void()>> observers_;
    ObserverId nextObserver_ = 1;
};

}  // namespace tk
