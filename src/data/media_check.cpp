/*
 * Tries to open the pictures, fonts and sounds below the assets folder with the engine's own
 * readers and turns each failure into a DataProblem carrying the reader's reason. Pictures and
 * sounds are found by walking their folders, fonts by the engine's list of face files. The three
 * checks append to one list, so problems come out in that order.
 */
#include "data/media_check.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <system_error>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/svg_raster.hpp"
#include "engine/text/font.hpp"

namespace game {

namespace {

namespace fs = std::filesystem;

// Every entry below `folder` whose name ends in one of `extensions`, folders followed, whatever
// kind of file it is: a named pipe with a picture's name is still a picture the game asks for.
// Paths below `assetsDir`, sorted.
std::vector<std::string> filesBelow(const fs::path& assetsDir, const std::string& folder,
                                    std::initializer_list<const char*> extensions) {
  std::vector<std::string> files;
  std::error_code ec;
  // The error code keeps a folder that cannot be opened from throwing: the walk ends and the files
  // found so far are returned, none if the folder is missing.
  for (fs::recursive_directory_iterator it(assetsDir / folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) continue;
    const std::string extension = it->path().extension().string();
    if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
    files.push_back(it->path().lexically_relative(assetsDir).generic_string());
  }
  // Directory order is unspecified, so sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

void checkPictures(const fs::path& assetsDir, std::vector<DataProblem>& out) {
  for (const std::string& file : filesBelow(assetsDir, "art", {".svg"})) {
    const engine::SvgImage image((assetsDir / file).string());
    if (!image.ok()) out.push_back({file, "", "the picture cannot be read: " + image.problem()});
  }
}

void checkFonts(const fs::path& assetsDir, std::vector<DataProblem>& out) {
  engine::FontLibrary fonts("");
  // Goes by the listed names, not by the folder's contents, so another font lying in the folder is
  // not tried.
  for (const std::string& name : engine::FontLibrary::shippedFaceFiles()) {
    std::string why;
    if (fonts.addFace((assetsDir / "fonts" / name).string(), 0, &why) < 0)
      out.push_back({"fonts/" + name, "", "the font cannot be opened: " + why});
  }
  // Comes on top of the lines for the single fonts and concerns the folder as a whole.
  if (fonts.faceCount() == 0) out.push_back({"fonts", "", "no font opens: no text shows"});
}

void checkSounds(const fs::path& assetsDir, std::vector<DataProblem>& out) {
  for (const std::string& file : filesBelow(assetsDir, "sounds", {".ogg", ".wav"})) {
    if (std::string why = engine::soundFileProblem((assetsDir / file).string()); !why.empty())
      out.push_back({file, "", "the sound cannot be played (it is silent in the game): " + why});
  }
}

}  // namespace

std::vector<DataProblem> checkMedia(const std::filesystem::path& assetsDir) {
  std::vector<DataProblem> problems;
  checkPictures(assetsDir, problems);
  checkFonts(assetsDir, problems);
  checkSounds(assetsDir, problems);
  return problems;
}

}  // namespace game
