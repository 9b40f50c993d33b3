/*
 * Joins the runtime, the reading comforts and the game's data into one playable game. The
 * constructor only registers what is to happen; the store and the rooms are made when the runtime
 * calls the game start function.
 */
#include "app/velune_game.h"

#include "screens/control_highlight.h"
#include "screens/front_end_rooms.h"
#include "story/chapter_object.h"
#include "story/chapter_room.h"

namespace velune {

namespace {

// The comforts' history names the speakers from the game's own cast.
ComfortServices with_cast(ComfortServices services, const CastTable& cast) {
    // Only the address is kept, so the cast must outlive the comforts.
    services.cast = &cast;
    return services;
}

}  // namespace

VeluneGame::VeluneGame(Services services, const GameData& data, GameSettings settings, std::uint64_t seed,
                       ComfortServices comfort_services)
    : settings_(std::move(settings)),
      runtime_(services, seed),
      comforts_(
          std::make_unique<ReadingComforts>(runtime_, with_cast(std::move(comfort_services), data.cast))) {
    // The comforts are built on the runtime, so the runtime member has to be declared first.
    runtime_.set_overlay(comforts_.get());
    runtime_.set_control_highlight(draw_control_highlight);
    // The store comes first because the comforts and the rooms all take it. Until this has run,
    // `store_` is null and `store()` must not be called.
    runtime_.set_game_start([this, &data](Runtime& runtime) {
        store_ = &runtime.create<Store>(0, 0, 0, settings_.advertising_identifier);
        comforts_->attach(*store_);
        if (starting_chapter_) {
            store_->current_chapter = *starting_chapter_;
        }
        runtime.add_room(
            chapter_room(*store_, data.scripts, data.cast, comforts_.get(), &comforts_->box_look()));
        for (RoomDefinition& room : front_end_rooms(*store_, settings_, data.credits)) {
            runtime.add_room(std::move(room));
        }
    });
}

void VeluneGame::start(std::string_view first_room, std::optional<double> chapter) {
    // Must be set before the runtime starts, since the game start function reads it.
    starting_chapter_ = chapter;
    runtime_.start(first_room);
}

UpcomingPictures VeluneGame::upcoming_pictures() const {
    UpcomingPictures upcoming;
    for (const ChapterObject* chapter : runtime_.all<ChapterObject>()) {
        chapter->add_upcoming_pictures(upcoming);
    }
    return upcoming;
}

}  // namespace velune
