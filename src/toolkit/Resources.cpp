#include "toolkit/Resources.h"

namespace tk {

int Resources::getIdentifier(const std::string& name, const std::string& kind, const std::string& package) const {
    if (package != package_) return 0;
    auto it = byName_.find({name, kind});
    return it == byName_.end() ? 0 : it->second;
}

int Resources::add(Entry entry) {
    auto key = std::make_pair(entry.name, entry.kind);
    if (auto it = byName_.find(key); it != byName_.end()) {
        entries_[it->second] = std::move(entry);
        return it->second;
    }
    int id = nextId_++;
    byName_.emplace(key, id);
    entries_.emplace(id, std::move(entry));
    return id;
}

int Resources::addDrawable(const std::string& name, DrawableFactory factory) {
    return add(Entry{name, "drawable", std::move(factory), {}, {}});
}

int Resources::addAnimation(const std::string& name, AnimationFactory factory) {
    return add(Entry{name, "anim", {}, std::move(factory), {}});
}

int Resources::addStyle(const std::string& name, DialogStyle style) {
    return add(Entry{name, "style", {}, {}, std::move(style)});
}

void Resources::remove(const std::string& name, const std::string& kind) {
    auto it = byName_.find({name, kind});
    if (it == byName_.end()) return;
    entries_.erase(it->second);
    byName_.erase(it);
}

DrawablePtr Resources::getDrawable(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || !it->second.drawable) return nullptr;
    return it->second.drawable();
}

AnimationPtr Resources::loadAnimation(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || !it->second.animation) return nullptr;
    return it->second.animation();
}

const DialogStyle* Resources::getStyle(int id) const {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.kind != "style") return nullptr;
    return &it->second.style;
}

std::string Resources::nameOf(int id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? std::string() : it->second.name;
}

}  // namespace tk
