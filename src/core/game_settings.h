// The settings of the build: the advertising identifier and the three link
// addresses of the credits. Their values come from the CMake cache
// (VELUNE_AD_IDENTIFIER, VELUNE_LINK_MICROBLOG, VELUNE_LINK_SOCIAL,
// VELUNE_LINK_STORE), checked when the build is configured.
#pragma once

#include <string>

namespace velune {

struct GameSettings {
    std::string advertising_identifier;
    std::string microblog_link;
    std::string social_link;
    std::string store_link;

    // The values this build was configured with.
    static GameSettings of_this_build();
};

}  // namespace velune
