#include "hostviews/Html.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "hostviews/HostViewError.h"
#include "toolkit/Color.h"
#include "toolkit/Limits.h"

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

bool isVoid(std::string_view tag) {
    static constexpr std::string_view kVoid[] = {"area", "base", "br", "col", "embed", "hr", "img", "input",
        "keygen", "link", "meta", "param", "source", "track", "wbr"};
    return std::find(std::begin(kVoid), std::end(kVoid), tag) != std::end(kVoid);
}

// Elements whose start tag closes an open one of the same name, as <p> after <p>.
bool closesItsLike(std::string_view tag) {
    static constexpr std::string_view kSelfClosing[] = {"p", "li", "dt", "dd", "option", "tr", "td", "th"};
    return std::find(std::begin(kSelfClosing), std::end(kSelfClosing), tag) != std::end(kSelfClosing);
}

// How deep the markup nests, read from its tags before the parser sees it: the parser's time and
// memory grow with the product of the depth and the length (formatting tags left open are copied
// again at every block), so deep markup is refused up front. An end tag closes the innermost open
// element of its name, or nothing when none is open, so that stray end tags cannot hide open
// elements; tags inside quotes, comments and declarations are skipped. The estimate errs high: a
// raw-text element's content is read as markup.
void checkDepth(std::string_view html) {
    std::vector<std::string> open;
    std::size_t i = 0;
    const std::size_t n = html.size();
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    while (i < n) {
        const std::size_t lt = html.find('<', i);
        if (lt == std::string_view::npos || lt + 1 >= n) return;
        i = lt + 1;
        if (html.compare(i, 3, "!--") == 0) {
            const std::size_t end = html.find("-->", i + 3);
            if (end == std::string_view::npos) return;
            i = end + 3;
            continue;
        }
        if (html[i] == '!' || html[i] == '?') {
            // A declaration or a processing instruction, up to its '>'.
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) return;
            i = end + 1;
            continue;
        }
        const bool closing = html[i] == '/';
        if (closing) ++i;
        if (i >= n || !std::isalpha(static_cast<unsigned char>(html[i]))) continue;  // a '<' of the text
        std::string name;
        while (i < n && html[i] != '>' && html[i] != '/' && !std::isspace(static_cast<unsigned char>(html[i]))) {
            name += lower(html[i++]);
        }
        // The attributes, whose quoted values may hold '>'.
        char quote = 0;
        while (i < n && (quote != 0 || html[i] != '>')) {
            if (quote != 0 && html[i] == quote) quote = 0;
            else if (quote == 0 && (html[i] == '"' || html[i] == '\'')) quote = html[i];
            ++i;
        }
        ++i;
        if (closing) {
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (*it != name) continue;
                open.erase(std::next(it).base(), open.end());
                break;
            }
            continue;
        }
        if (isVoid(name)) continue;
        if (closesItsLike(name)) {
            auto it = std::find(open.rbegin(), open.rend(), name);
            if (it != open.rend()) open.erase(std::next(it).base(), open.end());
        }
        open.push_back(std::move(name));
        if (open.size() > static_cast<std::size_t>(tk::limits::MAX_HTML_DEPTH)) {
            throw HostViewError("the notice's HTML nests elements more than " +
                std::to_string(tk::limits::MAX_HTML_DEPTH) + " deep");
        }
    }
}

}  // namespace

tk::SpannedText Html::fromHtml(std::string_view html) {
    if (html.size() > tk::limits::MAX_HTML_BYTES) {
        throw HostViewError("the notice's HTML has " + std::to_string(html.size()) + " bytes, more than the " +
            std::to_string(tk::limits::MAX_HTML_BYTES) + " allowed");
    }
    checkDepth(html);
    ParseArena arena;
    GumboOptions options = kGumboDefaultOptions;
    // The parser keeps every error it meets; a few are as good as all of them here.
    options.max_errors = 100;
    options.allocator = &ParseArena::allocate;
    options.deallocator = &ParseArena::deallocate;
    options.userdata = &arena;
    const GumboOutput* parsed = gumbo_parse_with_options(&options, html.data(), html.size());
    Builder out;
    if (parsed) walk(*parsed->document, out);
    return out.finish();
}

}  // namespace hostviews
