# The game as a web page: popshot.js and popshot.wasm, the content and the font packed into
# popshot.data (emscripten's preloaded file system, at the paths the desktop build reads), and the
# page around them from web/. WebGL 2 is the OpenGL ES 3 context; memory grows as levels need.
# SDL's sound on Web Audio calls two of emscripten's JavaScript helpers, which its own port would add:
# web/link-settings.rsp names them (a response file, as their names start with '$').
set(POPSHOT_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(NOT EXISTS ${POPSHOT_WEB_FONT})
  message(FATAL_ERROR "${POPSHOT_WEB_FONT} is missing: install the Debian package fonts-dejavu-core")
endif()
set_target_properties(popshot PROPERTIES SUFFIX ".js")
target_link_options(popshot PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency]
  @${CMAKE_SOURCE_DIR}/web/link-settings.rsp
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${POPSHOT_WEB_FONT}@${POPSHOT_WEB_FONT}")
set_property(TARGET popshot APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_SOURCE_DIR}/web/link-settings.rsp)
add_custom_command(TARGET popshot POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html $<TARGET_FILE_DIR:popshot>/index.html)
# The packed content is rebuilt with the link whenever a content file changes.
file(GLOB_RECURSE POPSHOT_WEB_CONTENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET popshot APPEND PROPERTY LINK_DEPENDS ${POPSHOT_WEB_CONTENT})
