// SdlEventSource: the desktop's (and a phone's) input, fetched from SDL each input stage.
//
// Mouse buttons and motion become the mouse pointer; touches become fingers 0, 1, ... (SDL's
// mouse events made up from touches are skipped, so a touch counts once). Window pixels are
// mapped to canvas units through the active renderer's letterbox. Escape and the phone's back key
// raise the back event; typed text and the editing keys go to the focused control. SDL's text
// input (the phone's keyboard) is switched on while a control wants typed text. A quit request
// (closing the window) asks the app to quit.
#pragma once

#include <cstdint>
#include <vector>

class App;
class EventSystem;
union SDL_Event;

class SdlEventSource {
 public:
  // Becomes the event system's source until destroyed.
  SdlEventSource(EventSystem& events, App& app);
  ~SdlEventSource();
  SdlEventSource(const SdlEventSource&) = delete;
  SdlEventSource& operator=(const SdlEventSource&) = delete;

  void Pump();
  // One event; false when it was not input (window events and the like).
  bool Handle(const SDL_Event& event);

 private:
  int FingerId(int64_t sdlFinger, bool create);
  void ReleaseFinger(int64_t sdlFinger);

  EventSystem& _events;
  App& _app;
  std::vector<int64_t> _fingers;  // index: our finger id
  bool _textInput = false;
};
