/*
 * Wraps SDL textures so that each is destroyed with its owner, and sets them to alpha blending. A
 * failed creation is logged and still gives an object, with its size but a null SDL texture, so
 * callers test sdl() rather than the pointer they receive. Render textures can also exist before
 * their renderer does and get the SDL texture later.
 */
#include "engine/render/texture.hpp"

#include <SDL.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/render_work.hpp"

namespace engine {

std::unique_ptr<Texture> Texture::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return std::make_unique<Texture>(nullptr, 0, 0);
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (!t) log::error(std::string("cannot create a texture: ") + SDL_GetError());
  else
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  renderWork().uploadedBytes += long(surface->w) * surface->h * 4;
  return std::make_unique<Texture>(t, surface->w, surface->h);
}

std::unique_ptr<Texture> Texture::blank(SDL_Renderer* renderer, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) log::error(std::string("cannot create a texture: ") + SDL_GetError());
  else
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_unique<Texture>(t, w, h);
}

Texture::~Texture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

RenderTexture::RenderTexture(SDL_Renderer* renderer, int width, int height) : Texture(nullptr, width, height) {
  if (renderer) make(renderer);
}

void RenderTexture::make(SDL_Renderer* renderer) {
  // A second call changes nothing, while after a failure the pointer is still null and a later
  // call tries again.
  if (texture_) return;
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!texture_) {
    log::error(std::string("cannot create a render texture: ") + SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  // Starts transparent, not with whatever memory held.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  // Clearing works on the current target, so the one in use is put back afterwards and a call
  // between other drawing does not redirect it.
  SDL_SetRenderTarget(renderer, texture_);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_SetRenderTarget(renderer, previous);
}

}  // namespace engine
