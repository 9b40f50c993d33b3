#include "story/cast_table.h"

#include <array>

namespace velune {

namespace {

constexpr double left = 136;
constexpr double right = 664;
constexpr double feet = 336;

constexpr Colour magenta = Colour::from_hex(0xFF00FF);
constexpr Colour silver = Colour::from_hex(0xC0C0C0);
constexpr Colour lime = Colour::from_hex(0x00FF00);
constexpr Colour aqua = Colour::from_hex(0x00FFFF);
constexpr Colour red = Colour::from_hex(0xFF0000);
constexpr Colour dark_grey = Colour::from_hex(0x404040);
constexpr Colour yellow = Colour::from_hex(0xFFFF00);
constexpr Colour orange = Colour::from_hex(0xFFA040);

constexpr std::array<CastRow, 24> rows{{
    {"Marelle", "spr_npc_marelle", left, feet, "Marelle", magenta, silver},
    {"Chris", "spr_npc_chris", right, feet, "Chris", lime, silver},
    {"Alyssa", "spr_npc_alyssa", right, feet, "Alyssa", aqua, silver},
    {"Peter", "spr_npc_peter", right, feet, "Peter", red, silver},
    {"Jacob", "spr_npc_jacob", right, feet, "Jacob", dark_grey, silver},
    {"Chandra", "spr_npc_chandra", right, feet, "Chandra", magenta, silver},
    {"Anna", "spr_npc_anna", right, feet, "Anna", yellow, silver},
    {"Isaac", "spr_npc_isaac", right, feet, "Isaac", aqua, silver},
    {"Lily", "spr_npc_lily", right, feet, "Lily", magenta, silver},
    {"Cory", "spr_npc_cory", right, feet, "Cory", magenta, silver},
    {"Adam", "spr_npc_adam", right, feet, "Adam", lime, silver},
    {"William", "spr_npc_william", right, feet, "William", red, silver},
    {"Beth", "spr_npc_beth", right, feet, "Beth", red, silver},
    {"Langley", "spr_npc_professor_langley", right, feet, "Professor Langley", red, silver},
    {"Sid", "spr_npc_sid", right, feet, "Sid", red, orange},
    {"Mom", "spr_npc_mom", right, feet, "Mom", red, magenta},
    {"Amy", "spr_npc_amy", right, feet, "Amy", red, silver},
    {"Chloe", "spr_npc_chloe", right, feet, "Chloe", magenta, silver},
    {"Faith", "spr_npc_faith", right, feet, "Faith", yellow, silver},
    {"Malik", "spr_npc_malik", right, feet, "Malik", lime, silver},
    {"Roxy", "spr_npc_roxy", right, feet, "Roxy", magenta, silver},
    {"Vicki", "spr_npc_vicki", right, feet, "Professor Vicki", yellow, silver},
    {"Emily", "spr_npc_emily", right, feet, "Emily", magenta, silver},
    {"Robbie", "spr_npc_robbie", right, feet, "Robbie", red, orange},
}};

}  // namespace

std::span<const CastRow> cast_table() {
    return rows;
}

const CastRow* find_cast_row(std::string_view key) {
    for (const CastRow& row : rows) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace velune
