#include "platform/speechd/speech_dispatcher.h"

#include <libspeechd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace velune {

namespace {

// The newest message that has ended or been cut off. The service numbers its
// messages upwards and tells of their ends on its own thread, through
// callbacks that carry no pointer of ours: so it lives here, one connection
// a program, and only ever grows.
std::atomic<std::size_t> last_message_over{0};

void message_over(std::size_t message, std::size_t, SPDNotificationType) {
    std::size_t seen = last_message_over.load();
    while (message > seen && !last_message_over.compare_exchange_weak(seen, message)) {
    }
}

}  // namespace

// The library's connection, closed with this object.
class SpeechDispatcherSpeech::Connection {
  public:
    explicit Connection(SPDConnection* connection) : connection_(connection) {}
    ~Connection() {
        spd_cancel(connection_);
        spd_close(connection_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    SPDConnection* get() const { return connection_; }

  private:
    SPDConnection* connection_;
};

SpeechDispatcherSpeech::SpeechDispatcherSpeech(std::string language) : language_(std::move(language)) {}

SpeechDispatcherSpeech::~SpeechDispatcherSpeech() = default;

bool SpeechDispatcherSpeech::connect() {
    if (connection_ != nullptr) {
        return true;
    }
    if (silent_) {
        return false;
    }
    char* error = nullptr;
    SPDConnection* opened = spd_open2("velune", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (opened == nullptr) {
        std::cerr << "velune: no speech service ("
                  << (error != nullptr ? error : "speech-dispatcher not reached")
                  << "); self-voicing stays silent\n";
        std::free(error);
        silent_ = true;
        return false;
    }
    opened->callback_end = message_over;
    opened->callback_cancel = message_over;
    spd_set_notification_on(opened, SPD_END);
    spd_set_notification_on(opened, SPD_CANCEL);
    // The service's voices are named by the language alone ("en"); its region
    // is a matter of accent that not every voice module offers.
    const std::string language_only = language_.substr(0, language_.find('-'));
    if (spd_set_language(opened, language_only.c_str()) != 0) {
        std::cerr << "velune: the speech service refused the language '" << language_only
                  << "'; self-voicing speaks in the desktop's\n";
    }
    connection_ = std::make_unique<Connection>(opened);
    return true;
}

void SpeechDispatcherSpeech::say(std::string_view text) {
    if (!connect()) {
        return;
    }
    spd_cancel(connection_->get());
    const std::string line(text);
    const int message = spd_say(connection_->get(), SPD_TEXT, line.c_str());
    said_ = message > 0 ? static_cast<std::size_t>(message) : 0;
    said_until_ = std::chrono::steady_clock::now() + longest_saying(line.size());
}

void SpeechDispatcherSpeech::stop() {
    if (connection_ != nullptr) {
        spd_cancel(connection_->get());
    }
    said_ = 0;
}

bool SpeechDispatcherSpeech::speaking() const {
    return said_ != 0 && said_ > last_message_over.load() && std::chrono::steady_clock::now() < said_until_;
}

}  // namespace velune
