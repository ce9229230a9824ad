# The browser build's programs (make web), both holding the whole engine, game and app
# (whole archives: the web client names itself to the module loader from a static object).
set(WHOLE_ARCHIVES lompat_app ${GAME_MODULES} ${ENGINE_MODULES})
list(TRANSFORM WHOLE_ARCHIVES REPLACE "(.+)" "$<TARGET_FILE:\\1>")
list(JOIN WHOLE_ARCHIVES " " WHOLE_ARCHIVES)

# node/lompat.js: the command-line program for node, headless, on the machine's own files
# (make web-test runs every scenario through it).
add_executable(lompat app/main.cpp)
target_link_libraries(lompat PRIVATE lompat_app)
set_target_properties(lompat PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
target_link_options(lompat PRIVATE "SHELL:-Wl,--whole-archive ${WHOLE_ARCHIVES} -Wl,--no-whole-archive"
                    -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# The page: lompat.html with lompat.js, lompat.wasm and lompat.data (the content and the
# fonts, preloaded at the paths the program reads), WebGL 2, saves on IndexedDB.
set(web ${CMAKE_SOURCE_DIR}/web)
set(fonts /usr/share/fonts/truetype/dejavu)
add_executable(lompat_page ${web}/page_main.cpp ${web}/test_hooks.cpp)
target_link_libraries(lompat_page PRIVATE lompat_app lompat_window)
set_target_properties(lompat_page PROPERTIES OUTPUT_NAME lompat SUFFIX .html
                      LINK_DEPENDS "${web}/shell.html;${web}/pre.js")
target_link_options(lompat_page PRIVATE "SHELL:-Wl,--whole-archive ${WHOLE_ARCHIVES} -Wl,--no-whole-archive"
                    -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=ccall -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lidbfs.js
                    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
                    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
                    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf"
                    "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/pre.js"
                    # The packaged toolchain's HTML minifier fails, and its SDL needs dynCall kept
                    # (named from a file: a dollar sign does not survive the generated link line).
                    -sMINIFY_HTML=0 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/kept_library_functions.json)
lompat_write_if_changed(${CMAKE_BINARY_DIR}/kept_library_functions.json "[\"$dynCall\"]\n")
# Beside it: the home-screen manifest and icons, and the service worker that keeps the build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_command(TARGET lompat_page POST_BUILD
  COMMAND Python3::Interpreter ${web}/make_icon.py ${CMAKE_SOURCE_DIR}/content/pictures/menu_backdrop.png ${CMAKE_BINARY_DIR} 192 512
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/manifest.webmanifest ${CMAKE_BINARY_DIR}/
  COMMAND Python3::Interpreter ${web}/make_offline.py ${web}/service-worker.js ${CMAKE_BINARY_DIR}
          lompat.html lompat.js lompat.wasm lompat.data manifest.webmanifest icon-192.png icon-512.png
  VERBATIM)
