// Plays SkeletonData on the parts (child objects) of its object: tracks of animations, set or
// queued, looping or once, at an adjustable rate, advanced by game time every frame.
//
// Track rules (track 0 is the one the game uses; tracks up to kTrackCount - 1 layer on top and
// override the channels they key):
//   setAnimation  replaces what the track plays, at once, and drops its queue;
//   addAnimation  queues after the last entry: it starts `delay` seconds after a once entry
//                 ends, or after the loop cycle in progress of a looping one; on an empty track
//                 it starts after `delay`;
//   a once entry that ends holds its last pose and stays current (isComplete) until replaced.
// Each frame the parts are posed from their set-up pose plus what the tracks key; parts no
// track keys stay in the set-up pose. Visibility is the one exception: a part that other code
// showed or hid keeps that while no track keys it (a hand's lump hidden by the game stays
// hidden through a clip that does not mention it), until code changes it again or
// setToSetupPose. Nothing is written while no track has an entry, so the parts can be moved by
// other code then.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

class SkeletonAnimation : public Component {
 public:
  static constexpr int kTrackCount = 4;
  /// Called when an entry ends (a once entry) or finishes a cycle (a looping entry).
  using CompleteFn = std::function<void(std::string_view animation)>;
  using EventFn = std::function<void(std::string_view animation, std::string_view event)>;

  SkeletonAnimation() = default;
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

  /// Rebinds the parts and clears every track.
  void setData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* data() const { return data_.get(); }

  /// False (with a warning, once per name) for an unknown name; the track keeps playing.
  /// `onComplete` fires with the entry's completions (see CompleteFn).
  bool setAnimation(int track, std::string_view name, bool loop, std::function<void()> onComplete = {});
  bool addAnimation(int track, std::string_view name, bool loop, float delay = 0,
                    std::function<void()> onComplete = {});
  /// Empties the track; the parts keep their current pose.
  void clearTrack(int track);
  void clearTracks();
  /// Puts every part into its set-up pose now.
  void setToSetupPose();

  /// Animation rate: 2 plays twice as fast. Negative values count as 0.
  float timeScale = 1;
  CompleteFn onComplete;
  EventFn onEvent;

  /// Name of the entry the track plays; "" when none.
  std::string_view currentAnimation(int track = 0) const;
  /// The current entry is a once entry that has reached its end.
  bool isComplete(int track = 0) const;
  /// Seconds of animation time into the current entry (not wrapped for looping ones).
  float trackTime(int track = 0) const;
  size_t queuedCount(int track = 0) const;
  bool hasAnimation(std::string_view name) const;
  /// Seconds at rate 1; -1 for an unknown name.
  float animationDuration(std::string_view name) const;

  /// Bound part objects in data order (null where none was found) and their keyed alpha.
  GameObject* part(int index) const;
  float partAlpha(int index) const;

  /// Advances by `seconds` of game time (times timeScale) and poses the parts. update() calls it
  /// with the frame's game time.
  void advance(float seconds);

  void update() override;

 private:
  struct Entry {
    const SkeletonAnimationClip* clip = nullptr;
    bool loop = false;
    float delay = 0;
    float time = 0;
    bool fresh = true;       // not advanced yet: events at 0 still to fire
    bool completed = false;  // once entries: the completion has fired
    std::function<void()> onComplete;
  };
  struct Track {
    bool hasCurrent = false;
    Entry current;
    std::deque<Entry> queue;
    float switchAt = 0;  // current's time at which queue.front() takes over
    int generation = 0;  // bumped whenever the current entry changes
  };
  struct BoundPart {
    Ref<GameObject> object;
    PartPose setup;
    bool visible = true;      // as last written here
    bool restVisible = true;  // while no track keys it: the set-up's, or what other code set
    float alpha = 1;
    bool bound = false;
  };

  bool validTrack(int track) const;
  const SkeletonAnimationClip* lookup(std::string_view name);
  void bind();
  void schedule(Track& track);
  void advanceTrack(Track& track, float dt);
  /// False when a callback replaced or cleared the track meanwhile.
  bool advanceEntry(Track& track, float dt);
  void startEntry(Track& track, Entry entry);
  void applyPose();
  void writePose(BoundPart& part, const PartPose& pose);

  std::shared_ptr<const SkeletonData> data_;
  std::array<Track, kTrackCount> tracks_;
  std::vector<BoundPart> parts_;
  std::vector<PartPose> scratch_;  // per-part pose being built this frame
  std::vector<std::string> warned_;
  bool bound_ = false;
};

}  // namespace engine
