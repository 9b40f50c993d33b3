# The browser build, configured with emscripten by tools/build-web: the game
# over the SDL platform as emscripten compiles it, played by the web
# platform's loop, linked into velune.js and velune.wasm. Its libraries are
# built from Debian's source packages by tools/web/build-libraries; the page
# and the data package are put beside it by tools/build-web.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

# The SDL backends that a page uses: no window loop, frame shooter or asset
# verifier of the desktop's.
add_library(velune_sdl STATIC
  src/platform/sdl/asset_file.cpp
  src/platform/sdl/asset_file_check.cpp
  src/platform/sdl/font_locator.cpp
  src/platform/sdl/mixed_audio.cpp
  src/platform/sdl/output_mix.cpp
  src/platform/sdl/peak_limiter.cpp
  src/platform/sdl/picture_coverage.cpp
  src/platform/sdl/kept_picture.cpp
  src/platform/sdl/picture_disk_cache.cpp
  src/platform/sdl/room_placement.cpp
  src/platform/sdl/sdl_audio.cpp
  src/platform/sdl/sdl_desktop_services.cpp
  src/platform/sdl/sdl_font_book.cpp
  src/platform/sdl/sdl_frame_renderer.cpp
  src/platform/sdl/scene_dissolve.cpp
  src/platform/sdl/sdl_game_window.cpp
  src/platform/sdl/sdl_input_translation.cpp
  src/platform/sdl/sdl_libraries.cpp
  src/platform/sdl/sdl_picture_cache.cpp
  src/platform/sdl/sdl_shape_cache.cpp
  src/platform/sdl/sdl_text_cache.cpp
  src/platform/sdl/sdl_text_measure.cpp
  src/platform/sdl/sdl_text_metrics.cpp
  src/platform/sdl/sdl_wrapped_text_cache.cpp
  src/platform/sdl/shape_geometry.cpp
  src/platform/sdl/sub_buffer_present.cpp
  src/platform/sdl/svg_work.cpp
  src/platform/sdl/track_decoder.cpp)
target_link_libraries(velune_sdl PUBLIC velune_engine velune_posix
  SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
  PRIVATE velune_warnings)
# The music's Ogg Vorbis decoder, compiled here from Debian's single-file stb
# library on the build machine, as on the desktop (SDL_mixer is built without
# a decoder of its own: the game mixes its sound itself).
find_path(STB_VORBIS_INCLUDE_DIR stb_vorbis.h PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
target_sources(velune_sdl PRIVATE src/platform/sdl/stb_vorbis.c)
set_source_files_properties(src/platform/sdl/stb_vorbis.c PROPERTIES COMPILE_OPTIONS -w)
target_include_directories(velune_sdl PRIVATE ${STB_VORBIS_INCLUDE_DIR})

add_library(velune_web STATIC
  src/platform/web/browser_clock.cpp
  src/platform/web/browser_page.cpp
  src/platform/web/browser_speech.cpp
  src/platform/web/canvas_loop.cpp
  src/platform/web/late_files.cpp
  src/platform/web/web_services.cpp)
target_link_libraries(velune_web PUBLIC velune_sdl PRIVATE velune_warnings)

add_executable(velune
  src/app/browser_main.cpp
  src/app/velune_session.cpp)
target_link_libraries(velune PRIVATE velune_app velune_web velune_warnings)
set_target_properties(velune PROPERTIES SUFFIX ".js")
target_link_options(velune PRIVATE
  -sUSE_SDL=0
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sDISABLE_EXCEPTION_CATCHING=0
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sINVOKE_RUN=0
  "-sEXPORTED_FUNCTIONS=[_main,_velune_start,_velune_kept_file_names,_velune_page_hidden]"
  "-sEXPORTED_RUNTIME_METHODS=[callMain,FS,UTF8ToString,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile,FS_createPreloadedFile]"
  # SDL2 2.26 calls two functions from its JavaScript that this emscripten
  # leaves out; their names begin with a $, so they are read from a file.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-functions.json"
  # Self-voicing through the browser's speech synthesis.
  "--js-library=${CMAKE_CURRENT_LIST_DIR}/browser_speech.js")
set_target_properties(velune PROPERTIES LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/browser_speech.js)
