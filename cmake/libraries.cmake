# The third-party libraries. All come from the system: packages.txt lists them.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(platform REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_mixer glesv2 lua5.4-c++ sqlite3 freetype2 fontconfig stb)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
