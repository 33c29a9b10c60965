// FirebaseAuthManager: keeps the local player's profile. It lives only on the device, as JSON
// under "CurrentPlayer"; no sign-in service is called.
//
// A stored profile that cannot be read is not thrown away: its text is kept under
// "CurrentPlayer.damaged" (then ".damaged.2", ...) and logged before a new guest profile takes
// its place. One per scene: a later one removes itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "match/user.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class FirebaseAuthManager : public Component {
 public:
  static constexpr std::string_view kDamagedProfileKey = "CurrentPlayer.damaged";

  static inline Ref<FirebaseAuthManager> Instance;

  // None until first asked for; then held, and shared with the local seat, for the rest of the run.
  std::shared_ptr<User> _currentUser;

  // Loaded from the store on first use, or a new guest profile stored at once.
  const std::shared_ptr<User>& CurrentUser();
  // Makes `user` (or, when none is given, the held profile) the current one and writes it under
  // "CurrentPlayer". Not flushed here: the next flush of any screen takes it to disk.
  void SaveUser(std::shared_ptr<User> user = nullptr);

  // 50 points; avatar, frame and celebration 0 and owned; emoji packs 0-4 and 21.
  static std::shared_ptr<User> NewGuestProfile();

  void Awake() override;
  void OnDestroy() override;

 private:
  static std::shared_ptr<User> ReadStored();
  static void KeepDamaged(const std::string& text, const std::string& why);
};
