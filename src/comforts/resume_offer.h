// The offer to resume, on the card of a chapter that Continue started again
// where the player left it unfinished: a finger-sized "Resume where you left
// off" control under the card's title, which a tap or click, R, or the pad's
// right stick pressed in takes up. It stands at the bottom of the comforts'
// stack while the card is on show, and takes only those; every other input
// goes on, and a press anywhere else starts the chapter from its first line
// as it always has.
#pragma once

#include <optional>

#include "comforts/panel.h"
#include "comforts/resume_point.h"

namespace velune {

class ResumeOffer final : public Panel {
  public:
    void offer(const ResumePoint& point) { offered_ = point; }
    void withdraw() {
        offered_.reset();
        hovered_ = false;
    }
    const std::optional<ResumePoint>& offered() const { return offered_; }
    // The point the player took up, once; nothing when they did not.
    std::optional<ResumePoint> take_up();

    Fate take(const PlayerInput& input, PanelHost& host) override;
    void draw(Canvas& canvas, const PanelHost& host) override;

    static constexpr Area control{250, 384, 550, 432};
    static constexpr std::string_view label = "Resume where you left off";
    static constexpr std::string_view hint = "R";

  private:
    std::optional<ResumePoint> offered_;
    bool taken_up_ = false;
    bool hovered_ = false;
};

}  // namespace velune
