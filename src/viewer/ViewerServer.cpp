/*
 * Serves HTTP over plain sockets with one polling thread and a fixed set of workers. A connection
 * starts as a Pending; once its request is whole or refused, its descriptor moves into a Job,
 * which a worker answers and closes. Only the polling thread touches the pending list, while the
 * job queue is shared under a mutex and the count of connections being answered is atomic. bind()
 * must succeed before listen(), which blocks until stop() is called or polling fails.
 */
#include "viewer/ViewerServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace viewer {

// The types ViewerServer::Impl holds are named outside the anonymous namespace: once this file is
// compiled merged with others, GCC reports a class member whose type is file-local.
namespace server {

using Clock = std::chrono::steady_clock;

// A connection whose request is still arriving.
struct Pending {
    int fd = -1;
    // Fixed when the connection is accepted and not moved by later bytes, so a peer that trickles
    // gains no time.
    Clock::time_point deadline{};
    std::string in{};
    std::size_t bodyStart = std::string::npos;  // past the blank line, once it came
    std::size_t bodyBytes = 0;
    bool head = false;
    ApiRequest request{};
};

// A request read whole, or refused while it was read (`refusal`), waiting for a worker.
struct Job {
    // Owned by the job once it is queued: the worker that takes it closes it.
    int fd = -1;
    bool head = false;
    ApiRequest request{};
    std::optional<ApiResponse> refusal{};
};

}  // namespace server

namespace {

using server::Clock;
using server::Job;
using server::Pending;

// The API takes one request at a time, but a worker also writes its answer and may wait up to
// WRITE_DEADLINE for a slow peer; the others go on meanwhile.
constexpr int WORKERS = 4;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Joins the JSON without escaping, so `message` must hold no quote, backslash or control
// character; the callers pass fixed texts.
ApiResponse refusal(int status, const std::string& message) {
    ApiResponse r;
    r.status = status;
    r.body = "{\"error\":\"" + message + "\"}";
    return r;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX escapes decoded (and '+' as a space in a query); nullopt for a broken escape.
std::optional<std::string> decode(const std::string& s, bool query) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%') {
            // Both digits must be there: "%4" has size 2, so 0 + 2 >= 2 refuses it, while "%41"
            // gives 4 * 16 + 1 = 65, an 'A'.
            if (i + 2 >= s.size()) return std::nullopt;
            const int hi = hexDigit(s[i + 1]);
            const int lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (query && s[i] == '+') {
            out += ' ';
        } else {
            out += s[i];
        }
    }
    return out;
}

// Reads the request line and headers into `p`; a refusal when they are malformed.
std::optional<ApiResponse> parseHead(Pending& p, const std::string& head) {
    const ApiResponse malformed = refusal(400, "a malformed request");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < head.size();) {
        std::size_t end = head.find('\n', at);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    if (lines.empty()) return malformed;
    const std::string& first = lines[0];
    const std::size_t a = first.find(' ');
    // For "GET /a?x=1 HTTP/1.1" a is 3 and b is 10, so the target is the 6 characters from 4.
    // Without a first space b is npos too, and the line is refused.
    const std::size_t b = a == std::string::npos ? a : first.find(' ', a + 1);
    if (b == std::string::npos || first.compare(b + 1, 7, "HTTP/1.") != 0) return malformed;
    ApiRequest& r = p.request;
    r.method = first.substr(0, a);
    if (r.method.empty()) return malformed;
    const std::string target = first.substr(a + 1, b - a - 1);
    if (target.empty() || target[0] != '/') return malformed;
    const std::size_t q = target.find('?');
    const auto path = decode(target.substr(0, q), false);
    if (!path) return malformed;
    r.path = *path;
    if (q != std::string::npos) {
        const std::string query = target.substr(q + 1);
        // Pairs are cut before decoding, so an escaped '&' or '=' stays in its value. "a=1&&b"
        // gives "a=1", an empty pair that is skipped, and "b" with an empty value; `at` is then 7,
        // past the size of 6.
        for (std::size_t at = 0; at <= query.size();) {
            const std::size_t end = std::min(query.find('&', at), query.size());
            const std::string pair = query.substr(at, end - at);
            at = end + 1;
            if (pair.empty()) continue;
            const std::size_t eq = pair.find('=');
            const auto key = decode(pair.substr(0, eq), true);
            const auto value = decode(eq == std::string::npos ? "" : pair.substr(eq + 1), true);
            if (!key || !value) return malformed;
            r.query.emplace(*key, *value);
        }
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string::npos || colon == 0) return malformed;
        r.headers[lower(lines[i].substr(0, colon))] = trim(lines[i].substr(colon + 1));
    }
    // read() has to know the length up front to tell when a body is whole, so chunked bodies are
    // refused.
    if (r.headers.count("transfer-encoding")) return refusal(411, "a request's body must come with its length");
    if (auto it = r.headers.find("content-length"); it != r.headers.end()) {
        const std::string& n = it->second;
        // Twelve digits fit in 64 bits, so stoull() below can neither overflow nor meet a
        // character it cannot read.
        if (n.empty() || n.size() > 12 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return malformed;
        }
        p.bodyBytes = static_cast<std::size_t>(std::stoull(n));
        if (p.bodyBytes > ViewerApi::MAX_BODY_BYTES) return refusal(413, "a request's body holds at most 1 MiB");
    }
    p.head = r.method == "HEAD";
    return std::nullopt;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 422: return "Unprocessable Entity";
        case 431: return "Request Header Fields Too Large";
        case 503: return "Service Unavailable";
        default: return status >= 500 ? "Internal Server Error" : "Error";
    }
}

std::string responseText(const ApiResponse& r, bool head) {
    std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) + "\r\n";
    out += "Content-Type: " + r.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    out += "Cache-Control: no-store\r\n";
    out += "X-Content-Type-Options: nosniff\r\n";
    // The token is in the page's address; it must not travel further.
    out += "Referrer-Policy: no-referrer\r\n";
    out += "Connection: close\r\n\r\n";
    if (!head) out += r.body;
    return out;
}

// Writes all of `text` before `deadline`; false when the peer would not take it in time.
bool sendAll(int fd, const std::string& text, Clock::time_point deadline) {
    std::size_t done = 0;
    while (done < text.size()) {
        // The socket does not block: send() takes what fits, and poll() then waits for room for
        // the time left. MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE.
        const ssize_t put = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (put > 0) {
            done += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0 && errno != EINTR) return false;
    }
    return true;
}

}  // namespace

// Destroying this stops and joins nothing: listen() must have returned first, since the workers
// use these members until they end.
struct ViewerServer::Impl {
    ViewerApi* api = nullptr;
    int listenFd = -1;
    int wake[2] = {-1, -1};  // stop() writes to wake[1]
    std::atomic<bool> stopping{false};

    std::list<Pending> pending;  // oldest first
    // Connections handed to the workers and not closed yet; with `pending` it makes up what
    // MAX_CONNECTIONS bounds.
    std::atomic<std::size_t> answering{0};

    std::mutex lock;
    std::condition_variable ready;
    std::deque<Job> jobs;
    bool done = false;

    ~Impl() {
        if (listenFd >= 0) ::close(listenFd);
        for (int fd : wake) {
            if (fd >= 0) ::close(fd);
        }
    }

    void queue(Job job) {
        // Counted before a worker can see the job; otherwise a quick worker could subtract first
        // and wrap the unsigned count.
        ++answering;
        {
            const std::lock_guard<std::mutex> hold(lock);
            jobs.push_back(std::move(job));
        }
        ready.notify_one();
    }

    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> hold(lock);
                ready.wait(hold, [this] { return done || !jobs.empty(); });
                // Even with `done` set the queue is emptied first, so requests read before a stop
                // still get their answers.
                if (jobs.empty()) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            ApiResponse response = job.refusal ? *job.refusal : api->handle(job.request);
            sendAll(job.fd, responseText(response, job.head), Clock::now() + WRITE_DEADLINE);
            ::shutdown(job.fd, SHUT_WR);
            ::close(job.fd);
            // Comes last, so a descriptor counts towards the limit until it is closed.
            --answering;
        }
    }

    // Closes a connection that is still sending, telling it why when that costs no wait.
    static void drop(const Pending& p, int status, const char* message) {
        const std::string text = responseText(refusal(status, message), false);
        (void)::send(p.fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(p.fd);
    }

    void accept(Clock::time_point now) {
        for (;;) {
            // Non-blocking, because read() receives until nothing is left and would otherwise hold
            // up the polling thread on a quiet peer.
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;  // none left (EAGAIN), or out of descriptors for now
            if (pending.size() + answering >= MAX_CONNECTIONS) {
                // The oldest connection still sending makes room: a peer that holds a
                // connection open without finishing its request cannot keep others out.
                if (pending.empty()) {
                    drop(Pending{fd, now, {}}, 503, "too many connections");
                    continue;
                }
                // The front is the oldest, as new connections join at the end. With 60 pending and
                // 4 being answered, one goes, one comes and the total stays at 64.
                drop(pending.front(), 503, "too many connections");
                pending.pop_front();
            }
            pending.push_back(Pending{fd, now + REQUEST_DEADLINE, {}});
        }
    }

    // Reads what arrived; true when the connection is finished with (answered or closed).
    bool read(Pending& p) {
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::recv(p.fd, buffer, sizeof buffer, 0);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                ::close(p.fd);
                return true;
            }
            // EAGAIN means all that arrived is read. After EINTR it is enough to leave as well, as
            // poll() reports the socket again while bytes wait.
            if (got < 0) break;
            const std::size_t before = p.in.size();
            p.in.append(buffer, static_cast<std::size_t>(got));
            if (p.bodyStart == std::string::npos) {
                // The blank line may be split between two reads, so the search steps back 3 bytes:
                // with 10 bytes held that end in "\r\n\r", it starts at 7 and matches once the
                // last "\n" comes.
                const std::size_t from = before >= 3 ? before - 3 : 0;
                const std::size_t blank = p.in.find("\r\n\r\n", from);
                if (blank == std::string::npos) {
                    if (p.in.size() > MAX_HEADER_BYTES) {
                        queue(Job{p.fd, false, {}, refusal(431, "a request's headers hold at most 16 KiB")});
                        return true;
                    }
                    continue;
                }
                if (blank > MAX_HEADER_BYTES) {
                    queue(Job{p.fd, false, {}, refusal(431, "a request's headers hold at most 16 KiB")});
                    return true;
                }
                p.bodyStart = blank + 4;
                if (auto refused = parseHead(p, p.in.substr(0, blank))) {
                    queue(Job{p.fd, p.head, {}, std::move(refused)});
                    return true;
                }
                // operator[] adds an empty entry when the header is missing; the erase below
                // removes it, so the API sees no such header either way.
                if (lower(p.request.headers["expect"]) == "100-continue") {
                    const std::string go = "HTTP/1.1 100 Continue\r\n\r\n";
                    (void)::send(p.fd, go.data(), go.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                }
                p.request.headers.erase("expect");
            }
            // True at once for a request without a body. Bytes past the announced length are
            // ignored, since the connection closes after one answer.
            if (p.in.size() - p.bodyStart >= p.bodyBytes) {
                p.request.body = p.in.substr(p.bodyStart, p.bodyBytes);
                queue(Job{p.fd, p.head, std::move(p.request), std::nullopt});
                return true;
            }
        }
        return false;
    }

    bool serve() {
        std::vector<std::thread> workers;
        for (int i = 0; i < WORKERS; ++i) workers.emplace_back([this] { work(); });
        bool ok = true;
        std::vector<pollfd> polled;
        while (!stopping) {
            polled.clear();
            polled.push_back({wake[0], POLLIN, 0});
            polled.push_back({listenFd, POLLIN, 0});
            // -1 waits without end, which fits while no connection has a deadline; otherwise the
            // nearest deadline decides.
            int timeout = -1;
            const Clock::time_point now = Clock::now();
            for (const Pending& p : pending) {
                polled.push_back({p.fd, POLLIN, 0});
                // Rounded up: with 0.4 ms left the cast gives 0 and poll() would return at once,
                // over and over, until the deadline; + 1 makes it wait 1 ms.
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(p.deadline - now).count() + 1;
                timeout = timeout < 0 ? static_cast<int>(std::max<long long>(left, 0))
                                      : std::min(timeout, static_cast<int>(std::max<long long>(left, 0)));
            }
            if (::poll(polled.data(), polled.size(), timeout) < 0) {
                if (errno == EINTR) continue;
                ok = false;
                break;
            }
            if (polled[0].revents != 0) break;
            const Clock::time_point at = Clock::now();
            // The connections polled are the first ones of the list, in its order.
            auto it = pending.begin();
            for (std::size_t i = 2; i < polled.size(); ++i) {
                // Taken first, because erasing the entry invalidates `it` but not the list's other
                // iterators.
                auto next = std::next(it);
                if (polled[i].revents != 0 && read(*it)) pending.erase(it);
                it = next;
            }
            // A request not whole by its deadline (half-open, or trickling) is closed.
            for (auto p = pending.begin(); p != pending.end();) {
                if (p->deadline <= at) {
                    drop(*p, 408, "a request must arrive whole within 5 s");
                    p = pending.erase(p);
                } else {
                    ++p;
                }
            }
            // Accepting comes last: it can remove the front of the list and add to its end, which
            // would break the match with `polled` above.
            if (polled[1].revents != 0) accept(at);
        }
        for (const Pending& p : pending) ::close(p.fd);
        pending.clear();
        {
            // Set under the lock, so a worker cannot test the condition, miss the change and then
            // sleep through the notification.
            const std::lock_guard<std::mutex> hold(lock);
            done = true;
        }
        ready.notify_all();
        for (auto& w : workers) w.join();
        return ok;
    }
};

// Keeps a pointer to `api`, which must outlive the server.
ViewerServer::ViewerServer(ViewerApi& api) : impl_(std::make_unique<Impl>()) {
    impl_->api = &api;
    // A failed pipe leaves both ends at -1, which makes bind() fail. The ends do not block, so
    // stop() cannot hang on a full pipe.
    if (::pipe2(impl_->wake, O_CLOEXEC | O_NONBLOCK) != 0) impl_->wake[0] = impl_->wake[1] = -1;
}

ViewerServer::~ViewerServer() = default;

bool ViewerServer::bind(const std::string& address, int port) {
    if (impl_->wake[0] < 0 || port < 0 || port > 65535) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr) return false;
    int fd = -1;
    // Takes the first address that can be bound and listened on; a failure puts fd back to -1, and
    // the loop tries the next.
    for (addrinfo* a = found; a != nullptr && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int yes = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 128) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd < 0) return false;
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        ::close(fd);
        return false;
    }
    port_ = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                        : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    // The earlier socket is given up only once the new one is ready, so a failed bind() leaves it
    // in place.
    if (impl_->listenFd >= 0) ::close(impl_->listenFd);
    impl_->listenFd = fd;
    address_ = address;
    return true;
}

std::string ViewerServer::pageUrl() const {
    // Brackets keep the colons of an IPv6 address apart from the one before the port.
    const bool v6 = address_.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + address_ + "]" : address_) + ":" + std::to_string(port_) +
        "/?token=" + impl_->api->token();
}

bool ViewerServer::listen() {
    if (impl_->listenFd < 0) return false;
    if (impl_->stopping) return true;
    return impl_->serve();
}

void ViewerServer::stop() {
    // The flag covers a stop() before the loop starts; the byte wakes a poll() already waiting.
    // Neither is taken back, so a stopped server does not serve again.
    impl_->stopping = true;
    const char byte = 1;
    if (impl_->wake[1] >= 0) (void)!::write(impl_->wake[1], &byte, 1);
}

}  // namespace viewer
