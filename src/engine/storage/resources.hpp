// The read-only resource folder of text assets: "config/bricks" reads config/bricks.json.
#pragma once

#include <optional>
#include <string>

namespace engine {

class Resources {
 public:
  explicit Resources(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  /// The full path of a resource file (with extension) inside the folder.
  std::string pathOf(const std::string& relative) const;
  /// Text of "<path>.json", "<path>.txt" or "<path>" as given; nothing when absent. Paths that
  /// would leave the folder ("..", absolute) are refused.
  std::optional<std::string> loadText(const std::string& path) const;
  bool exists(const std::string& relative) const;
  /// The absolute path of the regular file `relative` names, with every link resolved, when it
  /// lies inside the folder; nothing otherwise (absolute names, "..", links that lead out,
  /// folders, missing files). For handing a resource to something outside the game.
  std::optional<std::string> resolveFile(const std::string& relative) const;

 private:
  std::string root_;
};

}  // namespace engine
