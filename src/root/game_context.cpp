/*
 * Wires the game together for one world: which shared objects the injector hands out, which
 * mediator serves which view, and which command answers which event. `mapBindings` only registers
 * these links and sets the hook for display bricks; the work is done later by the mediators and
 * commands. The shared objects come first, since mediators and commands draw on them. A new view
 * or event has no effect through this context until it has its line here.
 */
#include "root/game_context.hpp"

#include "app/commands/startup_commands.hpp"
#include "app/event_types.hpp"
#include "app/init_view.hpp"
#include "app/video_player_view.hpp"
#include "audio/background_music_mediator.hpp"
#include "audio/background_music_view.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "data/storage_service.hpp"
#include "data/tower_album.hpp"
#include "data/user_state.hpp"
#include "engine/scene/world.hpp"
#include "locale/language.hpp"
#include "opponents/baby_character_mediator.hpp"
#include "opponents/baby_character_view.hpp"
#include "opponents/bucket_character_mediator.hpp"
#include "opponents/bucket_character_view.hpp"
#include "opponents/evil_controller_mediator.hpp"
#include "opponents/evil_controller_view.hpp"
#include "opponents/mud_thrower_mediator.hpp"
#include "opponents/mud_thrower_view.hpp"
#include "opponents/sleeping_baby_mediator.hpp"
#include "opponents/sleeping_baby_view.hpp"
#include "opponents/villain_mediator.hpp"
#include "opponents/villain_view.hpp"
#include "play/counter_mediator.hpp"
#include "play/counter_view.hpp"
#include "play/decoration_mediator.hpp"
#include "play/decoration_view.hpp"
#include "play/deduct_life_command.hpp"
#include "play/dispenser_mediator.hpp"
#include "play/dispenser_view.hpp"
#include "play/game_camera_mediator.hpp"
#include "play/game_camera_view.hpp"
#include "play/game_over_command.hpp"
#include "play/game_play_mediator.hpp"
#include "play/game_play_view.hpp"
#include "play/hero_meter_mediator.hpp"
#include "play/hero_meter_view.hpp"
#include "play/highscore_mediator.hpp"
#include "play/highscore_view.hpp"
#include "play/landscape_mediator.hpp"
#include "play/landscape_view.hpp"
#include "play/lives_mediator.hpp"
#include "play/lives_view.hpp"
#include "play/milestone_mediator.hpp"
#include "play/milestone_view.hpp"
#include "play/score_mediator.hpp"
#include "play/score_view.hpp"
#include "play/brick.hpp"
#include "play/update_score_command.hpp"
#include "rewards/album_mediator.hpp"
#include "rewards/album_view.hpp"
#include "rewards/game_over_characters_mediator.hpp"
#include "rewards/game_over_characters_view.hpp"
#include "rewards/game_over_mediator.hpp"
#include "rewards/game_over_view.hpp"
#include "rewards/lottery_mediator.hpp"
#include "rewards/lottery_view.hpp"
#include "rewards/reward_tower.hpp"
#include "rewards/rewards_tower_mediator.hpp"
#include "rewards/rewards_tower_view.hpp"
#include "screens/cross_promo_mediator.hpp"
#include "screens/cross_promo_view.hpp"
#include "screens/home_character_mediator.hpp"
#include "screens/home_character_view.hpp"
#include "screens/intro_view.hpp"
#include "screens/intros_view.hpp"
#include "screens/languages_mediator.hpp"
#include "screens/more_apps_mediator.hpp"
#include "screens/more_apps_view.hpp"
#include "screens/parents_corner_mediator.hpp"
#include "screens/pause_mediator.hpp"
#include "screens/pause_view.hpp"
#include "screens/settings_mediator.hpp"
#include "screens/sky_mediator.hpp"
#include "screens/sound_button_mediator.hpp"
#include "screens/sound_button_view.hpp"
#include "screens/start_mediator.hpp"
#include "screens/start_view.hpp"
#include "tutorial/tips_mediator.hpp"
#include "tutorial/tips_view.hpp"
#include "tutorial/tutorial_brick_mediator.hpp"
#include "tutorial/tutorial_brick_view.hpp"
#include "tutorial/tutorial_mediator.hpp"
#include "tutorial/tutorial_power_bar_mediator.hpp"
#include "tutorial/tutorial_power_bar_view.hpp"
#include "tutorial/tutorial_view.hpp"
#include "tutorial/tutorial_lottery_mediator.hpp"
#include "tutorial/tutorial_lottery_view.hpp"

namespace game {

// `world_` is set only after the base has been built, so the base constructor must not need
// anything that `mapBindings` reads. The context keeps using the world afterwards, so the world
// has to outlive it.
GameContext::GameContext(engine::World& world) : fw::Context(&world), world_(world) {}

void GameContext::mapBindings() {
  // 1. Shared objects, all of this world: the holder, the run state and the profile, the
  // language. The context holds a share of the run state and the profile: a profile reset
  // empties the holder while the scenes (and their views) still use them until quit.
  Singleton& holder = Singleton::Of(world_);
  // The holder itself is bound as well as its contents, so code that has to change what it holds
  // can ask for it.
  injector().bindValue(holder);
  injector().bindValue(holder.Share<GameModel>());
  // The share is taken once, here. What is bound stays this same profile object even after the
  // holder has been emptied, so views already holding it and those asking later see the same one.
  injector().bindValue(holder.Share<UserState>());
  injector().bindValue(Language::Of(world_));
  // The factories capture `this` and read `world_` when they run, so the context has to be alive
  // whenever one of them is called.
  injector().bindSingleton<StorageService>([this] { return std::make_unique<StorageService>(world_.dataFolder()); });
  // The album gets the folder's path, while the storage service above gets the folder object
  // itself.
  injector().bindSingleton<TowerAlbum>([this] { return std::make_unique<TowerAlbum>(world_.dataFolder().path()); });
  // The bricks are drawn from the world's generator, so a seeded run repeats.
  injector().bindSingleton<ConfigService>([this] {
    // The generator is set before the service is returned, so nobody can draw a brick from a
    // service without it. The rub pieces and the tower's voice line draw from the world's
    // generator too, so an extra draw in one place shifts the later results of a seeded run.
    auto config = std::make_unique<ConfigService>();
    config->UseRandom(world_.random());
    return config;
  });

  // A brick shown in the rewards tower or as the lottery's prize becomes a display brick.
  Brick::DisplayBehaviour(world_) = [](engine::GameObject& brick) { brick.addComponent<RewardTower>(); };

  // 2. Views and their mediators, screen by screen (tests/root/wiring_test.cpp keeps this order).
  mediators().mapView<InitView, InitMediator>();
  // The mediators for `InitView`, `IntroView`, `IntrosView` and `VideoPlayerView` have no include
  // of their own above, so their types come in through other headers. Splitting one of them off
  // means adding its include here.
  mediators().mapView<IntroView, IntroMediator>();
  mediators().mapView<GamePlayView, GamePlayMediator>();
  // The sky, settings, parents' corner and languages views are not included by name above; their
  // types come in through other headers, such as a mediator's, which has to know its view.
  // Dropping such an include breaks the line for the view as well.
  mediators().mapView<SkyView, SkyMediator>();
  mediators().mapView<StartView, StartMediator>();
  mediators().mapView<SettingsView, SettingsMediator>();
  mediators().mapView<ParentsCornerView, ParentsCornerMediator>();
  mediators().mapView<LanguagesView, LanguagesMediator>();
  mediators().mapView<GameOverView, GameOverMediator>();
  // The lottery view uses four of the objects from part 1: the run state, the config, the profile
  // and the storage. It holds them as plain pointers and owns none, so they have to outlive the
  // view.
  mediators().mapView<LotteryView, LotteryMediator>();
  mediators().mapView<SoundButtonView, SoundButtonMediator>();
  mediators().mapView<PauseView, PauseMediator>();
  mediators().mapView<TipsView, TipsMediator>();
  mediators().mapView<CrossPromoView, CrossPromoMediator>();
  mediators().mapView<BabyCharacterView, BabyCharacterMediator>();
  mediators().mapView<MoreAppsView, MoreAppsMediator>();
  mediators().mapView<GameCameraView, GameCameraMediator>();
  mediators().mapView<DispenserView, DispenserMediator>();
  mediators().mapView<VillainView, VillainMediator>();
  mediators().mapView<EvilControllerView, EvilControllerMediator>();
  // Every view type in this list appears once, paired with one mediator. A second screen object of
  // the same type therefore needs no line of its own, while a new type does.
  mediators().mapView<ScoreView, ScoreMediator>();
  mediators().mapView<LivesView, LivesMediator>();
  mediators().mapView<MilestoneView, MilestoneMediator>();
  mediators().mapView<HeroMeterView, HeroMeterMediator>();
  mediators().mapView<CounterView, CounterMediator>();
  mediators().mapView<HighscoreView, HighscoreMediator>();
  mediators().mapView<DecorationView, DecotarionMediator>();
  mediators().mapView<SleepingBabyView, SleepingBabyMediator>();
  mediators().mapView<GameOverCharactersView, GameOverCharactersMediator>();
  mediators().mapView<HomeCharacterView, HomeCharacterMediator>();
  mediators().mapView<LandscapeView, LandscapeMediator>();
  mediators().mapView<MudThrowerView, MudThrowerMediator>();
  mediators().mapView<BucketcharacterView, BucketCharacterMediator>();
  mediators().mapView<IntrosView, IntrosMediator>();
  // This mediator calls the view's `Init` when it registers, and `Init` reads the profile at once.
  // The profile therefore has to be bound, as in part 1, before a rewards tower view can appear.
  mediators().mapView<RewardsTowerView, RewardsTowerMediator>();
  mediators().mapView<AlbumView, AlbumMediator>();
  mediators().mapView<TutorialView, TutorialMediator>();
  mediators().mapView<TutorialBrickView, TutorialBrickMediator>();
  mediators().mapView<TutorialLotteryView, TutorialLotteryMediator>();
  mediators().mapView<TutorialPowerBarView, TutorialPowerBarMediator>();
  mediators().mapView<BackgroundMusicView, BackgroundMusicMediator>();
  mediators().mapView<VideoPlayerView, VideoPlayerMediator>();

  // 3. Events and their commands.
  commands().map<StartCommand>(fw::kContextStart, fw::Run::Once);
  // Unlike the start event, these are mapped without `fw::Run::Once`, since they can be raised
  // again, for example when the language is changed or the profile reset.
  commands().map<InitUserCommand>(EventTypes::INIT_USER);
  commands().map<InitLanguagesCommand>(EventTypes::INIT_LANGUAGES);
  commands().map<InitConfigCommand>(EventTypes::INIT_CONFIG);
  commands().map<ChangeLanguageCommand>(EventTypes::CHANGE_LANGUAGE);
  // After this command the shares bound in part 1 are what keeps the old run state and profile
  // alive for the views still on screen.
  commands().map<ResetUserCommand>(EventTypes::RESET_USER);
  // The last three come from the play code and answer events of a running game. Each event in this
  // part has a single command, so no order between commands of one event has to be kept.
  commands().map<UpdateScoreCommand>(EventTypes::UPDATE_SCORE);
  commands().map<DeductLifeCommand>(EventTypes::DEDUCT_LIFE);
  commands().map<GameOverCommand>(EventTypes::GAME_OVER);
}

}  // namespace game
