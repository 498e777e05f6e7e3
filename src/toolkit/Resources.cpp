/*
 * Keeps a package's factories and styles in two tables, one from name and kind to identifier and
 * one from identifier to entry, both held through a shared pointer. Lookups read the shared tables
 * directly, while add() and remove() go through own() before they write. A caller usually turns a
 * name into an identifier first and passes that to a getter, which runs the stored factory or
 * points at the stored style.
 */
#include "toolkit/Resources.h"

#include <atomic>

namespace tk {

Resources::Resources() : tables_(std::make_shared<Tables>()) {}

Resources::Tables& Resources::own() {
    if (tables_.use_count() > 1) {
        tables_ = std::make_shared<Tables>(*tables_);
    } else {
        // The last other holder's reads happen before this object's writes.
        std::atomic_thread_fence(std::memory_order_acquire);
    }
    return *tables_;
}

int Resources::getIdentifier(std::string_view name, std::string_view kind, std::string_view package) const {
    if (package != package_) return 0;
    auto it = tables_->byName.find(NameView(name, kind));
    return it == tables_->byName.end() ? 0 : it->second;
}

int Resources::add(Entry entry) {
    Tables& t = own();
    // The key is copied here because entry is moved into the table below.
    auto key = std::make_pair(entry.name, entry.kind);
    if (auto it = t.byName.find(key); it != t.byName.end()) {
        // Adding a known name and kind again replaces the entry but keeps its identifier, so
        // identifiers already handed out lead to the new content.
        t.entries[it->second] = std::move(entry);
        return it->second;
    }
    int id = t.nextId++;
    t.byName.emplace(key, id);
    t.entries.emplace(id, std::move(entry));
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
    // Checked before own(), so removing an absent name does not clone shared tables.
    if (tables_->byName.find(NameView(name, kind)) == tables_->byName.end()) return;
    Tables& t = own();
    // Looked up again because own() may have swapped in a clone, and an iterator from the check
    // above would belong to the old tables.
    auto it = t.byName.find(NameView(name, kind));
    t.entries.erase(it->second);
    t.byName.erase(it);
}

DrawablePtr Resources::getDrawable(int id) const {
    auto it = tables_->entries.find(id);
    // An identifier of another kind is found but has an empty factory, so it gives null too.
    if (it == tables_->entries.end() || !it->second.drawable) return nullptr;
    return it->second.drawable();
}

AnimationPtr Resources::loadAnimation(int id) const {
    auto it = tables_->entries.find(id);
    if (it == tables_->entries.end() || !it->second.animation) return nullptr;
    return it->second.animation();
}

const DialogStyle* Resources::getStyle(int id) const {
    auto it = tables_->entries.find(id);
    // Each entry carries a default style, so the kind has to be checked to tell a real one.
    if (it == tables_->entries.end() || it->second.kind != "style") return nullptr;
    return &it->second.style;
}

std::string Resources::nameOf(int id) const {
    auto it = tables_->entries.find(id);
    return it == tables_->entries.end() ? std::string() : it->second.name;
}

}  // namespace tk
