/*
 * Speaks through the lent speech or an owned recorder, with the kept preference as the only on/off
 * state.
 */
#include "comforts/self_voicing.h"

#include <string>

#include "engine/headless/recording_speech.h"

namespace velune {

// own_speech_ is declared before speech_, so the recorder exists by the time the reference binds
// to it.
SelfVoicing::SelfVoicing(Runtime& runtime, Speech* speech, KeptPreferences& kept)
    : runtime_(runtime),
      kept_(kept),
      own_speech_(speech == nullptr ? std::make_unique<RecordingSpeech>() : nullptr),
      speech_(speech != nullptr ? *speech : *own_speech_) {}

void SelfVoicing::toggle() {
    const bool turned_on = !on();
    runtime_.trace().event("voice").with("on", turned_on);
    kept_.set(Setting::self_voicing, turned_on ? 1 : 0);
    // Announced after the preference is set, since say() drops text while off.
    if (turned_on) {
        say("Self-voicing on.");
    } else {
        speech_.stop();
    }
}

void SelfVoicing::say(std::string_view text) {
    if (!on() || text.empty()) {
        return;
    }
    runtime_.trace().event("speak").with("text", std::string(text));
    speech_.say(text);
}

}  // namespace velune
