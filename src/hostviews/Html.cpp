#include "hostviews/Html.h"

#include <gumbo.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "toolkit/Color.h"

namespace hostviews {
namespace {

constexpr float kHeadingSizes[] = {1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.0f};

class Builder {
public:
    void text(std::string_view source) {
        for (char c : source) {
            if (c == ' ' || c == '\n' || c == '\r') {
                if (out_.empty() || out_.back() == ' ' || out_.back() == '\n') continue;
                c = ' ';
            }
            put(c);
        }
    }
    void lineBreak() { put('\n'); }
    void objectCharacter() {
        for (char c : std::string_view("\xEF\xBF\xBC")) put(c);
    }
    /// Two line feeds end the text so far, unless it is empty or already ends with them.
    void blankLine() {
        if (out_.empty()) return;
        const bool one = out_.back() == '\n';
        const bool two = one && out_.size() >= 2 && out_[out_.size() - 2] == '\n';
        if (!one) put('\n');
        if (!two) put('\n');
    }
    int position() const { return length16_; }

    /// Spans are attached in the order their elements opened, so an inner one wins over the
    /// outer one it sits in.
    void addSpan(std::size_t openOrder, tk::Span span) {
        if (span.end > span.start) spans_.push_back({openOrder, std::move(span)});
    }
    std::size_t nextOrder() { return order_++; }

    tk::SpannedText finish() {
        std::stable_sort(spans_.begin(), spans_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        tk::SpannedText result(std::move(out_));
        for (auto& [order, span] : spans_) result.setSpan(std::move(span));
        return result;
    }

private:
    void put(char c) {
        out_.push_back(c);
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) length16_ += byte >= 0xF0 ? 2 : 1;  // four-byte forms are surrogate pairs
    }

    std::string out_;
    int length16_ = 0;
    std::size_t order_ = 0;
    std::vector<std::pair<std::size_t, tk::Span>> spans_;
};

const char* attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* a = gumbo_get_attribute(&element.attributes, name);
    return a ? a->value : nullptr;
}

bool isBlock(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_P:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6: return true;
        default: return false;
    }
}

int headingLevel(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_H1: return 1;
        case GUMBO_TAG_H2: return 2;
        case GUMBO_TAG_H3: return 3;
        case GUMBO_TAG_H4: return 4;
        case GUMBO_TAG_H5: return 5;
        case GUMBO_TAG_H6: return 6;
        default: return 0;
    }
}

// What an element adds once its children are done: its span and the blank line after a block.
void closeElement(const GumboElement& element, std::size_t order, int start, Builder& out) {
    const GumboTag tag = element.tag;
    const int end = out.position();
    auto span = [&](tk::SpanKind kind) {
        tk::Span s;
        s.kind = kind;
        s.start = start;
        s.end = end;
        return s;
    };
    switch (tag) {
        case GUMBO_TAG_B:
        case GUMBO_TAG_STRONG: out.addSpan(order, span(tk::SpanKind::Bold)); break;
        case GUMBO_TAG_U: out.addSpan(order, span(tk::SpanKind::Underline)); break;
        case GUMBO_TAG_BIG:
        case GUMBO_TAG_SMALL: {
            tk::Span s = span(tk::SpanKind::RelativeSize);
            s.proportion = tag == GUMBO_TAG_BIG ? 1.25f : 0.8f;
            out.addSpan(order, s);
            break;
        }
        case GUMBO_TAG_FONT: {
            tk::ColorInt color = 0;
            const char* value = attribute(element, "color");
            if (value && tk::Color::tryParseColor(value, color)) {
                tk::Span s = span(tk::SpanKind::ForegroundColor);
                s.color = color | 0xFF000000u;
                out.addSpan(order, s);
            }
            break;
        }
        case GUMBO_TAG_A: {
            if (const char* href = attribute(element, "href")) {
                tk::Span s = span(tk::SpanKind::Url);
                s.url = href;
                out.addSpan(order, s);
            }
            break;
        }
        default:
            if (int level = headingLevel(tag); level > 0) {
                out.addSpan(order, span(tk::SpanKind::Bold));
                tk::Span s = span(tk::SpanKind::RelativeSize);
                s.proportion = kHeadingSizes[level - 1];
                out.addSpan(order, s);
            }
            break;
    }
    if (isBlock(tag)) out.blankLine();
}

// The tree is walked with a stack of its own: a host's text may nest tags far deeper than the
// thread's stack would take in recursion.
void walk(const GumboNode& root, Builder& out) {
    struct Open {
        const GumboNode* node;
        const GumboVector* children;
        unsigned next = 0;
        std::size_t order = 0;
        int start = 0;
    };
    std::vector<Open> stack;
    auto enter = [&](const GumboNode& node) {
        switch (node.type) {
            case GUMBO_NODE_DOCUMENT: stack.push_back({&node, &node.v.document.children}); break;
            case GUMBO_NODE_ELEMENT:
            case GUMBO_NODE_TEMPLATE: {
                const GumboElement& element = node.v.element;
                if (element.tag == GUMBO_TAG_BR) {
                    out.lineBreak();
                    break;
                }
                if (element.tag == GUMBO_TAG_IMG) {
                    out.objectCharacter();
                    break;
                }
                if (isBlock(element.tag)) out.blankLine();
                const std::size_t order = out.nextOrder();
                stack.push_back({&node, &element.children, 0, order, out.position()});
                break;
            }
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_CDATA:
            case GUMBO_NODE_WHITESPACE: out.text(node.v.text.text); break;
            case GUMBO_NODE_COMMENT: break;
        }
    };
    enter(root);
    while (!stack.empty()) {
        Open& top = stack.back();
        if (top.next < top.children->length) {
            enter(*static_cast<const GumboNode*>(top.children->data[top.next++]));
            continue;
        }
        const Open done = top;
        stack.pop_back();
        if (done.node->type != GUMBO_NODE_DOCUMENT) closeElement(done.node->v.element, done.order, done.start, out);
    }
}

// The parser's memory: what it frees while parsing is freed at once, and the tree it leaves is
// freed all together at the end, because freeing it node by node recurses as deep as the tags nest.
class ParseArena {
public:
    ParseArena() = default;
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;
    ~ParseArena() {
        for (void* block : blocks_) std::free(block);
    }
    // Nothing may be thrown through the parser's C frames: out of memory gives null, as the
    // parser's own allocator would.
    static void* allocate(void* arena, std::size_t size) noexcept {
        auto* self = static_cast<ParseArena*>(arena);
        void* block = std::malloc(size == 0 ? 1 : size);
        if (!block) return nullptr;
        try {
            self->blocks_.insert(block);
        } catch (...) {
            std::free(block);
            return nullptr;
        }
        return block;
    }
    static void deallocate(void* arena, void* block) noexcept {
        if (static_cast<ParseArena*>(arena)->blocks_.erase(block) > 0) std::free(block);
    }

private:
    std::unordered_set<void*> blocks_;
};

}  // namespace

tk::SpannedText Html::fromHtml(std::string_view html) {
    ParseArena arena;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &ParseArena::allocate;
    options.deallocator = &ParseArena::deallocate;
    options.userdata = &arena;
    const GumboOutput* parsed = gumbo_parse_with_options(&options, html.data(), html.size());
    Builder out;
    if (parsed) walk(*parsed->document, out);
    return out.finish();
}

}  // namespace hostviews
