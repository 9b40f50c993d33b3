// The links and the advertising service on the desktop. A link goes to the
// system's browser through SDL on a thread of its own, so the game never
// waits for the browser to start. The desktop shows no advertising, so its
// service does nothing (the runtime still traces every call).
#pragma once

#include "engine/services.h"

namespace velune {

class SdlLinks final : public Links {
  public:
    void open(std::string_view url) override;
};

class DesktopAds final : public Ads {
  public:
    void initialise(std::string_view) override {}
    void remove_banner() override {}
};

}  // namespace velune
