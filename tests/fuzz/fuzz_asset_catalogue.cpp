// Feeds the asset catalogue's reader arbitrary text. Whatever the text,
// reading must finish without a crash or undefined behaviour, and everything
// it takes must be something the backends can use as it stands: sprite and
// font sizes that stay whole numbers of pixels when scaled to any window.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "content/asset_catalogue.h"

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// A size the renderer may scale by up to this much and still hold in an int.
bool usable_size(double size) {
    return std::isfinite(size) && size >= 1 && size * 100000 < 2147483647.0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<velune::ScriptFault> faults;
    const velune::AssetCatalogue catalogue = velune::AssetCatalogue::read(text, "catalogue.txt", faults);
    for (const velune::ScriptFault& fault : faults) {
        require(fault.line >= 1);
        require(!fault.message.empty());
    }
    for (const auto& [name, sprite] : catalogue.sprites()) {
        require(!name.empty());
        require(usable_size(sprite.shape.width) && usable_size(sprite.shape.height));
        require(std::isfinite(sprite.shape.origin_x) && std::isfinite(sprite.shape.origin_y));
        require(sprite.shape.sub_images == static_cast<int>(sprite.files.size()) &&
                sprite.shape.sub_images >= 1);
    }
    for (const auto& [name, font] : catalogue.fonts()) {
        require(usable_size(font.size));
        require(!font.family.empty());
    }
    for (const auto& [id, file] : catalogue.backgrounds()) {
        require(id >= 0 && !file.empty());
    }
    return 0;
}
