// Whether a path can be handed to a library that opens it by name. Such a library opens before it
// looks: a named pipe in place of a picture or a font would make it wait for a writer for ever.
#pragma once

#include <string>

namespace engine {

/// "" when `path` names a regular file (links followed); else why it cannot be read: "it is
/// missing", "it is a folder", "it is not a regular file" (a pipe, a device, a socket).
std::string whyNotARegularFile(const std::string& path);

}  // namespace engine
