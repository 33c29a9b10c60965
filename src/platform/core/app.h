// App: the world of one run and its frame loop.
//
// One frame, always in this order:
//   1. time advances (game time only when not paused)
//   2. input stage (pointer and key events reach their handlers)
//   3. Start of components that have not started, then Update
//   4. routines whose wait is over
//   5. tweens
//   6. LateUpdate
//   7. end-of-frame routines
//   8. safe point: deferred destroys, then a due scene load
//   9. render stage
// While paused only steps 1, 2, 5 and 9 run for the world, so game time and every game-time wait
// stand still (the tween step then moves only real-time tweens); objects marked RunsWhilePaused
// go through every step. While held (Hold) the same, and real time stands still for the world too.
// Exactly one App exists at a time; tests make their own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene_manager.h"

class Component;
class GameObject;

class App {
 public:
  enum class Stage { Input, Tweens, Render };

  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Get() { return *_current; }
  static App* Current() { return _current; }

  void Step(double realDelta);
  // Runs `frames` frames of `step` seconds each (headless and tests).
  void Run(int frames, double step = 1.0 / 60.0);
  void RunSeconds(double seconds, double step = 1.0 / 60.0);

  void SetStage(Stage stage, std::function<void()> fn);
  void SetPaused(bool paused);  // OnApplicationPause to every component
  void SetFocus(bool focused);  // OnApplicationFocus to every component
  bool paused() const { return _appPaused; }
  // Stops the world exactly, with the app still in front: no pause hooks. Game and real time,
  // updates, routines and tweens stand still, except what RunsWhilePaused, whose timed waits and
  // tweens count the frame's length on either clock. Asked for in the input stage (a tap, a lost
  // focus), the whole frame is held; later in a frame, from the next one on.
  void Hold(bool held);
  bool held() const { return _holdWanted; }  // asked for (in force from the next frame)

  // `code` is what the program ends with; a failure is kept over a later plain Quit().
  void Quit(int code = 0) {
    _quit = true;
    if (code != 0) _exitCode = code;
  }
  bool quitRequested() const { return _quit; }
  int exitCode() const { return _exitCode; }
  int targetFrameRate = 60;

  SceneManager& scenes() { return _scenes; }
  RoutineScheduler& routines() { return _routines; }
  size_t componentCount() const { return _liveComponents; }

 private:
  friend class Component;
  friend class GameObject;
  friend class Construction;

  void Register(Component* c, uint8_t hooks);
  void Unregister(Component* c);
  void SetEnableFlag(Component* c, bool enableCalled);
  void FlushConstruction();
  void DestroyPending();
  void StepWhilePaused();
  void ForEachLive(const std::function<void(Component&)>& fn);
  // fn(i) for each i < n, in order, whose flags masked with `mask` equal `want`.
  template <class F>
  void ForEachFlagged(size_t n, uint8_t mask, uint8_t want, F&& fn);

  static inline App* _current = nullptr;
  SceneManager _scenes;
  RoutineScheduler _routines;
  std::vector<Component*> _components;  // creation order; nullptr where one was destroyed
  // Beside each registered component, what the frame loop asks of it, so that the loop walks
  // a few bytes instead of every component in memory: the Component::Hook bits it overrides,
  // and whether it is enabled (OnEnable called) and has started.
  enum Flag : uint8_t { kUpdateFlag = 1, kLateUpdateFlag = 2, kEnabledFlag = 4, kStartedFlag = 8 };
  std::vector<uint8_t> _flags;
  size_t _liveComponents = 0;
  std::vector<Component*> _constructing;
  int _constructionDepth = 0;
  std::vector<Ref<GameObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
  std::function<void()> _input, _tweens, _render;
  bool _quit = false;
  int _exitCode = 0;
  bool _appPaused = false;
  bool _holdWanted = false;
  bool _inInput = false;  // nothing of the world has run yet this frame
};
