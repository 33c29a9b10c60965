// AppIdentity: what the platform knows the app by: its store identifier and its version.
#pragma once

class AppIdentity {
 public:
  static constexpr const char* kIdentifier = "org.drawguess.party";
  static constexpr const char* kVersion = DG_VERSION;
};
