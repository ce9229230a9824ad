# The browser build's libraries, under the names the native build finds them by, so the
# engine's folders link the same targets. scripts/web_libs.sh built them with emscripten
# from Debian's sources into LOMPAT_WEB_PREFIX; the header-only libraries are Debian's own
# headers, reached through links to their folders alone (never the system's include tree).
set(LOMPAT_WEB_PREFIX ${CMAKE_BINARY_DIR}/cache/prefix CACHE PATH "the browser build's libraries")
set(web_lib ${LOMPAT_WEB_PREFIX}/lib)
set(web_include ${LOMPAT_WEB_PREFIX}/include)

# A generated file keeps its time when a new configure writes the same text: every source
# takes the compatibility headers, and a new time on them would rebuild everything.
function(lompat_write_if_changed path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

set(system_headers ${CMAKE_BINARY_DIR}/system_headers)
file(MAKE_DIRECTORY ${system_headers})
foreach(folder glm nlohmann CLI)
  if(NOT EXISTS ${system_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${system_headers}/${folder} SYMBOLIC)
  endif()
endforeach()

# The C++20 pieces its libc++ lacks: <coroutine> from Debian's libc++-14 headers (one line
# of it rewritten for the older library), the rest in web/compat.
set(compat ${CMAKE_BINARY_DIR}/compat)
set(libcxx14 /usr/lib/llvm-14/include/c++/v1)
if(NOT EXISTS ${libcxx14}/coroutine)
  message(FATAL_ERROR "the browser build needs ${libcxx14}/coroutine (package libc++-14-dev)")
endif()
file(MAKE_DIRECTORY ${compat}/__coroutine)
file(COPY ${libcxx14}/coroutine DESTINATION ${compat})
file(GLOB coroutine_parts ${libcxx14}/__coroutine/*.h)
foreach(part ${coroutine_parts})
  file(READ ${part} text)
  string(REPLACE "compare_three_way()(__x.address(), __y.address())" "__x.address() <=> __y.address()" text "${text}")
  get_filename_component(name ${part} NAME)
  lompat_write_if_changed(${compat}/__coroutine/${name} "${text}")
endforeach()

# Clang 14 takes a coroutine that starts a new copy of itself for endless recursion.
add_compile_options(-Wno-infinite-recursion)
add_compile_options(-fwasm-exceptions "SHELL:-isystem ${compat}" "SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/lompat_compat.h")
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sFETCH=1)

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${system_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${system_headers})
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE ${web_include})
target_link_libraries(PkgConfig::BULLET INTERFACE ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
set(BULLET_CFLAGS -isystem ${web_include})
# Natively the stb implementations come from Debian's libstb; here they are compiled once.
lompat_write_if_changed(${CMAKE_BINARY_DIR}/stb_parts.c "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
enable_language(C)
add_library(lompat_stb STATIC ${CMAKE_BINARY_DIR}/stb_parts.c)
target_include_directories(lompat_stb SYSTEM PUBLIC /usr/include/stb)
target_compile_options(lompat_stb PRIVATE -w)
add_library(PkgConfig::STB INTERFACE IMPORTED)
target_link_libraries(PkgConfig::STB INTERFACE lompat_stb)
# The GL ES 3 headers are the toolchain's own; WebGL 2 is asked for at link time.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(PNG::PNG INTERFACE IMPORTED)
target_include_directories(PNG::PNG SYSTEM INTERFACE ${web_include})
target_link_libraries(PNG::PNG INTERFACE ${web_lib}/libpng16.a ${web_lib}/libz.a)
add_library(JPEG::JPEG INTERFACE IMPORTED)
target_include_directories(JPEG::JPEG SYSTEM INTERFACE ${web_include})
target_link_libraries(JPEG::JPEG INTERFACE ${web_lib}/libjpeg.a)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${web_include}/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${web_lib}/libSDL2.a)
