#include "platform/sdl/svg_work.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace velune {

namespace {

// ---- what nanosvg reads ------------------------------------------------------------

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool starts_a_number(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// A number at the front of `text` as nanosvg's reader takes it (sign,
// digits, fraction, exponent), with `text` moved past it; nothing when none
// stands there.
std::optional<double> take_number(std::string_view& text) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at > start;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    bool any = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        any = digits() || any;
    }
    if (!any) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t mark = at++;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (!digits()) {
            at = mark;
        }
    }
    const std::string number(text.substr(0, at));
    text.remove_prefix(at);
    return std::strtod(number.c_str(), nullptr);
}

void skip_separators(std::string_view& text) {
    while (!text.empty() && (is_space(text.front()) || text.front() == ',')) {
        text.remove_prefix(1);
    }
}

// Every number in a list ("1 2,3"), as far as they go.
std::vector<double> numbers_in(std::string_view text) {
    std::vector<double> numbers;
    for (skip_separators(text); !text.empty(); skip_separators(text)) {
        const auto number = take_number(text);
        if (!number) {
            text.remove_prefix(1);
            continue;
        }
        numbers.push_back(*number);
        // A unit after it ("5mm"), as nanosvg allows in lists of lengths.
        while (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front())) != 0) {
            text.remove_prefix(1);
        }
    }
    return numbers;
}

// How many pixels a length with this unit after it may be, at most.
double largest_unit(std::string_view after, double viewport) {
    const auto unit = [&](std::string_view name) { return after.starts_with(name); };
    if (unit("in")) {
        return 96;
    }
    if (unit("cm")) {
        return 96 / 2.54;
    }
    if (unit("mm")) {
        return 96 / 25.4;
    }
    if (unit("pt")) {
        return 96.0 / 72;
    }
    if (unit("pc")) {
        return 16;
    }
    if (unit("em") || unit("ex")) {
        return 24;  // the font size, which nanosvg does not let a picture change for lengths
    }
    if (unit("%")) {
        return std::max(1.0, viewport) / 100;
    }
    return 1;
}

// A length, read as nanosvg reads one (with sscanf's "%f": a hexadecimal
// float, "inf" and "nan" too), and its unit, in pixels at most.
double length_of(std::string_view text, double viewport) {
    const std::string copy(text.substr(0, 64));
    char* end = nullptr;
    const double number = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) {
        return 0;
    }
    return number * largest_unit(std::string_view(end), viewport);
}

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    double x(double px, double py) const { return a * px + c * py + e; }
    double y(double px, double py) const { return b * px + d * py + f; }
    // nanosvg's measure of how much a transform scales a stroke and dashes.
    double average_scale() const { return (std::hypot(a, c) + std::hypot(b, d)) / 2; }
};

// `first`, then `then`.
Affine followed_by(const Affine& first, const Affine& then) {
    return Affine{first.a * then.a + first.b * then.c,          first.a * then.b + first.b * then.d,
                  first.c * then.a + first.d * then.c,          first.c * then.b + first.d * then.d,
                  first.e * then.a + first.f * then.c + then.e, first.e * then.b + first.f * then.d + then.f};
}

// A transform attribute: its functions, the last applied first, found as
// nanosvg finds them (its name wherever it stands, whatever is before it).
Affine transform_of(std::string_view text) {
    Affine total;
    constexpr std::string_view names[] = {"matrix", "translate", "scale", "rotate", "skewX", "skewY"};
    while (!text.empty()) {
        const auto* name = std::find_if(std::begin(names), std::end(names), [&](std::string_view candidate) {
            return text.starts_with(candidate);
        });
        if (name == std::end(names)) {
            text.remove_prefix(1);
            continue;
        }
        const std::size_t open = text.find('(');
        const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
        if (close == std::string_view::npos) {
            break;  // nanosvg takes nothing more, but goes on looking past the name
        }
        std::vector<double> args;
        std::string_view inside = text.substr(open + 1, close - open - 1);
        while (!inside.empty()) {
            if (starts_a_number(inside.front())) {
                if (const auto number = take_number(inside)) {
                    args.push_back(*number);
                    continue;
                }
            }
            inside.remove_prefix(1);
        }
        const auto arg = [&](std::size_t index, double otherwise) {
            return index < args.size() ? args[index] : otherwise;
        };
        Affine step;
        const double degrees = std::numbers::pi / 180;
        if (*name == "matrix") {
            if (args.size() == 6) {
                step = Affine{args[0], args[1], args[2], args[3], args[4], args[5]};
            }
        } else if (*name == "translate") {
            step.e = arg(0, 0);
            step.f = arg(1, 0);
        } else if (*name == "scale") {
            step.a = arg(0, 1);
            step.d = arg(1, step.a);
        } else if (*name == "rotate") {
            const double turn = arg(0, 0) * degrees;
            const Affine rotation{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0};
            const double cx = arg(1, 0);
            const double cy = arg(2, 0);
            step =
                followed_by(followed_by(Affine{1, 0, 0, 1, -cx, -cy}, rotation), Affine{1, 0, 0, 1, cx, cy});
        } else if (*name == "skewX") {
            step.c = std::tan(arg(0, 0) * degrees);
        } else {
            step.b = std::tan(arg(0, 0) * degrees);
        }
        total = followed_by(step, total);
        text.remove_prefix(close + 1);
    }
    return total;
}

struct Attribute {
    std::string_view name;
    std::string_view value;
};

// The attributes of a tag, split as nanosvg splits them, with the
// declarations of a style attribute among them.
std::vector<Attribute> attributes_of(std::string_view tag) {
    std::vector<Attribute> attributes;
    while (!tag.empty()) {
        while (!tag.empty() && is_space(tag.front())) {
            tag.remove_prefix(1);
        }
        std::size_t end = 0;
        while (end < tag.size() && !is_space(tag[end]) && tag[end] != '=') {
            ++end;
        }
        const std::string_view name = tag.substr(0, end);
        const std::size_t quote = tag.find_first_of("\"'", end);
        if (quote == std::string_view::npos) {
            break;
        }
        const std::size_t closing = tag.find(tag[quote], quote + 1);
        const std::string_view value = tag.substr(
            quote + 1, closing == std::string_view::npos ? std::string_view::npos : closing - quote - 1);
        tag.remove_prefix(closing == std::string_view::npos ? tag.size() : closing + 1);
        if (name != "style") {
            attributes.push_back({name, value});
            continue;
        }
        std::string_view declarations = value;
        while (!declarations.empty()) {
            const std::size_t semicolon = std::min(declarations.find(';'), declarations.size());
            const std::string_view declaration = declarations.substr(0, semicolon);
            if (const std::size_t colon = declaration.find(':'); colon != std::string_view::npos) {
                std::string_view key = declaration.substr(0, colon);
                while (!key.empty() && is_space(key.front())) {
                    key.remove_prefix(1);
                }
                while (!key.empty() && is_space(key.back())) {
                    key.remove_suffix(1);
                }
                attributes.push_back({key, declaration.substr(colon + 1)});
            }
            declarations.remove_prefix(std::min(semicolon + 1, declarations.size()));
        }
    }
    return attributes;
}

// ---- the shapes, as the outlines their fills and strokes follow ---------------------------

// One piece of an outline in the picture's own units, after the shape's
// transforms: a line (two points) or a curve (four, the Bézier's control
// points).
struct Piece {
    double x[4];
    double y[4];
    bool curve;
};

struct Shape {
    std::vector<Piece> pieces;
    double stroke_scale = 1;  // how much the shape's transforms scale its stroke and dashes
};

// Adds a path's outline to `shape`, walking its commands as nanosvg does.
void add_path(std::string_view data, const Affine& to_picture, Shape& shape) {
    double x = 0, y = 0, start_x = 0, start_y = 0, control_x = 0, control_y = 0;
    char command = '\0';
    std::vector<double> args;
    const auto line_to = [&](double to_x, double to_y) {
        shape.pieces.push_back(Piece{{to_picture.x(x, y), to_picture.x(to_x, to_y)},
                                     {to_picture.y(x, y), to_picture.y(to_x, to_y)},
                                     false});
        x = to_x;
        y = to_y;
    };
    const auto curve_to = [&](double x1, double y1, double x2, double y2, double to_x, double to_y) {
        shape.pieces.push_back(
            Piece{{to_picture.x(x, y), to_picture.x(x1, y1), to_picture.x(x2, y2), to_picture.x(to_x, to_y)},
                  {to_picture.y(x, y), to_picture.y(x1, y1), to_picture.y(x2, y2), to_picture.y(to_x, to_y)},
                  true});
        x = to_x;
        y = to_y;
    };
    const auto wanted = [](char c) {
        switch (c) {
            case 'h':
            case 'H':
            case 'v':
            case 'V':
                return 1;
            case 'm':
            case 'M':
            case 'l':
            case 'L':
            case 't':
            case 'T':
                return 2;
            case 'q':
            case 'Q':
            case 's':
            case 'S':
                return 4;
            case 'c':
            case 'C':
                return 6;
            case 'a':
            case 'A':
                return 7;
            default:
                return 0;
        }
    };
    // As nanosvg: a number goes to the arguments of the command in force
    // (only a moveto or a close starts them afresh), and the command runs
    // once it has enough, whatever came between.
    int count = 0;
    for (skip_separators(data); !data.empty(); skip_separators(data)) {
        if (!starts_a_number(data.front())) {
            command = data.front();
            data.remove_prefix(1);
            count = wanted(command);
            if (command == 'm' || command == 'M') {
                args.clear();
            } else if (command == 'z' || command == 'Z') {
                if (x != start_x || y != start_y) {
                    line_to(start_x, start_y);
                }
                control_x = x;
                control_y = y;
                args.clear();
            }
            continue;
        }
        const auto number = take_number(data);
        if (!number) {
            data.remove_prefix(1);
            continue;
        }
        if (args.size() < 10) {
            args.push_back(*number);
        }
        if (static_cast<int>(args.size()) < count) {
            continue;
        }
        if (count == 0) {
            // No command, or one nanosvg does not know: the last two
            // numbers become where the path stands.
            if (args.size() >= 2) {
                x = control_x = args[args.size() - 2];
                y = control_y = args[args.size() - 1];
            }
            args.clear();
            continue;
        }
        const bool relative = command >= 'a' && command <= 'z';
        const double base_x = relative ? x : 0;
        const double base_y = relative ? y : 0;
        switch (command) {
            case 'm':
            case 'M':
                x = base_x + args[0];
                y = base_y + args[1];
                start_x = control_x = x;
                start_y = control_y = y;
                command = relative ? 'l' : 'L';
                count = 2;
                break;
            case 'l':
            case 'L':
                line_to(base_x + args[0], base_y + args[1]);
                control_x = x;
                control_y = y;
                break;
            case 'h':
            case 'H':
                line_to(base_x + args[0], y);
                control_x = x;
                control_y = y;
                break;
            case 'v':
            case 'V':
                line_to(x, base_y + args[0]);
                control_x = x;
                control_y = y;
                break;
            case 'c':
            case 'C':
                control_x = base_x + args[2];
                control_y = base_y + args[3];
                curve_to(base_x + args[0], base_y + args[1], control_x, control_y, base_x + args[4],
                         base_y + args[5]);
                break;
            case 's':
            case 'S': {
                const double first_x = 2 * x - control_x;
                const double first_y = 2 * y - control_y;
                control_x = base_x + args[0];
                control_y = base_y + args[1];
                curve_to(first_x, first_y, control_x, control_y, base_x + args[2], base_y + args[3]);
                break;
            }
            case 'q':
            case 'Q':
                control_x = base_x + args[0];
                control_y = base_y + args[1];
                curve_to(control_x, control_y, control_x, control_y, base_x + args[2], base_y + args[3]);
                break;
            case 't':
            case 'T':
                control_x = 2 * x - control_x;
                control_y = 2 * y - control_y;
                curve_to(control_x, control_y, control_x, control_y, base_x + args[0], base_y + args[1]);
                break;
            case 'a':
            case 'A': {
                // An arc stays within twice its larger radius of where it
                // starts, once its radii are grown to reach its end; it is
                // counted as the four curves of the box round it.
                const double to_x = base_x + args[5];
                const double to_y = base_y + args[6];
                const double chord = std::hypot(to_x - x, to_y - y);
                const double radius = std::max({std::abs(args[0]), std::abs(args[1]), chord / 2});
                const double from_x = x;
                const double from_y = y;
                const double reach = 2 * radius;
                curve_to(from_x - reach, from_y - reach, from_x + reach, from_y - reach, from_x + reach,
                         from_y + reach);
                curve_to(from_x + reach, from_y + reach, from_x - reach, from_y + reach, from_x - reach,
                         from_y - reach);
                curve_to(from_x - reach, from_y - reach, from_x + reach, from_y + reach, from_x, from_y);
                curve_to(from_x, from_y, to_x, to_y, to_x, to_y);
                control_x = x;
                control_y = y;
                break;
            }
            default:
                break;
        }
        args.clear();
    }
}

// A closed outline through the points, as rect, polygon and the like make.
void add_outline(const std::vector<double>& points, const Affine& to_picture, Shape& shape, bool curves) {
    const std::size_t corners = points.size() / 2;
    for (std::size_t corner = 0; corner + 1 < corners || (corners > 1 && corner + 1 == corners); ++corner) {
        const std::size_t next = (corner + 1) % corners;
        const double x0 = points[2 * corner], y0 = points[2 * corner + 1];
        const double x1 = points[2 * next], y1 = points[2 * next + 1];
        shape.pieces.push_back(
            Piece{{to_picture.x(x0, y0), to_picture.x(x0, y0), to_picture.x(x1, y1), to_picture.x(x1, y1)},
                  {to_picture.y(x0, y0), to_picture.y(x0, y0), to_picture.y(x1, y1), to_picture.y(x1, y1)},
                  curves});
    }
}

// What the whole file says about strokes, taken at its worst for every shape.
struct Strokes {
    double widest = 1;                 // the widest stroke-width anywhere
    bool dashed = false;               // whether any stroke-dasharray counts
    double shortest_cycle = 0;         // the shortest dash pattern, in the picture's units
    double shortest_longest_dash = 0;  // of every pattern, the longest dash: the least of them
    int most_dashes = 0;               // the most boundaries in one pattern
};

void take_dashes(std::string_view value, Strokes& strokes) {
    // As nanosvg reads a dash pattern: items between blanks and commas, each
    // the length at its start ("0.00p01" is 0).
    std::vector<double> dashes;
    for (skip_separators(value); !value.empty() && dashes.size() < 8; skip_separators(value)) {
        std::size_t end = 0;
        while (end < value.size() && !is_space(value[end]) && value[end] != ',') {
            ++end;
        }
        dashes.push_back(std::abs(length_of(value.substr(0, end), 0)));
        value.remove_prefix(end);
    }
    double sum = 0;
    double longest = 0;
    for (const double dash : dashes) {
        sum += dash;
        longest = std::max(longest, dash);
    }
    if (dashes.empty() || !(sum > 1e-6)) {
        return;  // nanosvg draws it undashed
    }
    const int boundaries = static_cast<int>(dashes.size() % 2 == 1 ? 2 * dashes.size() : dashes.size());
    const double cycle = dashes.size() % 2 == 1 ? 2 * sum : sum;
    strokes.shortest_cycle = strokes.dashed ? std::min(strokes.shortest_cycle, cycle) : cycle;
    strokes.shortest_longest_dash =
        strokes.dashed ? std::min(strokes.shortest_longest_dash, longest) : longest;
    strokes.most_dashes = std::max(strokes.most_dashes, boundaries);
    strokes.dashed = true;
}

struct Picture {
    double width = 0;  // its size, as the root element gives it (0: not given)
    double height = 0;
    bool has_view_box = false;
    double view_x = 0, view_y = 0, view_width = 0, view_height = 0;
    std::vector<Shape> shapes;
    Strokes strokes;
};

// Reads the tags as nanosvg does: everything between a '<' and the next '>'.
Picture read_picture(std::string_view svg) {
    Picture picture;
    std::vector<Affine> transforms{Affine{}};
    // What follows a property's name, up to the end of its value, taken
    // both ways it may be read: as a style's declaration, and as nanosvg
    // reads an attribute (from the next quote, whatever stands before it).
    const auto values_of = [&](std::string_view property, const auto& take) {
        for (std::size_t at = svg.find(property); at != std::string_view::npos;
             at = svg.find(property, at + 1)) {
            std::string_view rest = svg.substr(at + property.size());
            if (const std::size_t quote = rest.find_first_of("\"'"); quote != std::string_view::npos) {
                const std::string_view quoted = rest.substr(quote + 1);
                take(quoted.substr(0, quoted.find(rest[quote])));
            }
            while (!rest.empty() && (is_space(rest.front()) || rest.front() == ':' || rest.front() == '=')) {
                rest.remove_prefix(1);
            }
            take(rest.substr(0, rest.find_first_of(";\"'<>}")));
        }
    };
    // A dash pattern or a stroke's width may come from a style sheet too:
    // every one in the file counts, for every shape.
    values_of("dasharray", [&](std::string_view value) { take_dashes(value, picture.strokes); });
    values_of("stroke-width", [&](std::string_view value) {
        picture.strokes.widest = std::max(picture.strokes.widest, std::abs(length_of(value, 1e4)));
    });
    bool root_seen = false;
    for (std::size_t open = svg.find('<'); open != std::string_view::npos; open = svg.find('<', open + 1)) {
        const std::size_t close = svg.find('>', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        std::string_view tag = svg.substr(open + 1, close - open - 1);
        open = close;
        while (!tag.empty() && is_space(tag.front())) {
            tag.remove_prefix(1);
        }
        if (tag.empty() || tag.front() == '?' || tag.front() == '!') {
            continue;
        }
        if (tag.front() == '/') {
            if (tag.substr(1).starts_with("g") && transforms.size() > 1) {
                transforms.pop_back();
            }
            continue;
        }
        std::size_t name_end = 0;
        while (name_end < tag.size() && !is_space(tag[name_end]) && tag[name_end] != '/') {
            ++name_end;
        }
        const std::string_view name = tag.substr(0, name_end);
        const bool closes_itself = tag.ends_with("/");
        const std::vector<Attribute> attributes = attributes_of(tag.substr(name_end));
        Affine own;
        for (const Attribute& attribute : attributes) {
            if (attribute.name == "transform") {
                own = followed_by(transform_of(attribute.value), own);
            }
        }
        const Affine to_picture = followed_by(own, transforms.back());
        const double viewport = std::max(picture.view_width, picture.view_height);
        const auto length = [&](std::string_view wanted_name) {
            for (const Attribute& attribute : attributes) {
                if (attribute.name == wanted_name) {
                    return length_of(attribute.value, viewport);
                }
            }
            return 0.0;
        };
        if (name == "svg" && !root_seen) {
            root_seen = true;
            picture.width = length("width");
            picture.height = length("height");
            for (const Attribute& attribute : attributes) {
                if (attribute.name == "viewBox") {
                    const std::vector<double> box = numbers_in(attribute.value);
                    if (box.size() >= 4 && box[2] > 0 && box[3] > 0) {
                        picture.has_view_box = true;
                        picture.view_x = box[0];
                        picture.view_y = box[1];
                        picture.view_width = box[2];
                        picture.view_height = box[3];
                    }
                }
            }
            continue;
        }
        if (name == "g") {
            if (!closes_itself) {
                transforms.push_back(to_picture);
            }
            continue;
        }
        Shape shape;
        shape.stroke_scale = to_picture.average_scale();
        if (name == "path") {
            for (const Attribute& attribute : attributes) {
                if (attribute.name == "d") {
                    add_path(attribute.value, to_picture, shape);
                }
            }
        } else if (name == "rect") {
            // As nanosvg, a rectangle without a width or a height is none.
            const double x = length("x"), y = length("y"), w = length("width"), h = length("height");
            if (w != 0 && h != 0) {
                add_outline({x, y, x + w, y, x + w, y + h, x, y + h}, to_picture, shape, true);
            }
        } else if (name == "circle" || name == "ellipse") {
            const double cx = length("cx"), cy = length("cy");
            const double rx = std::abs(length(name == "circle" ? "r" : "rx"));
            const double ry = std::abs(length(name == "circle" ? "r" : "ry"));
            if (rx > 0 && ry > 0) {
                add_outline({cx - rx, cy - ry, cx + rx, cy - ry, cx + rx, cy + ry, cx - rx, cy + ry},
                            to_picture, shape, true);
            }
        } else if (name == "line") {
            add_outline({length("x1"), length("y1"), length("x2"), length("y2")}, to_picture, shape, false);
        } else if (name == "polyline" || name == "polygon") {
            for (const Attribute& attribute : attributes) {
                if (attribute.name == "points") {
                    add_outline(numbers_in(attribute.value), to_picture, shape, false);
                }
            }
        } else {
            continue;
        }
        if (!shape.pieces.empty()) {
            picture.shapes.push_back(std::move(shape));
        }
    }
    return picture;
}

// ---- the count ------------------------------------------------------------------------

// How much each step of the rasteriser costs beside clearing one byte of a
// row: timed roughly on nanosvg, each is counted from above.
constexpr double cost_of_a_point = 300;
constexpr double cost_of_an_edge_row = 30;
constexpr double cost_of_a_dash = 3000;
// The most edges one fill or stroke may hold at once (24 bytes each).
constexpr double most_edges = 4e6;
// A dash shorter than this share of where it lies cannot move a float on.
constexpr double finest_dash_share = 1.0 / (1 << 17);
// Beyond this the floats nanosvg draws with are no numbers at all.
constexpr double largest_coordinate = 1e30;

// nanosvg's count of the pieces of a round join or cap of a stroke so wide.
double round_pieces(double width) {
    const double radius = width / 2;
    const double step = std::acos(radius / (radius + 0.25)) * 2;
    return step > 0 ? std::max(2.0, std::ceil(std::numbers::pi / step)) : 2;
}

}  // namespace

std::optional<std::string> svg_work_fault(std::string_view svg, int width, int height, double budget) {
    // nanosvg reads the file as a C string: it ends at the first NUL.
    const Picture picture = read_picture(svg.substr(0, svg.find('\0')));
    // Where the picture's own units land in the pixels asked for: the view
    // box (or the root's size) fitted into width x height, its shape kept.
    double own_width = picture.has_view_box ? picture.view_width : picture.width;
    double own_height = picture.has_view_box ? picture.view_height : picture.height;
    double left = picture.has_view_box ? picture.view_x : 0;
    double top = picture.has_view_box ? picture.view_y : 0;
    if (!(own_width > 0) || !(own_height > 0)) {
        // Without a size nanosvg takes the shapes' bounds.
        double min_x = 0, min_y = 0, max_x = 0, max_y = 0;
        bool first = true;
        for (const Shape& shape : picture.shapes) {
            for (const Piece& piece : shape.pieces) {
                for (int point = 0; point < 4; ++point) {
                    min_x = first ? piece.x[point] : std::min(min_x, piece.x[point]);
                    min_y = first ? piece.y[point] : std::min(min_y, piece.y[point]);
                    max_x = first ? piece.x[point] : std::max(max_x, piece.x[point]);
                    max_y = first ? piece.y[point] : std::max(max_y, piece.y[point]);
                    first = false;
                }
            }
        }
        own_width = max_x - min_x;
        own_height = max_y - min_y;
        left = min_x;
        top = min_y;
    }
    if (!(own_width > 0) || !(own_height > 0)) {
        // SDL_image refuses such a picture too (and loses a little memory).
        return "the picture has no size to be drawn at";
    }
    const double scale = std::min(width / own_width, height / own_height);
    const double rows = height;
    double work = 0;
    for (const Shape& shape : picture.shapes) {
        double points = 0;
        double length = 0;
        double rows_crossed = 0;
        double farthest = 0;
        for (const Piece& piece : shape.pieces) {
            double piece_length = 0;
            const int last = 3;
            for (int point = 0; point <= last; ++point) {
                const double x = (piece.x[point] - left) * scale;
                const double y = (piece.y[point] - top) * scale;
                if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > largest_coordinate ||
                    std::abs(y) > largest_coordinate) {
                    return "the picture holds a coordinate too large to draw";
                }
                farthest = std::max({farthest, std::abs(x), std::abs(y)});
                if (point > 0) {
                    const double x0 = (piece.x[point - 1] - left) * scale;
                    const double y0 = (piece.y[point - 1] - top) * scale;
                    piece_length += std::hypot(x - x0, y - y0);
                    // The rows between the two, of those in the picture.
                    rows_crossed +=
                        std::max(0.0, std::min(std::max(y, y0), rows) - std::max(std::min(y, y0), 0.0));
                }
            }
            length += piece_length;
            // nanosvg halves a curve until its halves lie flat to half a
            // pixel, ten times at most.
            points += piece.curve ? std::min(1024.0, 2 * std::sqrt(piece_length) + 2) : 1;
        }
        const double stroke_scale = shape.stroke_scale * scale;
        const double stroke_width = picture.strokes.widest * stroke_scale;
        const double join = round_pieces(stroke_width);
        double dashes = 0;
        if (picture.strokes.dashed) {
            const double cycle = picture.strokes.shortest_cycle * stroke_scale;
            const double longest_dash = picture.strokes.shortest_longest_dash * stroke_scale;
            if (!(longest_dash > farthest * finest_dash_share)) {
                return "its dashes are too fine for the rasteriser to move on by (a stroke-dasharray of " +
                       std::to_string(picture.strokes.shortest_cycle) + " units)";
            }
            dashes = length / cycle * picture.strokes.most_dashes + points;
        }
        const double fill_edges = points;
        const double stroke_edges = points * (4 + 2 * join) + dashes * (2 * join + 4);
        if (fill_edges > most_edges || stroke_edges > most_edges) {
            return "a shape of the picture would take more edges than the rasteriser can hold";
        }
        const double sorting = [](double edges) { return edges * std::log2(edges + 2); }(fill_edges) +
                               [](double edges) { return edges * std::log2(edges + 2); }(stroke_edges);
        const double stroke_rows =
            2 * rows_crossed + (points + 2 * dashes) * std::min(2 * stroke_width, rows);
        // A fill and a stroke each pass over every row and clear it.
        work += 2 * (static_cast<double>(width) * height + 5 * rows) +
                cost_of_an_edge_row * 5 * (rows_crossed + stroke_rows) +
                cost_of_a_point * (points + sorting) + cost_of_a_dash * dashes;
        if (!(work <= budget)) {
            return "the picture is too much work to rasterise at " + std::to_string(width) + "x" +
                   std::to_string(height) + " pixels (its shapes, strokes and dashes)";
        }
    }
    return std::nullopt;
}

}  // namespace velune
