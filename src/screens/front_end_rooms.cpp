#include "screens/front_end_rooms.h"

#include "engine/runtime.h"

namespace velune {

namespace {

// The closing screen: a press anywhere leads to the title.
class StayTuned final : public Object {
  public:
    StayTuned() : Object("menu_title_staytuned") {}
    void on_press_anywhere(double, double) override { runtime().goto_room(title_room_name); }
};

}  // namespace

std::vector<RoomDefinition> front_end_rooms(Store&, const GameSettings&) {
    std::vector<RoomDefinition> rooms;
    rooms.push_back(RoomDefinition{std::string(staytuned_room_name), {}, [](Runtime& runtime) {
                                       runtime.create<StayTuned>(400, 240, 0);
                                   }});
    rooms.push_back(RoomDefinition{std::string(title_room_name), {}, {}});
    return rooms;
}

}  // namespace velune
