/*
 * Holds the settings of the run (autoplay, lobby client, first scene) and ties each scene name to
 * its build function. The setters only store a value, except that switching autoplay on also
 * starts a new MenuAutoplay run.
 */
#include "app/scenes/scenes.h"

#include "app/menu_autoplay.h"
#include "platform/core/scene_manager.h"

namespace scenes {
namespace {
bool autoplay = false;
bool lobbyClient = false;
// A function-local static is made on first use, so static initialisers elsewhere can call this
// early.
std::string& FirstSceneName() {
  static std::string name = kSplash;
  return name;
}
}  // namespace

// Each call with true starts another run, even when autoplay is already on.
void SetAutoplay(bool on) {
  autoplay = on;
  if (on) MenuAutoplay::NewRun();
}
void SetFirstScene(const std::string& name) { FirstSceneName() = name; }
const std::string& FirstScene() { return FirstSceneName(); }
bool Autoplay() { return autoplay; }
void SetLobbyClient(bool on) { lobbyClient = on; }
bool LobbyClient() { return lobbyClient; }

void RegisterAll(SceneManager& manager) {
  manager.Register(kSplash, [](Scene&) { BuildSplash(); });
  manager.Register(kLoading, [](Scene&) { BuildLoading(); });
  manager.Register(kMenu, [](Scene&) { BuildMenu(); });
  manager.Register(kGame, [](Scene&) { BuildGame(); });
  manager.Register(kDrawPlayback, [](Scene&) { BuildDrawPlayback(); });
  manager.Register(kGallery, [](Scene&) { BuildGallery(); });
  manager.Register(kAdsSandbox, [](Scene&) { BuildAdsSandbox(); });
  manager.Register(kBonus, [](Scene&) { BuildBonus(); });
}
}  // namespace scenes
