// Audio: the one backend of the run, chosen at start-up.
//
// Until Init (and after Shutdown) a NullAudioBackend stands in, so sources used by tests or tools
// that never initialise audio still work, silently.
#pragma once

class AudioBackend;
class NullAudioBackend;

class Audio {
 public:
  // headless: the null backend. Otherwise SDL_mixer, falling back to the null backend with one
  // log line when no device opens. Calling it again replaces the backend; voices of the old one
  // end.
  static void Init(bool headless);
  static void Shutdown();

  static AudioBackend& backend();
  // The null backend's record when it is the backend in use, else nullptr.
  static NullAudioBackend* nullBackend();
};
