/*
 * Turns a seeded stream of random numbers into the input events of one tick. Each draw picks a
 * kind of event from fixed shares, then a place or a key is drawn for it, and most draws give no
 * event at all. All draws come from one generator, so adding, removing or reordering a draw
 * changes everything that follows for the same seed.
 */
#include "soak_input.h"

#include <array>

namespace velune::soak {

namespace {

// Where the answer buttons stand.
constexpr double button_x = 370;
constexpr std::array<double, 4> button_ys{200, 280, 360, 440};

}  // namespace

std::vector<InputEvent> RandomPlayer::next_tick(double chapter) {
    std::vector<InputEvent> input;
    // One tick in a hundred makes 2 to 7 draws (2 plus 0 to 5), the others make one. These are
    // draws, not events: a roll of 0.165 or more adds nothing.
    const int events = chance(0.01) ? 2 + static_cast<int>(index_below(6)) : 1;
    for (int event = 0; event < events; ++event) {
        const double roll = between(0, 1);
        if (roll < 0.06) {
            // A tap: press and release in the same tick.
            input.push_back(press_somewhere(false));
            input.push_back(InputEvent::release(input.back().x, input.back().y));
        } else if (roll < 0.10) {
            input.push_back(press_somewhere(false));
        } else if (roll < 0.14) {
            input.push_back(press_somewhere(true));
        } else if (roll < 0.165) {
            input.push_back(InputEvent::key_down(key(chapter), chance(0.1)));
        }
    }
    return input;
}

InputEvent RandomPlayer::press_somewhere(bool release) {
    double x = 0;
    double y = 0;
    const double roll = between(0, 1);
    if (roll < 0.45) {
        x = button_x + between(-90, 90);
        // The rows are 80 apart and the spread is 30 either way, so a press aimed at the row at
        // 200 lands between 170 and 230 and does not reach the next row's band.
        y = button_ys[index_below(button_ys.size())] + between(-30, 30);
    } else if (roll < 0.95) {
        x = between(0, 800);
        y = between(0, 600);
    } else {
        // Mostly far outside the 800 by 600 area used above, negative places included.
        x = between(-5000, 5000);
        y = between(-5000, 5000);
    }
    return release ? InputEvent::release(x, y) : InputEvent::press(x, y);
}

int RandomPlayer::key(double chapter) {
    static constexpr std::array<int, 8> advance_and_answer_keys{
        keys::space,   keys::return_key, keys::right_arrow, keys::page_down,
        keys::digit_1, keys::digit_2,    keys::digit_3,     keys::digit_7};
    const double roll = between(0, 1);
    if (roll < 0.22) {
        // Above 18 the key is Z without a draw, below -1 it is X, and in between Z comes 55 times
        // in a hundred. At chapter 19 the walk is thus turned back at once.
        const bool down = chapter > 18 || (chapter >= -1 && chance(0.55));
        return down ? keys::z : keys::x;
    }
    if (roll < 0.25) {
        return keys::backspace;
    }
    // The bounds add up, so Escape gets only the 0.003 between 0.25 and 0.253.
    if (roll < 0.253) {
        return keys::escape;
    }
    if (roll < 0.93) {
        return advance_and_answer_keys[index_below(advance_and_answer_keys.size())];
    }
    // Any other key the platform could send.
    return 1 + static_cast<int>(index_below(255));
}

}  // namespace velune::soak
