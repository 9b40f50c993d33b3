/*
 * Gathers the fields of one event and hands the finished record on in one piece. An Event fills
 * its own record through chained with() calls, and its destructor passes that record to
 * Trace::emit, so a temporary Event goes out at the end of its statement. emit then writes the
 * record as a JSON line, keeps it in memory, or both. Fields stay in the order they were added, in
 * the output as well as in lookups.
 */
#include "engine/trace.h"

#include <ostream>

#include "engine/json_writer.h"

namespace velune {

const TraceRecord::Value* TraceRecord::field(std::string_view name) const {
    // A linear search in which the first match wins: with() adds keys without looking for
    // duplicates.
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

double TraceRecord::number(std::string_view name) const {
    const Value* value = field(name);
    // A missing field and one of another type both read as 0.0, so a bool true gives 0.0 too.
    return value != nullptr && std::holds_alternative<double>(*value) ? std::get<double>(*value) : 0.0;
}

std::string TraceRecord::text(std::string_view name) const {
    const Value* value = field(name);
    return value != nullptr && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                           : "";
}

std::string TraceRecord::to_json() const {
    std::string line = "{\"tick\":" + std::to_string(tick) + ",\"event\":" + json::quote(event);
    for (const auto& [key, value] : fields) {
        line += "," + json::quote(key) + ":";
        if (std::holds_alternative<std::monostate>(value)) {
            line += "null";
        } else if (std::holds_alternative<bool>(value)) {
            line += std::get<bool>(value) ? "true" : "false";
        } else if (std::holds_alternative<double>(value)) {
            line += json::number(std::get<double>(value));
        } else {
            line += json::quote(std::get<std::string>(value));
        }
    }
    return line + "}";
}

Trace::Trace(std::ostream* out, bool keep) : out_(out), keep_(keep) {}

void Trace::emit(TraceRecord&& record) {
    if (out_ != nullptr) {
        *out_ << record.to_json() << '\n';
    }
    // Keeping comes after writing because the move empties the record that to_json has to read.
    if (keep_) {
        records_.push_back(std::move(record));
    }
}

Trace::Event::Event(Trace& trace, std::string_view name) : trace_(trace) {
    // The tick is copied when the event begins, so set_tick has to come first to count for it.
    record_.tick = trace.tick_;
    record_.event = name;
}

Trace::Event::~Event() {
    trace_.emit(std::move(record_));
}

Trace::Event& Trace::Event::with(std::string_view key, double value) {
    record_.fields.emplace_back(std::string(key), value);
    return *this;
}

Trace::Event& Trace::Event::with(std::string_view key, bool value) {
    record_.fields.emplace_back(std::string(key), value);
    return *this;
}

Trace::Event& Trace::Event::with(std::string_view key, std::string_view value) {
    record_.fields.emplace_back(std::string(key), std::string(value));
    return *this;
}

Trace::Event& Trace::Event::with_null(std::string_view key) {
    record_.fields.emplace_back(std::string(key), std::monostate{});
    return *this;
}

}  // namespace velune
