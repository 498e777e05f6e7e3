#include "hostviews/Html.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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
// The parser's memory is also bounded: the tree builder can make far more elements than the markup
// has tags (formatting elements left open are made again in every block), so past
// MAX_HTML_PARSE_BYTES the parse is abandoned. The parser is C and cannot report a failed
// allocation, so the arena jumps back to the parse's start; every block it handed out is still in
// its list and is freed with the arena. Each block carries its link in the list in front of
// what the parser gets, so that keeping track of it allocates nothing more (a table of blocks
// had doubled the allocations of every notice read).
class ParseArena {
public:
    ParseArena() = default;
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;
    ~ParseArena() {
        for (Header* h = first_; h != nullptr;) {
            Header* next = h->next;
            std::free(h);
            h = next;
        }
    }
    std::jmp_buf& overBudget() { return overBudget_; }

    // Nothing may be thrown through the parser's C frames: past the budget, or out of memory, the
    // arena jumps back before anything with a destructor is made here.
    static void* allocate(void* arena, std::size_t size) noexcept {
        auto* self = static_cast<ParseArena*>(arena);
        // Each block is charged for its keeping as well, as much as an entry of a table costs.
        const std::size_t bytes = size == 0 ? 1 : size;
        const std::size_t cost = bytes + kEntryCost;
        if (cost > tk::limits::MAX_HTML_PARSE_BYTES - self->live_) std::longjmp(self->overBudget_, 1);
        auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
        if (!h) std::longjmp(self->overBudget_, 1);
        h->previous = nullptr;
        h->next = self->first_;
        h->cost = cost;
        if (self->first_) self->first_->previous = h;
        self->first_ = h;
        self->live_ += cost;
        return h + 1;
    }
    static void deallocate(void* arena, void* block) noexcept {
        if (!block) return;
        auto* self = static_cast<ParseArena*>(arena);
        Header* h = static_cast<Header*>(block) - 1;
        (h->previous ? h->previous->next : self->first_) = h->next;
        if (h->next) h->next->previous = h->previous;
        self->live_ -= h->cost;
        std::free(h);
    }

private:
    // In front of every block; its size keeps the block as aligned as malloc's own.
    struct alignas(alignof(std::max_align_t)) Header {
        Header* previous;
        Header* next;
        std::size_t cost;
    };
    static constexpr std::size_t kEntryCost = 48;
    Header* first_ = nullptr;
    std::size_t live_ = 0;
    std::jmp_buf overBudget_{};
};

// Reading the markup ahead of the parser: how deep its elements nest. The parser's time and memory
// grow with the depth times the length, so a start tag that would open an element deeper than
// MAX_HTML_DEPTH is left out, with its end tag; the text inside stays. The reading follows the
// tokenizer's rules for tags, attributes, comments and raw text, and the tree builder's in part:
// an end tag closes the innermost open element of its name and those inside it, or nothing; a
// block closes an open <p>, a <li> an open <li> and the like; void elements open nothing. Where it
// errs, the parser's memory budget still holds. Every step is constant time but for the text
// copied, so a long markup costs its length.
class DepthLimiter {
public:
    explicit DepthLimiter(std::string_view html) : in_(html) { out_.reserve(html.size()); }

    std::string run() {
        while (i_ < in_.size()) {
            const std::size_t lt = in_.find('<', i_);
            if (lt == std::string_view::npos) {
                copy(i_, in_.size());
                break;
            }
            copy(i_, lt);
            i_ = lt;
            markup();
        }
        return std::move(out_);
    }

private:
    struct Open {
        int name;
        bool kept;
    };

    static bool alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    static bool isVoid(std::string_view tag) {
        static constexpr std::string_view kVoid[] = {"area", "base", "basefont", "bgsound", "br", "col", "embed",
            "frame", "hr", "image", "img", "input", "keygen", "link", "meta", "param", "source", "track", "wbr"};
        return std::find(std::begin(kVoid), std::end(kVoid), tag) != std::end(kVoid);
    }
    // Start tags that close an open <p> in scope.
    static bool closesP(std::string_view tag) {
        static constexpr std::string_view kTags[] = {"address", "article", "aside", "blockquote", "center", "details",
            "dialog", "dir", "div", "dl", "fieldset", "figcaption", "figure", "footer", "header", "hgroup", "main",
            "menu", "nav", "ol", "p", "section", "summary", "ul", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "listing",
            "form", "li", "dd", "dt", "hr", "xmp"};
        return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
    }
    // Elements that an open <p> cannot be closed across.
    static bool scopeBoundary(std::string_view tag) {
        static constexpr std::string_view kTags[] = {"applet", "caption", "html", "table", "td", "th", "marquee",
            "object", "template", "button", "svg", "math"};
        return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
    }
    // Elements that a list item or a definition can be closed across.
    static bool phrasing(std::string_view tag) {
        static constexpr std::string_view kTags[] = {"address", "div", "p", "a", "b", "big", "code", "em", "font", "i",
            "nobr", "s", "small", "strike", "strong", "tt", "u", "span"};
        return std::find(std::begin(kTags), std::end(kTags), tag) != std::end(kTags);
    }
    static bool heading(std::string_view tag) {
        return tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6';
    }

    // Closes the innermost open element that `target` accepts, looking down from the innermost one
    // past those `across` accepts, a few at most; where it would look further, nothing is closed,
    // which can only count the markup deeper than it is.
    template <class Target, class Across>
    void closeWithin(Target target, Across across) {
        const std::size_t lowest = open_.size() > kLookDown ? open_.size() - kLookDown : 0;
        for (std::size_t k = open_.size(); k > lowest; --k) {
            const std::string& name = names_[static_cast<std::size_t>(open_[k - 1].name)];
            if (target(name)) {
                closeAt(k - 1);
                return;
            }
            if (!across(name)) return;
        }
    }

    bool anyOpen(const char* name) const {
        const auto it = ids_.find(name);
        return it != ids_.end() && !openOf_[static_cast<std::size_t>(it->second)].empty();
    }

    // What the start tag `name` closes before it opens.
    void closeBefore(const std::string& name) {
        if (closesP(name) && anyOpen("p")) {
            closeWithin([](const std::string& n) { return n == "p"; }, [](const std::string& n) { return !scopeBoundary(n); });
        }
        if (name == "li" && anyOpen("li")) {
            closeWithin([](const std::string& n) { return n == "li"; }, [](const std::string& n) { return phrasing(n); });
        } else if ((name == "dd" || name == "dt") && (anyOpen("dd") || anyOpen("dt"))) {
            closeWithin([](const std::string& n) { return n == "dd" || n == "dt"; }, [](const std::string& n) { return phrasing(n); });
        } else if (heading(name) || name == "option" || name == "tr" || name == "td" || name == "th") {
            // These close one of their kind only where it is the innermost.
            if (!open_.empty()) {
                const std::string& top = names_[static_cast<std::size_t>(open_.back().name)];
                if (heading(name) ? heading(top) : top == name) closeAt(open_.size() - 1);
            }
        }
    }

    // Elements whose content is text up to their own end tag.
    static bool isRawText(std::string_view tag) {
        static constexpr std::string_view kRaw[] = {"script", "style", "xmp", "iframe", "noembed", "noframes",
            "textarea", "title"};
        return std::find(std::begin(kRaw), std::end(kRaw), tag) != std::end(kRaw);
    }

    void copy(std::size_t from, std::size_t to) { out_.append(in_.substr(from, to - from)); }

    int nameId(const std::string& name) {
        auto [it, added] = ids_.emplace(name, static_cast<int>(ids_.size()));
        if (added) {
            openOf_.emplace_back();
            names_.push_back(name);
        }
        return it->second;
    }
    // Closes the open element at `at` and those inside it; whether it was kept.
    bool closeAt(std::size_t at) {
        const bool kept = open_[at].kept;
        while (open_.size() > at) {
            openOf_[static_cast<std::size_t>(open_.back().name)].pop_back();
            if (open_.back().kept) --kept_;
            open_.pop_back();
        }
        return kept;
    }
    // Closes the innermost open element of `name` and those inside it; whether that one was kept,
    // or nullopt when none is open.
    std::optional<bool> close(int name) {
        const auto& where = openOf_[static_cast<std::size_t>(name)];
        if (where.empty()) return std::nullopt;
        return closeAt(where.back());
    }

    // At a '<'.
    void markup() {
        const std::size_t start = i_;
        const std::size_t n = in_.size();
        if (in_.compare(i_, 4, "<!--") == 0) {
            // A comment ends at "-->" or "--!>"; "<!-->" and "<!--->" are empty ones.
            std::size_t end = n;
            for (std::size_t k = i_ + 4; k < n; ++k) {
                if (in_[k] != '>') continue;
                const std::size_t body = k - (i_ + 4);
                if ((body == 0) || (body == 1 && in_[k - 1] == '-') ||
                    (body >= 2 && in_[k - 1] == '-' && in_[k - 2] == '-') ||
                    (body >= 3 && in_[k - 1] == '!' && in_[k - 2] == '-' && in_[k - 3] == '-')) {
                    end = k + 1;
                    break;
                }
            }
            i_ = end;
            copy(start, end);
            return;
        }
        if (i_ + 1 < n && (in_[i_ + 1] == '!' || in_[i_ + 1] == '?')) {
            toTagEnd(i_ + 2, start);
            return;
        }
        const bool closing = i_ + 1 < n && in_[i_ + 1] == '/';
        const std::size_t nameAt = i_ + (closing ? 2 : 1);
        if (nameAt >= n || !alpha(in_[nameAt])) {
            if (closing && nameAt < n) {
                toTagEnd(nameAt, start);  // "</>" or "</1..." the tokenizer drops or takes for a comment
            } else {
                out_ += "<";
                ++i_;
            }
            return;
        }
        std::string name;
        std::size_t k = nameAt;
        while (k < n && !space(in_[k]) && in_[k] != '/' && in_[k] != '>') name += lower(in_[k++]);
        // The attributes: a quote opens a value only where a value starts.
        while (k < n && in_[k] != '>') {
            if (space(in_[k])) {
                ++k;
                continue;
            }
            if (in_[k] == '/') {  // "/>" opens an element all the same, but for void ones
                ++k;
                continue;
            }
            // An attribute's name, its '=' and its value.
            ++k;
            while (k < n && !space(in_[k]) && in_[k] != '/' && in_[k] != '>' && in_[k] != '=') ++k;
            std::size_t v = k;
            while (v < n && space(in_[v])) ++v;
            if (v >= n || in_[v] != '=') continue;
            k = v + 1;
            while (k < n && space(in_[k])) ++k;
            if (k < n && (in_[k] == '"' || in_[k] == '\'')) {
                const std::size_t q = in_.find(in_[k], k + 1);
                k = q == std::string_view::npos ? n : q + 1;
            } else {
                while (k < n && !space(in_[k]) && in_[k] != '>') ++k;
            }
        }
        if (k >= n) {
            // A tag the markup ends inside is dropped by the tokenizer as well.
            i_ = n;
            return;
        }
        i_ = k + 1;
        const int id = nameId(name);
        if (closing) {
            if (close(id).value_or(true)) copy(start, i_);
            return;
        }
        if (isVoid(name)) {
            copy(start, i_);
            return;
        }
        closeBefore(name);
        const bool keep = kept_ < static_cast<std::size_t>(tk::limits::MAX_HTML_DEPTH);
        if (isRawText(name)) {
            rawText(name, start, keep);
            return;
        }
        openOf_[static_cast<std::size_t>(id)].push_back(open_.size());
        open_.push_back({id, keep});
        if (keep) {
            ++kept_;
            copy(start, i_);
        }
    }

    // A comment-like construct from `from` to its '>' (or the end), copied as it is.
    void toTagEnd(std::size_t from, std::size_t start) {
        const std::size_t gt = in_.find('>', from);
        i_ = gt == std::string_view::npos ? in_.size() : gt + 1;
        copy(start, i_);
    }

    // The content of a raw-text element runs to its end tag. Kept, it is copied as it is; left
    // out, its text is escaped so that it stays text.
    void rawText(const std::string& name, std::size_t start, bool keep) {
        const std::size_t n = in_.size();
        std::size_t end = n;
        std::size_t after = n;
        for (std::size_t k = in_.find("</", i_); k != std::string_view::npos; k = in_.find("</", k + 2)) {
            std::size_t m = 0;
            while (m < name.size() && k + 2 + m < n && lower(in_[k + 2 + m]) == name[m]) ++m;
            const std::size_t stop = k + 2 + m;
            if (m == name.size() && (stop >= n || space(in_[stop]) || in_[stop] == '/' || in_[stop] == '>')) {
                end = k;
                const std::size_t gt = in_.find('>', stop);
                after = gt == std::string_view::npos ? n : gt + 1;
                break;
            }
        }
        if (keep) {
            copy(start, after);
        } else {
            for (std::size_t k = i_; k < end; ++k) {
                if (in_[k] == '<') out_ += "&lt;";
                else if (in_[k] == '&' && name != "textarea" && name != "title") out_ += "&amp;";
                else out_ += in_[k];
            }
        }
        i_ = after;
    }

    std::string_view in_;
    std::size_t i_ = 0;
    std::string out_;
    static constexpr std::size_t kLookDown = 2 * tk::limits::MAX_HTML_DEPTH;
    std::unordered_map<std::string, int> ids_;
    std::vector<std::string> names_;  // by id
    std::vector<std::vector<std::size_t>> openOf_;  // by name: where its open elements are in open_
    std::vector<Open> open_;
    std::size_t kept_ = 0;  // open elements that were kept
};

}  // namespace

tk::SpannedText Html::fromHtml(std::string_view html) {
    if (html.size() > tk::limits::MAX_HTML_BYTES) {
        throw HostViewError("the notice's HTML has " + std::to_string(html.size()) + " bytes, more than the " +
            std::to_string(tk::limits::MAX_HTML_BYTES) + " allowed");
    }
    const std::string markup = DepthLimiter(html).run();
    // On the heap, so that nothing of the frame changes between the jump's setting and the jump.
    const auto arena = std::make_unique<ParseArena>();
    GumboOptions options = kGumboDefaultOptions;
    // The parser keeps every error it meets; a few are as good as all of them here.
    options.max_errors = 100;
    options.allocator = &ParseArena::allocate;
    options.deallocator = &ParseArena::deallocate;
    options.userdata = arena.get();
    if (setjmp(arena->overBudget()) != 0) {
        throw HostViewError("the notice's HTML needs more than " +
            std::to_string(tk::limits::MAX_HTML_PARSE_BYTES / (1024 * 1024)) + " MiB to read");
    }
    const GumboOutput* parsed = gumbo_parse_with_options(&options, markup.data(), markup.size());
    Builder out;
    if (parsed) walk(*parsed->document, out);
    return out.finish();
}

}  // namespace hostviews
