# The browser build's programs (make web).
# lompat.js: the command-line program for node, headless, on the machine's own files
# (make web-test runs every scenario through it).
add_executable(lompat app/main.cpp)
target_link_libraries(lompat PRIVATE lompat_app)
set(WHOLE_ARCHIVES lompat_app lompat_game ${ENGINE_MODULES})
list(TRANSFORM WHOLE_ARCHIVES REPLACE "(.+)" "$<TARGET_FILE:\\1>")
list(JOIN WHOLE_ARCHIVES " " WHOLE_ARCHIVES)
target_link_options(lompat PRIVATE "SHELL:-Wl,--whole-archive ${WHOLE_ARCHIVES} -Wl,--no-whole-archive"
                    -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
