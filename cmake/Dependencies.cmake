# Every library comes from Debian's packages; nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Threads REQUIRED)
# Debian's BulletConfig.cmake is broken, so Bullet comes through pkg-config.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(LIBMD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

# Private link set of the engine layer: only src/platform/*.cpp see these headers.
add_library(popshot_deps INTERFACE)
target_link_libraries(popshot_deps INTERFACE
  PkgConfig::BULLET PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::EPOXY PkgConfig::EGL
  PkgConfig::LIBMD PkgConfig::IMGUI Threads::Threads)
target_include_directories(popshot_deps INTERFACE /usr/include/stb /usr/include/tweeny)
