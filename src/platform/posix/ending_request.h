// The requests from outside to end the program (SIGTERM, SIGINT, SIGHUP).
// The first is noted for the program to end at its next chance (after the
// tick under way, with its trace written out), and is also passed to what
// handled it before (SDL's handler, which turns it into SDL's quit event).
// But the program ends within a second wherever it is, even inside a library
// call that never returns: a second request ends it at once, and so does a
// watchdog a second after the first. A signal ignored when the program
// started (nohup's SIGHUP) stays ignored.
#pragma once

namespace velune::ending_request {

// Listens for the requests from now on; called again after a library has
// put in a handler of its own, it listens in front of that one as well.
void listen();

// The signal of the first request, or 0 while none has come.
int signal_received();

// The exit code of a program ended by a request: 128 and the signal, as a
// shell reports a program the signal ended.
int exit_code();

}  // namespace velune::ending_request
