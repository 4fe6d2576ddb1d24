// A bare SDL window's first frame, timed from the exec that started it: the launch the game's
// is measured against. Links SDL alone, so what it loads is what any SDL program loads.
//
//   bare_first_frame EXEC_NS
//
// EXEC_NS is the monotonic clock (nanoseconds) just before the parent spawned this program.
// Opens a 540 x 960 window with an accelerated vsync renderer (software when there is none),
// clears, presents, and prints the milliseconds from EXEC_NS to the present's return.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bare_first_frame EXEC_NS\n");
    return 2;
  }
  const long long execNs = std::atoll(argv[1]);
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (w && !r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(r, 255, 243, 224, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long nowNs = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
  std::printf("%.3f\n", double(nowNs - execNs) / 1e6);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
