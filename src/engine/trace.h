// The trace: a record of what the game did, one event a line in JSON Lines
// form, each with the tick it happened in. Tests read it, and anyone can check
// a play-through by eye with `--trace -`.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velune {

struct TraceRecord {
    using Value = std::variant<std::monostate, bool, double, std::string>;

    std::int64_t tick = 0;
    std::string event;
    std::vector<std::pair<std::string, Value>> fields;

    // The named field, or nothing.
    const Value* field(std::string_view name) const;
    double number(std::string_view name) const;
    std::string text(std::string_view name) const;
    std::string to_json() const;
};

class Trace {
  public:
    // Writes each event to the stream as it happens (if any), and keeps them in
    // memory when asked to (tests do).
    explicit Trace(std::ostream* out = nullptr, bool keep = false);

    void set_tick(std::int64_t tick) { tick_ = tick; }
    std::int64_t tick() const { return tick_; }

    class Event {
      public:
        Event(Trace& trace, std::string_view name);
        ~Event();
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
        Event& with(std::string_view key, double value);
        Event& with(std::string_view key, int value) { return with(key, static_cast<double>(value)); }
        Event& with(std::string_view key, bool value);
        Event& with(std::string_view key, std::string_view value);
        Event& with(std::string_view key, const char* value) { return with(key, std::string_view(value)); }
        Event& with_null(std::string_view key);

      private:
        Trace& trace_;
        TraceRecord record_;
    };

    Event event(std::string_view name) { return Event(*this, name); }
    const std::vector<TraceRecord>& records() const { return records_; }

  private:
    void emit(TraceRecord&& record);

    std::ostream* out_;
    bool keep_;
    std::int64_t tick_ = 0;
    std::vector<TraceRecord> records_;
};

}  // namespace velune
