// Self-voicing in the browser, through the browser's own speech synthesis
// (browser_speech.js, on the Web Speech API). It wakes the browser's speech
// on the first line to say, so a player who never turns self-voicing on never
// starts it, and speaks in a voice of the given language where the browser
// has one. Where the browser has no speech synthesis, or no voice to speak
// with, it says so once on the error stream and stays silent from then on.
#pragma once

#include <chrono>
#include <string>

#include "engine/speech.h"

namespace velune {

class BrowserSpeech final : public Speech {
  public:
    // `language` is a language tag, such as "en-GB".
    explicit BrowserSpeech(std::string language);
    ~BrowserSpeech() override;
    BrowserSpeech(const BrowserSpeech&) = delete;
    BrowserSpeech& operator=(const BrowserSpeech&) = delete;

    void say(std::string_view text) override;
    void stop() override;
    bool speaking() const override;

  private:
    std::string language_;
    int said_ = 0;  // the browser side's number of the last line said
    std::chrono::steady_clock::time_point said_until_;
};

}  // namespace velune
