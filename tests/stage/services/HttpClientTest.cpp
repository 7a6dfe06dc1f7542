/*
 * Checks the HTTP client against servers that run inside the test: answers, failures, time limits,
 * certificates, queueing and cancelling. Most tests register replies under a path, fetch it and
 * look at the response, the log and what the server saw. An HTTP error status is an ordinary
 * response, while a transfer that fails gives status 0, an empty body and one logged error.
 * Completions run while the test finishes jobs, and the client's options can be changed between
 * requests.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "stage/services/HttpClient.h"
#include "stage/services/Workers.h"
#include "support/LogRecorder.h"
#include "support/stage/Jobs.h"
#include "support/stage/LoopbackServer.h"
#include "support/stage/SelfSignedCertificate.h"
#include "support/stage/TempFolder.h"

namespace stage {
namespace {

using namespace LUM::test;
using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Serves as the completion of requests that must never complete, because they hang or are
// cancelled.
void unexpected(const HttpResponse& response) {
    ADD_FAILURE() << "completed with status " << response.status;
}

class Http : public testing::Test {
protected:
    Http() {
        server.serve("/ok", Reply::ok("fine"));
        server.serve("/hang", Reply::hang());
        // Longer than a test's patience, so that only what a test shortens can end a transfer.
        client.options().stallTimeout = client.options().totalTimeout = 2 * kPatience;
    }

    HttpResponse fetch(const std::string& url) {
        // Status -1 stands for a completion that never came, as opposed to 0 for a failed
        // transfer. The lambda writes to this local, so the jobs have to finish before the
        // function returns.
        HttpResponse response{-1, {}};
        const Job job = client.getQueued(url, [&](HttpResponse answer) { response = std::move(answer); });
        finishJobs();
        return response;
    }

    void expectFailure(const std::string& url, const char* reason) {
        SCOPED_TRACE(url);
        const LogRecorder log;
        const HttpResponse response = fetch(url);
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
        // The URLs passed in carry the word secret wherever a user might have private data, and
        // the log may give the reason but never that word.
        EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr(reason), Not(HasSubstr("secret")))));
    }

    LoopbackServer server;
    HttpClient client;
};

TEST_F(Http, GivesTheStatusAndBodyOverOneConnection) {
    const LogRecorder log;
    const TempFolder folder;
    // The zero bytes at the front would make the body look empty to code that treats it as a C
    // string.
    const std::string large = std::string(300'000, '\0') + "end";
    folder.write("tiles/一樓 a.png", large);
    server.serveFolder(folder.path());
    server.serve("/moved", Reply::redirect("/ok"));
    server.serve("/broken", Reply::status(500, "sorry"));
    server.serve("/echo", [](const std::string& target) { return Reply::ok(target); });

    // A space and its escaped form lead to the same file, but an escape in a query reaches the
    // server as written. The redirect is followed to its target, and 500 and 404 count as answers.
    const struct {
        const char* path;
        int status;
        std::string body;
    } cases[] = {
        {"/tiles/一樓 a.png", 200, large},
        {"/tiles/一樓%20a.png", 200, large},
        {"/echo?v=1&w=a%2Fb", 200, "/echo?v=1&w=a%2Fb"},
        {"/moved", 200, "fine"},
        {"/broken", 500, "sorry"},
        {"/none", 404, ""},
    };
    for (const auto& [path, status, body] : cases) {
        const HttpResponse response = fetch(server.url(path));
        EXPECT_EQ(response.status, status) << path;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing 300,000 bytes; the message
        // shows the first 40.
        EXPECT_TRUE(response.body == body) << path << " gave " << response.body.substr(0, 40);
    }
    EXPECT_EQ(server.connectionsAccepted(), 1);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Http, ABadUrlOrServerGivesOneErrorThatKeepsSecrets) {
    const TempFolder folder;
    const std::string fileUrl = "file://" + folder.write("private", "secret");
    // Leaves the address and port, to be combined with other schemes or with a user name and
    // password.
    const std::string host = server.url("").substr("http://"s.size());
    server.serve("/file", Reply::redirect(fileUrl));
    server.serve("/ftp", Reply::redirect("ftp://" + host + "/"));
    server.serve("/loop", Reply::redirect("/loop"));
    server.serve("/endless", Reply::endless());
    // Header lines without end and without the blank line that would begin the body.
    server.serve("/headers",
                 Reply{"HTTP/1.1 200 OK\r\n", Reply::Ending::Repeat, "More: " + std::string(999, 'x') + "\r\n"});
    // Promises 9 bytes but closes the connection after 4.
    server.serve("/cut", Reply{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf", Reply::Ending::Close, {}});
    client.options().maxBodyBytes = 100'000;

    // The reason for /cut follows directly after the path, which shows that the query and the
    // fragment were left out along with the user and password. In user:secret/@ the slash ends the
    // host part early, so the password stands where a port belongs. The s suffix carries the zero
    // byte into the URL; without it the request would be a valid one for /ok.
    const std::pair<std::string, const char*> cases[] = {
        {fileUrl, "other than http"},
        {server.url("/file"), "other than http"},
        {server.url("/ftp"), "other than http"},
        {server.url("/loop"), "redirects"},
        {server.url("/endless"), "body is larger than 100000"},
        {server.url("/headers"), "header is larger"},
        {"http://secret:secret@" + host + "/cut?token=secret#secret", "/cut: Transferred a partial file"},
        {"http://127.0.0.1:1/?secret", "connect"},
        {"http://user:secret/@" + host, "malformed"},
        {host + "/ok", "malformed"},
        {server.url("/ok\0secret"s), "malformed"},
        {"", "malformed"},
    };
    for (const auto& [url, reason] : cases) expectFailure(url, reason);
    // The same client still works after all these failures.
    EXPECT_EQ(fetch(server.url("/ok")).body, "fine");
}

TEST_F(Http, TheHostsSignalHandlersAreLeftAloneEvenForAMoment) {
    // Ignoring a signal discards it where it is pending, so a pending one is a witness.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // Blocked, the raised signal stays pending instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::raise(SIGPIPE);

    EXPECT_EQ(fetch(server.url("/ok")).body, "fine");
    expectFailure("no URL", "malformed");

    const timespec noWait{};
    // With a wait of zero this returns at once, with SIGPIPE only if the signal is still pending.
    // It also takes the signal away, so that unblocking it next does not deliver it.
    EXPECT_EQ(sigtimedwait(&signals, nullptr, &noWait), SIGPIPE);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

TEST_F(Http, ASilentOrNeverEndingServerRunsIntoATimeLimit) {
    client.options().stallTimeout = 30ms;
    expectFailure(server.url("/hang"), "silent");

    server.serve("/trickle", Reply{"HTTP/1.1 200 OK\r\n\r\n", Reply::Ending::Repeat, "x"});
    // The trickle never falls silent, so the total limit has to end it. The stall limit goes back
    // to a long time to stay out of the way.
    client.options().stallTimeout = 2 * kPatience;
    client.options().totalTimeout = 30ms;
    expectFailure(server.url("/trickle"), "Timeout");
    // The timed-out transfers must also have closed their connections.
    EXPECT_TRUE(server.waitUntilIdle());
}

TEST_F(Http, ACertificateMustBeTrustedAndNameTheHost) {
    const SelfSignedCertificate certificate;
    LoopbackServer secure(&certificate);
    secure.serve("/", Reply::ok("trusted"));
    // No authority is configured yet, so the certificate is refused as not trusted.
    expectFailure(secure.url(), "certificate");

    const TempFolder folder;
    client.options().certificateFile = folder.write("authority.pem", certificate.pem());
    // The same server and port under another host name. The certificate is now trusted but does
    // not name localhost, so it is refused all the same.
    expectFailure("https://localhost" + secure.url().substr(secure.url().rfind(':')), "certificate");
    // Both attempts failed before any request was sent.
    EXPECT_THAT(secure.requests(), IsEmpty());
    EXPECT_EQ(fetch(secure.url()).body, "trusted");
}

TEST_F(Http, QueuedRequestsTakeTurnsImmediateOnesPassThemAndCancellingAborts) {
    const LogRecorder log;
    std::vector<std::string> completed;
    const auto record = [&](const char* name) {
        return [&, name](const HttpResponse&) { completed.emplace_back(name); };
    };
    // The hanging request occupies the queue, so the queued ones after it have to wait until it is
    // cancelled.
    Job stuck = client.getQueued(server.url("/hang"), unexpected);
    const Job first = client.getQueued(server.url("/ok?first"), record("first"));
    client.getQueued(server.url("/ok?dropped"), unexpected).cancel();
    const Job second = client.getQueued(server.url("/ok?second"), record("second"));
    // Without this wait the immediate request could reach the server before the hanging one, and
    // the order below would vary.
    ASSERT_TRUE(server.waitForRequests(1));

    const Job immediate = client.get(server.url("/ok?immediate"), record("immediate"));
    // The immediate request completes while the queue is still stuck.
    ASSERT_TRUE(finishNextJob());
    stuck.cancel();
    finishJobs();

    EXPECT_THAT(completed, ElementsAre("immediate", "first", "second"));
    // The request that was cancelled while it waited never reached the server.
    EXPECT_THAT(server.requests(), ElementsAre("/hang", "/ok?immediate", "/ok?first", "/ok?second"));
    EXPECT_TRUE(server.waitUntilIdle());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Http, HangingDownloadsAreBoundedAndHoldUpNoOtherWork) {
    std::vector<Job> downloads(50);
    for (Job& job : downloads) job = client.get(server.url("/hang"), unexpected);
    ASSERT_TRUE(server.waitForRequests(HttpClient::kMaxImmediateRequests));

    // If the 50 hanging downloads occupied the workers, this job would not get its turn. As none
    // of the downloads can finish, the next finished job must be this one.
    const Job decode = workers().run([] { return true; }, [](bool) {});
    EXPECT_TRUE(finishNextJob());
    EXPECT_FALSE(decode.isPending());
    EXPECT_EQ(server.connectionsAccepted(), HttpClient::kMaxImmediateRequests);
}

TEST(HttpDeathTest, TheProcessExitsCleanlyInTheMiddleOfTransfers) {
    // This style runs the test program anew for the child process instead of only forking, which
    // matters because other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileDownloading = [] {
        static LoopbackServer server;  // So that exiting stops it.
        server.serve("/", Reply::hang());
        // The immediate request and the first queued one reach the server and the other waits in
        // the queue, so the process exits with transfers both running and waiting. std::exit does
        // not destroy these local jobs, but it does destroy static objects.
        const Job jobs[] = {http().get(server.url(), unexpected), http().getQueued(server.url(), unexpected),
                            http().getQueued(server.url(), unexpected)};
        std::exit(server.waitForRequests(2) ? 0 : 1);
    };
    // The pattern demands that nothing was written to the error output.
    EXPECT_EXIT(exitWhileDownloading(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace stage
