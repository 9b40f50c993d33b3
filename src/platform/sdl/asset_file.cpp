/*
 * Words the faults of asset files, and turns the outcome of a bounded read into either the file's
 * bytes or a thrown AssetFailure.
 */
#include "platform/sdl/asset_file.h"

#include "engine/outside_file.h"
#include "platform/sdl/asset_failure.h"

namespace velune {

ScriptFault asset_fault(const AssetBook& catalogue, int line, const std::string& asset,
                        const std::filesystem::path& file, const std::string& reason) {
    return ScriptFault{catalogue.file_name(), line, asset + " (" + file.string() + "): " + reason};
}

std::string read_asset_file(const std::string& asset, const std::filesystem::path& file,
                            std::size_t largest) {
    OutsideFile read = read_outside_file(file, largest);
    if (read.outcome == OutsideFile::Outcome::missing) {
        throw AssetFailure(asset, file.string(), "the file is missing");
    }
    // Any outcome but a read or a missing file ends here, with the reader's own reason passed on.
    if (!read.is_read()) {
        throw AssetFailure(asset, file.string(), "the file cannot be read: " + read.reason);
    }
    // A member of a local is not moved implicitly on return, so without the move the text would be
    // copied.
    return std::move(read.text);
}

}  // namespace velune
