// A request to end from outside ends the program within a second wherever it
// is, even in a library call that never returns (here a child process that
// only ever waits and never looks at the request): a watchdog ends it a
// second after the first request, a second request ends it at once, and the
// handler that was there before (SDL's) still sees the first request.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "platform/posix/ending_request.h"

namespace velune::testing {
namespace {

int handled_before = -1;  // the pipe the handler before writes to

extern "C" void handler_before(int) {
    const char byte = 'b';
    (void)!::write(handled_before, &byte, 1);
}

struct Child {
    pid_t pid = -1;
    int said = -1;  // what the child writes: 'r' when ready, 'n' once it noted a request
};

// A child that listens for requests and then waits for ever, saying when it
// is ready and once it has noted a request.
Child stuck_child(bool with_a_handler_before, bool without_the_watchdog) {
    int pipe_ends[2];
    EXPECT_EQ(::pipe(pipe_ends), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_ends[0]);
        handled_before = pipe_ends[1];
        if (with_a_handler_before) {
            ::signal(SIGTERM, handler_before);
        }
        ending_request::listen();
        if (without_the_watchdog) {
            sigset_t alarm;
            sigemptyset(&alarm);
            sigaddset(&alarm, SIGALRM);
            ::sigprocmask(SIG_BLOCK, &alarm, nullptr);
        }
        const char ready = 'r';
        (void)!::write(pipe_ends[1], &ready, 1);
        bool noted = false;
        for (;;) {
            if (ending_request::signal_received() != 0 && !noted) {
                noted = true;
                const char byte = 'n';
                (void)!::write(pipe_ends[1], &byte, 1);
            }
            ::usleep(1000);
        }
    }
    ::close(pipe_ends[1]);
    return Child{pid, pipe_ends[0]};
}

// What the child says next, or nothing if it says nothing for half a minute.
char next_word(const Child& child) {
    pollfd said{child.said, POLLIN, 0};
    char byte = 0;
    return ::poll(&said, 1, 30'000) == 1 && ::read(child.said, &byte, 1) == 1 ? byte : '\0';
}

// The child's exit status, or nothing (and it is killed) if it is still
// running long after it should have ended.
std::optional<int> end_of(const Child& child) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    while (std::chrono::steady_clock::now() < give_up) {
        if (::waitpid(child.pid, &status, WNOHANG) == child.pid) {
            ::close(child.said);
            return status;
        }
        ::usleep(10'000);
    }
    ::kill(child.pid, SIGKILL);
    ::waitpid(child.pid, &status, 0);
    ::close(child.said);
    return std::nullopt;
}

TEST(EndingRequest, AWatchdogEndsAProgramThatNeverLooksAtTheRequest) {
    const Child child = stuck_child(false, false);
    ASSERT_EQ(next_word(child), 'r');
    ::kill(child.pid, SIGTERM);
    const std::optional<int> status = end_of(child);
    ASSERT_TRUE(status) << "it was still running half a minute after the request";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM) << "status " << *status;
}

TEST(EndingRequest, ASecondRequestEndsItAtOnce) {
    const Child child = stuck_child(false, true);
    ASSERT_EQ(next_word(child), 'r');
    ::kill(child.pid, SIGINT);
    ASSERT_EQ(next_word(child), 'n');
    ::kill(child.pid, SIGTERM);
    const std::optional<int> status = end_of(child);
    ASSERT_TRUE(status) << "the second request did not end it";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGINT) << "status " << *status;
}

TEST(EndingRequest, TheHandlerThereBeforeSeesTheFirstRequest) {
    const Child child = stuck_child(true, false);
    ASSERT_EQ(next_word(child), 'r');
    ::kill(child.pid, SIGTERM);
    EXPECT_EQ(next_word(child), 'b');
    const std::optional<int> status = end_of(child);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + SIGTERM) << "status " << *status;
}

}  // namespace
}  // namespace velune::testing
