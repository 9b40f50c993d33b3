// The offer to resume, on the card of a chapter that Continue started again
// where the player left it unfinished: a finger-sized "Resume" control in the
// card's lower right, beside its window, which a tap or click, R, the pad's
// right stick pressed in, or the bar's resume icon takes up; the focus keys
// (Tab, the arrows but Right, the pad's cross) bring the focus to it, and a
// next-line key or the pad's A then takes it up. It stands at the bottom of the comforts'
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
        focused_ = false;
    }
    const std::optional<ResumePoint>& offered() const { return offered_; }
    // The player asked for it by a control of their own (the bar's icon).
    void accept() { taken_up_ = offered_.has_value(); }
    // The point the player took up, once; nothing when they did not.
    std::optional<ResumePoint> take_up();

    Fate take(const PlayerInput& input, PanelHost& host) override;
    void draw(Canvas& canvas, const PanelHost& host) override;

    // In the sky beside the card's window, clear of its frame and of the
    // corner below, where the Auto and Skip badges stand when there is no bar.
    static constexpr Area control{636, 388, 784, 436};
    static constexpr std::string_view label = "Resume";
    static constexpr std::string_view hint = "R";

  private:
    std::optional<ResumePoint> offered_;
    bool taken_up_ = false;
    bool hovered_ = false;
    bool focused_ = false;
};

}  // namespace velune
