// AppAddresses: every address the game opens or links to, in one place to change.
#pragma once

struct AppAddresses {
  // The publisher's pages, reached through the 'terms' and 'privacy' tokens of texts.
  static constexpr const char* kTerms = "https://drawguess.example/terms";
  static constexpr const char* kPrivacy = "https://drawguess.example/privacy";
  // The maker's own pages.
  static constexpr const char* kMakerPrivacy = "https://drawguess.example/privacy";
  static constexpr const char* kDeveloperPage = "https://drawguess.example/games";
  static constexpr const char* kFacebook = "https://drawguess.example/social/facebook";
  static constexpr const char* kInstagram = "https://drawguess.example/social/instagram";
  static constexpr const char* kTwitter = "https://drawguess.example/social/twitter";
  static constexpr const char* kTikTok = "https://drawguess.example/social/tiktok";
  // The app's store page is this prefix followed by the app's identifier.
  static constexpr const char* kStorePagePrefix = "https://drawguess.example/store/";
};
