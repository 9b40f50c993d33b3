/*
 * One class serves three portraits: the kind given at construction picks the object name and the
 * sprite, and later the animation speed and whether a name is drawn. The name is read from the
 * store at each draw, so a change shows at once.
 */
#include "story/head_portrait.h"

#include "core/room_names.h"
#include "core/store.h"
#include "engine/runtime.h"
#include "engine/text_layout.h"

namespace velune {

namespace {

const char* object_name(HeadPortrait::Kind kind) {
    switch (kind) {
        case HeadPortrait::Kind::player:
            return "head_player";
        case HeadPortrait::Kind::player_menu:
            return "head_player_menu";
        case HeadPortrait::Kind::pj:
            return "head_pj";
    }
    // Each kind returns above; this covers a value outside the enum, so a name is returned in any
    // case.
    return "head_player";
}

const char* sprite_name(HeadPortrait::Kind kind) {
    switch (kind) {
        case HeadPortrait::Kind::player:
            return "spr_head_player";
        case HeadPortrait::Kind::player_menu:
            return "spr_head_player_menu";
        case HeadPortrait::Kind::pj:
            return "spr_head_pj";
    }
    return "spr_head_player";
}

}  // namespace

HeadPortrait::HeadPortrait(Kind kind, Store& store) : Object(object_name(kind)), kind_(kind), store_(store) {
    sprite = sprite_name(kind);
}

void HeadPortrait::on_create() {
    image_speed = kind_ == Kind::pj ? 0.1 : 0;
}

void HeadPortrait::on_draw(Canvas& canvas) {
    draw_self(canvas);
    if (kind_ != Kind::player || runtime().room_name() != menu_room_name || store_.player_name.empty()) {
        return;
    }
    const auto shape = runtime().sprites().shape(sprite);
    // Half the scaled height: a sprite 100 high at scale 0.5 gives 25. Without a known shape it is
    // 0, and the name starts at y itself.
    const double half_height = shape ? shape->height * image_y_scale / 2 : 0;
    canvas.text(x - 28, y + half_height, hash_to_line_breaks(store_.player_name),
                TextStyle{CornerColours::diagonal(colours::magenta, colours::silver), 1, -1, -1});
}

}  // namespace velune
