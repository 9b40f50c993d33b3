/*
 * Puts a handler in front of those already set for the ending signals. listen saves each earlier
 * handler, and on_request notes the first signal, passes it on and starts an alarm. The rest of
 * the program learns of the request by asking signal_received.
 */
#include "platform/posix/ending_request.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace velune::ending_request {

namespace {

constexpr int ending_signals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr unsigned watchdog_seconds = 1;

volatile std::sig_atomic_t first_signal = 0;
// What handled each signal before; only ever read in the handler once set.
struct sigaction earlier[NSIG];

// Uses _exit because destructors and exit handlers must not run inside a signal handler.
extern "C" void end_now(int) {
    ::_exit(128 + first_signal);
}

extern "C" void on_request(int signal_number, siginfo_t* info, void* context);

void listen_to(int signal_number) {
    struct sigaction ours {};
    ours.sa_sigaction = on_request;
    ours.sa_flags = SA_SIGINFO;
    sigemptyset(&ours.sa_mask);
    ::sigaction(signal_number, &ours, nullptr);
}

extern "C" void on_request(int signal_number, siginfo_t* info, void* context) {
    if (first_signal != 0) {
        ::_exit(128 + first_signal);
    }
    // Set before the earlier handler is called, so a different ending signal arriving during that
    // call already counts as the second.
    first_signal = signal_number;
    const struct sigaction& before = earlier[signal_number];
    if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
        before.sa_sigaction(signal_number, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN && before.sa_handler != nullptr) {
        before.sa_handler(signal_number);
    }
    // The earlier handler may have put itself back (SDL's does): this one
    // stays in front, so that a second request is seen.
    listen_to(signal_number);
    // SIGALRM gets a handler because its default action would end the program with that signal
    // instead of the first request's exit code, such as 143 for SIGTERM (15).
    struct sigaction watchdog {};
    watchdog.sa_handler = end_now;
    sigemptyset(&watchdog.sa_mask);
    ::sigaction(SIGALRM, &watchdog, nullptr);
    ::alarm(watchdog_seconds);
}

}  // namespace

void listen() {
    for (const int signal_number : ending_signals) {
        struct sigaction current {};
        ::sigaction(signal_number, nullptr, &current);
        // Saving on_request as its own earlier handler would make the first request call it again
        // and end the program at once.
        if ((current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == on_request) {
            continue;
        }
        if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN) {
            continue;
        }
        // Saved before the new handler goes in, since a signal may arrive straight after.
        earlier[signal_number] = current;
        listen_to(signal_number);
    }
}

int signal_received() {
    return first_signal;
}

int exit_code() {
    return 128 + first_signal;
}

}  // namespace velune::ending_request
