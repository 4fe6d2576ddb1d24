/*
 * Opens font faces, picks one for a text and hands out sized fonts and glyph masks. Each face
 * keeps a small probe font for glyph queries, while fonts for drawing are opened on demand and
 * cached by face, size and outline. Masks are cached by font pointer and character; this works
 * because open fonts are closed only in the destructor, so a pointer cannot come to mean another
 * font.
 */
#include "engine/text/font.hpp"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/storage/regular_file.hpp"

namespace engine {

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a character,
    // such as a stray continuation byte.
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (len == 0 || i + size_t(len) > s.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte; each continuation byte then adds six. C3 A9 gives
    // 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((cc >> 6) != 0x2) ok = false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    out.push_back(ok ? cp : U'\uFFFD');
    // After a bad sequence only the lead byte is skipped, so C3 41 gives U+FFFD and then "A"
    // instead of losing the letter.
    i += ok ? size_t(len) : 1;
  }
  return out;
}

FontLibrary::FontLibrary(const std::string& folder) {
  // TTF_Init counts its callers, so every library starts and stops it for itself.
  if (TTF_Init() != 0) {
    log::error(std::string("cannot start the font renderer: ") + TTF_GetError());
    return;
  }
  ownsTtf_ = true;
  if (folder.empty()) return;
  for (const std::string& file : shippedFaceFiles()) addFace(folder + "/" + file);
}

const std::vector<std::string>& FontLibrary::shippedFaceFiles() {
  static const std::vector<std::string> files = {"DejaVuSans-Bold.ttf", "wqy-microhei.ttc"};
  return files;
}

// Fonts must be closed before TTF_Quit, which may shut the renderer down.
FontLibrary::~FontLibrary() {
  for (auto& [key, f] : open_) TTF_CloseFont(f);
  for (Face& face : faces_)
    if (face.probe) TTF_CloseFont(face.probe);
  if (ownsTtf_) TTF_Quit();
}

// The entry is made before rendering, so a null font or a failed render is remembered as an empty
// 0 by 0 mask and not tried again. The reference stays valid as the map grows, since std::map does
// not move its elements.
const FontLibrary::GlyphMask& FontLibrary::glyph(_TTF_Font* font, char32_t ch) {
  auto [it, fresh] = glyphs_.try_emplace({font, ch});
  GlyphMask& mask = it->second;
  if (!fresh || !font) return mask;
  SDL_Surface* g = TTF_RenderGlyph32_Blended(font, Uint32(ch), SDL_Color{255, 255, 255, 255});
  SDL_Surface* s = g && g->format->format != SDL_PIXELFORMAT_ARGB8888
                       ? SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_ARGB8888, 0)
                       : g;
  if (s) {
    SDL_LockSurface(s);
    mask.width = s->w;
    mask.height = s->h;
    mask.alpha.resize(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
      // Rows are stepped by pitch, which counts bytes and may include padding beyond the width.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) mask.alpha[size_t(y) * size_t(s->w) + size_t(x)] = uint8_t(row[x] >> 24);
    }
    SDL_UnlockSurface(s);
    // s is g itself when no conversion was needed; the test keeps it from being freed twice.
    if (s != g) SDL_FreeSurface(s);
  }
  if (g) SDL_FreeSurface(g);
  return mask;
}

int FontLibrary::addFace(const std::string& file, int index, std::string* whyNot) {
  auto refuse = [&](std::string why) {
    log::warning("cannot open the font " + file + ": " + why);
    if (whyNot) *whyNot = std::move(why);
    return -1;
  };
  if (!ownsTtf_) return refuse("the font renderer did not start");
  // SDL_ttf opens before it looks: a named pipe would hold it up for ever.
  if (std::string why = whyNotARegularFile(file); !why.empty()) return refuse(why);
  // On an error file_size gives the largest value, not 0, so the file goes on to the open below,
  // which reports its own reason.
  if (std::error_code ec; std::filesystem::file_size(file, ec) == 0) return refuse("it is empty");
  TTF_Font* probe = TTF_OpenFontIndex(file.c_str(), 16, index);
  if (!probe) return refuse(TTF_GetError());
  const char* family = TTF_FontFaceFamilyName(probe);
  faces_.push_back({file, index, family ? family : std::filesystem::path(file).stem().string(), probe});
  // The id is the index in faces_; faces are not removed, so ids stay valid.
  return int(faces_.size()) - 1;
}

bool FontLibrary::hasGlyph(int face, char32_t ch) {
  if (face < 0 || face >= faceCount()) return false;
  return TTF_GlyphIsProvided32(faces_[size_t(face)].probe, Uint32(ch)) != 0;
}

// Spaces and control characters are not counted as missing. On a tie the earlier face wins: with
// 2, 1 and 1 glyphs missing, the second face is chosen.
int FontLibrary::chooseFace(std::string_view utf8) {
  if (faces_.empty()) return -1;
  const std::u32string text = decodeUtf8(utf8);
  int best = 0, bestMissing = -1;
  for (int f = 0; f < faceCount(); ++f) {
    int missing = 0;
    for (char32_t ch : text)
      if (ch > U' ' && !hasGlyph(f, ch)) ++missing;
    if (missing == 0) return f;
    if (bestMissing < 0 || missing < bestMissing) {
      best = f;
      bestMissing = missing;
    }
  }
  return best;
}

TTF_Font* FontLibrary::font(int face, int sizePx, int outlinePx) {
  if (face < 0 || face >= faceCount() || sizePx <= 0) return nullptr;
  const auto key = std::make_tuple(face, sizePx, outlinePx);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const Face& f = faces_[size_t(face)];
  TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), sizePx, f.index);
  if (font && outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A null from a failed open is cached too, so the same request does not go back to the disk. The
  // library keeps ownership of the font.
  open_.emplace(key, font);
  return font;
}

}  // namespace engine
