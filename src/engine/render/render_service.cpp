#include "engine/render/render_service.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/render/button.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/draw_batch.hpp"
#include "engine/render/render_context.hpp"
#include "engine/render/render_work.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/ui_draw_context.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/font.hpp"

namespace engine {

// Passed by reference through the whole recursion. walkUi fills in the per-element fields just
// before each drawUi, so nothing has to be restored on the way back up.
struct UiWalk {
  UiDrawContext ctx;
};

RenderService::RenderService(World& world, std::unique_ptr<RenderDevice> device, std::string fontFolder)
    : world_(world), ui_(*this), focus_(world, *this, ui_) {
  sprites_ = std::make_unique<SpriteCache>(world.resources().root());
  fonts_ = std::make_unique<FontLibrary>(fontFolder.empty() ? world.resources().root() + "/fonts" : fontFolder);
  attach(std::move(device));
  order_.reserve(512);
  // Components enabled before the service existed register now.
  for (Renderer* x : world.findAll<Renderer>())
    if (x->isActiveAndEnabled()) add(*x);
  for (Camera* x : world.findAll<Camera>())
    if (x->isActiveAndEnabled()) add(*x);
  for (Canvas* x : world.findAll<Canvas>())
    if (x->isActiveAndEnabled()) add(*x);
}

RenderService::RenderService(World& world, const RenderDeviceDef& def, std::string fontFolder)
    : RenderService(world, def.headless ? RenderDevice::create(def) : nullptr, std::move(fontFolder)) {
  if (def.headless) {
    if (!device_) log::warning("no drawing device: the game runs without pictures");
    return;
  }
  pendingDevice_ = def;
  // attach has not set these without a device, so layout and art requested before the window opens
  // already work with the canvas's size.
  Screen::set(def.width, def.height);
  sprites_->setMaxRasterSide(std::max(def.width, def.height));
}

void RenderService::attach(std::unique_ptr<RenderDevice> device, int firstAtlasPage) {
  device_ = std::move(device);
  if (!device_) return;
  Screen::set(device_->width(), device_->height());
  sprites_->attach(device_->sdl(), device_->largestSide(), firstAtlasPage);
  batch_ = std::make_unique<DrawBatch>(device_->sdl());
  // The white picture comes from the sprite cache, so the cache has to be attached to the renderer
  // first.
  batch_->setWhite(sprites_->white());
  // Textures handed out before there was a renderer are made now. Only weak references are held,
  // so one that its owner has let go is skipped.
  for (const auto& target : pendingTargets_)
    if (auto texture = target.lock()) texture->make(device_->sdl());
  pendingTargets_.clear();
}

RenderDevice* RenderService::openDevice() {
  if (!pendingDevice_) return device_.get();
  const RenderDeviceDef def = *pendingDevice_;
  // Cleared before the attempt, so a device that cannot be created is not tried again every frame.
  pendingDevice_.reset();
  attach(RenderDevice::create(def), kFirstAtlasPage);
  if (!device_) {
    log::warning("no drawing device: the game runs without pictures");
    sprites_->setRasterWorker(false);
  }
  return device_.get();
}

RenderService::~RenderService() {
  // Components may outlive the service, so they must not keep a place in lists that are gone.
  for (Renderer* r : renderers_) r->slot_ = size_t(-1);
  for (Camera* c : cameras_) c->slot_ = size_t(-1);
  for (Canvas* c : canvases_) c->slot_ = size_t(-1);
}

std::shared_ptr<RenderTexture> RenderService::createRenderTexture(int width, int height) {
  // The caller gets a usable object straight away; its SDL texture follows in attach. With no
  // device and none pending the result is null.
  if (pendingDevice_) {
    auto texture = std::make_shared<RenderTexture>(nullptr, width, height);
    pendingTargets_.push_back(texture);
    return texture;
  }
  if (!device_) return nullptr;
  return std::make_shared<RenderTexture>(device_->sdl(), width, height);
}

std::shared_ptr<RenderTexture> RenderService::drawOffscreen(Camera& camera, float scale) {
  if (!device_ || !batch_) return nullptr;
  const int w = std::max(1, int(std::lround(float(device_->width()) * scale)));
  const int h = std::max(1, int(std::lround(float(device_->height()) * scale)));
  auto target = std::make_shared<RenderTexture>(device_->sdl(), w, h);
  if (!target->sdl()) return nullptr;
  std::shared_ptr<RenderTexture> own = std::exchange(camera.targetTexture, target);
  // The pictures of the size the screen shows, drawn smaller: none to make now.
  offscreenDetail_ = 1 / std::clamp(scale, 0.05f, 1.0f);
  renderCamera(camera);
  offscreenDetail_ = 1;
  camera.targetTexture = std::move(own);
  return target;
}

Picture RenderService::readBack(const RenderTexture& texture) {
  Picture picture;
  if (!device_ || !texture.sdl()) return picture;
  SDL_Renderer* r = device_->sdl();
  SDL_Texture* before = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, texture.sdl());
  picture.width = texture.width();
  picture.height = texture.height();
  picture.rgba.resize(size_t(picture.width) * size_t(picture.height) * 4);
  // ABGR8888 is R, G, B, A in memory on little- and big-endian machines alike.
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, picture.rgba.data(), picture.width * 4) != 0) {
    log::error(std::string("cannot read a texture's pixels back: ") + SDL_GetError());
    picture = {};
  }
  SDL_SetRenderTarget(r, before);
  return picture;
}

std::shared_ptr<Texture> RenderService::upload(const Picture& picture) {
  if (!device_ || picture.empty()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(device_->sdl(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture.width,
                                     picture.height);
  if (!t) {
    log::error(std::string("cannot make a texture for a picture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, picture.rgba.data(), picture.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(t, picture.width, picture.height);
}

void RenderService::add(Renderer& r) {
  if (r.seq_ == 0) r.seq_ = nextSeq_++;
  addTo_(renderers_, r, r.slot_);
  renderersChanged_ = true;
}
void RenderService::remove(Renderer& r) {
  removeFrom_(renderers_, r, r.slot_);
  renderersChanged_ = true;
}
void RenderService::add(Camera& c) {
  if (c.seq_ == 0) c.seq_ = nextSeq_++;
  addTo_(cameras_, c, c.slot_);
}
void RenderService::remove(Camera& c) { removeFrom_(cameras_, c, c.slot_); }
void RenderService::add(Canvas& c) {
  if (c.seq_ == 0) c.seq_ = nextSeq_++;
  addTo_(canvases_, c, c.slot_);
}
void RenderService::remove(Canvas& c) { removeFrom_(canvases_, c, c.slot_); }

void RenderService::sortRenderers() {
  // The draw order changes little from one frame to the next: last frame's order is kept with
  // fresh keys and put right by insertion, which costs one pass when nothing moved. A new or
  // gone renderer, or many moves at once, sorts it from scratch.
  auto before = [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first (the camera looks along +z)
    return a.seq < b.seq;
  };
  if (renderersChanged_) {
    renderersChanged_ = false;
    order_.clear();
    for (Renderer* r : renderers_) order_.push_back({r, 0, 0, 0, 0});
  }
  for (Item& item : order_) {
    const Renderer& r = *item.renderer;
    item.layer = r.sortingLayer;
    item.order = r.sortingOrder;
    item.z = r.transform().worldMatrix().z;  // its world z, kept with the matrix
    item.seq = r.seq_;
  }
  size_t shifts = 0;
  const size_t budget = 4 * order_.size() + 16;
  for (size_t i = 1; i < order_.size() && shifts <= budget; ++i) {
    Item moving = order_[i];
    size_t j = i;
    for (; j > 0 && before(moving, order_[j - 1]) && shifts <= budget; --j, ++shifts) order_[j] = order_[j - 1];
    order_[j] = moving;
  }
  if (shifts > budget) std::sort(order_.begin(), order_.end(), before);
}

void RenderService::render() {
  focus_.frame();
  for (std::string& name : world_.scenes().takeBuilt())
    if (std::find(arriving_.begin(), arriving_.end(), name) == arriving_.end()) arriving_.push_back(std::move(name));
  const bool unshown = screenshotPath_.empty() && world_.scenes().buildsAtFrameEnd() &&
                       unshownInARow_ < kUnshownFramesInARow;
  const bool canDraw = pendingDevice_ || (device_ && batch_);  // a window waiting to open can
  if (!unshown || !drawFrames || !canDraw) {
    unshownInARow_ = 0;
    draw();
    return;
  }
  ++unshownInARow_;
  // The scene built at this frame's end has its pictures asked for now: its first frame
  // finishes them (see welcomeBuiltScenes).
  if (device_) askAheadForUpcoming();
  ++frame_;
  stats_ = {};
  stats_.renderers = int(renderers_.size());
  drawAccumulatingTargets();
}

void RenderService::draw() {
  const bool opening = pendingDevice_ && (drawFrames || !screenshotPath_.empty());
  if (opening) {
    requestFrameArt();
    // The next scene's pictures are made meanwhile too, after these.
    askAheadForUpcoming();
    openDevice();
    // The first frame shows its art whole, unless the worker needs far longer than the window
    // did; the art made ahead for a scene still to come goes in later.
    sprites_->finishMaking(kFirstFrameArtWaitSeconds, false);
  }
  ++frame_;
  stats_ = {};
  stats_.renderers = int(renderers_.size());
  if (!device_ || !batch_) {
    screenshotPath_.clear();
    return;
  }
  if (!drawFrames && screenshotPath_.empty()) {
    drawAccumulatingTargets();
    return;
  }
  SDL_Renderer* r = device_->sdl();
  welcomeBuiltScenes();
  batch_->resetCalls();
  batch_->countCoverage = measureCoverage;
  sprites_->beginFrame();
  // The window's first frame shows the art made while it opened; the sizes it asks for beyond
  // those are made in the frames after, not in this one, where they could not show.
  if (opening) sprites_->budget().spentSeconds = sprites_->budget().perFrameSeconds;
  const auto started = std::chrono::steady_clock::now();
  const int missingBefore = renderWork().missing;
  for (Renderer* x : renderers_) x->onWillRender();
  sortRenderers();

  cameraOrder_.assign(cameras_.begin(), cameras_.end());
  std::sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
    const bool at = a->targetTexture != nullptr, bt = b->targetTexture != nullptr;
    if (at != bt) return at;
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->seq_ < b->seq_;
  });
  // The letterbox and any screen no camera covers are black; skip the fill when the first
  // screen camera clears the whole screen anyway.
  auto firstScreen = std::find_if(cameraOrder_.begin(), cameraOrder_.end(),
                                  [](const Camera* c) { return c->targetTexture == nullptr; });
  if (firstScreen == cameraOrder_.end() || (*firstScreen)->clearFlags != CameraClear::SolidColor ||
      !device_->headless()) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  for (Camera* c : cameraOrder_) drawCamera(*c, *batch_);
  walkCanvases(true, batch_.get());
  stats_.drawCalls = batch_->calls();
  stats_.triangles = batch_->triangles();
  stats_.coverage = batch_->coveredPixels() / (double(device_->width()) * double(device_->height()));
  const bool whole = renderWork().missing == missingBefore;
  if (!screenshotPath_.empty()) {
    device_->screenshot(screenshotPath_);
    screenshotPath_.clear();
  } else if (const double heldSeconds = std::chrono::duration<double>(started - lastPresentAt_).count();
             !whole && !opening && !device_->headless() && lastShownWhole_ && heldForArt_ < kHeldFramesForArt &&
             heldSeconds < holdForArtSeconds) {
    // A screen that has just come shows whole or not yet: while its new pictures are being
    // made the last frame stays on the screen, for a few frames at most.
    ++heldForArt_;
    // Nothing waits on a frame that is not shown: what the worker is making goes in now.
    sprites_->finishMaking(std::min(kHeldFrameArtWaitSeconds, holdForArtSeconds - heldSeconds), false);
    stats_.drawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return;
  }
  heldForArt_ = 0;
  lastShownWhole_ = whole;
  const auto drawn = std::chrono::steady_clock::now();
  device_->present();
  stats_.presented = true;
  stats_.presentedAt = std::chrono::steady_clock::now();
  lastPresentAt_ = stats_.presentedAt;
  stats_.drawSeconds = std::chrono::duration<double>(drawn - started).count();
  stats_.presentSeconds = std::chrono::duration<double>(stats_.presentedAt - drawn).count();
  learnAndMakeAhead();
}

void RenderService::welcomeBuiltScenes() {
  RasterBudget& budget = sprites_->budget();
  if (arriving_.empty() || !budget.worker || device_->headless()) return;
  noteDown();  // what the scenes before showed so far
  bool madeAhead = false;
  for (const std::string& name : arriving_) {
    const auto it = std::find(madeAhead_.begin(), madeAhead_.end(), name);
    if (it == madeAhead_.end()) continue;
    madeAhead = true;
    madeAhead_.erase(it);
  }
  // A scene that came before its pictures were all made: they are finished now, so that its
  // first frame is whole instead of held while they are.
  if (madeAhead) sprites_->finishMaking(kArrivalArtWaitSeconds);
  noting_ = std::move(arriving_);
  arriving_.clear();
  notedFrames_ = 0;
  budget.record = &arrivingArt_;
}

void RenderService::noteDown() {
  RasterBudget& budget = sprites_->budget();
  if (!budget.record) return;
  budget.record = nullptr;
  for (const std::string& name : noting_) sceneArt_.learn(name, arrivingArt_);
  noting_.clear();
  arrivingArt_.clear();
}

void RenderService::askAheadForUpcoming() {
  if (!sprites_->budget().worker) return;
  for (const std::string& name : world_.scenes().upcoming()) {
    if (std::find(madeAhead_.begin(), madeAhead_.end(), name) != madeAhead_.end()) continue;
    madeAhead_.push_back(name);
    if (const std::vector<ArtSize>* art = sceneArt_.of(name)) sprites_->makeAhead(*art);
  }
}

void RenderService::learnAndMakeAhead() {
  RasterBudget& budget = sprites_->budget();
  if (!budget.worker || device_->headless()) {
    arriving_.clear();
    return;
  }
  if (budget.record && ++notedFrames_ >= kNotedFrames) noteDown();
  askAheadForUpcoming();
  if (stats_.drawSeconds < kBusyDrawSeconds) sprites_->storeMadeAhead(kAheadSecondsPerFrame);
}

long RenderService::spriteTextureBytes() const { return sprites_->textureBytes(); }

// A texture camera that clears nothing keeps what it drew (a scratch card's strokes): its
// picture is state, not a view of the moment, so it is drawn even in frames that are not.
void RenderService::drawAccumulatingTargets() {
  bool sorted = false;
  for (Camera* c : cameras_) {
    if (!c->targetTexture || c->clearFlags != CameraClear::Nothing) continue;
    // Sorted at most once, and not at all in the usual frame without such a camera.
    if (!sorted) {
      sortRenderers();
      sorted = true;
    }
    drawCamera(*c, *batch_);
  }
}

void RenderService::renderCamera(Camera& camera) {
  if (!device_ || !batch_) return;
  sortRenderers();  // what was sorted last frame may have been destroyed since
  // Drawn once: no later frame puts in a picture that was not ready yet.
  drawCamera(camera, *batch_, camera.targetTexture != nullptr);
}

// The frame walked as it will be drawn, through a batch that sends nothing: with no renderer
// yet, every picture it shows is asked of the raster worker.
void RenderService::requestFrameArt() {
  // Cameras are walked in registration order here, since nothing is painted. What this walk adds
  // to stats_ is wiped when draw starts counting.
  DrawBatch dry(nullptr);
  for (Renderer* x : renderers_) x->onWillRender();
  sortRenderers();
  for (Camera* c : cameras_) drawCamera(*c, dry);
  walkCanvases(true, &dry);
}

void RenderService::drawCamera(Camera& camera, DrawBatch& batch, bool once) {
  SDL_Renderer* r = batch.renderer();
  SDL_Texture* target = camera.targetTexture ? camera.targetTexture->sdl() : nullptr;
  if (camera.targetTexture && !target) return;
  // What a texture keeps is drawn with its pictures whole (see RasterBudget::whole): a texture
  // drawn once, or one that gathers strokes, would keep a missing picture for good.
  RasterBudget& budget = sprites_->budget();
  const bool keeps = camera.targetTexture && (once || camera.clearFlags == CameraClear::Nothing);
  const bool wasWhole = budget.whole;
  budget.whole = wasWhole || keeps;
  if (r) SDL_SetRenderTarget(r, target);
  const float tw = float(camera.pixelWidth()), th = float(camera.pixelHeight());
  if (r && camera.clearFlags == CameraClear::SolidColor) {
    const SDL_Color bg = toSdl(camera.backgroundColor);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderClear(r);
  }
  const Rect view = camera.worldView();
  batch.setTargetSize(tw, th);
  RenderContext ctx;
  ctx.batch = &batch;
  ctx.sprites = sprites_.get();
  ctx.fonts = fonts_.get();
  ctx.budget = &sprites_->budget();
  ctx.targetW = tw;
  ctx.targetH = th;
  ctx.detail = offscreenDetail_;
  ctx.scaleX = view.w > 0 ? tw / view.w : 0;
  ctx.scaleY = view.h > 0 ? th / view.h : 0;
  ctx.offsetX = -view.x * ctx.scaleX;
  ctx.offsetY = th + view.y * ctx.scaleY;

  // Masks first: each marks the on-screen rectangle of its stencil ref.
  ++maskStamp_;
  bool anyMasked = false;
  for (const Item& item : order_) {
    Renderer& x = *item.renderer;
    if (!(camera.cullingMask & (1u << unsigned(x.gameObject().layer())))) continue;
    if (x.stencil == StencilMode::InsideMask) anyMasked = true;
    if (x.stencil != StencilMode::WriteMask) continue;
    Vec2 q[4];
    x.worldQuad(q);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2& w : q) {
      const Vec2 p = ctx.toPixels(w);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    MaskRect& m = masks_[size_t(x.stencilRef & 255)];
    if (m.stamp != maskStamp_)
      m = {int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1)), int(std::ceil(y1)), maskStamp_};
    else
      m = {std::min(m.x0, int(std::floor(x0))), std::min(m.y0, int(std::floor(y0))), std::max(m.x1, int(std::ceil(x1))),
           std::max(m.y1, int(std::ceil(y1))), maskStamp_};
  }

  for (const Item& item : order_) {
    Renderer& x = *item.renderer;
    if (x.stencil == StencilMode::WriteMask) continue;
    if (!(camera.cullingMask & (1u << unsigned(x.gameObject().layer())))) continue;
    if (anyMasked) {
      if (x.stencil == StencilMode::InsideMask) {
        const MaskRect* found = nullptr;
        const int want = x.stencilRef & x.stencilReadMask;
        const MaskRect& direct = masks_[size_t(x.stencilRef & 255)];
        if (direct.stamp == maskStamp_ && ((x.stencilRef & 255) & x.stencilReadMask) == want) found = &direct;
        if (!found) continue;  // nothing marked this ref: the stencil test fails everywhere
        const SDL_Rect clip{found->x0, found->y0, found->x1 - found->x0, found->y1 - found->y0};
        batch.setClip(&clip);
      } else {
        batch.setClip(nullptr);
      }
    }
    x.draw(ctx);
    ++stats_.drawn;
  }
  batch.flush();
  batch.setClip(nullptr);
  if (r) SDL_SetRenderTarget(r, nullptr);
  budget.whole = wasWhole;
}

// With draw false the walk only lays out the canvases and refreshes the hit targets.
void RenderService::walkCanvases(bool draw) { walkCanvases(draw, draw ? batch_.get() : nullptr); }

void RenderService::walkCanvases(bool draw, DrawBatch* batch) {
  ui_.targets().clear();
  canvasOrder_.assign(canvases_.begin(), canvases_.end());
  std::sort(canvasOrder_.begin(), canvasOrder_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->seq_ < b->seq_;
  });
  const bool drawing = draw && batch;
  if (drawing) {
    if (batch->renderer()) SDL_SetRenderTarget(batch->renderer(), nullptr);
    batch->setTargetSize(float(Screen::width()), float(Screen::height()));
  }
  UiWalk walk;
  walk.ctx.batch = batch;
  walk.ctx.fonts = fonts_.get();
  walk.ctx.budget = &sprites_->budget();
  const Vec2 screenMax{float(Screen::width()), float(Screen::height())};
  for (Canvas* c : canvasOrder_) {
    // The canvas's own object is the whole screen; what is under it lays out inside.
    walkUi(walk, c->gameObject(), Affine2{}, {0, 0}, screenMax, 1, true, true, drawing);
  }
  if (drawing) {
    focus_.draw(*batch);  // over every canvas
    batch->flush();
  }
}

void RenderService::walkUi(UiWalk& walk, GameObject& object, const Affine2& parent, Vec2 parentMin, Vec2 parentMax,
                           float alpha, bool interactable, bool blocks, bool draw) {
  if (!object.activeSelf()) return;
  const bool isCanvasRoot = object.getComponent<Canvas>() != nullptr && object.parent() == nullptr;
  Affine2 m = parent;
  Vec2 lo = parentMin, hi = parentMax;
  RectTransform* rt = nullptr;
  CanvasGroup* group = nullptr;
  Button* button = nullptr;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    Component* p = c.get();
    if (!rt) rt = dynamic_cast<RectTransform*>(p);
    if (!group) group = dynamic_cast<CanvasGroup*>(p);
    if (!button) button = dynamic_cast<Button*>(p);
  }
  if (!isCanvasRoot) {
    const RectTransform def;
    const RectTransform& r = rt ? *rt : def;
    const Vec2 ps = parentMax - parentMin;
    const Vec2 size{(r.anchorMax.x - r.anchorMin.x) * ps.x + r.size.x,
                    (r.anchorMax.y - r.anchorMin.y) * ps.y + r.size.y};
    const Vec2 anchor{lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x), lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
    const Transform& t = object.transform();
    const Vec3 pos = t.localPosition(), scale = t.localScale();
    const Vec2 origin{parentMin.x + anchor.x * ps.x + pos.x, parentMin.y + anchor.y * ps.y + pos.y};
    // Counter-clockwise on screen with y down is a negative angle.
    const float rad = -t.localRotation() * kDegToRad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Affine2 local{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, origin.x, origin.y};
    m = parent * local;
    lo = {-r.pivot.x * size.x, -r.pivot.y * size.y};
    hi = lo + size;
  }
  if (group) {
    alpha *= clamp01(group->alpha);
    interactable = interactable && group->interactable;
    blocks = blocks && group->blocksRaycasts;
  }
  Color tint = Color::white();
  if (button) {
    if (!button->interactable || !interactable) tint = button->disabledTint;
    else if (button->pressed())
      tint = button->pressedTint;
  }
  bool targeted = false;
  for (const auto& c : object.components()) {
    auto* g = dynamic_cast<UiGraphic*>(c.get());
    if (!g || !g->enabled()) continue;
    if (draw && alpha > 0) {
      walk.ctx.toCanvas = m;
      walk.ctx.rectMin = lo;
      walk.ctx.rectMax = hi;
      walk.ctx.alpha = alpha;
      walk.ctx.tint = tint;
      g->drawUi(walk.ctx);
      ++stats_.uiElements;
    }
    if (g->raycastTarget) targeted = true;
  }
  // An element at zero scale (waiting to pop in) covers no area: nothing can hit it.
  if ((targeted || button) && blocks && !isCanvasRoot && m.invertible()) {
    const Affine2 inv = m.inverse();
    ui_.targets().push_back({&object,
                             {inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty},
                             lo,
                             hi,
                             interactable && (!button || button->interactable)});
  }
  for (Transform* child : object.transform().children())
    walkUi(walk, child->gameObject(), m, lo, hi, alpha, interactable, blocks, draw);
}

}  // namespace engine
