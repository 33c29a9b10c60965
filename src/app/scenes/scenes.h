// Every scene of the app, registered by name. One file per scene builds it.
#pragma once

class SceneManager;

namespace scenes {
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kGame = "Game";

void RegisterAll(SceneManager& manager);

void BuildSplash();
void BuildLoading();
void BuildMenu();
void BuildGame();
}  // namespace scenes
