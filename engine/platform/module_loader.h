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

// A build that cannot load modules (the browser's) links them in instead; each names its
// entries with one of these at start-up, and moduleEntry() finds them by the same names.
struct LinkedEntry {
    LinkedEntry(const char* file, const char* entry, void* address);
};

}  // namespace lompat
