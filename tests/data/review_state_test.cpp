/*
 * Checks how ReviewState keeps the session count and the last reviewed version as text in Prefs,
 * and when it asks for a review. The tests fill the store through the setters or with raw strings
 * under the prefixed keys, then read it back. The running app's version is handed to the
 * constructor, so each case can choose its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/review_state.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/prefs.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {
struct ReviewStateTest : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("bt-review-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::DataFolder folder{dir.string()};
  engine::Prefs prefs{folder};
  ~ReviewStateTest() override { fs::remove_all(dir); }
};
}  // namespace

TEST_F(ReviewStateTest, StoresTextUnderRatingKeysAndFlushes) {
  EXPECT_EQ(ReviewState::IdToKey("sessions"), "Rating_sessions");
  ReviewState review(prefs, "1.2");
  // Has to exist before the setters run, as their log lines are checked below.
  engine::LogCapture log;
  review.setSessions(3);
  review.setAppVersionReviewed("1.1");
  EXPECT_TRUE(log.contains("[StorageService::Save] Saving data with key = Rating_sessions"));
  engine::Prefs reread(folder);  // the values reached the disk at once
  EXPECT_EQ(reread.getString("Rating_sessions"), "3");
  EXPECT_EQ(reread.getString("Rating_appVersionReviewed"), "1.1");
  EXPECT_EQ(review.sessions(), 3);
  EXPECT_TRUE(log.contains("[StorageService::Load] Loading data for key = Rating_sessions"));
}

TEST_F(ReviewStateTest, MissingKeysReadAsZeroAndMinusOne) {
  ReviewState review(prefs, "1.2");
  EXPECT_FALSE(review.Load("sessions"));
  EXPECT_EQ(review.sessions(), 0);
  EXPECT_EQ(review.appVersionReviewed(), "-1");
}

TEST_F(ReviewStateTest, ShouldReviewFromTheSecondSessionForAnUnreviewedVersion) {
  struct Case {
    // An empty optional leaves its key out of the store, which is how a first start looks.
    std::optional<std::string> sessions, reviewed;
    std::string appVersion;
    bool expected;
  };
  // One session is too few and two are enough. A review of 1.2 blocks asking again in 1.2 even
  // after five sessions, while one of 1.1 does not. The app version "-1" equals what a missing
  // reviewed version reads as, so that case expects no review.
  const Case cases[] = {
      {std::nullopt, std::nullopt, "1.2", false}, {"1", std::nullopt, "1.2", false}, {"2", std::nullopt, "1.2", true},
      {"2", std::nullopt, "-1", false},           {"5", "1.2", "1.2", false},        {"5", "1.1", "1.2", true},
  };
  for (const Case& c : cases) {
    // Without this a key set by an earlier case would still be there for one that wants it
    // missing.
    prefs.deleteAll();
    if (c.sessions) prefs.setString("Rating_sessions", *c.sessions);
    if (c.reviewed) prefs.setString("Rating_appVersionReviewed", *c.reviewed);
    EXPECT_EQ(ReviewState(prefs, c.appVersion).ShouldReview(), c.expected)
        << c.sessions.value_or("-") << " " << c.reviewed.value_or("-") << " " << c.appVersion;
  }
}
