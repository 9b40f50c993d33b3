// Self-voicing through speech-dispatcher, the speech service that desktop
// screen readers use. It connects on the first line to say, so a player who
// never turns self-voicing on never starts the service. Without a running
// service it says so once on stderr and stays silent from then on. The
// service tells of each message's end on its own thread. It asks for a voice
// of the game's language, whatever language the desktop is set to.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/speech.h"

namespace velune {

class SpeechDispatcherSpeech final : public Speech {
  public:
    // `language` is a language tag, such as "en-GB".
    explicit SpeechDispatcherSpeech(std::string language);
    ~SpeechDispatcherSpeech() override;
    SpeechDispatcherSpeech(const SpeechDispatcherSpeech&) = delete;
    SpeechDispatcherSpeech& operator=(const SpeechDispatcherSpeech&) = delete;

    void say(std::string_view text) override;
    void stop() override;
    bool speaking() const override;

    // Whether it has given up: no service could be reached.
    bool silent() const { return silent_; }

  private:
    class Connection;
    bool connect();

    std::string language_;
    std::unique_ptr<Connection> connection_;
    bool silent_ = false;
    std::size_t said_ = 0;  // the service's number of the last message said
    std::chrono::steady_clock::time_point said_until_;
};

}  // namespace velune
