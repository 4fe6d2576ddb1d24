// The six game-design tables: the first byte picks the table, the rest is its text. Every
// question the game asks must then answer, bounded, whatever the table held.
#include <iterator>

#include "data/config_service.hpp"
#include "fuzz_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string table = game::ConfigService::TABLE_NAMES[data[0] % std::size(game::ConfigService::TABLE_NAMES)];
  game::ConfigService config;
  config.LoadTable(table, fuzz::text(data + 1, size - 1));

  game::UserState user;
  for (const auto& row : config.bricks) user.availableBricks.push_back(row.id);
  for (int32_t level : {-1, 0, 1, 5, 1000}) {
    config.RandomBrick(level, user);
    config.MilestoneDistance(level);
    config.HeroMeterFull(level);
  }
  for (int32_t rewardLevel : {0, 1, 4, 100}) config.GetBrickRewards(rewardLevel, &user.availableBricks);
  config.GetNewRewardBrick(user.availableBricks);
  config.GetNewRewardBrick({});
  config.GetTutorialBrick();
  config.GlobalSetting("lives");
  for (const auto& row : config.sessions) config.SessionsNeeded(row.id);
  return 0;
}
