// A bare SDL window drawing a frame like the game's, to measure the game's frame times against
// what the libraries and the display give on the same machine in the same sitting:
//
//   bare_window [--seconds S] [--frame-times FILE] [--quads N] [--layers L] [--opaque-sky]
//
// The window opens as the game's does (9:16, nine tenths of the desktop's height, a 720 x 1280
// logical canvas, vsync asked for, linear filtering), and every frame clears, draws L full-screen
// textured layers (a sky, then translucent haze; `--opaque-sky` draws the sky without blending)
// and N textured quads of bricks from one 2048 x 2048 atlas page in one call, then presents.
// Frames are paced to 60 a second as the game paces them, and recorded in the game's
// `--frame-times` format with its summary (median, 99th percentile, worst, after the first
// second), which is also printed at the end. F11 makes it cover the desktop and back, as the
// game's window.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/app/frame_pacer.hpp"
#include "engine/app/frame_times.hpp"

namespace {

constexpr int kCanvasW = 720, kCanvasH = 1280;  // logical pixels, as the game's canvas
constexpr int kPage = 2048;                     // atlas page side, pixels, as the game's
constexpr int kBrickW = 200, kBrickH = 100;     // a brick picture, pixels
constexpr int kRate = 60;                       // frames a second

struct Options {
  double seconds = 30;
  std::string frameTimes;
  int quads = 120;  // about what a mid-run frame of the game draws
  int layers = 2;   // the sky and its haze
  bool opaqueSky = false;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--seconds" && hasValue) o.seconds = std::atof(argv[++i]);
    else if (a == "--frame-times" && hasValue)
      o.frameTimes = argv[++i];
    else if (a == "--quads" && hasValue)
      o.quads = std::atoi(argv[++i]);
    else if (a == "--layers" && hasValue)
      o.layers = std::atoi(argv[++i]);
    else if (a == "--opaque-sky")
      o.opaqueSky = true;
    else
      return false;
  }
  return o.seconds > 0 && o.quads >= 0 && o.layers >= 0;
}

uint32_t argb(int a, int r, int g, int b) {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

SDL_Texture* makeTexture(SDL_Renderer* renderer, int w, int h, const std::vector<uint32_t>& pixels) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

/// A sky gradient (layer 0, opaque) or a haze of soft translucent bands (the others).
SDL_Texture* makeLayer(SDL_Renderer* renderer, int index) {
  std::vector<uint32_t> px(size_t(kCanvasW) * kCanvasH);
  for (int y = 0; y < kCanvasH; ++y)
    for (int x = 0; x < kCanvasW; ++x) {
      const float t = float(y) / kCanvasH;
      uint32_t& p = px[size_t(y) * kCanvasW + size_t(x)];
      if (index == 0) {
        p = argb(255, int(80 + 120 * t), int(160 + 60 * t), 230);
      } else {
        const float band = 0.5f + 0.5f * std::sin(float(x) * 0.02f + float(y) * 0.013f + float(index));
        p = argb(int(40 * band), 255, 255, 255);
      }
    }
  return makeTexture(renderer, kCanvasW, kCanvasH, px);
}

/// An atlas page with sixteen bricks of different colours, rounded, with soft edges.
SDL_Texture* makeBricks(SDL_Renderer* renderer) {
  std::vector<uint32_t> px(size_t(kPage) * kPage, 0);
  for (int i = 0; i < 16; ++i) {
    const int ox = (i % 8) * (kBrickW + 2) + 1, oy = (i / 8) * (kBrickH + 2) + 1;
    const int r = 60 + (i * 37) % 190, g = 60 + (i * 71) % 190, b = 60 + (i * 113) % 190;
    for (int y = 0; y < kBrickH; ++y)
      for (int x = 0; x < kBrickW; ++x) {
        const float dx = std::max(0.0f, std::fabs(float(x) - kBrickW / 2.0f) - (kBrickW / 2.0f - 16));
        const float dy = std::max(0.0f, std::fabs(float(y) - kBrickH / 2.0f) - (kBrickH / 2.0f - 16));
        const float edge = 16 - std::sqrt(dx * dx + dy * dy);  // pixels inside the rounded rim
        const int a = edge <= 0 ? 0 : edge >= 1 ? 255 : int(edge * 255);
        const int shade = edge < 5 ? 40 : 0;  // a darker outline
        px[size_t(oy + y) * kPage + size_t(ox + x)] = argb(a, std::max(0, r - shade), std::max(0, g - shade),
                                                           std::max(0, b - shade));
      }
  }
  return makeTexture(renderer, kPage, kPage, px);
}

void addQuad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, SDL_FPoint centre, float w, float h, float angle,
             SDL_FPoint uv0, SDL_FPoint uv1, SDL_Color c) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  const float hx[4] = {-w / 2, w / 2, w / 2, -w / 2}, hy[4] = {-h / 2, -h / 2, h / 2, h / 2};
  const SDL_FPoint uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  const int base = int(v.size());
  for (int k = 0; k < 4; ++k)
    v.push_back({{centre.x + hx[k] * cs - hy[k] * sn, centre.y + hx[k] * sn + hy[k] * cs}, c, uv[k]});
  for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
}

double msBetween(uint64_t from, uint64_t to) {
  return double(to - from) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

}  // namespace

int main(int argc, char** argv) {
  const uint64_t began = SDL_GetPerformanceCounter();  // at_ms counts from here, as the game's from its app
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: bare_window [--seconds S] [--frame-times FILE] [--quads N] [--layers L] [--opaque-sky]\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "cannot start video: %s\n", SDL_GetError());
    return 1;
  }
  int winH = kCanvasH, winW = kCanvasW;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h * 9 / 10 < winH) {
    winH = usable.h * 9 / 10;
    winW = winH * kCanvasW / kCanvasH;
  }
  SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1,
                                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                           SDL_RENDERER_PRESENTVSYNC)
                                  : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "cannot open a window with a renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, kCanvasW, kCanvasH);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);

  std::vector<SDL_Texture*> layers;
  for (int i = 0; i < o.layers; ++i) layers.push_back(makeLayer(renderer, i));
  if (o.opaqueSky && !layers.empty() && layers[0]) SDL_SetTextureBlendMode(layers[0], SDL_BLENDMODE_NONE);
  SDL_Texture* bricks = makeBricks(renderer);

  engine::FrameTimes times(o.frameTimes.empty() ? "/dev/null" : o.frameTimes);
  engine::FramePacer pacer((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const SDL_Color white{255, 255, 255, 255};
  uint64_t last = SDL_GetPerformanceCounter();
  uint64_t lastPresented = 0;
  double elapsed = 0;
  bool quit = false, fullscreen = false;
  for (long frame = 0; !quit && elapsed < o.seconds; ++frame) {
    const uint64_t started = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) quit = true;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
        fullscreen = !fullscreen;
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      }
    }
    const uint64_t polled = SDL_GetPerformanceCounter();
    engine::FrameSample f;
    f.waitMs = pacer.wait(kRate);
    const uint64_t now = SDL_GetPerformanceCounter();
    const double interval = double(now - last) / double(SDL_GetPerformanceFrequency());
    last = now;
    elapsed += interval;
    pacer.observe(interval, f.waitMs, kRate);

    // The frame: layers, then a tower of bricks swaying a little, all in one call.
    SDL_SetRenderDrawColor(renderer, 80, 160, 230, 255);
    SDL_RenderClear(renderer);
    double covered = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
      vertices.clear();
      indices.clear();
      const float scroll = std::fmod(float(elapsed) * 4.0f * float(i), float(kCanvasH));
      addQuad(vertices, indices, {kCanvasW / 2.0f, kCanvasH / 2.0f - scroll * 0.01f}, kCanvasW, kCanvasH, 0, {0, 0},
              {1, 1}, white);
      SDL_RenderGeometry(renderer, layers[i], vertices.data(), int(vertices.size()), indices.data(),
                         int(indices.size()));
      covered += double(kCanvasW) * kCanvasH;
    }
    vertices.clear();
    indices.clear();
    const float sway = std::sin(float(elapsed) * 1.3f) * 0.03f;
    for (int q = 0; q < o.quads; ++q) {
      const int kind = q % 16;
      const float u0 = float((kind % 8) * (kBrickW + 2) + 1) / kPage,
                  v0 = float((kind / 8) * (kBrickH + 2) + 1) / kPage;
      const int row = q / 4, column = q % 4;
      const SDL_FPoint at{180.0f + float(column) * 120 + float(row % 2) * 30, 1180.0f - float(row % 30) * 38};
      addQuad(vertices, indices, at, 144, 72, sway * float(row % 5), {u0, v0},
              {u0 + float(kBrickW) / kPage, v0 + float(kBrickH) / kPage}, white);
      covered += 144.0 * 72.0;
    }
    SDL_RenderGeometry(renderer, bricks, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    const uint64_t drawn = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer);
    const uint64_t presented = SDL_GetPerformanceCounter();

    // The time between two presents, as the game's frame times take it.
    f.intervalMs = lastPresented ? msBetween(lastPresented, presented) : interval * 1000.0;
    lastPresented = presented;
    f.eventsMs = msBetween(started, polled);
    f.drawMs = msBetween(now, drawn);
    f.presentMs = msBetween(drawn, presented);
    f.drawCalls = int(layers.size()) + 1;
    f.triangles = 2 * (o.layers + o.quads);
    f.coverage = covered / (double(kCanvasW) * kCanvasH);
    f.atMs = msBetween(began, presented);
    times.record(f);
  }
  times.finish();

  const engine::FrameSummary s = times.summaryAfterFirstSecond();
  SDL_GetWindowSize(window, &winW, &winH);  // as it ended: full screen after F11
  std::printf(
      "bare window %dx%d (%s): %zu frames after the first second, median %.3f ms, 99th percentile %.3f ms, "
      "worst %.3f ms, %zu over 33 ms, peak resident memory %.1f MB\n",
      winW, winH, info.name, s.frames, s.medianMs, s.p99Ms, s.worstMs, s.overTwoFrames,
      double(engine::peakResidentBytes()) / 1048576.0);

  for (SDL_Texture* t : layers) SDL_DestroyTexture(t);
  SDL_DestroyTexture(bricks);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
