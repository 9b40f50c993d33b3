// The cast table, read from content/cast.txt: every speaker key with its
// portrait sprite, the point where the portrait's origin stands, the name
// label and its two colours. The heroine stands on the left; everybody else
// on the right, mirrored about the middle of the screen.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/colour.h"
#include "engine/script_fault.h"

namespace velune {

struct CastRow {
    std::string key;
    std::string portrait;
    double portrait_x = 0;
    double portrait_y = 0;
    std::string label;
    Colour colour_a;  // top-left and bottom-right of the label
    Colour colour_b;  // top-right and bottom-left
    int source_line = 0;
};

inline constexpr double name_label_x = 16;
inline constexpr double name_label_y = 2;
// Where a portrait's origin stands on either side of the screen.
inline constexpr double portrait_left_x = 136;
inline constexpr double portrait_right_x = 664;
inline constexpr double portrait_y = 336;

class CastTable {
  public:
    // Reads the table; faults name the file and line.
    static CastTable read(std::string_view text, std::string_view file_name,
                          std::vector<ScriptFault>& faults);
    static CastTable load(const std::filesystem::path& file, std::vector<ScriptFault>& faults);

    const std::vector<CastRow>& rows() const { return rows_; }
    // The row whose key is exactly `key`, or nothing ("story" has none).
    const CastRow* find(std::string_view key) const;
    const std::string& file_name() const { return file_name_; }

  private:
    std::string file_name_;
    std::vector<CastRow> rows_;
};

}  // namespace velune
