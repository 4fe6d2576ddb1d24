// Pictures and fonts that are not what they should be: each one is refused with its reason, and
// none is opened when it is not a regular file (a named pipe would hold the opening up for ever).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/svg_raster.hpp"
#include "engine/text/font.hpp"
#include "support/named_pipe.hpp"
#include "support/temp_folder.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

enum class Damage { NamedPipe, Folder, Missing, Empty, CutShort };

struct DamagedFile {
  const char* what;
  Damage damage;
  // This text is searched for inside the reason, so the wording around it may change without
  // breaking the case.
  const char* because;  ///< a part of the reason given
};

// Puts `damage` at `file`, made from the shipped `shipped` where it needs its bytes.
void damage(const fs::path& file, Damage damage, const fs::path& shipped) {
  switch (damage) {
    // A fatal assertion needs a function that returns void, and it leaves only this helper, not
    // the test that called it.
    case Damage::NamedPipe: ASSERT_TRUE(test::makeNamedPipe(file)); break;
    case Damage::Folder: fs::create_directory(file); break;
    case Damage::Missing: break;
    // Opening the stream for output is what creates the file; nothing is written to it.
    case Damage::Empty: std::ofstream(file, std::ios::binary).flush(); break;
    case Damage::CutShort: {
      std::ifstream in(shipped, std::ios::binary);
      // The extra parentheses round the first iterator keep this line from being read as the
      // declaration of a function.
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The division rounds down, so 1001 bytes leave the first 500. The unnamed stream closes at
      // the end of the statement, which puts the bytes in the file before the loader opens it.
      std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
      break;
    }
  }
}

TEST(UnreadablePictures, AreRefusedWithTheirReasonAndNeverWaitedOn) {
  const fs::path shipped = fs::path(BT_ASSETS_DIR) / "art/icon.svg";
  for (const DamagedFile c :
       {DamagedFile{"a named pipe", Damage::NamedPipe, "not a regular file"},
        DamagedFile{"a folder", Damage::Folder, "a folder"}, DamagedFile{"missing", Damage::Missing, "missing"},
        DamagedFile{"empty", Damage::Empty, "parse error"},
        DamagedFile{"cut short", Damage::CutShort, "parse error"}}) {
    SCOPED_TRACE(c.what);
    test::TempFolder dir("bt-pictures");
    const fs::path file = dir.path / "picture.svg";
    damage(file, c.damage, shipped);
    std::unique_ptr<SvgImage> image;
    // The constructor runs inside the callable, so the opening itself is what gets timed; the
    // pointer lives outside it so that the checks below can still reach the image.
    EXPECT_TRUE(test::returnsWithoutAWriter(file, [&] { image = std::make_unique<SvgImage>(file.string()); }));
    EXPECT_FALSE(image->ok());
    EXPECT_NE(image->problem().find(c.because), std::string::npos) << image->problem();
  }
  // The undamaged picture must load, or the refusals above could come from a wrong path or a
  // loader that refuses everything.
  SvgImage good(shipped.string());
  EXPECT_TRUE(good.ok());
  EXPECT_EQ(good.problem(), "");
}

TEST(UnreadableFonts, AreRefusedWithTheirReasonAndNeverWaitedOn) {
  const fs::path shipped = fs::path(BT_ASSETS_DIR) / "fonts/DejaVuSans-Bold.ttf";
  for (const DamagedFile c :
       {DamagedFile{"a named pipe", Damage::NamedPipe, "not a regular file"},
        DamagedFile{"a folder", Damage::Folder, "a folder"}, DamagedFile{"missing", Damage::Missing, "missing"},
        DamagedFile{"empty", Damage::Empty, ""}, DamagedFile{"cut short", Damage::CutShort, ""}}) {
    SCOPED_TRACE(c.what);
    test::TempFolder dir("bt-fonts");
    const fs::path file = dir.path / "face.ttf";
    damage(file, c.damage, shipped);
    // The capture has to exist before addFace runs, since the warning is logged during that call.
    LogCapture capture;
    FontLibrary fonts("");
    // Starts at 0, which is a real face index (the shipped font gets it below), so the -1 can only
    // have come from addFace.
    int face = 0;
    std::string why;
    EXPECT_TRUE(test::returnsWithoutAWriter(file, [&] { face = fonts.addFace(file.string(), 0, &why); }));
    EXPECT_EQ(face, -1);
    // A refused file must not leave a face behind in the library.
    EXPECT_EQ(fonts.faceCount(), 0);
    EXPECT_FALSE(why.empty());
    EXPECT_NE(why.find(c.because), std::string::npos) << why;
    EXPECT_TRUE(capture.contains(file.string())) << "the warning names the file";
  }
  FontLibrary fonts("");
  std::string why;
  EXPECT_EQ(fonts.addFace(shipped.string(), 0, &why), 0);
  EXPECT_EQ(why, "");
}

}  // namespace
