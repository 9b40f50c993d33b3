// velune-floor: the least an SDL2 program does to show what the game shows,
// the floor the game's window figures are measured against. It opens the
// game's window (its size, its flags, its hints and its kind of renderer),
// loads one of the game's backgrounds (an SVG rasterised at the window's pixel
// size, or a PNG already rasterised), finds the dialogue font through
// fontconfig and opens it, and presents the picture with a line of text over
// it. Then it either runs a loop of 60 passes a second: take the events, and
// draw and present again either when a press brings the next line (--static,
// like a line of the story) or on every pass with the line drifting across
// (--animate, like the pulsing title); or it sleeps on the event queue and
// draws only after an event (--on-demand), the least a static line can cost.
// With --music it also plays an Ogg file looping through SDL_mixer, its device
// opened as the game opens it, as a line of the story plays its chapter's
// music: what any program playing that music pays.
//   velune-floor [--static | --animate | --on-demand] --size WIDTH HEIGHT
//                --picture SVG|PNG --font FAMILY PIXELS [--music OGG]
//   velune-floor --size WIDTH HEIGHT --picture SVG --write-png PNG
// The second form only rasterises the SVG into the PNG the first can load.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

enum class Pacing { static_line, animate, on_demand };

struct FloorOptions {
    Pacing pacing = Pacing::static_line;
    std::string write_png;
    int width = 0;
    int height = 0;
    std::string picture;
    std::string font_family;
    int font_pixels = 0;
    std::string music;
};

bool read_options(int argc, char** argv, FloorOptions& options) {
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option == "--animate") {
            options.pacing = Pacing::animate;
        } else if (option == "--static") {
            options.pacing = Pacing::static_line;
        } else if (option == "--on-demand") {
            options.pacing = Pacing::on_demand;
        } else if (option == "--write-png" && index + 1 < argc) {
            options.write_png = argv[++index];
        } else if (option == "--size" && index + 2 < argc) {
            options.width = std::atoi(argv[++index]);
            options.height = std::atoi(argv[++index]);
        } else if (option == "--picture" && index + 1 < argc) {
            options.picture = argv[++index];
        } else if (option == "--music" && index + 1 < argc) {
            options.music = argv[++index];
        } else if (option == "--font" && index + 2 < argc) {
            options.font_family = argv[++index];
            options.font_pixels = std::atoi(argv[++index]);
        } else {
            return false;
        }
    }
    return options.width > 0 && options.height > 0 && !options.picture.empty() &&
           (!options.write_png.empty() || (!options.font_family.empty() && options.font_pixels > 0));
}

// The file fontconfig gives for the family's regular face, as the game asks.
std::string font_file(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* name = nullptr;
    if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &name) == FcResultMatch) {
        file = reinterpret_cast<const char*>(name);
    }
    if (found != nullptr) {
        FcPatternDestroy(found);
    }
    FcConfigDestroy(config);
    return file;
}

constexpr std::array<const char*, 3> lines{
    "An hour later the repository was open, three pages of notes beside it.",
    "A knock on the glass made her jump, and the coffee had gone cold.",
    "Don't get up. I only wanted to see whether you had run away yet.",
};

class Floor {
  public:
    Floor(SDL_Renderer* renderer, SDL_Texture* picture, TTF_Font* font)
        : renderer_(renderer), picture_(picture), font_(font) {}
    ~Floor() {
        SDL_DestroyTexture(text_);
        SDL_DestroyTexture(picture_);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    // Renders the next line of text into its texture.
    bool next_line() {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font_, lines[line_++ % lines.size()], SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            return false;
        }
        SDL_DestroyTexture(text_);
        text_ = SDL_CreateTextureFromSurface(renderer_, surface);
        text_width_ = surface->w;
        text_height_ = surface->h;
        SDL_FreeSurface(surface);
        return text_ != nullptr;
    }

    void draw(int pass) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
        const SDL_Rect where{width / 20 + pass % (width / 4), height * 4 / 5, text_width_, text_height_};
        SDL_RenderCopy(renderer_, text_, nullptr, &where);
        SDL_RenderPresent(renderer_);
    }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* picture_;
    TTF_Font* font_;
    SDL_Texture* text_ = nullptr;
    int text_width_ = 0;
    int text_height_ = 0;
    std::size_t line_ = 0;
};

int fail(const char* what, const char* why) {
    std::fprintf(stderr, "velune-floor: %s: %s\n", what, why);
    return 1;
}

bool is_svg(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// The picture as pixels: an SVG rasterised at the size, any other file as it is.
SDL_Surface* load_picture(const std::string& path, int width, int height) {
    if (!is_svg(path)) {
        return IMG_Load(path.c_str());
    }
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        surface = IMG_LoadSizedSVG_RW(file, width, height);
        SDL_RWclose(file);
    }
    return surface;
}

int write_png(const FloorOptions& options) {
    SDL_Surface* surface = load_picture(options.picture, options.width, options.height);
    if (surface == nullptr) {
        return fail(options.picture.c_str(), IMG_GetError());
    }
    const int status = IMG_SavePNG(surface, options.write_png.c_str());
    SDL_FreeSurface(surface);
    return status == 0 ? 0 : fail(options.write_png.c_str(), IMG_GetError());
}

// Sleeps on the event queue and draws only after an event that changes what
// is shown: a press brings the next line, anything done to the window redraws.
int run_on_demand(Floor& floor) {
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
        bool changed = false;
        do {
            if (event.type == SDL_QUIT) {
                return 0;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (!floor.next_line()) {
                    return fail("the line of text", TTF_GetError());
                }
                changed = true;
            }
            changed = changed || event.type == SDL_WINDOWEVENT;
        } while (SDL_PollEvent(&event) != 0);
        if (changed) {
            floor.draw(0);
        }
    }
    return fail("the event queue", SDL_GetError());
}

int run(const FloorOptions& options, SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Surface* surface = load_picture(options.picture, width, height);
    if (surface == nullptr) {
        return fail(options.picture.c_str(), IMG_GetError());
    }
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (picture == nullptr) {
        return fail(options.picture.c_str(), SDL_GetError());
    }
    const std::string font_path = font_file(options.font_family);
    TTF_Font* font = font_path.empty() ? nullptr : TTF_OpenFont(font_path.c_str(), options.font_pixels);
    if (font == nullptr) {
        SDL_DestroyTexture(picture);
        return fail(options.font_family.c_str(), "fontconfig or SDL_ttf has no such font");
    }
    int status = 0;
    {
        Floor floor(renderer, picture, font);
        if (!floor.next_line()) {
            status = fail("the line of text", TTF_GetError());
        } else if (options.pacing == Pacing::on_demand) {
            floor.draw(0);
            status = run_on_demand(floor);
        }
        using clock = std::chrono::steady_clock;
        const auto period = std::chrono::nanoseconds(1'000'000'000 / 60);
        const auto start = clock::now();
        bool changed = true;
        for (int pass = 0; status == 0 && options.pacing != Pacing::on_demand; ++pass) {
            std::this_thread::sleep_until(start + pass * period);
            SDL_Event event;
            bool closed = false;
            while (SDL_PollEvent(&event) != 0) {
                closed = closed || event.type == SDL_QUIT;
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    changed = floor.next_line() || changed;
                }
                changed = changed || event.type == SDL_WINDOWEVENT;
            }
            if (closed) {
                break;
            }
            if (changed || options.pacing == Pacing::animate) {
                floor.draw(pass);
                changed = false;
            }
        }
    }
    TTF_CloseFont(font);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    FloorOptions options;
    if (!read_options(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: velune-floor [--static | --animate | --on-demand] --size WIDTH HEIGHT "
                     "--picture SVG|PNG --font FAMILY PIXELS [--music OGG]\n"
                     "       velune-floor --size WIDTH HEIGHT --picture SVG --write-png PNG\n");
        return 2;
    }
    if (!options.write_png.empty()) {
        return write_png(options);
    }
    // The game's hints: a touch is a finger and never also a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail("SDL", SDL_GetError());
    }
    if (TTF_Init() != 0) {
        return fail("SDL_ttf", TTF_GetError());
    }
    SDL_Window* window =
        SDL_CreateWindow("velune-floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        return fail("the window", SDL_GetError());
    }
    Mix_Music* music = nullptr;
    if (!options.music.empty()) {
        // The game's audio device: SDL_mixer's default rate, 16-bit samples,
        // stereo, 2048 frames a buffer.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 2048) != 0) {
            return fail("the audio device", Mix_GetError());
        }
        music = Mix_LoadMUS(options.music.c_str());
        if (music == nullptr || Mix_PlayMusic(music, -1) != 0) {
            return fail(options.music.c_str(), Mix_GetError());
        }
    }
    const int status = run(options, renderer);
    if (music != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        Mix_CloseAudio();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return status;
}
