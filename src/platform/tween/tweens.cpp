/*
 * Builds tween nodes for common transform changes and hands them to the manager that steps them.
 * Each maker pairs a getter and a setter for one transform field, wraps them in a value, punch or
 * shake node, and passes that through Register, which adds it to the manager or kills it when
 * there is no App. The manager is reached through a weak pointer and created on first use, so
 * makers need no set-up call.
 */
#include "platform/tween/tweens.h"

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/punch_tween.h"
#include "platform/tween/sequence_node.h"
#include "platform/tween/shake_tween.h"
#include "platform/tween/tween_manager.h"

namespace {
// Getter and setter of a transform field, through a Ref so a dead target reads nothing.
template <class T>
std::function<T()> Get(GameObject* o, T (*read)(Transform&)) {
  // The read function is a plain pointer and the object is held as a Ref, so the closure can
  // outlive the object; it then returns a default T.
  return [o = Ref<GameObject>(o), read] { return o ? read(o->transform) : T{}; };
}
template <class T>
std::function<void(T)> Set(GameObject* o, void (*write)(Transform&, T)) {
  return [o = Ref<GameObject>(o), write](T v) {
    if (o) write(o->transform, v);
  };
}

Vec3 ReadPosition(Transform& t) { return t.position(); }
void WritePosition(Transform& t, Vec3 v) { t.SetPosition(v); }
Vec3 ReadLocalPosition(Transform& t) { return t.localPosition; }
void WriteLocalPosition(Transform& t, Vec3 v) { t.localPosition = v; }
Vec3 ReadScale(Transform& t) { return t.localScale; }
void WriteScale(Transform& t, Vec3 v) { t.localScale = v; }
float ReadRotation(Transform& t) { return t.rotation(); }
// Only the local angle is stored, so the world angle is reached by adding the difference: at world
// 40 and local 10, writing 90 adds 50 and leaves local at 60.
void WriteRotation(Transform& t, float v) { t.localRotation += v - t.rotation(); }
float ReadLocalRotation(Transform& t) { return t.localRotation; }
void WriteLocalRotation(Transform& t, float v) { t.localRotation = v; }
}  // namespace

// Does nothing when the same App already has a living manager. Both tests matter: a later App
// could sit at the address of a destroyed one, and a living manager may belong to another App.
void Tweens::Install(App& app) {
  if (!_manager.expired() && _app == &app) return;
  auto manager = std::make_shared<TweenManager>();
  _app = &app;
  _manager = manager;
  // The stage callback holds the shared pointer that keeps the manager alive once this function
  // returns; _manager only observes it.
  app.SetStage(App::Stage::Tweens, [manager] { manager->Step(); });
}

// Returns a plain pointer that owns nothing, so fetch it again for each use instead of storing it.
TweenManager* Tweens::Manager() {
  if (auto manager = _manager.lock()) return manager.get();
  if (!App::Current()) return nullptr;
  Install(App::Get());
  return _manager.lock().get();
}

// Always returns a handle to the given node. Without a manager the node is killed first through
// Die, which fires no callback, so callers can go on chaining options without a null check.
Tween Tweens::Register(std::shared_ptr<TweenNode> node) {
  if (TweenManager* manager = Manager()) {
    manager->Add(node);
  } else {
    Log::Warning("tween: made without an App; it will not play");
    node->Die();
  }
  return Tween(std::move(node));
}

Tween Tweens::Move(GameObject* target, Vec3 endWorld, float duration) {
  return Register(std::make_shared<ValueTween<Vec3>>(
      target, Get(target, ReadPosition), Set(target, WritePosition), endWorld, duration));
}

Tween Tweens::LocalMove(GameObject* target, Vec3 endLocal, float duration) {
  return Register(std::make_shared<ValueTween<Vec3>>(
      target, Get(target, ReadLocalPosition), Set(target, WriteLocalPosition), endLocal, duration));
}

Tween Tweens::Scale(GameObject* target, Vec3 endScale, float duration) {
  return Register(std::make_shared<ValueTween<Vec3>>(target, Get(target, ReadScale),
                                                     Set(target, WriteScale), endScale, duration));
}

Tween Tweens::Scale(GameObject* target, float endScale, float duration) {
  return Scale(target, Vec3(endScale, endScale, endScale), duration);
}

// The angle is interpolated as a plain number, with no wrap to the shorter way round: from a
// reading of 350 to an end of 10 it turns back through 180.
Tween Tweens::Rotate(GameObject* target, float endWorldDegrees, float duration) {
  return Register(std::make_shared<ValueTween<float>>(
      target, Get(target, ReadRotation), Set(target, WriteRotation), endWorldDegrees, duration));
}

Tween Tweens::LocalRotate(GameObject* target, float endDegrees, float duration) {
  return Register(std::make_shared<ValueTween<float>>(target, Get(target, ReadLocalRotation),
                                                      Set(target, WriteLocalRotation), endDegrees,
                                                      duration));
}

Tween Tweens::Punch(GameObject* target, std::function<Vec3()> getter,
                    std::function<void(Vec3)> setter, Vec3 punch, float duration, int vibrato,
                    float elasticity) {
  return Register(std::make_shared<PunchTween>(target, std::move(getter), std::move(setter), punch,
                                               duration, vibrato, elasticity));
}

Tween Tweens::PunchScale(GameObject* target, Vec3 punch, float duration, int vibrato,
                         float elasticity) {
  // Only the accessors differ between the punch makers; the oscillation itself is left to
  // PunchTween.
  return Punch(target, Get(target, ReadScale), Set(target, WriteScale), punch, duration, vibrato,
               elasticity);
}

Tween Tweens::PunchPosition(GameObject* target, Vec3 punch, float duration, int vibrato,
                            float elasticity) {
  return Punch(target, Get(target, ReadLocalPosition), Set(target, WriteLocalPosition), punch,
               duration, vibrato, elasticity);
}

Tween Tweens::Shake(GameObject* target, std::function<Vec3()> getter,
                    std::function<void(Vec3)> setter, float duration, Vec3 strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  return Register(std::make_shared<ShakeTween>(target, std::move(getter), std::move(setter),
                                               duration, strength, vibrato, randomness, snapping,
                                               fadeOut));
}

Tween Tweens::ShakePosition(GameObject* target, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return ShakePosition(target, duration, Vec3(strength, strength, 0), vibrato, randomness, snapping,
                       fadeOut);
}

Tween Tweens::ShakePosition(GameObject* target, float duration, Vec3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return Shake(target, Get(target, ReadLocalPosition), Set(target, WriteLocalPosition), duration,
               strength, vibrato, randomness, snapping, fadeOut);
}

Sequence Tweens::NewSequence(GameObject* target) {
  auto node = std::make_shared<SequenceNode>(target);
  // The returned Tween handle is dropped because the caller gets a Sequence over the same node.
  // Without an App that node is already killed here.
  Register(node);
  return Sequence(std::move(node));
}

int Tweens::KillTweensOf(GameObject* target, bool complete) {
  // Reads _manager directly instead of calling Manager(), so asking to kill tweens never installs
  // a manager; with none there is nothing to kill and the count is 0.
  TweenManager* manager = _manager.lock().get();
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

size_t Tweens::ActiveCount() {
  TweenManager* manager = _manager.lock().get();
  return manager ? manager->ActiveCount() : 0;
}
