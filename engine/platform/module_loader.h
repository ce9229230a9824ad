// Parts of the program that bring in large libraries (the window with SDL and OpenGL, the
// network client with libcurl) are modules beside the executable, loaded the first time
// they are needed, so a headless run never pays for loading those libraries.
#pragma once
#include <string>

namespace lompat {

// The address of `entry` in the module file `file` (a bare name such as "lompat-http.so"),
// looked for in the folder of the running executable. The module stays loaded for the rest
// of the process. Null with the reason when the file is missing or does not load.
void* moduleEntry(const std::string& file, const char* entry, std::string& error);

}  // namespace lompat
