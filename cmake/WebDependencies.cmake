# The web build's libraries: compiled for WebAssembly from Debian's source packages by scripts/web-libs
# into POPSHOT_WEB_LIBS (its prefix/ holds include/ and lib/). Emscripten's own ports are never used:
# they download at build time.
set(POPSHOT_WEB_LIBS "" CACHE PATH "Folder made by scripts/web-libs")
if(NOT EXISTS "${POPSHOT_WEB_LIBS}/done")
  message(FATAL_ERROR "POPSHOT_WEB_LIBS must be a finished scripts/web-libs folder (run scripts/web)")
endif()
set(WEB_PREFIX ${POPSHOT_WEB_LIBS}/prefix)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${WEB_PREFIX}/include)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${WEB_PREFIX}/include)

# Private link set of the engine layer, as on the desktop: SDL2 (window, WebGL 2 context, Web Audio),
# SDL2_mixer, Bullet, Dear ImGui with its OpenGL ES 3 backend, libmd, stb. No libepoxy or EGL: WebGL 2 is
# OpenGL ES 3 through emscripten's own headers.
add_library(popshot_deps INTERFACE)
target_include_directories(popshot_deps INTERFACE
  ${WEB_PREFIX}/include/SDL2 ${WEB_PREFIX}/include/bullet ${WEB_PREFIX}/include/imgui
  ${WEB_PREFIX}/include/stb ${WEB_PREFIX}/include/tweeny)
target_link_libraries(popshot_deps INTERFACE
  ${WEB_PREFIX}/lib/libSDL2_mixer.a ${WEB_PREFIX}/lib/libSDL2.a
  ${WEB_PREFIX}/lib/libBulletDynamics.a ${WEB_PREFIX}/lib/libBulletCollision.a ${WEB_PREFIX}/lib/libLinearMath.a
  ${WEB_PREFIX}/lib/libimgui.a ${WEB_PREFIX}/lib/libmd.a ${WEB_PREFIX}/lib/libstb.a)
target_compile_definitions(popshot_deps INTERFACE POPSHOT_IMGUI_GLES3_BACKEND=1)

# The game throws and catches C++ exceptions (content errors, JSON parsing): emscripten leaves
# catching off unless asked, on both sides.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Standard names for what emscripten's C++ library still keeps under std::experimental.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
