/*
 * Runs the game over the objects it owns in objects_, kept in creation order, and hands sound,
 * link and advertising requests to the platform, tracing them first. A tick sends input through
 * deliver(), walks the objects once each for timers, updates and motion, then calls
 * apply_room_change() and remove_destroyed(). Handlers leave only marks behind: a destroyed flag,
 * a wanted room change, posted input. Since objects are freed after the handlers are through, the
 * raw pointers held by the loops stay good meanwhile. start() comes first, because it enters the
 * first room and records it as the place restart_game() returns to.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

namespace velune {

namespace {

// A chain of room changes asked for by rooms' own creation (a room that
// switches straight on) is followed this far and no further.
constexpr int most_room_changes_per_tick = 8;

}  // namespace

Runtime::Runtime(Services services, std::uint64_t seed)
    : services_(services), random_(std::make_unique<SeededRandom>(seed)) {}

Runtime::~Runtime() = default;

void Runtime::add_room(RoomDefinition room) {
    // Copied first, because the move in the next call may empty room.name before it is read as the
    // key. Adding a second room of the same name replaces the first.
    const std::string name = room.name;
    rooms_.insert_or_assign(name, std::move(room));
}

bool Runtime::has_room(std::string_view name) const {
    return rooms_.find(name) != rooms_.end();
}

void Runtime::set_game_start(std::function<void(Runtime&)> create_persistent_objects) {
    game_start_ = std::move(create_persistent_objects);
}

void Runtime::start(std::string_view first_room) {
    // Kept for restart_game(), which enters this room again.
    first_room_ = first_room;
    tick_ = 0;
    services_.trace.set_tick(0);
    // Runs before the name is checked, so game start may itself add the first room. What it
    // creates has to be persistent to last, since enter_room() below destroys everything else.
    if (game_start_) {
        game_start_(*this);
    }
    if (!has_room(first_room)) {
        throw std::invalid_argument("no room is named " + std::string(first_room));
    }
    enter_room(first_room_);
    // The first room's creation may already have asked for another room; that is carried out
    // within tick 0.
    apply_room_change();
    remove_destroyed();
}

void Runtime::place(std::unique_ptr<Object> object, double x, double y, int depth) {
    object->runtime_ = this;
    // The number comes from a counter that is not set back on a room change, so it orders objects
    // across rooms. deliver() relies on this to tell a control of a newly entered room from one
    // that stood before.
    object->placed_as_ = objects_placed_++;
    object->x = x;
    object->y = y;
    object->depth = depth;
    Object& placed = *object;
    objects_.push_back(std::move(object));
    // Called last, so that the handler finds its runtime, position and depth set and the object
    // already in the list. It may place further objects: objects_ can then reallocate, but the
    // reference is to the object itself, which does not move.
    placed.on_create();
}

// Handlers may create objects while a loop runs, which would break iteration over objects_ itself.
// The loops walk this copy instead, so a new object waits for the next pass, and they test
// destroyed() again because an earlier handler may have marked a later object.
std::vector<Object*> Runtime::snapshot() const {
    std::vector<Object*> objects;
    objects.reserve(objects_.size());
    for (const auto& object : objects_) {
        objects.push_back(object.get());
    }
    return objects;
}

std::vector<Object*> Runtime::objects_named(std::string_view name) const {
    std::vector<Object*> found;
    for (const auto& object : objects_) {
        if (!object->destroyed() && object->name() == name) {
            found.push_back(object.get());
        }
    }
    return found;
}

void Runtime::tick(const std::vector<InputEvent>& input) {
    if (ended_) {
        return;
    }
    // Counted before anything is handled, so the overlay and the handlers trace under the new
    // tick's number.
    ++tick_;
    services_.trace.set_tick(tick_);
    std::vector<InputEvent> admitted;
    if (overlay_ != nullptr) {
        admitted = overlay_->admit(input);
        const auto presses = [](const std::vector<InputEvent>& events) {
            return std::count_if(events.begin(), events.end(), [](const InputEvent& event) {
                return event.kind == InputEvent::Kind::press;
            });
        };
        // Zero makes the next press count every control as placed too late: if that press is the
        // second of a double, placed_as_ >= 0 holds for each control and none receives it.
        if (presses(admitted) < presses(input)) {
            // A press on the overlay may have uncovered any control of the
            // room: none of them was in sight when it came.
            placed_before_last_press_ = 0;
        }
    }
    for (const InputEvent& event : overlay_ != nullptr ? admitted : input) {
        deliver(event);
        // The queue is emptied before the next event of the tick, including what the posted events
        // post in turn. Posted input does not pass through the overlay. Each event is copied
        // because pop_front() ends the life of the one at the front.
        while (!posted_input_.empty()) {
            const InputEvent posted = posted_input_.front();
            posted_input_.pop_front();
            deliver(posted);
        }
    }
    // Each pass finishes for all objects before the next begins, and takes its own snapshot: an
    // object created by a timer is updated and moved in this same tick, while one created by an
    // update is only moved and has its first timer step a tick later.
    for (Object* object : snapshot()) {
        if (!object->destroyed()) {
            object->advance_timers();
        }
    }
    for (Object* object : snapshot()) {
        if (!object->destroyed()) {
            object->on_update();
        }
    }
    for (Object* object : snapshot()) {
        if (!object->destroyed()) {
            object->advance_motion();
        }
    }
    apply_room_change();
    remove_destroyed();
    // Told after the room change, so the overlay sees the room that the next tick will begin in.
    if (overlay_ != nullptr) {
        overlay_->tick_done();
    }
}

std::int64_t Runtime::quiet_ticks_ahead() const {
    // A room change still waiting or input still queued means the next tick may have work to do,
    // whatever the objects say.
    if (ended_ || room_change_ != RoomChange::none || !posted_input_.empty()) {
        return 0;
    }
    // Starts at the largest answer and is lowered by each voice: objects answering 12 and 3 with
    // an overlay answering 7 give 3.
    std::int64_t quiet = quiet_for_ever;
    for (const auto& object : objects_) {
        if (!object->destroyed()) {
            quiet = std::min(quiet, object->quiet_ticks_ahead());
        }
    }
    if (overlay_ != nullptr) {
        quiet = std::min(quiet, overlay_->quiet_ticks_ahead());
    }
    return quiet;
}

std::vector<Object*> Runtime::front_to_back() const {
    // The frontmost object first: lowest depth, then the newest.
    const std::vector<Object*> objects = snapshot();
    // Reversed before a stable sort, so equal depths keep the newest first. With A and B at depth
    // 0 and then C at depth -5, the order is C, B, A, the exact reverse of the order draw() uses.
    std::vector<Object*> ordered(objects.rbegin(), objects.rend());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Object* a, const Object* b) { return a->depth < b->depth; });
    return ordered;
}

void Runtime::deliver(const InputEvent& event) {
    const std::vector<Object*> objects = snapshot();
    switch (event.kind) {
        case InputEvent::Kind::press: {
            // What stood before the press before this one was in sight when
            // a double click or tap began; a control placed since (by that
            // press, or after it) is one the player never saw at the start.
            const std::uint64_t in_sight = std::exchange(placed_before_last_press_, objects_placed_);
            // A press goes to every object under the point, not just the frontmost. For the double
            // check, say 10 objects had been placed when the first press came: a control it
            // creates is number 10, so the second press finds 10 >= 10 and drops it, while control
            // number 9 is pressed.
            for (Object* object : front_to_back()) {
                if (object->destroyed() || !object->contains_point(event.x, event.y)) {
                    continue;
                }
                if (event.second_of_double && object->is_control() && object->placed_as_ >= in_sight) {
                    services_.trace.event("press_dropped")
                        .with("object", object->name())
                        .with("x", event.x)
                        .with("y", event.y);
                    continue;
                }
                object->on_press(event.x, event.y);
            }
            // The list was taken before on_press ran, so objects created by this press do not hear
            // it. A control whose press was dropped above still hears it here.
            for (Object* object : objects) {
                if (!object->destroyed()) {
                    object->on_press_anywhere(event.x, event.y);
                }
            }
            break;
        }
        case InputEvent::Kind::release:
            for (Object* object : objects) {
                if (!object->destroyed()) {
                    object->on_release_anywhere(event.x, event.y);
                }
            }
            break;
        case InputEvent::Kind::key_down:
            // Keys held down act once; the repeats sent by the platform are ignored.
            if (event.repeat) {
                break;
            }
            for (Object* object : objects) {
                if (!object->destroyed()) {
                    object->on_key_down(event.key);
                }
            }
            break;
        case InputEvent::Kind::key_up:
        case InputEvent::Kind::wheel:
            break;
        case InputEvent::Kind::motion:
            if (event.by_touch) {
                // A finger leaves no pointer behind, so hovered_control() finds nothing until a
                // mouse moves again.
                pointer_.reset();
            } else {
                pointer_ = std::make_pair(event.x, event.y);
            }
            break;
        case InputEvent::Kind::pad_button:
            for (Object* object : objects) {
                if (!object->destroyed()) {
                    object->on_pad_button(event.key);
                }
            }
            break;
    }
}

std::vector<Object*> Runtime::controls() const {
    std::vector<Object*> found;
    for (const auto& object : objects_) {
        if (!object->destroyed() && object->is_control()) {
            found.push_back(object.get());
        }
    }
    return in_reading_order(found);
}

void Runtime::move_focus(FocusStep step) {
    // The controls are gathered afresh for each step, so ones that have come or gone since the
    // last step are taken into account.
    Object* const focused = step_focus(controls(), focused_, step);
    if (focused != nullptr && focused != focused_) {
        services_.trace.event("focus").with("control", focused->name());
    }
    focused_ = focused;
}

Object* Runtime::hovered_control() const {
    if (!pointer_) {
        return nullptr;
    }
    // Worked out on each call from the last pointer position, so the answer changes when a control
    // moves under a resting pointer.
    for (Object* object : front_to_back()) {
        if (!object->destroyed() && object->is_control() &&
            object->contains_point(pointer_->first, pointer_->second)) {
            return object;
        }
    }
    return nullptr;
}

void Runtime::post_input(const InputEvent& event) {
    posted_input_.push_back(event);
}

// Must not be called from a handler: remove_destroyed() at the end would free objects that the
// loop around that handler still points to.
void Runtime::handle_input_now(const InputEvent& event) {
    deliver(event);
    while (!posted_input_.empty()) {
        const InputEvent posted = posted_input_.front();
        posted_input_.pop_front();
        deliver(posted);
    }
    apply_room_change();
    remove_destroyed();
}

void Runtime::restart_room_now() {
    restart_room();
    apply_room_change();
    remove_destroyed();
}

void Runtime::draw(Canvas& canvas) {
    if (drawing_settings_stale_) {
        canvas.reset_settings();
        drawing_settings_stale_ = false;
    }
    for (const Layer& layer : layers_) {
        if (layer.background_picture) {
            canvas.background(*layer.background_picture);
        }
    }
    // Deeper objects are drawn first, so lower depths lie on top.
    std::vector<Object*> back_to_front = snapshot();
    std::stable_sort(back_to_front.begin(), back_to_front.end(),
                     [](const Object* a, const Object* b) { return a->depth > b->depth; });
    canvas.set_hidden_layers(hidden_layers_);
    for (Object* object : back_to_front) {
        if (!object->destroyed()) {
            // Set again for each object, so a layer chosen in one on_draw does not carry over to
            // the next object.
            canvas.set_layer(DrawLayer::scene);
            object->on_draw(canvas);
        }
    }
    if (control_highlight_) {
        canvas.set_layer(DrawLayer::text);
        Object* const hovered = hovered_control();
        if (focused_ != nullptr) {
            control_highlight_(canvas, *focused_, ControlLight::focus);
        }
        // A control both focused and hovered is lit once, as focused.
        if (hovered != nullptr && hovered != focused_) {
            control_highlight_(canvas, *hovered, ControlLight::hover);
        }
    }
    if (overlay_ != nullptr) {
        canvas.set_layer(DrawLayer::overlay);
        overlay_->draw(canvas);
    }
    canvas.set_layer(DrawLayer::scene);
}

std::optional<int> Runtime::background_picture() const {
    // Searched from the last layer back, since draw() paints the layers in order and the last
    // picture covers those before it.
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (layer->background_picture) {
            return layer->background_picture;
        }
    }
    return std::nullopt;
}

void Runtime::goto_room(std::string_view name) {
    // A restart of the game outranks the other requests whichever comes first; between the others
    // the latest wins, so asking for room A and then B leads to B.
    if (room_change_ == RoomChange::restart_game) {
        return;
    }
    room_change_ = RoomChange::go_to;
    next_room_ = name;
}

void Runtime::restart_room() {
    if (room_change_ == RoomChange::restart_game) {
        return;
    }
    room_change_ = RoomChange::restart_room;
    // Naming the current room as the next lets apply_room_change() treat a room restart like any
    // other switch.
    next_room_ = room_name_;
}

void Runtime::restart_game() {
    room_change_ = RoomChange::restart_game;
}

void Runtime::end_program() {
    if (!ended_) {
        // The current tick still runs to its end; later ticks return at once, and a room change
        // still waiting is dropped.
        ended_ = true;
        services_.trace.event("end");
    }
}

void Runtime::apply_room_change() {
    // Two rooms whose creation switches to each other are entered eight times in all here; the
    // ninth request stays in room_change_ and is taken up by the next tick.
    for (int change = 0; change < most_room_changes_per_tick && room_change_ != RoomChange::none; ++change) {
        if (ended_) {
            room_change_ = RoomChange::none;
            return;
        }
        const RoomChange requested = room_change_;
        // Cleared before the room is entered, so that a request made by its creation is kept for
        // the next turn of the loop and not wiped afterwards.
        room_change_ = RoomChange::none;
        if (requested == RoomChange::restart_game) {
            services_.trace.event("restart_game");
            ++game_restarts_;
            for (const auto& object : objects_) {
                if (!object->persistent()) {
                    object->destroy();
                }
            }
            remove_destroyed();
            // Nothing plays and nothing is drawn in a left-over font at a real start.
            stop_all_sounds();
            drawing_settings_stale_ = true;
            // Only persistent objects are left by now. They reset themselves before the first room
            // is created, so its creation step finds them in their starting state.
            for (Object* object : snapshot()) {
                object->on_game_restart();
            }
            enter_room(first_room_);
        } else {
            enter_room(next_room_);
        }
    }
}

void Runtime::enter_room(const std::string& name) {
    const auto found = rooms_.find(name);
    assert(found != rooms_.end() && "a handler asked for a room that was never added");
    // Where assertions are compiled out, an unknown name leaves the current room standing, as
    // nothing has been destroyed yet.
    if (found == rooms_.end()) {
        return;
    }
    for (const auto& object : objects_) {
        if (!object->persistent()) {
            object->destroy();
        }
    }
    remove_destroyed();
    // Input posted in the old room must not reach the new one's objects.
    posted_input_.clear();
    // Needed besides the check in remove_destroyed(), because a persistent control survives the
    // change and would otherwise keep the focus.
    focused_ = nullptr;
    room_name_ = name;
    layers_.clear();
    for (const std::string& layer_name : found->second.layers) {
        layers_.push_back(Layer{layer_name, std::nullopt});
    }
    services_.trace.event("room").with("room", name);
    // Comes last, when the room is fully laid. The name may be a reference to next_room_, which a
    // goto_room() inside this call overwrites, so it must not be read afterwards.
    if (found->second.create) {
        found->second.create(*this);
    }
}

void Runtime::remove_destroyed() {
    // Checked before the erase, since afterwards focused_ would point to freed memory.
    if (focused_ != nullptr && focused_->destroyed()) {
        focused_ = nullptr;
    }
    std::erase_if(objects_, [](const std::unique_ptr<Object>& object) { return object->destroyed(); });
}

// The pointer is good only until the next room is entered, restarts included, because enter_room()
// rebuilds the layers.
Layer* Runtime::layer(std::string_view name) {
    for (Layer& layer : layers_) {
        if (layer.name == name) {
            return &layer;
        }
    }
    return nullptr;
}

void Runtime::play_sound(std::string_view sound, bool loop) {
    services_.trace.event("play").with("sound", sound).with("loop", loop).with("priority", sound_priority);
    services_.audio.play(sound, loop, sound_priority);
}

void Runtime::stop_all_sounds() {
    services_.trace.event("stop_all");
    services_.audio.stop_all();
}

bool Runtime::is_sound_playing(std::string_view sound) const {
    return services_.audio.is_playing(sound);
}

void Runtime::set_master_gain(double gain) {
    services_.trace.event("gain").with("value", gain);
    services_.audio.set_master_gain(gain);
}

void Runtime::set_volumes(double music, double effects) {
    services_.trace.event("volumes").with("music", music).with("effects", effects);
    services_.audio.set_volumes(music, effects);
}

void Runtime::open_url(std::string_view url) {
    services_.trace.event("open_url").with("url", url);
    services_.links.open(url);
}

void Runtime::initialise_ads(std::string_view identifier) {
    services_.trace.event("ad_init").with("id", identifier);
    services_.ads.initialise(identifier);
}

void Runtime::remove_ad_banner() {
    services_.trace.event("ad_remove_banner");
    services_.ads.remove_banner();
}

}  // namespace velune
