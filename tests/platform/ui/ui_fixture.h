// A small interface scene for the tests: an app, its event system and a root canvas.
#pragma once

#include <string>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

class UiFixture {
 public:
  App app;
  EventSystem events{&app};
  Canvas& canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();

  // A box at canvas position (x, y) with size (w, h) when its parent is the root canvas.
  RectTransform& Box(const std::string& name, GameObject* parent, Rect r) {
    RectTransform& rt = RectTransform::Create(name, parent ? parent : &canvas.gameObject());
    rt.Place({0, 0}, {r.x, r.y}, {r.w, r.h});
    return rt;
  }
  Image& Panel(const std::string& name, GameObject* parent, Rect r) {
    return Box(name, parent, r).gameObject().AddComponent<Image>();
  }
  void Frame(int frames = 1) { app.Run(frames, 1.0 / 60.0); }
  void Tap(Vec2 p) {
    events.InjectTap(p);
    Frame();
  }
  // A press, a slide in `steps` moves, and a release, one frame each.
  void Drag(Vec2 from, Vec2 to, int steps = 6, int pointer = EventSystem::kMouse) {
    events.InjectPointerDown(from, pointer);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      events.InjectPointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / steps), pointer);
      Frame();
    }
    events.InjectPointerUp(to, pointer);
    Frame();
  }
};
