// The app: one world with every engine service, a window (or none, headless), and the frame
// loop. Headless runs step exactly 1/60 s per frame with seeded random numbers and a simulated
// audio device, so tests, the bot and the benchmarks drive the real game and repeat exactly.
//
//   engine::App app(config);
//   registerScenes(app.world());
//   app.world().scenes().loadNow("01_Init");
//   return app.run();
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame_pacer.hpp"
#include "engine/app/platform.hpp"
#include "engine/app/script.hpp"
#include "engine/app/script_player.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class Audio;
class FrameTimes;
class Input;
class InputRecorder;
class Physics2D;
class Physics3D;
class RenderService;
class SdlInputTranslator;
class TweensA;
class TweensB;

/// The exit status of a session that could not write a file it was asked for.
inline constexpr int kOutputNotWritten = 3;

struct AppConfig {
  bool headless = false;
  std::string resourceRoot = defaultResourceRoot();
  /// The profile's folder; empty: `userFolder` in the user's data home (`defaultDataFolder`).
  std::string dataDir;
  /// The program's folder in the user's data home ($XDG_DATA_HOME), and the one an earlier
  /// version used there, whose profile moves over once; the program names both.
  std::string userFolder, earlierUserFolder;
  /// Where the window keeps what it learns to show scenes sooner (what each scene's first
  /// frame shows, the large pictures rasterised before); empty: `cache` in `dataDir` when that is given, else `userFolder` in the
  /// user's cache home ($XDG_CACHE_HOME). Never read headless.
  std::string cacheDir;
  /// Where pictures the user keeps go; empty: with `dataDir` given, its folder "pictures" (a
  /// session kept to one folder writes nothing beside it), else the user's pictures folder.
  std::string picturesDir;
  /// Keep nothing on disk (tests that only look).
  bool noDataFolder = false;
  uint64_t seed = 0;       ///< 0: from the clock
  std::string language;    ///< ISO code standing in for the system language
  long maxFrames = -1;     ///< quit after this many frames; -1: no limit
  double maxSeconds = -1;  ///< quit after this much frame time; -1: no limit
  std::optional<Script> script;
  std::string screenshotAtQuit;
  bool developmentMode = false;  ///< development shortcuts on (`--dev`)
  std::string windowTitle;
  std::string windowIcon;      ///< SVG under resourceRoot ("art/icon.svg"); empty: none
  std::string recordPath;      ///< write every input here as script lines; "" = none
  std::string frameTimesFile;  ///< write each frame's times here (`--frame-times`); empty: no
  /// Each frame's length, seconds, in place of the clock's, as a window's would come (tests
  /// of recordings); empty: the clock (the fixed 1/60 s headless). A script's frame lines
  /// still take precedence.
  std::function<float()> frameLengths;
};

/// Where the world keeps pictures the user asks for (see `AppConfig::picturesDir`).
std::string picturesFolder(const AppConfig& config);

class App final : public ScriptTarget {
 public:
  explicit App(AppConfig config);
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  World& world() { return *world_; }
  Input& input() { return *input_; }
  Audio& audio() { return *audio_; }
  RenderService& render() { return *render_; }
  Physics2D& physics2d() { return *physics2d_; }
  Platform& platform() { return *platform_; }
  bool headless() const { return config_.headless; }
  /// Feeds input at the start of every frame from now on, after the script (if any).
  void addInputSource(std::unique_ptr<InputSource> source) { sources_.push_back(std::move(source)); }
  /// The seed of the random numbers (the clock's, when none was given): replays need it.
  uint64_t seed() const { return seed_; }

  /// Draws the current state now (headless apps skip drawing frames unless asked).
  void drawFrame();
  /// Runs one frame: window events, script, the world's step (which draws and presents it).
  void frame();
  /// Runs frames until something asks to quit; writes the quit screenshot and finishes the
  /// recording and the frame times. Returns the exit status: 0, or kOutputNotWritten when one of
  /// these files could not be written in full (the error is logged).
  int run();
  bool quitting() const;
  /// Seconds of frame time since start.
  double time() const { return time_; }
  long frameCount() const { return frames_; }

  // ScriptTarget: what scripts (and tests) act through.
  void feed(const InputEvent& event) override;
  std::optional<Vec2> locate(const std::string& objectName) override;
  bool screenshot(const std::string& path) override;
  void quit() override { quitRequested_ = true; }

 private:
  /// Once the window has opened (at the first frame drawn): its input and its pacing.
  void adoptWindow();
  /// A window shows the frames, or will once it opens: frames last the real time.
  bool windowed() const;
  void pollWindow();
  float nextFrameSeconds();

  AppConfig config_;
  std::unique_ptr<World> world_;
  Input* input_ = nullptr;
  Audio* audio_ = nullptr;
  RenderService* render_ = nullptr;
  Physics2D* physics2d_ = nullptr;
  Platform* platform_ = nullptr;
  std::unique_ptr<SdlInputTranslator> translator_;
  bool padsInitialised_ = false;
  std::optional<ScriptPlayer> script_;
  std::vector<std::unique_ptr<InputSource>> sources_;
  std::unique_ptr<InputRecorder> recorder_;
  uint64_t seed_ = 0;
  float stepSeconds_ = 0;  ///< the frame time of the step in progress; 0 outside it
  bool videoStarted_ = false;
  bool quitRequested_ = false;
  double time_ = 0;
  long frames_ = 0;
  uint64_t began_ = 0;        ///< when the app began to be made
  uint64_t lastCounter_ = 0;  ///< when the last frame began; at first, when the app was made
  std::optional<std::chrono::steady_clock::time_point> lastPresentedAt_;  ///< the last present's end
  FramePacer pacer_;
  std::unique_ptr<FrameTimes> frameTimes_;
  std::string sceneArtFile_;  ///< where what the scenes first showed is kept; "": nowhere
  double lastEventsMs_ = 0, lastWaitMs_ = 0;
};

/// `config.userFolder` in the user's data home, with a profile of an earlier version moved into
/// it once; "" when the system has none or no folder is named.
std::string defaultDataFolder(const AppConfig& config);

}  // namespace engine
