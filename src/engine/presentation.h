// How the platform presents the game's frames, beyond drawing them: whether
// a change of scene dissolves on the screen (platform/sdl/scene_dissolve.h),
// and whether the player's system asks for reduced motion, which makes a
// dissolve's default off. A platform that shows no frames (the headless run)
// has none.
#pragma once

namespace velune {

class Presentation {
  public:
    virtual ~Presentation() = default;
    virtual bool reduced_motion() const = 0;
    virtual void set_scene_dissolve(bool on) = 0;
};

// The choices a window or a canvas presents its frames by, as the game sets them.
class PresentationChoices final : public Presentation {
  public:
    explicit PresentationChoices(bool reduced_motion = false) : reduced_motion_(reduced_motion) {}
    bool reduced_motion() const override { return reduced_motion_; }
    void set_scene_dissolve(bool on) override { scene_dissolve_ = on; }
    bool scene_dissolve() const { return scene_dissolve_; }

  private:
    bool reduced_motion_;
    bool scene_dissolve_ = true;
};

}  // namespace velune
