# The libraries of the web build (emscripten): built from Debian's source packages by
# tools/web_deps.sh into a cache folder, named here by VANTLE_WEB_DEPS. They take the targets'
# names of the native build, so that the folders' CMake files link them the same way.
if(NOT VANTLE_WEB_DEPS OR NOT EXISTS "${VANTLE_WEB_DEPS}/done")
  message(FATAL_ERROR "VANTLE_WEB_DEPS names no built web dependencies (${VANTLE_WEB_DEPS}): "
                      "build with tools/web.sh, which runs tools/web_deps.sh first")
endif()
set(web_prefix "${VANTLE_WEB_DEPS}/prefix")
set(ENV{PKG_CONFIG_LIBDIR} "${web_prefix}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Every library by its file: emscripten reads "-lSDL2" and "-lSDL2_mixer" as asking for its own
# ports, which it would download.
foreach(module BULLET SDL2 SDL2_MIXER SQLITE IMGUI STB)
  set(files "")
  foreach(name IN LISTS ${module}_LIBRARIES)
    if(EXISTS "${web_prefix}/lib/lib${name}.a")
      list(APPEND files "${web_prefix}/lib/lib${name}.a")
    elseif(NOT name STREQUAL "m")
      message(FATAL_ERROR "web build: lib${name}.a is not in ${web_prefix}/lib")
    endif()
  endforeach()
  set_property(TARGET PkgConfig::${module} PROPERTY INTERFACE_LINK_LIBRARIES "${files}")
  set_property(TARGET PkgConfig::${module} PROPERTY INTERFACE_LINK_OPTIONS "")
  set_property(TARGET PkgConfig::${module} PROPERTY INTERFACE_LINK_DIRECTORIES "")
endforeach()

# WebGL2 is called through emscripten's GL ES 3 headers: there is nothing to load functions with.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)

# The header-only libraries, gathered from their Debian packages.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_prefix}/include")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE "${web_prefix}/include")
# spdlog and fmt header-only (their Debian packages are shared libraries for this machine).
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_include_directories(spdlog::spdlog INTERFACE "${web_prefix}/include")
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
# utfcpp and tinygltf are header-only as well: their headers are copied from their Debian packages
# into the build folder, beside nothing else of /usr/include.
set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
file(COPY /usr/include/utf8cpp DESTINATION "${web_headers}")
file(COPY /usr/include/tiny_gltf.h DESTINATION "${web_headers}/tinygltf")
add_library(utf8::cpp INTERFACE IMPORTED)
target_include_directories(utf8::cpp INTERFACE "${web_headers}/utf8cpp")
set(TINYGLTF_INCLUDE_DIR "${web_headers}/tinygltf")
# Also where tweeny's headers were put.
include_directories(SYSTEM "${web_prefix}/include")

# The game's error messages are exceptions: they are enabled (emscripten turns them off by default)
# as WebAssembly's own exceptions. Emscripten's older kind, made in JavaScript, sends every call that
# may throw through a JavaScript trampoline and made the game's frames half again as slow; the
# native kind costs nothing until something throws, and needs Chrome 95, Firefox 100, Safari 15.2 or
# later (see the README).
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
