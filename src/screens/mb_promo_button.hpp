// A more-apps button of the publisher's that labels itself in the device's language from a small
// text table of its own (never the game's translations) and leads to the publisher's store
// listing, through the grown-ups' gate made from "GateCanvas" when `forceShowingGate` is set.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/input/signal.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace game::MarrowbyUtils {

class MBGate;

class MBPromoButton : public engine::Component {
 public:
  using TextTable = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

  bool forceShowingGate = true;
  bool forceHidingGate = false;         ///< not read
  engine::Ref<engine::Label> moreApps;  ///< the button's caption
  engine::Signal<> OnClose;             ///< after its gate has closed
  std::string locale = "en";
  std::string gateHeadline;
  engine::Ref<engine::GameObject> gate;
  /// The publisher's store listing per platform (app settings, https).
  std::string GOOGLE_PLAY_LINK;
  std::string APPSTORE_LINK;

  /// Languages the button has texts for, in table order; shared by every promotion button.
  static std::vector<std::string> supportedLanguages;
  /// Language → ("ui.moreapps" | "ui.headline") → text; shared by every promotion button.
  static TextTable languageKeys;

  /// Builds the text table, picks the language and labels the button.
  void awake() override;
  /// Wired to the button.
  void OpenStore();

  /// The page under the button leaves the back key alone while this holds: the gate is up, or
  /// it was just closed while the key was down and the key is still held.
  bool GateTakesBackKey() const;
  void update() override;

  /// The store address for the platform this runs on.
  std::string StoreAddress() const;
  /// The text for `key` in `locale`; "" when there is none.
  static std::string TextFor(const std::string& locale, const std::string& key);
  /// Rebuilds the table above (only the button's own table; the game's are not touched).
  static void BuildTextTable();

 private:
  void openGate(const std::string& address);
  engine::Connection gateClosed_;
  bool backKeyHeld_ = false;
};

}  // namespace game::MarrowbyUtils
