/*
 * Queues pointer, text and key input and delivers it in batches to interface controls, world
 * handlers or the selected control. A press picks its targets once and stores them in a Pointer
 * record; later moves and the release go to those stored targets, even when the pointer has left
 * them. Down creates the record, Move updates it and may start a drag, and Up sends the closing
 * events before it clears the record. Handlers run in the middle of these steps and can change the
 * state, so stored targets are checked again before use.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/world_pointer_handler.h"

namespace {

bool Live(const Component* c) { return c && c->isActiveAndEnabled(); }

// The nearest enabled handler of one of `events` on `hit` or above it.
Component* FindHandler(GameObject* hit, unsigned events) {
  // Components on one object are tried in index order. A disabled handler doesn't end the search,
  // so an enabled one higher up can still take the event.
  for (GameObject* o = hit; o; o = o->parent())
    for (size_t i = 0; i < o->componentCount(); ++i) {
      Component* c = o->component(i);
      auto* h = dynamic_cast<PointerHandler*>(c);
      if (h && (h->handledEvents() & events) && Live(c)) return c;
    }
  return nullptr;
}

// Checked again for each event, since an earlier callback may have disabled the target. The press
// target is found by kDown or kClick, so it may well not handle kUp.
PointerHandler* Handler(const Ref<Component>& ref, unsigned events) {
  Component* c = ref.get();
  auto* h = dynamic_cast<PointerHandler*>(c);
  return h && (h->handledEvents() & events) && Live(c) ? h : nullptr;
}

WorldPointerHandler* WorldHandler(const Ref<Component>& ref) {
  Component* c = ref.get();
  return Live(c) ? dynamic_cast<WorldPointerHandler*>(c) : nullptr;
}

}  // namespace

EventSystem::EventSystem(App* app) : _app(app) {
  _current = this;
  if (_app) _app->SetStage(App::Stage::Input, [this] { ProcessQueued(); });
}

EventSystem::~EventSystem() {
  // The stage's lambda holds `this`, so it must go before the object does. It is cleared only
  // while the same app is still the current one.
  if (_app && App::Current() == _app) _app->SetStage(App::Stage::Input, nullptr);
  // A later EventSystem may have taken over _current, and that one must stay.
  if (_current == this) _current = nullptr;
}

// ---- Sources ----

void EventSystem::InjectPointerDown(Vec2 p, int id) { _queue.push_back({Kind::Down, p, id, {}}); }
void EventSystem::InjectPointerMove(Vec2 p, int id) { _queue.push_back({Kind::Move, p, id, {}}); }
void EventSystem::InjectPointerUp(Vec2 p, int id) { _queue.push_back({Kind::Up, p, id, {}}); }

void EventSystem::InjectTap(Vec2 p, int id) {
  InjectPointerDown(p, id);
  InjectPointerUp(p, id);
}

void EventSystem::InjectText(std::string_view utf8) {
  _queue.push_back({Kind::Text, {}, kMouse, std::string(utf8)});
}

void EventSystem::InjectKey(UiKey key) { _queue.push_back({Kind::Key, {}, kMouse, {}, key}); }

void EventSystem::ProcessQueued() {
  // Runs before the swap, so whatever the source injects is delivered in this same batch.
  if (source) source();
  std::vector<Input> batch;
  batch.swap(_queue);  // a handler may inject more: those wait for the next stage
  for (const Input& input : batch) Deliver(input);
}

void EventSystem::Deliver(const Input& in) {
  switch (in.kind) {
    case Kind::Down:
      return Down(in.position, in.pointerId);
    case Kind::Move:
      return Move(in.position, in.pointerId);
    case Kind::Up:
      return Up(in.position, in.pointerId);
    case Kind::Text:
      // Text is dropped when nothing is selected or the selected control is not interactable.
      if (Selectable* s = selected(); s && s->IsInteractable()) s->OnTextInput(in.text);
      return;
    case Kind::Key:
      // Back and the overlay key are raised whatever is selected; other keys go only to an
      // interactable selected control.
      if (in.key == UiKey::Back) {
        backPressed.Raise();
      } else if (in.key == UiKey::DebugOverlay) {
        debugOverlayPressed.Raise();
      } else if (Selectable* s = selected(); s && s->IsInteractable()) {
        s->OnKey(in.key);
      }
      return;
  }
}

// ---- Queries ----

Graphic* EventSystem::RaycastInterface(Vec2 p, bool behindWorld) const {
  // The first hit in front-to-back order wins. The sign of sortingOrder splits the canvases into
  // the two layers, so one call never mixes them.
  for (Canvas* c : Canvas::FrontToBack()) {
    if ((c->sortingOrder() < 0) != behindWorld) continue;
    if (Graphic* g = c->Raycast(p)) return g;
  }
  return nullptr;
}

// Looks at interface graphics only: a world handler lying between the two layers does not hide a
// background canvas here.
GameObject* EventSystem::HitAnyLayer(Vec2 p) const {
  Graphic* g = RaycastInterface(p, false);
  if (!g) g = RaycastInterface(p, true);
  return g ? &g->gameObject() : nullptr;
}

EventSystem::Pointer* EventSystem::Find(int id) {
  for (Pointer& s : _pointers)
    if (s.id == id) return &s;
  return nullptr;
}

const EventSystem::Pointer* EventSystem::Find(int id) const {
  return const_cast<EventSystem*>(this)->Find(id);
}

bool EventSystem::IsPointerDown(int id) const {
  const Pointer* s = Find(id);
  return s && s->down;
}

Vec2 EventSystem::PointerPosition(int id) const {
  const Pointer* s = Find(id);
  return s ? s->position : Vec2{-1e9f, -1e9f};
}

int EventSystem::pointersDown() const {
  return static_cast<int>(
      std::count_if(_pointers.begin(), _pointers.end(), [](const Pointer& s) { return s.down; }));
}

Selectable* EventSystem::selected() const { return dynamic_cast<Selectable*>(_selected.get()); }

void EventSystem::SetSelected(Selectable* s) {
  Selectable* old = selected();
  if (old == s) return;
  // Stored before the callbacks, so OnDeselect already sees the new selection. If OnDeselect
  // selects something else, the check below skips OnSelect for `s`.
  _selected = s;
  if (old) old->OnDeselect();
  if (s && selected() == s) s->OnSelect();
}

bool EventSystem::wantsTextInput() const {
  const Selectable* s = selected();
  return s && s->IsInteractable() && s->WantsTextInput();
}

// ---- Press ----

void EventSystem::Down(Vec2 p, int id) {
  if (Pointer* old = Find(id); old && old->down) return;  // a second press without a release
  // Such a press leaves no pressed record, so Up ignores its release too.
  if (!multiTouchEnabled && pointersDown() > 0) return;
  // Drops the record a hovering pointer left behind, so no drag or click state carries over into
  // this press.
  std::erase_if(_pointers, [id](const Pointer& s) { return s.id == id; });
  Pointer& s = _pointers.emplace_back();
  s.id = id;
  s.down = true;
  s.position = s.pressPosition = p;
  s.eligibleForClick = true;
  if (PressInterface(s, false)) return;
  if (PressWorld(s)) return;
  if (PressInterface(s, true)) return;
  // A press that reaches nothing clears the selection.
  SetSelected(nullptr);
}

bool EventSystem::PressInterface(Pointer& s, bool behindWorld) {
  Graphic* target = RaycastInterface(s.position, behindWorld);
  if (!target) return false;
  GameObject* hit = &target->gameObject();
  s.pressHit = hit;
  const PointerEvent e{s.id, s.position, s.pressPosition, {0, 0}, hit};
  Component* press = FindHandler(hit, PointerHandler::kDown | PointerHandler::kClick);
  s.press = press;
  // Searched separately from the press, so a button inside a list can take the press while the
  // list takes the drag.
  s.drag = FindHandler(hit, PointerHandler::kDrag);
  // Selection changes before OnPointerDown. A press target that is not a Selectable, or none at
  // all, gives nullptr and clears the selection.
  SetSelected(dynamic_cast<Selectable*>(press));
  if (PointerHandler* h = Handler(s.press, PointerHandler::kDown)) h->OnPointerDown(e);
  if (PointerHandler* h = Handler(s.drag, PointerHandler::kDrag)) h->OnPotentialDrag(e);
  return true;
}

bool EventSystem::PressWorld(Pointer& s) {
  const std::vector<Camera*> cameras = Camera::AllCameras();
  for (auto cam = cameras.rbegin(); cam != cameras.rend(); ++cam) {  // the last drawn is on top
    if (!(*cam)->viewport.Contains(s.position)) continue;
    const Vec2 world = (*cam)->ScreenToWorldPoint(s.position);
    // The first live handler that accepts the point takes the press. If none does, the next camera
    // beneath is tried.
    for (WorldPointerHandler* h : WorldPointerHandler::All()) {
      auto* c = dynamic_cast<Component*>(h);
      if (!Live(c) || !h->HitWorld(world)) continue;
      SetSelected(nullptr);
      s.world = c;
      s.camera = *cam;
      h->OnWorldPointerDown({s.id, s.position, Vec3(world), {0, 0, 0}, true, s.camera});
      return true;
    }
  }
  return false;
}

// ---- Movement ----

void EventSystem::Move(Vec2 p, int id) {
  Pointer* s = Find(id);
  if (!s) {
    s = &_pointers.emplace_back();  // a hovering mouse: only its position is kept
    s->id = id;
  }
  // Must be taken before the position is overwritten.
  const Vec2 delta = p - s->position;
  s->position = p;
  if (!s->down) return;
  if (s->world)
    MoveWorld(*s, delta);
  else
    MoveInterface(*s, delta);
}

void EventSystem::MoveInterface(Pointer& s, Vec2 delta) {
  const PointerEvent e{s.id, s.position, s.pressPosition, delta, HitAnyLayer(s.position)};
  PointerHandler* drag = Handler(s.drag, PointerHandler::kDrag);
  // Without a drag handler the press stays eligible for a click however far it wanders, provided
  // it is released over the same handler.
  if (!drag) return;
  // Measured from the press point, not per move: with a threshold of 16, two moves of 10 in one
  // direction start the drag on the second, at 20. OnDrag follows in the same move.
  if (!s.dragging && Vec2::Distance(s.position, s.pressPosition) >= dragThreshold) {
    s.dragging = true;
    drag->OnBeginDrag(e);
    // When one component handles both, it keeps the press and can still get a click after the
    // drag.
    if (s.press.get() != s.drag.get()) {
      // The drag belongs to someone else (a list under a button): the press is given up.
      if (PointerHandler* press = Handler(s.press, PointerHandler::kUp)) press->OnPointerUp(e);
      s.press.reset();
      s.eligibleForClick = false;
    }
  }
  if (s.dragging) drag->OnDrag(e);
}

void EventSystem::MoveWorld(Pointer& s, Vec2 delta) {
  WorldPointerHandler* h = WorldHandler(s.world);
  if (!h || !s.camera) return;
  const Vec2 world = s.camera->ScreenToWorldPoint(s.position);
  // Both points go through the camera as it is now, so camera movement since the last event is not
  // counted as pointer movement.
  const Vec2 before = s.camera->ScreenToWorldPoint(s.position - delta);
  const WorldPointerEvent e{
      s.id, s.position, Vec3(world), Vec3(world - before), h->HitWorld(world), s.camera};
  if (!s.dragging && Vec2::Distance(s.position, s.pressPosition) >= dragThreshold) {
    s.dragging = true;
    h->OnWorldBeginDrag(e);
  }
  if (s.dragging) h->OnWorldDrag(e);
}

// ---- Release ----

void EventSystem::Up(Vec2 p, int id) {
  Pointer* s = Find(id);
  if (!s || !s->down) return;
  // Delivers the last stretch first: a press released 40 units away with no move between still
  // begins a drag before it ends.
  if (p != s->position) Move(p, id);
  // Handlers run by Move may have changed _pointers, which can leave the old address stale.
  s = Find(id);
  if (s->world)
    ReleaseWorld(*s);
  else
    ReleaseInterface(*s);
  s = Find(id);  // a handler may have pressed another pointer
  // Cleared only after the handlers ran, so IsPointerDown still answers true during the release
  // events.
  s->down = false;
  s->dragging = false;
  s->press.reset();
  s->drag.reset();
  s->world.reset();
  s->pressHit.reset();
  s->camera = nullptr;
  // The mouse keeps its record so that its hover position stays known; a lifted finger is
  // forgotten.
  if (id != kMouse) std::erase_if(_pointers, [id](const Pointer& q) { return q.id == id; });
}

void EventSystem::ReleaseInterface(Pointer& s) {
  GameObject* hit = HitAnyLayer(s.position);
  const PointerEvent e{s.id, s.position, s.pressPosition, {0, 0}, hit};
  // Copied because the callbacks below may change the record or move it in memory.
  const Ref<Component> press = s.press, drag = s.drag;
  const bool dragging = s.dragging, eligible = s.eligibleForClick;
  if (PointerHandler* h = Handler(press, PointerHandler::kUp)) h->OnPointerUp(e);
  Component* clickTarget = FindHandler(hit, PointerHandler::kDown | PointerHandler::kClick);
  // A click needs the release to lead to the same handler as the press; the graphic hit may be a
  // different child of it.
  if (eligible && press.get() && clickTarget == press.get())
    if (PointerHandler* h = Handler(press, PointerHandler::kClick)) h->OnPointerClick(e);
  if (dragging)
    if (PointerHandler* h = Handler(drag, PointerHandler::kDrag)) h->OnEndDrag(e);
}

void EventSystem::ReleaseWorld(Pointer& s) {
  WorldPointerHandler* h = WorldHandler(s.world);
  if (!h || !s.camera) return;
  const Vec2 world = s.camera->ScreenToWorldPoint(s.position);
  const WorldPointerEvent e{s.id, s.position, Vec3(world), {0, 0, 0}, h->HitWorld(world), s.camera};
  // Here the drag ends before the pointer-up event; ReleaseInterface sends them the other way
  // round.
  if (s.dragging) h->OnWorldEndDrag(e);
  h->OnWorldPointerUp(e);
}
