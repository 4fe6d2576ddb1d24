// The link-carrying pieces of the more-apps and friends pages:
//   AppButton         an app button's store addresses, one per platform (app settings)
//   CrossMenu         the friends page's book buttons: each opens its address through the gate
//   AndroidIOSSwitch  every frame, shows the objects meant for this platform (Android) and
//                     hides the ones meant for the other
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

namespace MarrowbyUtils {
class MBGateView;
}

class AppButton : public engine::Component {
 public:
  std::string IOSURL;
  std::string AndroidURL;
};

class CrossMenu : public engine::Component {
 public:
  engine::Ref<MarrowbyUtils::MBGateView> parentalGate;
  /// Opens `url` with the device after a right answer at the gate; nothing otherwise.
  void OnClickBook(const std::string& url);
};

class AndroidIOSSwitch : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> androidOnly;
  std::vector<engine::Ref<engine::GameObject>> iOSOnly;
  void update() override;
};

/// Opens `url` with the device (the world's platform service).
void OpenAddress(engine::World& world, const std::string& url);

}  // namespace game
