/*
 * Feeds SDL's events to the event system and the app. The constructor installs Pump as the event
 * system's source; Pump empties SDL's queue through Handle, which converts positions to canvas
 * units and injects pointers, text and keys. Once the queue is empty, Pump brings SDL's text input
 * in line with what the event system wants. Touches keep a small id of their own from finger down
 * to finger up.
 */
#include "platform/ui/sdl_event_source.h"

#include <SDL.h>

#include "platform/core/app.h"
#include "platform/render/renderer.h"
#include "platform/ui/event_system.h"

namespace {

// Window coordinates (points) to output pixels: they differ on high-density displays.
Vec2 ToPixels(Vec2 p) {
  // Without a renderer, a window or a usable window size, the point passes through unscaled.
  // Otherwise, with a window 800 points wide and 1600 pixels of output, x = 100 becomes 200.
  Renderer* r = Renderer::Active();
  if (!r || !r->sdlRenderer()) return p;
  SDL_Window* w = SDL_RenderGetWindow(r->sdlRenderer());
  int ww = 0, wh = 0;
  if (w) SDL_GetWindowSize(w, &ww, &wh);
  if (ww <= 0 || wh <= 0) return p;
  return {p.x * static_cast<float>(r->outputWidth()) / static_cast<float>(ww),
          p.y * static_cast<float>(r->outputHeight()) / static_cast<float>(wh)};
}

Vec2 ToCanvas(Vec2 pixels) {
  Renderer* r = Renderer::Active();
  return r ? r->WindowToCanvas(pixels) : pixels;
}

Vec2 MouseCanvas(int x, int y) {
  return ToCanvas(ToPixels({static_cast<float>(x), static_cast<float>(y)}));
}

// Touch positions come as fractions of the window.
Vec2 FingerCanvas(float fx, float fy) {
  // Fractions scale straight to output pixels, so the window's size in points plays no part: 0.5
  // of a 1080-pixel output is 540.
  Renderer* r = Renderer::Active();
  if (!r) return {fx, fy};
  return ToCanvas(
      {fx * static_cast<float>(r->outputWidth()), fy * static_cast<float>(r->outputHeight())});
}

}  // namespace

// The event system and the app are held by reference and must outlive this object. The installed
// callback captures this, so the destructor has to remove it.
SdlEventSource::SdlEventSource(EventSystem& events, App& app) : _events(events), _app(app) {
  _events.source = [this] { Pump(); };
}

SdlEventSource::~SdlEventSource() {
  _events.source = nullptr;
  // Stops text input only if Pump switched it on.
  if (_textInput) SDL_StopTextInput();
}

// Maps SDL's finger to its slot in the list, or gives -1 if it is unknown and create is false.
int SdlEventSource::FingerId(int64_t sdlFinger, bool create) {
  for (size_t i = 0; i < _fingers.size(); ++i)
    if (_fingers[i] == sdlFinger) return static_cast<int>(i);
  if (!create) return -1;
  // A free slot holds -1 and is reused before the list grows. With fingers 0 and 1 down, lifting 0
  // leaves the other as 1, and the next touch becomes 0.
  for (size_t i = 0; i < _fingers.size(); ++i)
    if (_fingers[i] == -1) return _fingers[i] = sdlFinger, static_cast<int>(i);
  _fingers.push_back(sdlFinger);
  return static_cast<int>(_fingers.size()) - 1;
}

void SdlEventSource::ReleaseFinger(int64_t sdlFinger) {
  const int id = FingerId(sdlFinger, false);
  if (id >= 0) _fingers[static_cast<size_t>(id)] = -1;
}

void SdlEventSource::Pump() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // headless: no events to fetch
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  // Asked after the events, since they may have changed what is wanted. SDL is called only when
  // the answer changes.
  const bool want = _events.wantsTextInput();
  if (want != _textInput) {
    _textInput = want;
    if (want)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

bool SdlEventSource::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      _app.Quit();
      return true;
    case SDL_WINDOWEVENT:
      // A window minimised or sent to the back loses its focus first; that is the one signal.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _app.SetFocus(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _app.SetFocus(true);
      return e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
             e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    case SDL_APP_WILLENTERBACKGROUND:
      _app.SetFocus(false);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Skips the mouse events SDL makes up from touches, which also arrive as finger events, and
      // buttons other than the left.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        _events.InjectPointerDown(MouseCanvas(e.button.x, e.button.y));
      else
        _events.InjectPointerUp(MouseCanvas(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      _events.InjectPointerMove(MouseCanvas(e.motion.x, e.motion.y));
      return true;
    case SDL_FINGERDOWN:
      _events.InjectPointerDown(FingerCanvas(e.tfinger.x, e.tfinger.y),
                                FingerId(e.tfinger.fingerId, true));
      return true;
    case SDL_FINGERMOTION:
      // Motion of a finger with no recorded press is dropped, so -1 is never injected as a pointer
      // id.
      if (int id = FingerId(e.tfinger.fingerId, false); id >= 0)
        _events.InjectPointerMove(FingerCanvas(e.tfinger.x, e.tfinger.y), id);
      return true;
    case SDL_FINGERUP:
      if (int id = FingerId(e.tfinger.fingerId, false); id >= 0)
        _events.InjectPointerUp(FingerCanvas(e.tfinger.x, e.tfinger.y), id);
      // The slot is freed after the release is injected, because that call still needs the id.
      ReleaseFinger(e.tfinger.fingerId);
      return true;
    case SDL_TEXTINPUT:
      _events.InjectText(e.text.text);
      return true;
    // SDL repeats this event while a key is held and repeats aren't filtered here, so holding
    // Backspace injects it again and again.
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          _events.InjectKey(UiKey::Back);
          return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          _events.InjectKey(UiKey::Enter);
          return true;
        case SDLK_BACKSPACE:
          _events.InjectKey(UiKey::Backspace);
          return true;
        case SDLK_DELETE:
          _events.InjectKey(UiKey::Delete);
          return true;
        case SDLK_LEFT:
          _events.InjectKey(UiKey::Left);
          return true;
        case SDLK_RIGHT:
          _events.InjectKey(UiKey::Right);
          return true;
        case SDLK_HOME:
          _events.InjectKey(UiKey::Home);
          return true;
        case SDLK_END:
          _events.InjectKey(UiKey::End);
          return true;
        case SDLK_F9:
          _events.InjectKey(UiKey::DebugOverlay);
          return true;
        // Printable characters are left to SDL_TEXTINPUT, which delivers them with the keyboard
        // layout applied.
        default:
          return false;
      }
    default:
      return false;
  }
}
