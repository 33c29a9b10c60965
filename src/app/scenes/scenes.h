// Every scene of the app, registered by name. One file per scene builds it.
#pragma once

#include <string>

class SceneManager;

namespace scenes {
inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kGame = "Game";
inline constexpr const char* kDrawPlayback = "DrawPlayback";
inline constexpr const char* kGallery = "Gallery";
inline constexpr const char* kAdsSandbox = "AdsSandbox";
inline constexpr const char* kBonus = "Bonus";

void RegisterAll(SceneManager& manager);

// --autoplay: a robot plays the local seat of a match.
void SetAutoplay(bool autoplay);
bool Autoplay();
// --lobby: the menu carries the online lobby client.
void SetLobbyClient(bool on);
bool LobbyClient();
// The scene the run started in (Splash unless --scene named another).
void SetFirstScene(const std::string& name);
const std::string& FirstScene();
// The services that live for the whole run (analytics, profile, localization, audio, catalogues);
// made once, by whichever scene comes first.
void EnsureRunServices();

void BuildSplash();
void BuildLoading();
void BuildMenu();
void BuildGame();
void BuildDrawPlayback();
void BuildGallery();
void BuildAdsSandbox();
void BuildBonus();
}  // namespace scenes
