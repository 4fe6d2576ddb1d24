// The render service: each frame every active camera (render-texture cameras first, then by
// depth) clears and draws the world renderers on the layers it sees, sorted once per frame;
// then the canvases draw on top of the screen. Also owns the sprite and font caches and the
// interface's pointer hit-testing.
//
// Add it to the world before building scenes: renderers, cameras and canvases register with it
// when they become enabled. A service without a device (logic-only worlds) draws nothing, but
// cameras still convert coordinates and sprites still know their sizes.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/scene_art.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/ui_event_system.hpp"
#include "engine/render/ui_focus.hpp"
#include "engine/scene/service.hpp"

namespace engine {

class Camera;
class Canvas;
class DrawBatch;
class FontLibrary;
class GameObject;
class Renderer;
class World;
struct Affine2;
struct UiWalk;

struct RenderStats {
  int renderers = 0;                                    ///< enabled world renderers
  int drawn = 0;                                        ///< renderer draws this frame, summed over cameras
  int uiElements = 0;                                   ///< UI graphics drawn this frame
  int drawCalls = 0;                                    ///< geometry calls sent to the renderer this frame
  int triangles = 0;                                    ///< triangles in them
  double coverage = 0;                                  ///< pixels they cover, in screens (overlaps counted each time)
  double drawSeconds = 0;                               ///< building and sending the frame
  double presentSeconds = 0;                            ///< showing it (waits for the display with vsync)
  bool presented = false;                               ///< the frame went to the screen
  std::chrono::steady_clock::time_point presentedAt{};  ///< when the present returned
};

class RenderService : public Service {
 public:
  /// `device` may be null (nothing drawn). `fontFolder` holds the shipped fonts.
  RenderService(World& world, std::unique_ptr<RenderDevice> device, std::string fontFolder = "");
  /// A service whose window opens when the first frame is drawn (headless: a device at once).
  /// Opening a window takes a launch's longest wait (100 ms and more); the scenes are built
  /// first, and the art of the first frame is made on the raster worker while it opens.
  RenderService(World& world, const RenderDeviceDef& def, std::string fontFolder = "");
  ~RenderService() override;

  /// The device; null without one, or while the window waits for the first frame.
  RenderDevice* device() const { return device_.get(); }
  /// Opens the window now when it is still waiting for the first frame; the device, or null.
  RenderDevice* openDevice();
  bool devicePending() const { return pendingDevice_.has_value(); }
  /// The batch every frame is drawn through (null without a device).
  DrawBatch* batch() const { return batch_.get(); }
  SpriteCache& sprites() { return *sprites_; }
  Sprite sprite(const std::string& path, const SpriteDef& def = {}) { return sprites_->get(path, def); }
  FontLibrary& fonts() { return *fonts_; }
  UiEventSystem& ui() { return ui_; }
  /// The keyboard and pad focus over the interface.
  UiFocus& focus() { return focus_; }

  /// A texture a camera can draw into and sprites can show; null without a device. One asked
  /// for while the window waits for the first frame gets its pixels when the window opens.
  std::shared_ptr<RenderTexture> createRenderTexture(int width, int height);

  /// When false, frames are not drawn unless a screenshot is due: headless runs (tests, the
  /// bot) simulate far faster than they could draw. The app turns it off headless. Texture
  /// cameras that clear nothing still draw every frame, since what they keep is state.
  bool drawFrames = true;
  /// When true, each frame counts the pixels its triangles cover (`RenderStats::coverage`):
  /// that clips every triangle, so only frame-time recording and the benchmarks turn it on.
  bool measureCoverage = false;

  /// The world's frame: draws it and presents it (the only present of a frame). A frame at
  /// whose end a new scene is built is not drawn: it would show for no longer than the build
  /// takes, and the next frame shows the new scene; so the first picture of a scene comes a
  /// frame sooner and no present waits for the display in between. At most
  /// `kUnshownFramesInARow` frames in a row go unshown, so a scene loading every frame shows.
  void render() override;
  /// Draws the frame and presents it now, whatever the scenes do (screenshots, benchmarks).
  void draw();
  static constexpr int kUnshownFramesInARow = 3;
  /// In the window, a frame in which a picture has nothing to show yet (not even a smaller
  /// size: a screen that has just opened, its art on the raster worker) is not presented, so
  /// that the screen appears whole; at most this many in a row, and only after a whole frame.
  static constexpr int kHeldFramesForArt = 4;
  /// ... and no longer than `holdForArtSeconds` since the last frame shown: on a slow machine a
  /// held frame costs more, and the screen must not seem to stop.
  static constexpr double kHeldForArtSeconds = 0.07;
  double holdForArtSeconds = kHeldForArtSeconds;
  /// How long a held frame waits for the worker's pictures, which it then puts in place.
  static constexpr double kHeldFrameArtWaitSeconds = 0.012;
  /// How long the window's first frame waits for art still on the raster worker once the
  /// window has opened; what is not done by then shows in the frames after.
  static constexpr double kFirstFrameArtWaitSeconds = 0.05;
  /// The side of the window's first atlas page (pixels): the first frame makes its page, and a
  /// full 2048 px one takes 8-12 ms of it on a software GL driver.
  static constexpr int kFirstAtlasPage = 1024;
  /// How long a scene's first frame waits for the pictures made ahead for it that are still
  /// on the raster worker: they are finished and stored before it is drawn.
  static constexpr double kArrivalArtWaitSeconds = 0.25;
  /// The time a frame that drew quickly gives, after its present, to storing pictures made
  /// ahead for a scene still to come; a frame whose drawing took `kBusyDrawSeconds` gives none.
  static constexpr double kAheadSecondsPerFrame = 0.004;
  static constexpr double kBusyDrawSeconds = 0.008;
  /// The frames shown after a scene comes whose pictures are noted down as what it shows: its
  /// first second, in which its buttons pop in at sizes of their own.
  static constexpr int kNotedFrames = 60;
  /// What each scene's first frames showed (learned in the window), by which the pictures of a
  /// scene still to come are made ahead. The app reads and keeps it in the cache folder.
  SceneArt& sceneArt() { return sceneArt_; }
  /// Draws one camera now (Camera::render); into a texture, with every picture it shows whole.
  void renderCamera(Camera& camera);
  /// What `camera` sees now, drawn into a new texture of `scale` times the canvas's size in
  /// place of its own target (the screen and the camera are left as they were); null without a
  /// device. Its pictures are those the screen shows, drawn smaller, so none is made for it.
  std::shared_ptr<RenderTexture> drawOffscreen(Camera& camera, float scale = 1);
  /// The pixels of a texture drawn into; empty without a device. A GL driver draws a frame's
  /// work when it is presented: a texture read a frame after it was drawn costs a copy, one read
  /// at once waits for its drawing too.
  Picture readBack(const RenderTexture& texture);
  /// A texture holding `picture`, for sprites and UI images; null without a device or pixels.
  std::shared_ptr<Texture> upload(const Picture& picture);
  /// Writes a PNG of the frame once the next frame is drawn.
  void requestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

  const std::vector<Camera*>& cameras() const { return cameras_; }
  const RenderStats& stats() const { return stats_; }
  /// Bytes of the sprites' live textures: atlas pages and pictures too large for them.
  long spriteTextureBytes() const;

  // Registration (components call these when enabled and disabled).
  void add(Renderer& r);
  void remove(Renderer& r);
  void add(Camera& c);
  void remove(Camera& c);
  void add(Canvas& c);
  void remove(Canvas& c);

  /// Lays out every canvas and refreshes the pointer targets; draws too when `draw`.
  void walkCanvases(bool draw);

 private:
  struct Item {
    Renderer* renderer;
    int layer, order;
    float z;
    uint32_t seq;
  };
  template <class T>
  static void addTo_(std::vector<T*>& list, T& item, size_t& slot) {
    if (slot != size_t(-1)) return;
    slot = list.size();
    list.push_back(&item);
  }
  template <class T>
  static void removeFrom_(std::vector<T*>& list, T& item, size_t& slot) {
    if (slot == size_t(-1) || slot >= list.size() || list[slot] != &item) return;
    list[slot] = list.back();
    list[slot]->slot_ = slot;
    list.pop_back();
    slot = size_t(-1);
  }
  void attach(std::unique_ptr<RenderDevice> device, int firstAtlasPage = 0);
  void requestFrameArt();
  /// Before a frame is drawn: the scenes built since the last one finish the art made ahead
  /// for them, and their first frame is noted down as it is drawn.
  void welcomeBuiltScenes();
  /// After a frame is shown: what its new scenes showed is learned, the art of the scenes that
  /// may come next is asked for, and what the worker made of it is stored in the time left.
  void learnAndMakeAhead();
  /// Learns what the scenes being noted down showed, and stops noting.
  void noteDown();
  /// Asks the raster worker for the art of the scenes that may come next, once each.
  void askAheadForUpcoming();
  void sortRenderers();
  /// `once`: drawn by itself, not again in the frames after (Camera::render).
  void drawCamera(Camera& camera, DrawBatch& batch, bool once = false);
  void walkCanvases(bool draw, DrawBatch* batch);
  void drawAccumulatingTargets();
  void walkUi(UiWalk& walk, GameObject& object, const Affine2& parent, Vec2 parentMin, Vec2 parentMax, float alpha,
              bool interactable, bool blocks, bool draw);

  World& world_;
  std::unique_ptr<RenderDevice> device_;
  std::optional<RenderDeviceDef> pendingDevice_;
  std::vector<std::weak_ptr<RenderTexture>> pendingTargets_;  // made once the window opens
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<DrawBatch> batch_;
  UiEventSystem ui_;
  UiFocus focus_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Canvas*> canvases_;
  std::vector<Item> order_;
  bool renderersChanged_ = true;  ///< order_ no longer holds exactly renderers_
  std::vector<Camera*> cameraOrder_;
  std::vector<Canvas*> canvasOrder_;
  uint32_t nextSeq_ = 1;
  uint32_t frame_ = 0;
  int unshownInARow_ = 0;
  int heldForArt_ = 0;                                     ///< frames in a row not presented while their art is made
  bool lastShownWhole_ = true;                             ///< the last frame presented had every picture to show
  std::chrono::steady_clock::time_point lastPresentAt_{};  ///< when the last frame was shown
  RenderStats stats_;
  std::string screenshotPath_;
  float offscreenDetail_ = 1;  ///< RenderContext::detail while drawOffscreen draws
  SceneArt sceneArt_;
  std::vector<std::string> madeAhead_;  ///< scenes to come whose art has been asked for
  std::vector<std::string> arriving_;   ///< scenes built since the last frame drawn
  std::vector<std::string> noting_;     ///< scenes whose first frames are being noted down
  int notedFrames_ = 0;                 ///< of them shown so far
  std::vector<ArtSize> arrivingArt_;    ///< what those frames drew
  struct MaskRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    uint32_t stamp = 0;
  };
  std::vector<MaskRect> masks_ = std::vector<MaskRect>(256);  // by stencil ref
  uint32_t maskStamp_ = 0;
};

}  // namespace engine
