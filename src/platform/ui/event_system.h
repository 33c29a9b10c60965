// EventSystem: turns pointer, text and key input into events for the interface and the world.
//
// One per app. Sources (the SDL pump, tests, the autoplay robot) inject events in canvas units;
// they are queued and delivered at the app's input stage, in the order they came.
// A press goes, in this order, to:
//   1. the topmost raycast target of the canvases in front of the world (sortingOrder >= 0) that
//      every CanvasGroup above lets through; a press that hits one stops there, even when nothing
//      on it handles presses;
//   2. else a WorldPointerHandler under the pointer, through the camera whose viewport holds it;
//   3. else the canvases behind the world.
// See PointerHandler for the events a press makes. With multiTouchEnabled false only one pointer
// counts at a time: a finger that lands while another is down is ignored until it lifts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/ui_key.h"

class App;
class Camera;
class Component;
class GameObject;
class Graphic;
class Selectable;

class EventSystem {
 public:
  static constexpr int kMouse = -1;

  bool multiTouchEnabled = true;
  float dragThreshold = 16;  // canvas units a press must travel before it becomes a drag
  Event<> backPressed;       // Escape on a desktop, the back key on a phone
  Event<> debugOverlayPressed;  // F9 on a desktop: shows or hides a developer overlay
  // Runs at the start of every input stage to fetch outside input (the SDL pump).
  std::function<void()> source;

  // Installs itself as the app's input stage (nullptr: the owner calls ProcessQueued).
  explicit EventSystem(App* app = nullptr);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  static EventSystem* current() { return _current; }

  void InjectPointerDown(Vec2 canvas, int pointerId = kMouse);
  void InjectPointerMove(Vec2 canvas, int pointerId = kMouse);
  void InjectPointerUp(Vec2 canvas, int pointerId = kMouse);
  void InjectTap(Vec2 canvas, int pointerId = kMouse);  // down and up at one point
  void InjectText(std::string_view utf8);
  void InjectKey(UiKey key);
  // Fetches from the source, then delivers everything queued.
  void ProcessQueued();

  // The topmost interface target under a canvas point, in front of the world or behind it.
  Graphic* RaycastInterface(Vec2 canvas, bool behindWorld = false) const;
  bool IsPointerDown(int pointerId) const;
  Vec2 PointerPosition(int pointerId) const;  // last known; far away for an unknown pointer
  int pointersDown() const;

  Selectable* selected() const;
  void SetSelected(Selectable* selectable);
  bool wantsTextInput() const;  // the focused control takes typed text

 private:
  enum class Kind { Down, Move, Up, Text, Key };
  struct Input {
    Kind kind;
    Vec2 position;
    int pointerId = kMouse;
    std::string text;
    UiKey key = UiKey::Enter;
  };
  struct Pointer {
    int id = kMouse;
    bool down = false;
    Vec2 position, pressPosition;
    Ref<GameObject> pressHit;
    Ref<Component> press, drag, world;
    const Camera* camera = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
  };

  void Deliver(const Input& input);
  void Down(Vec2 p, int id);
  void Move(Vec2 p, int id);
  void Up(Vec2 p, int id);
  bool PressInterface(Pointer& s, bool behindWorld);
  bool PressWorld(Pointer& s);
  void MoveInterface(Pointer& s, Vec2 delta);
  void MoveWorld(Pointer& s, Vec2 delta);
  void ReleaseInterface(Pointer& s);
  void ReleaseWorld(Pointer& s);
  Pointer* Find(int id);
  const Pointer* Find(int id) const;
  GameObject* HitAnyLayer(Vec2 p) const;

  App* _app;
  std::vector<Input> _queue;
  std::vector<Pointer> _pointers;
  Ref<Component> _selected;
  static inline EventSystem* _current = nullptr;
};
