#pragma once
// The game package's resources: drawables, packaged animations and dialog styles, each with a
// numeric identifier looked up by name and kind. A name the package lacks has identifier 0.
// A copy is a package of its own: changing it leaves the original as it was.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "toolkit/Animation.h"
#include "toolkit/Drawable.h"

namespace tk {

/// The window attributes a dialog is made with.
struct DialogStyle {
    bool windowIsFloating = true;
    bool windowNoTitle = true;
    DrawablePtr windowBackground;  // null = transparent, no padding
    bool backgroundDimEnabled = true;
    float dimAmount = 0.6f;
    bool closeOnTouchOutside = false;
};

class Resources {
public:
    using DrawableFactory = std::function<DrawablePtr()>;
    using AnimationFactory = std::function<AnimationPtr()>;

    Resources();  // out of line, so that the tables' making is instantiated once

    /// The identifier of `name` of `kind` ("drawable", "anim", "style") in `package`; 0 if absent.
    int getIdentifier(std::string_view name, std::string_view kind, std::string_view package) const;

    int addDrawable(const std::string& name, DrawableFactory factory);
    int addAnimation(const std::string& name, AnimationFactory factory);
    int addStyle(const std::string& name, DialogStyle style);
    /// Removes a resource; its identifier then resolves to nothing.
    void remove(const std::string& name, const std::string& kind);
    void setPackageName(std::string package) { package_ = std::move(package); }
    const std::string& packageName() const { return package_; }

    /// A fresh drawable for the identifier, or null for 0 and unknown identifiers.
    DrawablePtr getDrawable(int id) const;
    /// A fresh animation for the identifier, or null.
    AnimationPtr loadAnimation(int id) const;
    const DialogStyle* getStyle(int id) const;
    /// The name an identifier was registered under, or "".
    std::string nameOf(int id) const;

private:
    struct Entry {
        std::string name;
        std::string kind;
        DrawableFactory drawable;
        AnimationFactory animation;
        DialogStyle style;
    };
    // Finds a name and kind without making strings of them, so a lookup allocates nothing; hashed,
    // as a module looks up every picture's name when it loads.
    using NameKey = std::pair<std::string, std::string>;
    using NameView = std::pair<std::string_view, std::string_view>;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(const NameView& k) const {
            return std::hash<std::string_view>()(k.first) * 31 + std::hash<std::string_view>()(k.second);
        }
        std::size_t operator()(const NameKey& k) const { return (*this)(NameView(k)); }
    };
    struct NameEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::string_view(a.first) == std::string_view(b.first) &&
                std::string_view(a.second) == std::string_view(b.second);
        }
    };
    struct Tables {
        int nextId = 0x7f010001;
        std::map<int, Entry> entries;
        std::unordered_map<NameKey, int, NameHash, NameEqual> byName;
    };
    int add(Entry entry);
    /// The tables, made this object's own before a change: copies share them until then, so
    /// copying a whole package costs a pointer.
    Tables& own();

    std::string package_ = "com.tivoran.vopel";
    std::shared_ptr<Tables> tables_;
};

}  // namespace tk
