// Fonts through SDL2_ttf. The library holds faces in order of preference (the shipped ones: a
// rounded Latin/Cyrillic face, then a Chinese/Japanese/Korean face) and picks per text the first
// face that has a glyph for every character of it. Sizes are pixels.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine {

class FontLibrary {
 public:
  /// Opens the shipped faces found in `folder` ("DejaVuSans-Bold.ttf", "wqy-microhei.ttc");
  /// missing ones are logged. An empty folder opens none (add faces yourself).
  explicit FontLibrary(const std::string& folder);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// The file names of the shipped faces, in order of preference.
  static const std::vector<std::string>& shippedFaceFiles();
  /// Adds a face at the end of the preference list; its id, or −1 (logged, and the reason in
  /// `whyNot` when given) when it cannot open: missing, not a regular file, not a font.
  int addFace(const std::string& file, int index = 0, std::string* whyNot = nullptr);
  int faceCount() const { return int(faces_.size()); }
  /// The family name of a face ("DejaVu Sans", "WenQuanYi Micro Hei").
  const std::string& faceName(int face) const { return faces_.at(size_t(face)).name; }

  /// The face for a text: the first with all its glyphs, else the one with most; −1 if none.
  int chooseFace(std::string_view utf8);
  /// Whether a face has a glyph for a character (a code point).
  bool hasGlyph(int face, char32_t ch);
  /// An open font of a face at a size, with an outline of `outlinePx` pixels; cached; null if the
  /// face does not exist.
  _TTF_Font* font(int face, int sizePx, int outlinePx = 0);

  /// A glyph's coverage (0..255 per pixel, rows from the top), rendered once per font and
  /// character: a label whose text changes every frame (a score counting up) only copies them.
  struct GlyphMask {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
  };
  const GlyphMask& glyph(_TTF_Font* font, char32_t ch);

 private:
  struct Face {
    std::string file;
    int index = 0;
    std::string name;
    _TTF_Font* probe = nullptr;  // for glyph queries
  };
  std::vector<Face> faces_;
  std::map<std::tuple<int, int, int>, _TTF_Font*> open_;
  std::map<std::pair<_TTF_Font*, char32_t>, GlyphMask> glyphs_;
  bool ownsTtf_ = false;
};

/// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace engine
