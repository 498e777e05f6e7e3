/*
 * Exercises the viewer's server over real loopback sockets, with an HTTP client for well-formed
 * requests and raw connections for unfinished or malformed ones. Each server is bound first, then
 * listens on a thread of its own while the test acts as its peer; stopping it lets that thread be
 * joined. The tests cover the token and driver checks, the answer time while many connections sit
 * idle, the deadline for a whole request, and the JSON errors for requests that are refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "viewer/ViewerServer.h"
#include "viewer/ViewerTestSupport.h"

namespace viewer::testing {
namespace {

using ::testing::HasSubstr;
using sim::Json;

class ViewerServerTest : public ViewerFixture {};

// The same API over a real socket: bound to the loopback address, the token checked, errors in JSON.
TEST_F(ViewerServerTest, the_server_answers_on_the_loopback_address_and_checks_the_token) {
    ViewerServer server(*api_);
    // Port 0 asks the system for any free port, so the number has to be read back with port()
    // after binding.
    ASSERT_TRUE(server.bind("127.0.0.1", 0));
    EXPECT_GT(server.port(), 0);
    EXPECT_EQ(server.pageUrl(), "http://127.0.0.1:" + std::to_string(server.port()) + "/?token=" + TOKEN);
    // Listening occupies its thread until stop() is called, so it gets one of its own.
    std::thread serving([&server] { server.listen(); });

    httplib::Client client("127.0.0.1", server.port());
    auto page = client.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 403);
    EXPECT_EQ(page->get_header_value("Content-Type"), "application/json");
    EXPECT_THAT(page->body, HasSubstr("token"));

    // A page opened from an address cannot set headers, so its token comes in the query; the calls
    // below send it in a header.
    page = client.Get((std::string("/?token=") + TOKEN).c_str());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_THAT(page->body, HasSubstr("<canvas id=\"overlay\">"));
    // The page's address holds the token, and this policy keeps the browser from passing that
    // address on in a Referer header.
    EXPECT_EQ(page->get_header_value("Referrer-Policy"), "no-referrer");

    const httplib::Headers headers = {{"X-Opsui-Token", TOKEN}};
    auto claimed = client.Post("/api/claim", headers, "{}", "application/json");
    ASSERT_TRUE(claimed);
    ASSERT_EQ(claimed->status, 200) << claimed->body;
    // Claiming yields the id of the page in charge, which the calls that follow send along with
    // the token.
    const std::string driver = Json::parse(claimed->body)["driver"];
    const httplib::Headers driving = {{"X-Opsui-Token", TOKEN}, {"X-Opsui-Driver", driver}};
    auto stepped = client.Post("/api/next", driving, "{}", "application/json");
    ASSERT_TRUE(stepped);
    EXPECT_EQ(stepped->status, 200) << stepped->body;
    // Nothing has been played yet, so next runs the loaded scenario's first step.
    EXPECT_EQ(Json::parse(stepped->body)["step"]["line"], "call switchModule");
    auto bad = client.Post("/api/tap", driving, "{", "application/json");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_THAT(bad->body, HasSubstr("not valid JSON"));

    // Stopping comes first: join() waits for listen() to return.
    server.stop();
    serving.join();
}

// A connection to the server on the loopback address, closed when it goes.
class RawConnection {
public:
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed socket() skips connect() and leaves the connection marked as not connected,
        // which tests assert on before sending.
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time. Deleting the copies also rules out
    // moves, so collections hold these through unique_ptr.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    // The server may already have closed its end. MSG_NOSIGNAL turns that into an error result,
    // ignored here, instead of a SIGPIPE that would end the test process.
    void send(const std::string& text) { (void)::send(fd_, text.data(), text.size(), MSG_NOSIGNAL); }
    /// What the server sends until it closes, or until `waitMs` pass without a byte.
    std::string receive(int waitMs) {
        std::string out;
        char buffer[4096];
        pollfd p{fd_, POLLIN, 0};
        // The wait starts afresh after each chunk, so waitMs limits the silence between chunks and
        // not the total time.
        while (::poll(&p, 1, waitMs) > 0) {
            const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
            // Zero means the server closed and a negative result is an error; either way, what
            // arrived before is returned.
            if (got <= 0) break;
            out.append(buffer, static_cast<std::size_t>(got));
        }
        return out;
    }

private:
    int fd_;
    bool connected_ = false;
};

class ServingFixture : public ViewerFixture {
protected:
    void SetUp() override {
        // The base comes first because the server is built on the api_ it provides.
        ViewerFixture::SetUp();
        server_ = std::make_unique<ViewerServer>(*api_);
        ASSERT_TRUE(server_->bind("127.0.0.1", 0));
        serving_ = std::thread([this] { server_->listen(); });
    }
    void TearDown() override {
        // The order matters: the thread is still inside the server's listen() until join()
        // returns, so the server is destroyed only after that, and the base fixture, whose api_ it
        // uses, goes last.
        server_->stop();
        serving_.join();
        server_.reset();
        ViewerFixture::TearDown();
    }

    /// A request from the one real user, who gives up after `waitSeconds`.
    httplib::Result pageRequest(int waitSeconds) {
        httplib::Client client("127.0.0.1", server_->port());
        // With both limits set, a server that is kept busy shows up as an empty result instead of
        // a test that hangs.
        client.set_connection_timeout(waitSeconds, 0);
        client.set_read_timeout(waitSeconds, 0);
        return client.Get((std::string("/api/state?token=") + TOKEN + "&driver=" + driver_).c_str());
    }

    std::unique_ptr<ViewerServer> server_;
    std::thread serving_;
};

class ViewerServingTest : public ServingFixture {};

// Peers that open connections and never finish a request held the workers: 20 of them delayed a
// page by 14.5 s, 200 (or 30 sending a byte every 3 s) stopped the viewer for more than 40 s.
TEST_F(ViewerServingTest, silent_and_slow_peers_do_not_keep_the_real_user_waiting) {
    for (const std::size_t peers : {std::size_t{20}, std::size_t{200}}) {
        SCOPED_TRACE(peers);
        // Holds the connections open while the page asks. It goes out of scope with each round, so
        // the 20 peers are closed before the 200 connect.
        std::vector<std::unique_ptr<RawConnection>> attack;
        for (std::size_t i = 0; i < peers; ++i) {
            attack.push_back(std::make_unique<RawConnection>(server_->port()));
            ASSERT_TRUE(attack.back()->connected());
            // Half a request: the line and one header, never the blank line that ends them.
            attack.back()->send(i % 2 ? "GET / HTTP/1.1\r\nHost: x\r\n" : "P");
        }
        // Well within the time a silent peer is given, the real user is answered.
        const auto answer = pageRequest(3);
        ASSERT_TRUE(answer) << "no answer: " << httplib::to_string(answer.error());
        EXPECT_EQ(answer->status, 200);
    }
}

TEST_F(ViewerServingTest, a_request_not_whole_by_its_deadline_is_closed_saying_why) {
    RawConnection slow(server_->port());
    ASSERT_TRUE(slow.connected());
    slow.send("GET /api/state HTTP/1.1\r\n");
    // Waits 3 s longer than the deadline, so the server has time to send its answer before
    // receive() gives up.
    const std::string said = slow.receive(static_cast<int>(ViewerServer::REQUEST_DEADLINE.count()) + 3000);
    EXPECT_THAT(said, ::testing::StartsWith("HTTP/1.1 408 "));
    EXPECT_THAT(said, HasSubstr("within 5 s"));
}

TEST_F(ViewerServingTest, malformed_and_oversized_requests_are_answered_in_json) {
    struct Case {
        std::string request;
        const char* status;
        const char* message;
    };
    // The 413 and 411 requests announce a body but send none, so they must be refused from their
    // headers alone. In the last case %20 decodes to a space: the token passes, but that driver is
    // not the one in charge.
    const Case cases[] = {
        {"NONSENSE\r\n\r\n", "400", "a malformed request"},
        {"GET /%zz HTTP/1.1\r\n\r\n", "400", "a malformed request"},
        {"GET / HTTP/1.1\r\nX: " + std::string(ViewerServer::MAX_HEADER_BYTES, 'a') + "\r\n\r\n", "431", "16 KiB"},
        {"POST /api/tap HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", "413", "at most 1 MiB"},
        {"POST /api/tap HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "411", "with its length"},
        {"GET /api/state HTTP/1.1\r\n\r\n", "403", "token"},
        {std::string("GET /api/state?token=") + TOKEN + "&driver=%20 HTTP/1.1\r\n\r\n", "409", "another page"},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters so the oversized header does not flood a failure message.
        SCOPED_TRACE(c.request.substr(0, 60));
        // A fresh connection for each case, so no answer can be mistaken for that of an earlier
        // request.
        RawConnection peer(server_->port());
        ASSERT_TRUE(peer.connected());
        peer.send(c.request);
        // Three seconds is less than the 5 s request deadline, so each refusal has to come from
        // the request itself and not from a timeout.
        const std::string said = peer.receive(3000);
        EXPECT_THAT(said, ::testing::StartsWith(std::string("HTTP/1.1 ") + c.status + " "));
        EXPECT_THAT(said, HasSubstr("Content-Type: application/json"));
        EXPECT_THAT(said, HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace viewer::testing
