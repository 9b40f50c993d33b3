// The player's preferences as they are kept in preferences.ini, and what of
// them the platform carries out: the volumes (through the runtime, under the
// sound switch), full screen (where the platform can switch it), the
// window's size, and the dissolve between scenes (where the platform
// presents frames; on, unless the file says otherwise or the player's system
// asks for reduced motion). The file is read at the start; every change is written at
// once, keeping whatever else the file holds, and a file that cannot be read
// is never written over. A write that fails goes unnoticed, as the save's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "comforts/preferences.h"
#include "engine/presentation.h"
#include "engine/runtime.h"
#include "engine/screen_mode.h"
#include "engine/services.h"

namespace velune {

class KeptPreferences {
  public:
    // `storage` may be left out: the preferences then live only in memory;
    // `file_name` is how faults name the file. `screen` may be left out:
    // then there is no full screen to switch.
    // `presentation` may be left out: then no frames are presented.
    KeptPreferences(Runtime& runtime, SaveStorage* storage, std::string file_name, ScreenMode* screen,
                    Presentation* presentation = nullptr);

    // Reads the file; faults name the file and line. Volumes other than the
    // loudest reach the audio, and a box opacity other than the standard is traced.
    std::vector<ScriptFault> load();

    const Preferences& values() const { return preferences_; }
    // How the chapters draw the dialogue box; it stays at this address.
    const DialogueBoxLook& box_look() const { return box_look_; }

    // A new value for a setting, carried out and written; a volume reaches
    // the audio, the box's opacity is traced. Full screen is the platform's
    // to switch (toggle_full_screen).
    void set(Setting setting, double value);

    // Whether the platform presents frames, with a dissolve to choose.
    bool presents() const { return presentation_ != nullptr; }
    // Whether the screen is full now; nothing where the platform cannot switch it.
    std::optional<bool> full_screen() const;
    void toggle_full_screen();
    // The platform's own full screen and window size (in screen points),
    // written at once when they changed. A size that is not known (a window
    // that opened full screen) leaves the last one kept.
    void keep_window(bool full_screen, std::optional<int> width, std::optional<int> height);

  private:
    void apply_volumes();
    void trace_box_opacity();
    void save();

    Runtime& runtime_;
    SaveStorage* storage_;
    std::string file_name_;
    ScreenMode* screen_;
    Presentation* presentation_;
    Preferences preferences_;
    DialogueBoxLook box_look_;
};

}  // namespace velune
