// Whether an Ogg file is whole, which decoding alone cannot tell: a file cut
// short between two pages decodes without an error, only shorter. Every page
// must be intact (libogg checks each page's checksum) and the last one must
// end the stream, exactly at the end of the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velune {

// What is wrong with the file's bytes, or nothing when they are whole.
std::optional<std::string> ogg_file_fault(std::string_view bytes);

}  // namespace velune
