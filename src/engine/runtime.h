// The runtime: the rooms, the objects standing in the current room, and one
// tick of the game (input, timers, update, motion, then room changes), with
// drawing kept apart in draw(). Room switches, restarts and the end of the
// program are asked for inside handlers and carried out once the tick's
// handlers have run, so a handler always finishes in the room it began in.
//
// The runtime is also the one door to the platform services, so that every
// sound, link and advertising call is traced in one place.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/control_focus.h"
#include "engine/draw_layer.h"
#include "engine/input_event.h"
#include "engine/object.h"
#include "engine/random_source.h"
#include "engine/room.h"
#include "engine/services.h"
#include "engine/sprite_book.h"
#include "engine/trace.h"

namespace velune {

struct Services {
    Audio& audio;
    Links& links;
    Ads& ads;
    SaveStorage& save_storage;
    Trace& trace;
    const SpriteBook& sprites;
};

// Game UI that stands over every room: it sees each tick's input before the
// rooms do and may hold events back or add its own, hears when the tick's
// handlers are done, and draws after every object of the room. It leaves the
// current font and the draw opacity as it found them. What it draws falls
// into the overlay's draw layer.
class Overlay {
  public:
    virtual ~Overlay() = default;
    virtual std::vector<InputEvent> admit(const std::vector<InputEvent>& input) = 0;
    virtual void tick_done() = 0;
    virtual void draw(Canvas& canvas) = 0;
    // How many of the coming ticks the overlay is sure to change nothing in
    // when no input comes; the tick count it would see in the first of them
    // is the runtime's tick_count() + 1.
    virtual std::int64_t quiet_ticks_ahead() const = 0;
};

class Runtime {
  public:
    Runtime(Services services, std::uint64_t seed);
    ~Runtime();

    void add_room(RoomDefinition room);
    bool has_room(std::string_view name) const;
    // Objects that live for the whole run (created before the first room).
    void set_game_start(std::function<void(Runtime&)> create_persistent_objects);
    // At most one; nothing stands over the rooms until it is set.
    void set_overlay(Overlay* overlay) { overlay_ = overlay; }

    // Tick 0: game start and the creation of the first room.
    void start(std::string_view first_room);
    // One tick: delivers the input, then timers, update and motion, then
    // carries out any room change that was asked for.
    void tick(const std::vector<InputEvent>& input);
    void draw(Canvas& canvas);

    std::int64_t tick_count() const { return tick_; }
    bool ended() const { return ended_; }
    // How many of the coming ticks are sure to change nothing that is drawn,
    // heard, saved or traced when no input comes: the least of what the
    // objects standing and the overlay say. A platform may sleep through
    // them and run them all when it wakes.
    std::int64_t quiet_ticks_ahead() const;
    const std::string& room_name() const { return room_name_; }

    // Asked for inside handlers; carried out when the tick's handlers are done.
    void goto_room(std::string_view name);
    void restart_room();
    void restart_game();
    // How many times the game has started again from its first room.
    int game_restarts() const { return game_restarts_; }
    void end_program();
    // Input raised by a handler (keyboard play), delivered after the event
    // being handled, in the same tick.
    void post_input(const InputEvent& event);
    // Between two ticks: delivers the event at once, with the input it posts,
    // and carries out the room change it asks for; and restarts the current
    // room at once. A writer's jump to a frame plays a chapter this way
    // without a tick passing.
    void handle_input_now(const InputEvent& event);
    void restart_room_now();

    template <typename T, typename... Arguments>
    T& create(double x, double y, int depth, Arguments&&... arguments) {
        auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        // Whether the class, or one between it and Object, has an update
        // handler of its own; without one the object changes only by its
        // timers, motion and animation, which the runtime can foresee.
        object->updates_itself_ = !std::is_same_v<decltype(&T::on_update), decltype(&Object::on_update)>;
        T& placed = *object;
        place(std::move(object), x, y, depth);
        return placed;
    }

    // Every live object of type T, in creation order.
    template <typename T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (!object->destroyed()) {
                if (auto* typed = dynamic_cast<T*>(object.get())) {
                    found.push_back(typed);
                }
            }
        }
        return found;
    }
    std::vector<Object*> objects_named(std::string_view name) const;

    Layer* layer(std::string_view name);
    // The picture of the topmost layer that shows one, or nothing.
    std::optional<int> background_picture() const;

    // The controls of the room (objects that are one) in reading order.
    std::vector<Object*> controls() const;
    // The focus starts on nothing in every room and is put on a control by
    // the first step; it goes back to nothing when its control goes.
    void move_focus(FocusStep step);
    Object* focused_control() const { return focused_; }
    // The frontmost control under the pointer, or nothing (always nothing on
    // touch, where there is no pointer between presses).
    Object* hovered_control() const;
    // How a focused or hovered control is lit, drawn over the room's objects.
    // It is drawn in the text layer, with what is read over the picture.
    void set_control_highlight(std::function<void(Canvas&, const Object&, ControlLight)> highlight) {
        control_highlight_ = std::move(highlight);
    }

    // The draw layers out of sight from the next drawing on, in every
    // canvas the game is drawn on.
    void set_hidden_layers(HiddenLayers hidden) { hidden_layers_ = hidden; }
    HiddenLayers hidden_layers() const { return hidden_layers_; }

    RandomSource& random() { return *random_; }
    // Puts in another source of randomness, before start() for game start to draw from it.
    void use_random_source(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }
    Trace& trace() { return services_.trace; }
    const SpriteBook& sprites() const { return services_.sprites; }
    SaveStorage& save_storage() { return services_.save_storage; }

    // Services, traced.
    void play_sound(std::string_view sound, bool loop);
    void stop_all_sounds();
    bool is_sound_playing(std::string_view sound) const;
    void set_master_gain(double gain);
    void set_volumes(double music, double effects);
    void open_url(std::string_view url);
    void initialise_ads(std::string_view identifier);
    void remove_ad_banner();

    static constexpr int sound_priority = 1;

  private:
    enum class RoomChange { none, go_to, restart_room, restart_game };

    void place(std::unique_ptr<Object> object, double x, double y, int depth);
    void deliver(const InputEvent& event);
    void apply_room_change();
    void enter_room(const std::string& name);
    void remove_destroyed();
    std::vector<Object*> snapshot() const;
    std::vector<Object*> front_to_back() const;

    Services services_;
    std::unique_ptr<RandomSource> random_;
    std::map<std::string, RoomDefinition, std::less<>> rooms_;
    std::function<void(Runtime&)> game_start_;
    std::string first_room_;
    std::string room_name_;
    std::vector<Layer> layers_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::deque<InputEvent> posted_input_;
    Overlay* overlay_ = nullptr;
    Object* focused_ = nullptr;
    std::optional<std::pair<double, double>> pointer_;
    std::function<void(Canvas&, const Object&, ControlLight)> control_highlight_;
    HiddenLayers hidden_layers_;
    std::int64_t tick_ = 0;
    // Objects placed so far, and how many there were when the last press came.
    std::uint64_t objects_placed_ = 0;
    std::uint64_t placed_before_last_press_ = 0;
    RoomChange room_change_ = RoomChange::none;
    int game_restarts_ = 0;
    std::string next_room_;
    bool ended_ = false;
    // A restart of the game is a fresh start for the drawing settings too; the
    // canvas is only at hand in draw(), so the reset waits for the next one.
    bool drawing_settings_stale_ = false;
};

}  // namespace velune
