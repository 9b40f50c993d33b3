/*
 * Turns text and numbers into JSON tokens that a caller can join into a document. quote() walks
 * the text byte by byte and copies, escapes or replaces as it goes; number() leaves finite values
 * to format_number().
 */
#include "engine/json_writer.h"

#include <cmath>
#include <cstdio>

#include "engine/utf8.h"

#include "engine/format_number.h"

namespace velune::json {

std::string quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = utf8_sequence_length(text, at);
            // A length of 0 marks a byte that starts no valid sequence: one replacement goes out
            // and the scan resumes at the very next byte.
            if (length == 0) {
                out += "\\uFFFD";
            } else {
                out.append(text.substr(at, length));
                // The loop's own ++at supplies the last step, so a 3-byte character advances by 2
                // here.
                at += length - 1;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string number(double value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) {
        return "null";
    }
    return format_number(value);
}

}  // namespace velune::json
