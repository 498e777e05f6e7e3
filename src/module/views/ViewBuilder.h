#pragma once
// Makes a screen's views from its table and releases them by the same table. build() makes every
// node's view, sets its id, look, picture and scaled layout parameters, attaches it to its
// parent's view in table order and stores it in the handles struct; release() runs the table's
// release steps in order and then drops every handle the tree names. The context must outlive it.

#include <functional>
#include <typeinfo>

#include "module/views/PictureBinder.h"
#include "module/views/ViewNode.h"
#include "toolkit/Context.h"

namespace opsui {

class ScreenContext;

class ViewBuilder {
  public:
    explicit ViewBuilder(const ScreenContext& ctx, PictureDir dir = PictureDir::Panel)
        : ctx_(&ctx), pictures_(ctx, dir) {}
    /// Binds the pictures from `dir` instead of the panel's directory; `dir` must outlive it.
    ViewBuilder(const ScreenContext& ctx, const host::Text& dir) : ctx_(&ctx), pictures_(ctx, dir) {}

    /// Builds the table's tree into `views` and gives its root; the root has its layout
    /// parameters set and no parent. Throws ModuleError when the table names another struct.
    template <class Views>
    tk::ViewPtr build(const ViewTable& table, tk::Context& context, Views& views) const {
        return buildNode(table.root, context, &views, typeid(Views), nullptr);
    }

    /// The release steps, then every handle of the tree dropped. Views already gone are skipped.
    template <class Views>
    void release(const ViewTable& table, Views& views) const {
        releaseSteps(table, &views, typeid(Views), {});
    }
    /// The same, running `screenPart` at the table's `Release::Screen` step.
    template <class Views>
    void release(const ViewTable& table, Views& views, const std::function<void()>& screenPart) const {
        releaseSteps(table, &views, typeid(Views), screenPart);
    }

    /// Only these steps, each dropping its handle: for a screen whose destroy releases part of
    /// its tree, does work of its own, and then releases the rest by the table.
    template <class Views>
    void release(const std::vector<ReleaseStep>& steps, Views& views) const {
        runSteps(steps, &views, typeid(Views), {});
    }

    /// Drops every handle of the tree, releasing nothing (for a build that failed part way).
    template <class Views>
    void drop(const ViewTable& table, Views& views) const {
        dropNode(table.root, &views, typeid(Views));
    }

    /// Fills `views` again from a tree built by this table, finding each node that has an id by
    /// it under `root` (the root node is `root` itself). False, with `views` dropped, when a view
    /// is missing or of another kind.
    template <class Views>
    bool find(const ViewTable& table, const tk::ViewPtr& root, Views& views) const {
        if (root && findNode(table.root, *root, root, &views, typeid(Views))) return true;
        drop(table, views);
        return false;
    }

    const PictureBinder& pictures() const { return pictures_; }

  private:
    tk::ViewPtr buildNode(const ViewNode& node, tk::Context& context, void* views,
        const std::type_info& type, tk::ViewGroup* parent) const;
    tk::ViewPtr make(ViewKind kind, tk::Context& context) const;
    void dress(const ViewNode& node, tk::View& view) const;
    void pad(const ViewNode& node, tk::View& view) const;
    tk::LayoutParams placement(const ViewNode& node) const;
    void releaseSteps(const ViewTable& table, void* views, const std::type_info& type,
        const std::function<void()>& screenPart) const;
    void runSteps(const std::vector<ReleaseStep>& steps, void* views, const std::type_info& type,
        const std::function<void()>& screenPart) const;
    void dropNode(const ViewNode& node, void* views, const std::type_info& type) const;
    bool findNode(const ViewNode& node, tk::View& root, const tk::ViewPtr& self, void* views,
        const std::type_info& type) const;

    const ScreenContext* ctx_;
    PictureBinder pictures_;
};

}  // namespace opsui
