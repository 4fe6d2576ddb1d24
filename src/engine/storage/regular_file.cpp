/*
 * Tells from a path's file status, without opening it, whether it names a regular file, and words
 * the reason when not.
 */
#include "engine/storage/regular_file.hpp"

#include <filesystem>

namespace engine {

std::string whyNotARegularFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  switch (status.type()) {
    case fs::file_type::regular: return "";
    case fs::file_type::not_found: return "it is missing";
    case fs::file_type::directory: return "it is a folder";
    // This type means the status query itself failed, so ec holds the reason.
    case fs::file_type::none: return "it cannot be looked at: " + ec.message();
    default: return "it is not a regular file";
  }
}

}  // namespace engine
