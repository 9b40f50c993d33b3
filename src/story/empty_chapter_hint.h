// What the chapter room shows when the saved chapter number names no chapter
// (0, a negative or a fraction, which only the Z key or an edited save file
// can bring about): a short note on the card background saying which number
// is saved and what will help (X, where it reaches a chapter in a few
// presses; else New game), instead of a black screen. It takes no
// presses: in that room only the keys that act everywhere do anything.
#pragma once

#include <string>

#include "engine/object.h"

namespace velune {

class Store;

class EmptyChapterHint final : public Object {
  public:
    explicit EmptyChapterHint(const Store& store);

    void on_draw(Canvas& canvas) override;

    // The note for the chapter number now saved; it follows X and Z at once.
    std::string text() const;

  private:
    const Store& store_;
};

}  // namespace velune
