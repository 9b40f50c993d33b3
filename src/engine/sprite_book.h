// What the runtime needs to know of a sprite without loading its picture:
// its size, its origin and how many sub-images it has. The asset catalogue
// answers these questions.
#pragma once

#include <optional>
#include <string_view>

namespace velune {

struct SpriteShape {
    double width = 0;
    double height = 0;
    double origin_x = 0;
    double origin_y = 0;
    int sub_images = 1;
};

class SpriteBook {
  public:
    virtual ~SpriteBook() = default;
    virtual std::optional<SpriteShape> shape(std::string_view sprite) const = 0;
};

}  // namespace velune
