// Self-voicing: whether it is on (a preference kept in preferences.ini) and
// what it says, through the platform's speech or, where none is lent, one
// that only records. Each text said is traced as `speak`; turning it on says
// so, turning it off silences what is still being said.
#pragma once

#include <memory>
#include <string_view>

#include "comforts/kept_preferences.h"
#include "engine/runtime.h"
#include "engine/speech.h"

namespace velune {

class SelfVoicing {
  public:
    // `speech` may be left out: what would be said is recorded.
    SelfVoicing(Runtime& runtime, Speech* speech, KeptPreferences& kept);

    bool on() const { return kept_.values().on(Setting::self_voicing); }
    void toggle();
    // Said only while it is on.
    void say(std::string_view text);
    // Whether the voice is still saying the last text.
    bool speaking() const { return speech_.speaking(); }

  private:
    Runtime& runtime_;
    KeptPreferences& kept_;
    std::unique_ptr<Speech> own_speech_;
    Speech& speech_;
};

}  // namespace velune
