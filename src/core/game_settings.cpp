/*
 * Fills the settings by position from build macros, whose order must match the members.
 */
#include "core/game_settings.h"

#include "velune_build_settings.h"

namespace velune {

GameSettings GameSettings::of_this_build() {
    return GameSettings{VELUNE_AD_IDENTIFIER, VELUNE_LINK_MICROBLOG, VELUNE_LINK_SOCIAL, VELUNE_LINK_STORE};
}

}  // namespace velune
