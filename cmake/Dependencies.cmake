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

# Dear ImGui's OpenGL backend: Debian's prebuilt one targets desktop GL and leaves GL_INVALID_ENUM
# behind under OpenGL ES 3, so the backend source shipped with the package is compiled for ES 3
# (through libepoxy) when it is there. It must come before -limgui or the prebuilt one wins.
set(IMGUI_GLES3_BACKEND_SOURCE /usr/share/doc/libimgui-dev/examples/backends/imgui_impl_opengl3.cpp)
set(IMGUI_BACKEND_TARGET)
if(EXISTS ${IMGUI_GLES3_BACKEND_SOURCE})
  add_library(popshot_imgui_gles3 STATIC ${IMGUI_GLES3_BACKEND_SOURCE})
  # Epoxy is the loader; the guard keeps the system ES 3 header from declaring the same functions.
  target_compile_definitions(popshot_imgui_gles3 PRIVATE IMGUI_IMPL_OPENGL_ES3 __gles2_gl3_h_)
  target_compile_options(popshot_imgui_gles3 PRIVATE -include ${CMAKE_CURRENT_LIST_DIR}/ImGuiGles3Prelude.h -w)
  target_include_directories(popshot_imgui_gles3 PRIVATE /usr/include/imgui/backends)
  target_link_libraries(popshot_imgui_gles3 PUBLIC PkgConfig::EPOXY PkgConfig::IMGUI)
  set(IMGUI_BACKEND_TARGET popshot_imgui_gles3)
  message(STATUS "Dear ImGui: OpenGL ES 3 backend compiled from ${IMGUI_GLES3_BACKEND_SOURCE}")
else()
  message(STATUS "Dear ImGui: backend source missing, using the prebuilt backend (errors cleared after it draws)")
endif()

# Private link set of the engine layer: only src/platform/*.cpp see these headers.
add_library(popshot_deps INTERFACE)
target_link_libraries(popshot_deps INTERFACE
  PkgConfig::BULLET PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::EGL
  PkgConfig::LIBMD ${IMGUI_BACKEND_TARGET} PkgConfig::IMGUI Threads::Threads)
# SDL_mixer is looked up when the sound device opens (platform/audio/Mixer.cpp): only its header is
# built against, so the program starts without loading it and the decoders it links.
target_include_directories(popshot_deps INTERFACE ${SDL2_MIXER_INCLUDE_DIRS})
if(IMGUI_BACKEND_TARGET)
  target_compile_definitions(popshot_deps INTERFACE POPSHOT_IMGUI_GLES3_BACKEND=1)
endif()
target_include_directories(popshot_deps INTERFACE /usr/include/stb /usr/include/tweeny /usr/include/imgui/backends)
