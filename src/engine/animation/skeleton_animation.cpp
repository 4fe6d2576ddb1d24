/*
 * Plays named clips on several tracks and writes the resulting pose to the child objects that form
 * a skeleton's parts. advance() moves each track's clock, fires events and completion callbacks,
 * switches to queued entries, and then lets applyPose() combine the tracks into one pose per part.
 * Callbacks may change tracks or data in the middle of this, so each track has a generation number
 * that changes whenever its current entry is replaced or cleared. Parts are bound to objects once
 * per data set, by the first call that needs them.
 */
#include "engine/animation/skeleton_animation.hpp"

#include <cassert>
#include <cmath>

#include "engine/animation/alpha_writer.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {

// Entries hold plain pointers to clips inside the old data, so all tracks are emptied along with
// it. The parts are bound again on next use.
void SkeletonAnimation::setData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  clearTracks();
  bound_ = false;
  parts_.clear();
}

// Asserts in debug builds; with asserts off, callers get false and return a neutral result.
bool SkeletonAnimation::validTrack(int track) const {
  assert(track >= 0 && track < kTrackCount && "skeleton track out of range");
  return track >= 0 && track < kTrackCount;
}

const SkeletonAnimationClip* SkeletonAnimation::lookup(std::string_view name) {
  const SkeletonAnimationClip* clip = data_ ? data_->findAnimation(name) : nullptr;
  // Each name is reported once per component, so a call repeated every frame does not flood the
  // log. The list also survives setData().
  if (!clip && std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    log::warning("SkeletonAnimation on \"" + gameObject().name() +
                 "\": " + (data_ ? "no animation \"" + std::string(name) + "\"" : std::string("no skeleton data")));
  }
  return clip;
}

// Parts are looked up on first use, so children added after the component are found.
void SkeletonAnimation::bind() {
  if (bound_ || !data_) return;
  // Set before the search, so a part that is not found now is not looked for again until
  // setData().
  bound_ = true;
  parts_.assign(data_->parts.size(), {});
  scratch_.assign(data_->parts.size(), {});
  for (size_t i = 0; i < data_->parts.size(); ++i) {
    const SkeletonPart& def = data_->parts[i];
    BoundPart& p = parts_[i];
    GameObject* o = gameObject().findChild(def.name);
    if (!o) {
      log::warning("SkeletonAnimation on \"" + gameObject().name() + "\": no part \"" + def.name + "\"");
      continue;
    }
    p.object = o;
    p.bound = true;
    if (def.setup) {
      p.setup = *def.setup;
    } else {
      // Without an authored setup pose, the object's present transform becomes the rest pose. It
      // therefore has to be read before any animation has written to the object.
      const Transform& t = o->transform();
      p.setup = {t.localPosition(), t.localRotation(), t.localScale(), o->activeSelf(), 1.0f};
    }
    // Records the real state, so that applyPose() can notice when other code shows or hides the
    // object.
    p.visible = o->activeSelf();
    p.restVisible = p.setup.visible;
    p.alpha = -1;  // nothing written yet
  }
}

// Replaces the current entry at once and drops the queue; completion callbacks of the dropped
// entries are not called. The new pose shows at the next advance(). An unknown name leaves the
// track as it was.
bool SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop, std::function<void()> done) {
  if (!validTrack(track)) return false;
  const SkeletonAnimationClip* clip = lookup(name);
  if (!clip) return false;
  bind();
  Track& t = tracks_[size_t(track)];
  t.queue.clear();
  Entry e;
  e.clip = clip;
  e.loop = loop;
  e.onComplete = std::move(done);
  startEntry(t, std::move(e));
  return true;
}

bool SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop, float delay,
                                     std::function<void()> done) {
  if (!validTrack(track)) return false;
  const SkeletonAnimationClip* clip = lookup(name);
  if (!clip) return false;
  bind();
  Track& t = tracks_[size_t(track)];
  Entry e;
  e.clip = clip;
  e.loop = loop;
  e.delay = std::max(0.0f, delay);
  e.onComplete = std::move(done);
  t.queue.push_back(std::move(e));
  // Only the front entry has a switch time. Later ones get theirs when they reach the front, in
  // startEntry(). On an idle track, advanceTrack() counts the delay down instead.
  if (t.hasCurrent && t.queue.size() == 1) schedule(t);
  return true;
}

void SkeletonAnimation::clearTrack(int track) {
  if (!validTrack(track)) return;
  Track& t = tracks_[size_t(track)];
  t.queue.clear();
  t.hasCurrent = false;
  t.current = {};
  // Tells an advanceEntry() that is still running for this track to stop calling callbacks.
  ++t.generation;
}

void SkeletonAnimation::clearTracks() {
  for (int i = 0; i < kTrackCount; ++i) clearTrack(i);
}

// Also forgets a visibility set by other code, which applyPose() would otherwise keep. Tracks go
// on playing and write their pose over this one at the next advance().
void SkeletonAnimation::setToSetupPose() {
  bind();
  for (auto& p : parts_) {
    if (!p.bound) continue;
    p.restVisible = p.setup.visible;
    writePose(p, p.setup);
  }
}

std::string_view SkeletonAnimation::currentAnimation(int track) const {
  if (!validTrack(track)) return {};
  const Track& t = tracks_[size_t(track)];
  return t.hasCurrent ? std::string_view(t.current.clip->name) : std::string_view();
}

bool SkeletonAnimation::isComplete(int track) const {
  if (!validTrack(track)) return false;
  const Track& t = tracks_[size_t(track)];
  return t.hasCurrent && t.current.completed;
}

float SkeletonAnimation::trackTime(int track) const {
  if (!validTrack(track)) return 0;
  const Track& t = tracks_[size_t(track)];
  return t.hasCurrent ? t.current.time : 0.0f;
}

size_t SkeletonAnimation::queuedCount(int track) const {
  return validTrack(track) ? tracks_[size_t(track)].queue.size() : 0;
}

bool SkeletonAnimation::hasAnimation(std::string_view name) const { return data_ && data_->findAnimation(name); }

float SkeletonAnimation::animationDuration(std::string_view name) const {
  const SkeletonAnimationClip* clip = data_ ? data_->findAnimation(name) : nullptr;
  return clip ? clip->duration : -1.0f;
}

GameObject* SkeletonAnimation::part(int index) const {
  return index >= 0 && size_t(index) < parts_.size() ? parts_[size_t(index)].object.get() : nullptr;
}

float SkeletonAnimation::partAlpha(int index) const {
  if (index < 0 || size_t(index) >= parts_.size()) return 1;
  const float a = parts_[size_t(index)].alpha;
  // A negative value means that no alpha has been written yet, so the setup alpha is reported.
  return a < 0 ? parts_[size_t(index)].setup.alpha : a;
}

// Computes switchAt on the current entry's own clock, which is not wrapped for loops. A one-shot
// of 1 s at 0.4 with delay 0.2 switches at 1.2; if it already stands at 1.5, at 1.7. A 1 s loop at
// 2.3 first finishes its cycle and switches at 3 plus the delay.
void SkeletonAnimation::schedule(Track& t) {
  if (!t.hasCurrent || t.queue.empty()) return;
  const Entry& cur = t.current;
  const float d = cur.clip->duration;
  const float delay = t.queue.front().delay;
  if (!cur.loop) t.switchAt = std::max(d, cur.time) + delay;
  else if (d > 0)
    t.switchAt = (std::floor(cur.time / d) + 1) * d + delay;
  else
    t.switchAt = cur.time + delay;
}

// A queued entry must be popped before it is passed in, because schedule() reads the front of the
// queue as the entry that follows.
void SkeletonAnimation::startEntry(Track& t, Entry entry) {
  t.current = std::move(entry);
  t.current.time = 0;
  t.current.fresh = true;
  t.current.completed = false;
  t.hasCurrent = true;
  ++t.generation;
  schedule(t);
}

// Returns false when a callback replaced or cleared the current entry; the caller must then leave
// the track alone for this step.
bool SkeletonAnimation::advanceEntry(Track& t, float dt) {
  Entry& e = t.current;
  const int generation = t.generation;
  // Starting below zero makes an event at time 0 fire on the first advance, even with a step of 0.
  const float from = e.fresh ? -1.0f : e.time;
  e.fresh = false;
  e.time += dt;
  const SkeletonAnimationClip* clip = e.clip;
  const float d = clip->duration;
  const float to = e.time;
  int completions = 0;
  if (e.loop) {
    // Counts the cycle ends crossed: with a duration of 0.5, going from 0.9 to 1.6 gives 3 - 1 = 2
    // completions. A loop of zero length never completes.
    if (d > 0) completions = int(std::floor(to / d) - std::floor(std::max(from, 0.0f) / d));
  } else if (!e.completed && to >= d) {
    e.completed = true;
    completions = 1;
  }
  // Callbacks last: they may set or clear this very track.
  if (onEvent)
    forEachEventPassed(clip->events, from, to, d, e.loop, [&](const AnimationEvent& ev) {
      if (t.generation == generation) onEvent(clip->name, ev.name);
    });
  // The generation is checked before every callback, so once one of them changes the track, the
  // remaining completions are dropped.
  for (int i = 0; i < completions && t.generation == generation; ++i) {
    if (e.onComplete) {
      auto fn = e.onComplete;  // the entry may be replaced inside the call
      fn();
    }
    if (t.generation == generation && onComplete) onComplete(clip->name);
  }
  return t.generation == generation;
}

void SkeletonAnimation::advanceTrack(Track& t, float dt) {
  // One step may pass through several short entries; the limit keeps zero-length ones from holding
  // the loop too long.
  for (int guard = 0; guard < 16; ++guard) {
    if (!t.hasCurrent) {
      if (t.queue.empty()) return;
      Entry& next = t.queue.front();
      if (next.delay > dt) {
        next.delay -= dt;
        return;
      }
      // Only the time left after the delay goes to the new entry.
      dt -= next.delay;
      Entry e = std::move(next);
      t.queue.pop_front();
      startEntry(t, std::move(e));
      continue;
    }
    if (!t.queue.empty() && t.current.time + dt >= t.switchAt) {
      // Splits the step at the switch: at 0.9 with switchAt 1.0 and a step of 0.3, the old entry
      // gets 0.1 and the next one 0.2, so no time is lost.
      const float step = std::max(0.0f, t.switchAt - t.current.time);
      if (!advanceEntry(t, step)) return;
      dt -= step;
      Entry e = std::move(t.queue.front());
      t.queue.pop_front();
      startEntry(t, std::move(e));
      continue;
    }
    advanceEntry(t, dt);
    return;
  }
}

void SkeletonAnimation::advance(float seconds) {
  if (!data_) return;
  const auto keep = data_;  // a callback may swap the data while we walk it
  bind();
  // Negative time or time scale counts as 0, so animations never run backwards.
  const float dt = std::max(0.0f, seconds) * std::max(0.0f, timeScale);
  for (Track& t : tracks_)
    if (t.hasCurrent || !t.queue.empty()) advanceTrack(t, dt);
  // After a swap the bound parts belong to no pose computed here, so writing waits for the next
  // advance().
  if (data_ == keep) applyPose();
}

void SkeletonAnimation::applyPose() {
  bool any = false;
  for (const Track& t : tracks_) any = any || t.hasCurrent;
  // With no current entry on any track, nothing is written and the parts keep their last pose.
  if (!any) return;
  for (size_t i = 0; i < parts_.size(); ++i) {
    BoundPart& part = parts_[i];
    // Shown or hidden since we last wrote it: someone else's choice, kept while nothing keys it.
    if (const GameObject* o = part.object.get(); o && o->activeSelf() != part.visible)
      part.restVisible = o->activeSelf();
    // Every frame starts again from the setup pose, so a channel that is no longer keyed falls
    // back to it while some track is playing.
    scratch_[i] = part.setup;
    scratch_[i].visible = part.restVisible;
  }
  // Tracks are not blended: a later track overwrites an earlier one, but only in the channels it
  // has keys for.
  for (const Track& t : tracks_) {
    if (!t.hasCurrent) continue;
    const SkeletonAnimationClip& clip = *t.current.clip;
    const float d = clip.duration;
    // A loop of 1 s at time 2.3 samples at 0.3, while a one-shot holds its end pose.
    const float time = t.current.loop && d > 0 ? std::fmod(t.current.time, d) : std::min(t.current.time, d);
    for (const SkeletonChannel& ch : clip.channels) {
      if (ch.part < 0 || size_t(ch.part) >= parts_.size()) continue;
      const PartPose& s = parts_[size_t(ch.part)].setup;
      PartPose& p = scratch_[size_t(ch.part)];
      if (!ch.pose.position.empty()) p.position = s.position + ch.pose.position.sample(time);
      if (!ch.pose.rotation.empty()) p.rotation = s.rotation + ch.pose.rotation.sample(time);
      if (!ch.pose.scale.empty()) {
        const Vec3 f = ch.pose.scale.sample(time);
        // Scale keys are factors: a setup scale of 2 with a key of 1.5 gives 3. Alpha below is
        // absolute and replaces the setup value.
        p.scale = {s.scale.x * f.x, s.scale.y * f.y, s.scale.z * f.z};
      }
      if (!ch.pose.alpha.empty()) p.alpha = ch.pose.alpha.sample(time);
      if (!ch.visible.empty()) p.visible = ch.visible.sample(time);
    }
  }
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].bound) writePose(parts_[i], scratch_[i]);
}

void SkeletonAnimation::writePose(BoundPart& part, const PartPose& pose) {
  GameObject* o = part.object.get();
  if (!o) return;
  Transform& t = o->transform();
  t.setLocalPosition(pose.position);
  t.setLocalRotation(pose.rotation);
  t.setLocalScale(pose.scale);
  if (o->activeSelf() != pose.visible) o->setActive(pose.visible);
  // Remembered for the comparison in applyPose(); without it our own change would look like one
  // made by other code.
  part.visible = pose.visible;
  // Alpha is passed on only when it changes, and the -1 set in bind() makes the first write go
  // through.
  if (part.alpha != pose.alpha) {
    part.alpha = pose.alpha;
    writeAlpha(*o, pose.alpha);
  }
}

void SkeletonAnimation::update() { advance(world().clock().deltaTime); }

}  // namespace engine
