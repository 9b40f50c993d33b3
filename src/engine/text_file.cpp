/*
 * Reads in binary mode, so line endings arrive unchanged; an empty file gives an empty string, not
 * nullopt.
 */
#include "engine/text_file.h"

#include <fstream>
#include <sstream>

namespace velune {

std::optional<std::string> read_text_file(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

}  // namespace velune
