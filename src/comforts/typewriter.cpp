#include "comforts/typewriter.h"

#include <algorithm>

#include "engine/fixed_step_loop.h"
#include "engine/object.h"

namespace velune {

namespace {

constexpr std::int64_t per_second = FixedStepLoop::game_ticks_per_second;

}  // namespace

void Typewriter::start(std::size_t characters, std::int64_t tick, int letters_a_second) {
    if (letters_a_second <= 0 || characters <= 1) {
        typing_.reset();
        return;
    }
    typing_ = Typing{tick, characters, letters_a_second};
}

std::optional<std::int64_t> Typewriter::whole_at() const {
    if (!typing_) {
        return std::nullopt;
    }
    // The first letter at once, then one each 1/speed of a second.
    const auto rest = static_cast<std::int64_t>(typing_->characters - 1) * per_second;
    return typing_->from + (rest + typing_->letters_a_second - 1) / typing_->letters_a_second;
}

bool Typewriter::typing(std::int64_t tick) const {
    const std::optional<std::int64_t> whole = whole_at();
    return whole && tick < *whole;
}

int Typewriter::characters_shown(std::int64_t tick) const {
    if (!typing(tick)) {
        return -1;
    }
    const std::int64_t typed =
        1 + std::max<std::int64_t>(tick - typing_->from, 0) * typing_->letters_a_second / per_second;
    return static_cast<int>(std::min<std::int64_t>(typed, static_cast<std::int64_t>(typing_->characters)));
}

std::int64_t Typewriter::quiet_ticks_ahead(std::int64_t tick) const {
    return typing(tick) ? 0 : quiet_for_ever;
}

}  // namespace velune
