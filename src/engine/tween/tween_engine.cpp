/*
 * Owns the running tweens, steps them once per frame and builds the tracks that move transforms or
 * plain values. Each factory wraps getters and setters in a track and passes it to add, which
 * stamps the tween with the current frame. Walks over the list raise a counter that postpones
 * removal, because setters and completion callbacks may start or kill tweens in the middle. Dead
 * tweens are only flagged until the outermost walk ends and compact erases them.
 */
#include "engine/tween/tween_engine.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace engine {

namespace {

/// A knock that swings back to the value the target had when the tween started.
template <class T>
class PunchTrack final : public detail::TweenTrack {
 public:
  PunchTrack(std::function<T()> get, std::function<void(T)> set, T amount, int vibrato, float elasticity)
      : get_(std::move(get)), set_(std::move(set)), amount_(amount), vibrato_(vibrato), elasticity_(elasticity) {}
  // Read when the delay is over, so the knock is relative to the value at that moment. Since
  // punchWave is 0 at progress 1, the last apply restores this base.
  void begin() override { base_ = get_(); }
  void apply(float k) override { set_(base_ + amount_ * punchWave(k, vibrato_, elasticity_)); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T amount_;
  T base_{};
  int vibrato_;
  float elasticity_;
};

/// Through a list of points, at an even speed along the curve's length.
class PathTrack final : public detail::TweenTrack {
 public:
  // Samples the curve once so that at() can turn a share of the length into a curve parameter.
  // Three points at resolution 10 give 2 * 10 + 1 = 21 samples, with parameters from 0 to 2.
  // Lengths are sums of straight chords, so a higher resolution gives a more even speed on bends.
  // The transform is held by reference and must belong to the tween's target.
  PathTrack(Transform& t, std::vector<Vec3> points, const PathOptions& options)
      : transform_(t), points_(std::move(points)), options_(options) {
    assert(!points_.empty() && "a path needs points");
    const int segments = int(points_.size()) - 1;
    const int res = std::max(1, options_.resolution);
    params_.push_back(0);
    lengths_.push_back(0);
    Vec3 previous = points_.empty() ? Vec3{} : points_.front();
    for (int s = 0; s < segments; ++s)
      for (int j = 1; j <= res; ++j) {
        const float u = float(s) + float(j) / float(res);
        const Vec3 p = curve(u);
        params_.push_back(u);
        lengths_.push_back(lengths_.back() + distance(p, previous));
        previous = p;
      }
  }

  void apply(float k) override {
    if (points_.empty()) return;
    const Vec3 p = at(k);
    if (options_.local) transform_.setLocalPosition(p);
    else
      transform_.setPosition(p);
    if (!options_.orientToPath) return;
    // The minimum keeps the two sampled positions apart even if the option is 0 or negative.
    const float look = std::max(options_.lookAhead, 1e-4f);
    // Near the end there is no path left ahead, so the direction is taken from behind: with a
    // look-ahead of 0.01, k = 0.995 compares the points at 0.985 and 0.995.
    const Vec3 dir = k + look <= 1 ? at(k + look) - p : p - at(k - look);
    // Without a usable direction, as on a path of one point, the rotation stays as it was.
    if (dir.xy().lengthSquared() < 1e-12f) return;
    const float degrees = std::atan2(dir.y, dir.x) * kRadToDeg;
    if (options_.local) transform_.setLocalRotation(degrees);
    else
      transform_.setRotation(degrees);
  }

 private:
  // u runs from 0 at the first point to (points - 1) at the last.
  Vec3 curve(float u) const {
    const int last = int(points_.size()) - 1;
    if (last <= 0) return points_.front();
    // The upper limit puts the very last point at f = 1 of the final segment instead of in a
    // segment beyond it.
    const int s = std::clamp(int(std::floor(u)), 0, last - 1);
    const float f = u - float(s);
    const Vec3 p1 = points_[size_t(s)], p2 = points_[size_t(s + 1)];
    if (options_.type == PathType::Linear) return lerp(p1, p2, f);
    // At the ends of the path the missing neighbour is replaced by the end point itself.
    const Vec3 p0 = points_[size_t(std::max(s - 1, 0))], p3 = points_[size_t(std::min(s + 2, last))];
    const float f2 = f * f, f3 = f2 * f;
    return (p1 * 2 + (p2 - p0) * f + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * f2 + (p1 * 3 - p0 - p2 * 3 + p3) * f3) * 0.5f;
  }

  // The point at share k of the path's length.
  Vec3 at(float k) const {
    const float total = lengths_.back();
    // One point, or points that all coincide, leave no length to divide by.
    if (total <= 0) return points_.front();
    // Clamping makes easing curves that overshoot rest on the end points instead of leaving the
    // path.
    const float d = clamp01(k) * total;
    // The lengths never decrease, as a binary search requires. The first is 0 and d is at least 0,
    // so the result is past the first sample and i - 1 is valid. At d = total no greater length
    // exists and the last point is returned.
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    if (it == lengths_.end()) return points_.back();
    const size_t i = size_t(it - lengths_.begin());  // lengths_[i - 1] <= d < lengths_[i]
    const float span = lengths_[i] - lengths_[i - 1];
    const float f = span > 0 ? (d - lengths_[i - 1]) / span : 0;
    // Blends the parameter, not the position, so the result still lies on the curve between two
    // samples.
    return curve(params_[i - 1] + (params_[i] - params_[i - 1]) * f);
  }

  Transform& transform_;
  std::vector<Vec3> points_;
  PathOptions options_;
  std::vector<float> params_;   // curve parameter of each sample
  std::vector<float> lengths_;  // length along the curve up to each sample, world units
};

// The end doubles as a placeholder start; because there is a getter, ValueTrack replaces it in
// begin() or makeFrom(). Callers name T explicitly, as it cannot be deduced from a lambda.
template <class T>
std::unique_ptr<detail::TweenTrack> track(std::function<T()> get, std::function<void(T)> set, T end) {
  return std::make_unique<detail::ValueTrack<T>>(std::move(get), std::move(set), end, end);
}

}  // namespace

TweenEngine::TweenEngine(World& world, Ease defaultEase) : world_(world), defaultEase_(defaultEase) {}

TweenEngine::~TweenEngine() = default;

// The reference survives growth of the list because each tween has its own heap allocation, but it
// dangles once compact removes the tween. Code that keeps it for longer needs a TweenHandle.
Tween& TweenEngine::add(const Object& target, std::unique_ptr<detail::TweenTrack> track, float duration) {
  auto tween = std::make_shared<Tween>(*this, target, std::move(track), duration, defaultEase_,
                                       world_.clock().frameCount);
  Tween& ref = *tween;
  tweens_.push_back(std::move(tween));
  return ref;
}

// Steps each live tween by game or real time, as it chose. The raised counter turns the compact()
// calls made through onKilled into no-ops, so indices and pointers hold until the walk is over.
void TweenEngine::frameUpdate() {
  const Clock& clock = world_.clock();
  ++updating_;
  // Tweens started during the walk (by completion callbacks) wait for the next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* tw = tweens_[i].get();  // stays valid: nothing is removed during the walk
    if (tw->dead_) continue;
    if (!tw->target_) {  // target destroyed: end quietly, its value is nobody's any more
      tw->dead_ = true;
      needsCompact_ = true;
      continue;
    }
    // Time before a tween's creation is not its own (it was made during this frame).
    if (tw->createdFrame_ == clock.frameCount) continue;
    const float dt = tw->realTime_ ? clock.unscaledDeltaTime : clock.deltaTime;
    // A paused clock leaves the tween untouched: its delay does not run down, and even a tween of
    // zero duration does not finish.
    if (dt <= 0) continue;
    if (tw->advance(dt)) tw->finish(true);
  }
  --updating_;
  compact();
}

void TweenEngine::onKilled() {
  needsCompact_ = true;
  compact();
}

// While a walk is in progress the request stays pending in needsCompact_, and the outermost walk
// carries it out.
void TweenEngine::compact() {
  if (updating_ > 0 || !needsCompact_) return;
  needsCompact_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->dead_; });
}

// Shared by the kill functions. The size is taken before the walk, so tweens started by completion
// callbacks survive even killAll. Tweens whose target is already gone are ended too, but not
// counted.
template <class Match>
int TweenEngine::killWhere(Match match, bool complete) {
  ++updating_;  // callbacks may add or kill tweens while we walk
  int killed = 0;
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* tw = tweens_[i].get();
    if (tw->dead_ || !match(*tw)) continue;
    if (tw->target_) ++killed;
    tw->finish(complete);
  }
  --updating_;
  compact();
  return killed;
}

int TweenEngine::kill(const Object& target, bool complete) {
  const void* address = &target;
  return killWhere([address](const Tween& t) { return t.target_.address() == address; }, complete);
}

// Tweens are registered on the game object, so this also ends those on the same object that do not
// move the transform, such as value tweens.
int TweenEngine::kill(const Transform& target, bool complete) { return kill(target.gameObject(), complete); }

// An empty id means that none was set, so killing "" matches nothing.
int TweenEngine::killId(std::string_view id, bool complete) {
  return killWhere([id](const Tween& t) { return !t.id_.empty() && t.id_ == id; }, complete);
}

// A tween without a number holds an empty optional, which equals no int, not even 0.
int TweenEngine::killId(int id, bool complete) {
  return killWhere([id](const Tween& t) { return t.intId_ == id; }, complete);
}

int TweenEngine::killAll(bool complete) {
  return killWhere([](const Tween&) { return true; }, complete);
}

// The target must still be alive, because the address of a destroyed object can be reused by a new
// one.
bool TweenEngine::isTweening(const Object& target) const {
  const void* address = &target;
  return std::any_of(tweens_.begin(), tweens_.end(), [address](const std::shared_ptr<Tween>& t) {
    return !t->dead_ && t->target_ && t->target_.address() == address;
  });
}

bool TweenEngine::isTweening(std::string_view id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const std::shared_ptr<Tween>& t) {
    return !t->dead_ && t->target_ && !t->id_.empty() && t->id_ == id;
  });
}

// Leaves out tweens that are finished or have lost their target but have not been erased yet.
size_t TweenEngine::count() const {
  return size_t(std::count_if(tweens_.begin(), tweens_.end(),
                              [](const std::shared_ptr<Tween>& t) { return !t->dead_ && t->target_; }));
}

// --- transform tweens -----------------------------------------------------------------------
// The setters capture the transform; they only run while its object (the target) is alive.

Tween& TweenEngine::move(Transform& t, Vec3 to, float duration) {
  return add(t.gameObject(), track<Vec3>([&t] { return t.position(); }, [&t](Vec3 p) { t.setPosition(p); }, to),
             duration);
}

// The setter reads the position afresh and replaces x only, so a moveY or other code can change
// the remaining axes at the same time. The other single-axis tweens work alike.
Tween& TweenEngine::moveX(Transform& t, float to, float duration) {
  return add(t.gameObject(),
             track<float>([&t] { return t.position().x; },
                          [&t](float x) {
                            Vec3 p = t.position();
                            p.x = x;
                            t.setPosition(p);
                          },
                          to),
             duration);
}

Tween& TweenEngine::moveY(Transform& t, float to, float duration) {
  return add(t.gameObject(),
             track<float>([&t] { return t.position().y; },
                          [&t](float y) {
                            Vec3 p = t.position();
                            p.y = y;
                            t.setPosition(p);
                          },
                          to),
             duration);
}

Tween& TweenEngine::moveLocal(Transform& t, Vec3 to, float duration) {
  return add(t.gameObject(),
             track<Vec3>([&t] { return t.localPosition(); }, [&t](Vec3 p) { t.setLocalPosition(p); }, to), duration);
}

Tween& TweenEngine::moveLocalX(Transform& t, float to, float duration) {
  return add(t.gameObject(),
             track<float>([&t] { return t.localPosition().x; },
                          [&t](float x) {
                            Vec3 p = t.localPosition();
                            p.x = x;
                            t.setLocalPosition(p);
                          },
                          to),
             duration);
}

Tween& TweenEngine::moveLocalY(Transform& t, float to, float duration) {
  return add(t.gameObject(),
             track<float>([&t] { return t.localPosition().y; },
                          [&t](float y) {
                            Vec3 p = t.localPosition();
                            p.y = y;
                            t.setLocalPosition(p);
                          },
                          to),
             duration);
}

Tween& TweenEngine::scale(Transform& t, Vec3 to, float duration) {
  return add(t.gameObject(), track<Vec3>([&t] { return t.localScale(); }, [&t](Vec3 s) { t.setLocalScale(s); }, to),
             duration);
}

Tween& TweenEngine::scale(Transform& t, float to, float duration) { return scale(t, Vec3{to, to, to}, duration); }

Tween& TweenEngine::scaleX(Transform& t, float to, float duration) {
  return add(t.gameObject(),
             track<float>([&t] { return t.localScale().x; },
                          [&t](float x) {
                            Vec3 s = t.localScale();
                            s.x = x;
                            t.setLocalScale(s);
                          },
                          to),
             duration);
}

Tween& TweenEngine::scaleY(Transform& t, float to, float duration) {
  return add(t.gameObject(),
             track<float>([&t] { return t.localScale().y; },
                          [&t](float y) {
                            Vec3 s = t.localScale();
                            s.y = y;
                            t.setLocalScale(s);
                          },
                          to),
             duration);
}

// The angle is blended as a plain number, with no search for the shorter way round: from a reading
// of 350 to 10 it turns back through 180.
Tween& TweenEngine::rotate(Transform& t, float degrees, float duration) {
  return add(t.gameObject(), track<float>([&t] { return t.rotation(); }, [&t](float d) { t.setRotation(d); }, degrees),
             duration);
}

Tween& TweenEngine::rotateLocal(Transform& t, float degrees, float duration) {
  return add(t.gameObject(),
             track<float>([&t] { return t.localRotation(); }, [&t](float d) { t.setLocalRotation(d); }, degrees),
             duration);
}

Tween& TweenEngine::punchPosition(Transform& t, Vec3 amount, float duration, int vibrato, float elasticity) {
  auto tr = std::make_unique<PunchTrack<Vec3>>([&t] { return t.localPosition(); },
                                               [&t](Vec3 p) { t.setLocalPosition(p); }, amount, vibrato, elasticity);
  // The punch shape comes from punchWave, so progress has to arrive unbent; this overrides the
  // engine's default ease, which add has set.
  return add(t.gameObject(), std::move(tr), duration).setEase(Ease::Linear);
}

Tween& TweenEngine::punchScale(Transform& t, Vec3 amount, float duration, int vibrato, float elasticity) {
  auto tr = std::make_unique<PunchTrack<Vec3>>([&t] { return t.localScale(); }, [&t](Vec3 s) { t.setLocalScale(s); },
                                               amount, vibrato, elasticity);
  return add(t.gameObject(), std::move(tr), duration).setEase(Ease::Linear);
}

Tween& TweenEngine::punchRotation(Transform& t, float degrees, float duration, int vibrato, float elasticity) {
  auto tr = std::make_unique<PunchTrack<float>>([&t] { return t.localRotation(); },
                                                [&t](float d) { t.setLocalRotation(d); }, degrees, vibrato, elasticity);
  return add(t.gameObject(), std::move(tr), duration).setEase(Ease::Linear);
}

// The path starts at its first point, not where the transform is, so the transform jumps there
// unless the two agree. PathTrack has no makeFrom, so from() does not reverse it.
Tween& TweenEngine::path(Transform& t, std::vector<Vec3> points, float duration, const PathOptions& options) {
  return add(t.gameObject(), std::make_unique<PathTrack>(t, std::move(points), options), duration);
}

// --- generic tweens -------------------------------------------------------------------------

Tween& TweenEngine::value(const Object& target, float from, float to, float duration,
                          std::function<void(float)> setter) {
  // The null getter marks the start as known, so begin() keeps `from` instead of reading a value.
  // The setter is called with each new value for as long as the target lives; the target is
  // otherwise not touched.
  return add(target, std::make_unique<detail::ValueTrack<float>>(nullptr, std::move(setter), from, to), duration);
}

Tween& TweenEngine::value(const Object& target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter) {
  return add(target, std::make_unique<detail::ValueTrack<Vec2>>(nullptr, std::move(setter), from, to), duration);
}

Tween& TweenEngine::value(const Object& target, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
  return add(target, std::make_unique<detail::ValueTrack<Vec3>>(nullptr, std::move(setter), from, to), duration);
}

Tween& TweenEngine::color(const Object& target, Color from, Color to, float duration,
                          std::function<void(Color)> setter) {
  return add(target, std::make_unique<detail::ValueTrack<Color>>(nullptr, std::move(setter), from, to), duration);
}

}  // namespace engine
