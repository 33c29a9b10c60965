// Tweens: where tweens are made. Each is bound to a target object (held as a Ref): when the
// target is destroyed the tween dies silently. A null target binds it to nothing.
//
//   Tweens::To(go, [t] { return t->alpha; }, [t](float a) { t->alpha = a; }, 0.0f, 0.25f);
//   Tweens::Scale(go, 1.1f, 0.15f).SetEase(Ease::OutBack);
//   Tweens::ShakePosition(go, 0.5f, 15, 35, 90);
//
// The TweenManager is installed into the current App's tween step on first use (Install does it
// up front) and lives as long as that App. Frame timing: see tween_manager.h. Without an App,
// makers return a handle that is already inactive.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/value_tween.h"

class App;
class GameObject;
class TweenManager;

class Tweens {
 public:
  static void Install(App& app);
  static TweenManager* Manager();  // nullptr without an App

  // Any float, Vec2, Vec3 or Color reached through a getter and a setter; the value type is the
  // getter's. Interface shortcuts (fades, anchored moves, colours, fills) are built on this.
  template <class Getter, class Setter>
  static Tween To(GameObject* target, Getter getter, Setter setter,
                  std::decay_t<std::invoke_result_t<Getter&>> endValue, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Color>,
                  "tweens animate float, Vec2, Vec3 or Color");
    return Register(std::make_shared<ValueTween<T>>(target, std::function<T()>(std::move(getter)),
                                                    std::function<void(T)>(std::move(setter)),
                                                    endValue, duration));
  }

  // A world object's transform.
  static Tween Move(GameObject* target, Vec3 endWorld, float duration);
  static Tween LocalMove(GameObject* target, Vec3 endLocal, float duration);
  static Tween Scale(GameObject* target, Vec3 endScale, float duration);
  static Tween Scale(GameObject* target, float endScale, float duration);  // all three axes
  static Tween Rotate(GameObject* target, float endWorldDegrees, float duration);
  static Tween LocalRotate(GameObject* target, float endDegrees, float duration);

  // Punch and shake: oscillate around the start value and end exactly on it (punch_tween.h,
  // shake_tween.h). Positions are local.
  static Tween Punch(GameObject* target, std::function<Vec3()> getter,
                     std::function<void(Vec3)> setter, Vec3 punch, float duration, int vibrato = 10,
                     float elasticity = 1);
  static Tween PunchScale(GameObject* target, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween PunchPosition(GameObject* target, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween Shake(GameObject* target, std::function<Vec3()> getter,
                     std::function<void(Vec3)> setter, float duration, Vec3 strength,
                     int vibrato = 10, float randomness = 90, bool snapping = false,
                     bool fadeOut = true);
  // A float strength shakes x and y alike and leaves z (the depth) alone.
  static Tween ShakePosition(GameObject* target, float duration, float strength = 1,
                             int vibrato = 10, float randomness = 90, bool snapping = false,
                             bool fadeOut = true);
  static Tween ShakePosition(GameObject* target, float duration, Vec3 strength, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true);

  static Sequence NewSequence(GameObject* target = nullptr);

  // Kills every top-level tween and sequence bound to `target`; complete: each jumps to its end
  // and completes first. Returns how many.
  static int KillTweensOf(GameObject* target, bool complete = false);
  static size_t ActiveCount();  // top-level tweens and sequences still running

 private:
  static Tween Register(std::shared_ptr<TweenNode> node);

  static inline std::weak_ptr<TweenManager> _manager;  // owned by the App's tween step
  static inline const App* _app = nullptr;             // the App it was installed into
};
