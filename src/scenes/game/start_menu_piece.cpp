// The start menu of "05_Game": the three camera stations, the sky and meadow the home screen
// stands in, the title, the big round buttons, the home characters, the more-apps and
// cross-promotion pages and the input blocker used while the camera travels.
//
// Canvas values are pixels of the 720 x 1280 screen (y down); world values are world units.

#include "audio/voice_line.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "play/game_camera_view.hpp"
#include "play/hidden_while_zoomed_out.hpp"
#include "scenes/game/game_scene.hpp"
#include "data/app_settings.hpp"
#include "screens/animation_starter.hpp"
#include "screens/app_links.hpp"
#include "screens/cross_promo_view.hpp"
#include "screens/fade.hpp"
#include "screens/mb_gate_view.hpp"
#include "screens/mb_promo_button.hpp"
#include "screens/move_animation.hpp"
#include "screens/screen_fit.hpp"
#include "screens/title_animation.hpp"
#include "screens/ui_safe_area.hpp"
#include "screens/more_apps_buttons.hpp"
#include "screens/more_apps_view.hpp"
#include "screens/sound_button_view.hpp"
#include "screens/start_button_animation.hpp"
#include "screens/start_view.hpp"
#include "templates/gate.hpp"
#include "templates/palette.hpp"
#include "templates/sound_button.hpp"
#include "templates/sound_sources.hpp"
#include "templates/ui_elements.hpp"
#include "templates/world_sprites.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Stations of the camera rig (world units).
constexpr Vec3 kMoreAppsStation{-36, 0, 0};
constexpr Vec3 kHomeStation{-18, 0, 0};
constexpr Vec3 kPlayStation{0, 0, 0};

// Draw order of the home screen's world art (the play area draws at 0 and above).
constexpr int kSkyOrder = -100;
constexpr int kCloudOrder = -95;
constexpr int kMeadowOrder = -90;

using palette::kPlum;

/// A caption in the game's look: white letters with a plum outline, in a box `width` pixels wide
/// under its button (narrow enough to stay on the screen where the button sits).
engine::Label& caption(engine::World& world, GameObject& parent, const std::string& textId, Vec2 offset, int fontSize,
                       float width = 320) {
  GameObject& o = ui::rect(world, "Caption", parent, {0.5f, 1.0f}, offset, {width, 60});
  auto& l = ui::label(o, game::Language::Of(world).GetText(textId), fontSize, Color::white());
  l.outlineWidth = 3;
  l.outlineColor = kPlum;
  return l;
}

/// A round icon button that pops in and out with the menu.
GameObject& roundButton(engine::World& world, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 offset,
                        float size, const std::string& art, std::function<void()> onClick) {
  GameObject& o = ui::rect(world, name, parent, anchor, offset, {size, size});
  ui::image(o, art);
  ui::button(o, std::move(onClick));
  return o;
}

void buildBackdrop(engine::World& world, GameObject& parent) {
  // The sky left of the play area's sky, with the same vertical placement (bottom at y -8,
  // 64 units high) so the gradient runs on without a seam; it reaches 1 unit under the other.
  GameObject& sky = world.createObject("MenuSky", &parent);
  sky.transform().setLocalPosition({-41.5f, -8, 50});
  auto& skySprite = sky.addComponent<engine::SpriteRenderer>();
  skySprite.setSprite("art/scenery/sky", engine::SpriteDef{{0.5f, 0}, 100});
  skySprite.size = Vec2{37, 64};
  skySprite.sortingOrder = kSkyOrder;
  sky.addComponent<game::ScalebasedonPhone>();  // taller on phones whose notch shortens the view
  const struct {
    const char* art;
    Vec3 at;
    float width;
  } clouds[] = {
      {"art/scenery/cloud_1", {-23.5f, 20, 30}, 4.5f},
      {"art/scenery/cloud_2", {-13, 17.5f, 30}, 3.5f},
      {"art/scenery/cloud_3", {-31, 22, 30}, 4.0f},
      {"art/scenery/cloud_1", {-40, 18, 30}, 3.0f},
  };
  for (const auto& c : clouds)
    spriteObject(world, parent, "MenuCloud", c.art, c.at, Vec2{c.width, c.width * 0.55f}, 0, kCloudOrder);
  // The meadow under the home and more-apps stations (20 x 10 units, ground line at y 0..2).
  for (Vec3 station : {kHomeStation, kMoreAppsStation}) {
    const char* layers[] = {"art/scenery/landscapes/meadow_far", "art/scenery/landscapes/meadow_mid",
                            "art/scenery/landscapes/meadow_near"};
    for (int i = 0; i < 3; ++i)
      spriteObject(world, parent, "MenuMeadow", layers[i], station + Vec3{0, 5, 20.0f - float(i)}, Vec2{20, 10}, 0,
                   kMeadowOrder + i);
  }
}

/// An app of the publisher's on the more-apps page: a round tile with its picture and name that
/// slides in from the left when the page's controls come up.
void appTile(engine::World& w, GameObject& panel, game::MoreAppsView& view, const game::AppSettings& addresses,
             const std::string& id, const std::string& name, const std::string& tile, const std::string& icon, float x,
             float delaySeconds) {
  GameObject& o = ui::rect(w, "App_" + id, panel, {0.5f, 0}, {x - 700, 300}, {170, 170});
  ui::image(o, "art/ui/buttons/button_round_" + tile);
  GameObject& picture = ui::rect(w, "Icon", o, {0.5f, 0.5f}, {0, -6}, {100, 100});
  ui::image(picture, "art/scenery/decorations/" + icon).raycastTarget = false;
  GameObject& caption = ui::rect(w, "Caption", o, {0.5f, 1}, {0, 26}, {190, 44});
  ui::label(caption, name, 21, kPlum);
  auto& app = o.addComponent<game::AppButton>();
  app.AndroidURL = addresses.Address(id + "_android");
  app.IOSURL = addresses.Address(id + "_ios");
  auto& slide = o.addComponent<game::MoveAnimation>();
  slide.moveDirection = game::MoveAnimation::MoveDirection::moveX;
  slide.xEndValue = x;
  slide.time = 0.35f + delaySeconds;
  engine::Ref<game::MoreAppsView> ref(&view);
  engine::Ref<game::AppButton> appRef(&app);
  ui::button(o, [ref, appRef] {
    if (ref && appRef) ref->OnClickApp(appRef.get());
  });
}

GameObject& buildMoreAppsPage(GameScene& s, GameObject& blocker, const game::AppSettings& addresses) {
  engine::World& w = s.world;
  GameObject& page = ui::fill(w, "MoreAppsPage", *s.canvas);
  GameObject& panel = ui::rect(w, "UI", page, {0.5f, 0.5f}, {0, 0}, {600, 700});
  ui::image(panel, "art/ui/panels/panel_window");
  panel.addComponent<engine::CanvasGroup>().alpha = 0;  // the fade brings it in
  panel.addComponent<game::Fade>().time = 0.3f;
  // In the window's title strip (y 14..125), left of the close button.
  GameObject& title = ui::rect(w, "Title", panel, {0.5f, 0.0f}, {-30, 70}, {400, 80});
  ui::label(title, game::Language::Of(w).GetText("ui.moreapps"), 52, kPlum);
  GameObject& close = ui::rect(w, "MoreAppsCloseButton", panel, {1, 0}, {-40, 40}, {130, 130});
  ui::image(close, "art/ui/buttons/button_close");
  close.addComponent<game::StartButtonAnimation>();
  auto& view = page.addComponent<game::MoreAppsView>();
  // Brand names, the same in every language.
  appTile(w, panel, view, addresses, game::AppAddress::Apps[0], "Balloon Race", "blue", "balloon", -185, 0);
  appTile(w, panel, view, addresses, game::AppAddress::Apps[1], "Rocket Garden", "green", "rocket", 0, 0.1f);
  appTile(w, panel, view, addresses, game::AppAddress::Apps[2], "Kite Day", "yellow", "kite", 185, 0.2f);

  // The publisher's own button: every app of theirs in the store, through its own gate.
  GameObject& promo = ui::rect(w, "PromoButton", page, {0.5f, 0.5f}, {0, 190}, {420, 130});
  ui::image(promo, "art/ui/buttons/button_pill_blue");
  const ui::PillFace promoFace = ui::pillFace({420, 130});
  GameObject& promoCaption = ui::rect(w, "Caption", promo, {0.5f, 0.5f}, promoFace.offset, promoFace.size);
  auto& promoLabel = ui::label(promoCaption, "", 38, Color::white());
  promoLabel.outlineWidth = 3;
  promoLabel.outlineColor = kPlum;
  auto& promoButton = promo.addComponent<game::MarrowbyUtils::MBPromoButton>();
  promoButton.moreApps = &promoLabel;
  promoButton.GOOGLE_PLAY_LINK = addresses.Address(game::AppAddress::PublisherGooglePlay);
  promoButton.APPSTORE_LINK = addresses.Address(game::AppAddress::PublisherAppStore);
  engine::Ref<game::MarrowbyUtils::MBPromoButton> promoRef(&promoButton);
  ui::button(promo, [promoRef] {
    if (promoRef) promoRef->OpenStore();
  });
  promo.addComponent<game::StartButtonAnimation>().showDelay = 0.5f;
  // Shown with the page's controls; the store button is the Android store's.
  promo.setActive(false);
  page.addComponent<game::AndroidIOSSwitch>();

  view.UI = &panel;
  view.uIBlocker = &blocker;
  view.uIElements = {&close};
  view.cameraMotion = s.cameraRig;
  engine::Ref<game::MoreAppsView> ref(&view);
  ui::button(close, [ref] {
    if (ref) ref->OnCloseClicked();
  });
  view.promoButton = &promo;
  return page;
}

GameObject& buildCrossPromoPage(GameScene& s, GameObject& blocker, const game::AppSettings& addresses) {
  engine::World& w = s.world;
  GameObject& page = ui::fill(w, "CrossPromoPage", *s.canvas);
  GameObject& panel = ui::rect(w, "Panel", page, {0.5f, 0.5f}, {0, 0}, {600, 700});
  ui::image(panel, "art/ui/panels/panel_window");
  GameObject& title = ui::rect(w, "Title", panel, {0.5f, 0.0f}, {0, 70}, {480, 80});
  auto& titleLabel = ui::label(title, game::Language::Of(w).GetText("crosspromo.title"), 48, kPlum);
  auto& titleFade = title.addComponent<game::FadeText>();
  titleFade.text = &titleLabel;
  titleFade.time = 0.4f;
  GameObject& star = ui::rect(w, "Star", panel, {0.5f, 0.0f}, {0, 250}, {160, 160});
  ui::image(star, "art/ui/rewards/star");
  auto& menu = page.addComponent<game::CrossMenu>();
  engine::Ref<game::CrossMenu> menuRef(&menu);
  const struct {
    const char* id;
    const char* textId;
    const char* colour;
    float y;
  } books[] = {
      {game::AppAddress::Books[0], "book.tower_tales", "yellow", 420},
      {game::AppAddress::Books[1], "book.mud_party", "green", 570},
  };
  for (const auto& b : books) {
    GameObject& o = ui::rect(w, std::string("Book_") + b.id, panel, {0.5f, 0}, {0, b.y}, {440, 130});
    ui::image(o, std::string("art/ui/buttons/button_pill_") + b.colour);
    const ui::PillFace face = ui::pillFace({440, 130});
    GameObject& caption = ui::rect(w, "Caption", o, {0.5f, 0.5f}, face.offset, face.size);
    auto& l = ui::label(caption, game::Language::Of(w).GetText(b.textId), 36, Color::white());
    l.outlineWidth = 3;
    l.outlineColor = kPlum;
    const std::string url = addresses.Address(b.id);
    ui::button(o, [menuRef, url] {
      if (menuRef) menuRef->OnClickBook(url);
    });
  }
  GameObject& close = ui::rect(w, "CrossPromoCloseButton", page, {1, 0}, {-90, 90}, {130, 130});
  ui::image(close, "art/ui/buttons/button_close");
  close.addComponent<game::StartButtonAnimation>();
  auto& view = page.addComponent<game::CrossPromoView>();
  view.PauseBTN = &close;
  view.uIBlocker = &blocker;
  view.cameraMotion = s.cameraRig;
  engine::Ref<game::CrossPromoView> ref(&view);
  ui::button(close, [ref] {
    if (ref) ref->OnCloseClicked();
  });
  return page;
}

}  // namespace

void buildStartMenu(GameScene& s) {
  engine::World& w = s.world;

  // Stations; the rig starts at home.
  GameObject& stations = w.createObject("CameraStations", s.root);
  GameObject& moreAppsStation = w.createObject("MoreAppsStation", &stations);
  moreAppsStation.transform().setLocalPosition(kMoreAppsStation);
  GameObject& homeStation = w.createObject("HomeStation", &stations);
  homeStation.transform().setLocalPosition(kHomeStation);
  GameObject& playStation = w.createObject("PlayStation", &stations);
  playStation.transform().setLocalPosition(kPlayStation);
  const Vec3 rig = s.cameraRig->transform().position();
  s.cameraRig->transform().setPosition({kHomeStation.x, kHomeStation.y, rig.z});

  GameObject& homeWorld = w.createObject("HomeScreenWorld", s.root);
  // Out of the game-over zoom's picture: it would stand beside the play area's own sky and hills.
  GameObject& backdrop = w.createObject("HomeBackdrop", &homeWorld);
  backdrop.addComponent<game::HiddenWhileZoomedOut>().aboveSize = game::GameCameraView::OPPONENT_SIZE;
  buildBackdrop(w, backdrop);

  buildHomeCharacters(s, homeWorld, homeStation);

  // The menu interface.
  GameObject& startMenu = ui::fill(w, "StartMenu", *s.menuUI);
  startMenu.addComponent<game::UISafeArea>();
  GameObject& viewObject = w.createObject("StartView", s.root);
  auto& view = viewObject.addComponent<game::StartView>();
  engine::Ref<game::StartView> ref(&view);
  auto call = [ref](void (game::StartView::*op)()) {
    return [ref, op] {
      if (ref) (ref.get()->*op)();
    };
  };

  GameObject& title = ui::rect(w, "Title", startMenu, {0.5f, 0}, {0, 250}, {620, 333});
  ui::image(title, "art/ui/title_logo");
  title.addComponent<game::TitleAnimation>();
  // Now and then the title pops again (never a button: a button that blinks away misses taps).
  auto& replay = title.addComponent<game::AnimationStarter>();
  replay.doAnimation = title.getComponent<game::TitleAnimation>();
  replay.delayFrom = 8;
  replay.delayTo = 12;

  GameObject& play = roundButton(w, "PlayButton", startMenu, {0.5f, 0}, {0, 610}, 300, "art/ui/buttons/button_play",
                                 call(&game::StartView::OnStartClicked));
  caption(w, play, "ui.play", {0, 10}, 44);
  play.addComponent<game::StartButtonAnimation>();

  GameObject& settings = roundButton(w, "SettingsButton", startMenu, {0.5f, 0}, {-160, 885}, 170,
                                     "art/ui/buttons/button_settings", call(&game::StartView::OnSettingsClick));
  caption(w, settings, "ui.settings", {0, 5}, 30);
  settings.addComponent<game::StartButtonAnimation>().showDelay = 0.4f;

  GameObject& rewards = roundButton(w, "RewardsButton", startMenu, {0.5f, 0}, {160, 885}, 170,
                                    "art/ui/buttons/button_rewards", call(&game::StartView::OnRewardsClick));
  caption(w, rewards, "ui.rewards", {0, 5}, 30);
  rewards.addComponent<game::StartButtonAnimation>().showDelay = 0.5f;

  // Side tabs: they start beyond the screen edges and slide in.
  GameObject& moreApps = roundButton(w, "MoreAppsButton", startMenu, {0, 0}, {game::MoreApps::kHiddenX, 610}, 160,
                                     "art/ui/buttons/button_more_apps", call(&game::StartView::OnClickMoreApps));
  moreApps.getComponent<engine::RectTransform>()->pivot = {1, 0.5f};
  caption(w, moreApps, "ui.moreapps", {0, 5}, 24, 200);  // the tab's centre is 113 px from the edge
  auto& moreAppsSlide = moreApps.addComponent<game::MoreApps>();
  moreAppsSlide.inAudio = clip(w, "sounds/swoosh");
  moreAppsSlide.outAudio = moreAppsSlide.inAudio;
  moreApps.addComponent<engine::AudioSource>();

  GameObject& moreFriends = roundButton(w, "MoreFriendsButton", startMenu, {1, 0}, {game::MoreFriends::kHiddenX, 610},
                                        160, "art/ui/buttons/button_round_yellow",
                                        call(&game::StartView::OnClickMoreFriends));
  moreFriends.getComponent<engine::RectTransform>()->pivot = {0, 0.5f};
  GameObject& friendsIcon = ui::rect(w, "Icon", moreFriends, {0.5f, 0.5f}, {0, -6}, {92, 92});
  ui::image(friendsIcon, "art/ui/rewards/star").raycastTarget = false;
  caption(w, moreFriends, "ui.morefriends", {-10, 5}, 24, 240);
  moreFriends.addComponent<game::MoreFriends>();

  GameObject& sound = ui::soundButton(w, startMenu, {1, 0}, {-85, 85}, nullptr);
  auto& soundView = *sound.getComponent<game::SoundButtonView>();
  sound.addComponent<game::StartButtonAnimation>().showDelay = 0.6f;

  // Above the menu and the play interface, below the pages: swallows taps while travelling.
  GameObject& blocker = ui::fill(w, "UiBlocker", *s.canvas);
  ui::image(blocker, "", Color::clear());
  const game::AppSettings addresses = game::AppSettings::Load(w.resources());
  GameObject& moreAppsPage = buildMoreAppsPage(s, blocker, addresses);
  GameObject& crossPromoPage = buildCrossPromoPage(s, blocker, addresses);
  // The grown-ups' gate above the menu and the pages: settings, app and book links ask it.
  auto& gate = buildSceneGate(w, *s.canvas);
  moreAppsPage.getComponent<game::MoreAppsView>()->parentalGate = &gate;
  crossPromoPage.getComponent<game::CrossPromoView>()->parentalGate = &gate;
  crossPromoPage.getComponent<game::CrossMenu>()->parentalGate = &gate;
  view.parentalGate = &gate;
  moreAppsPage.getComponent<game::MoreAppsView>()->targetPos = &homeStation;
  crossPromoPage.getComponent<game::CrossPromoView>()->targetPos = &homeStation;

  // Sounds of the menu.
  auto& click = viewObject.addComponent<engine::AudioSource>();
  click.setClip(clip(w, "sounds/click"));
  soundView.clickSound = &click;
  auto& voice = viewObject.addComponent<engine::AudioSource>();
  game::VoiceLine::Tag(voice);
  for (int i = 1; i <= 4; ++i) view.startGameVO.push_back(clip(w, "sounds/vo_de_start_" + std::to_string(i)));

  view.audiosource = &voice;
  view.clickSound = &click;
  view.cameraMotion = s.cameraRig;
  view.cameraMotionPositions = {&moreAppsStation, &homeStation, &playStation};
  view.startMenu = &startMenu;
  view.moreFriendsButton = &moreFriends;
  view.uiBlocker = &blocker;
  view.animationItems = {&title, &play, &settings, &rewards, &moreApps, &moreFriends, &sound};
}

}  // namespace scenes
