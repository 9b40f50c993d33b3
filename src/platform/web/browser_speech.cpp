/*
 * Hands each line to the browser's speech and keeps its number in said_, with 0 for none, and a
 * time limit in said_until_.
 */
#include "platform/web/browser_speech.h"

#include <utility>

// browser_speech.js, linked into velune.js.
extern "C" {
int velune_speech_say(const char* text, const char* language);
void velune_speech_stop();
int velune_speech_last_over();
}

namespace velune {

BrowserSpeech::BrowserSpeech(std::string language) : language_(std::move(language)) {}

BrowserSpeech::~BrowserSpeech() {
    stop();
}

void BrowserSpeech::say(std::string_view text) {
    const std::string line(text);
    said_ = velune_speech_say(line.c_str(), language_.c_str());
    said_until_ = std::chrono::steady_clock::now() + longest_saying(line.size());
}

void BrowserSpeech::stop() {
    velune_speech_stop();
    said_ = 0;
}

bool BrowserSpeech::speaking() const {
    return said_ != 0 && said_ > velune_speech_last_over() && std::chrono::steady_clock::now() < said_until_;
}

}  // namespace velune
