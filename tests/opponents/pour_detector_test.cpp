/*
 * Checks when a tilted bucket starts and stops pouring mud, on a small scene stepped by hand. The
 * fixture builds a character holding a bucket with a lip, plus a container with a particle system,
 * and hands them to the detector through its public fields. Most tests turn the bucket, run one
 * frame and then read the detector's flag and the state of the particles. The angle test asks the
 * detector for its value directly, without running a frame.
 */
#include "opponents/pour_detector.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"

namespace {

struct PourDetectorTest : ::testing::Test {
  engine::World world;
  // The members are initialised in the order they are declared, so each parent must stay above the
  // children that name it.
  engine::GameObject& character = world.createObject("Kid");
  engine::GameObject& bucket = world.createObject("Bucket", &character);
  engine::GameObject& lip = world.createObject("Lip", &bucket);
  engine::GameObject& container = world.createObject("MudContainer");
  engine::GameObject& particlesObject = world.createObject("Mud", &container);
  engine::ParticleSystem& particles = particlesObject.addComponent<engine::ParticleSystem>();
  game::PourDetector* detector = nullptr;

  void SetUp() override {
    engine::ParticleSystemDef def;
    // The particles neither start by themselves nor begin on an active object, so whatever plays
    // later was started by the detector.
    def.playOnAwake = false;
    def.loop = false;
    def.duration = 5;
    particles.setDef(def);
    particlesObject.setActive(false);
    lip.transform().setLocalPosition({0, 0.2f, 0});
    character.transform().setPosition({3, 4, 0});
    detector = &character.addComponent<game::PourDetector>();
    detector->bucket = &bucket;
    detector->origin = &lip;
    detector->mudParticles = &particles;
    detector->mudParticlesContainer = &container;
  }
  void tilt(float degrees) {
    bucket.transform().setLocalRotation(degrees);
    world.step(1.0f / 60);
  }
};

TEST(PourThreshold, PoursOnlyStrictlyBelowTheThreshold) {
  struct Case {
    float value;
    bool pours;
  };
  for (const Case c : {Case{57.29578f, false}, Case{45.0f, false}, Case{44.999f, true}, Case{-57.3f, true}})
    EXPECT_EQ(c.value < 45, c.pours) << c.value;
}

TEST_F(PourDetectorTest, TiltAngleDecidesAboutThirtyEightDegrees) {
  struct Case {
    float degrees;
    bool pours;
  };
  // The switch lies between 38 and 39 degrees, and -39 pours like 39, so the direction of the tilt
  // does not matter.
  for (const Case c :
       {Case{0, false}, Case{30, false}, Case{38, false}, Case{-39, true}, Case{39, true}, Case{120, true}}) {
    bucket.transform().setLocalRotation(c.degrees);
    EXPECT_EQ(detector->pourValue() < float(detector->pourThreshold), c.pours) << c.degrees << "°";
  }
}

TEST_F(PourDetectorTest, TippingStartsTheMudAtTheLipAndUprightDoesNotStopIt) {
  tilt(20);
  EXPECT_FALSE(detector->insPouring);
  EXPECT_FALSE(particlesObject.activeSelf());

  tilt(70);
  EXPECT_TRUE(detector->insPouring);
  EXPECT_TRUE(particlesObject.activeSelf());
  EXPECT_TRUE(particles.isPlaying());
  // The whole container is moved to the lip, so world positions are compared, after the bucket's
  // turn has carried the lip along.
  const engine::Vec3 at = container.transform().position(), want = lip.transform().position();
  EXPECT_NEAR(at.x, want.x, 1e-5);
  EXPECT_NEAR(at.y, want.y, 1e-5);

  tilt(0);
  EXPECT_FALSE(detector->insPouring);
  EXPECT_TRUE(particles.isPlaying()) << "particles on their way keep going";
}

TEST_F(PourDetectorTest, SwitchingTheDetectorOffStopsTheMud) {
  tilt(80);
  ASSERT_TRUE(particles.isPlaying());
  detector->setEnabled(false);
  // No frame runs after the detector is disabled, so the mud must be hidden within that call.
  EXPECT_FALSE(particlesObject.activeSelf());
  EXPECT_FALSE(particles.isEmitting());
}

}  // namespace
