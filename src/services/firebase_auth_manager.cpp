/*
 * Holds one user profile in memory and reads or creates it on demand. CurrentUser returns the held
 * one, else asks ReadStored, else takes a guest from NewGuestProfile and stores it with SaveUser.
 * Text that fails to parse goes through KeepDamaged first, because the new guest is then written
 * under the same key.
 */
#include "services/firebase_auth_manager.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"
#include "progression/preference_keys.h"

// The reference is to the member itself, so a later SaveUser with another user changes what the
// caller sees through it; copy the pointer to keep the old one.
const std::shared_ptr<User>& FirebaseAuthManager::CurrentUser() {
  if (_currentUser) return _currentUser;
  _currentUser = ReadStored();
  if (!_currentUser) {
    _currentUser = NewGuestProfile();
    SaveUser();
  }
  return _currentUser;
}

void FirebaseAuthManager::SaveUser(std::shared_ptr<User> user) {
  if (user) _currentUser = std::move(user);
  if (!_currentUser) return;
  PlayerPrefs::SetString(PreferenceKeys::kCurrentPlayer, _currentUser->ToJson());
}

std::shared_ptr<User> FirebaseAuthManager::NewGuestProfile() {
  std::string id = Guid::NewGuid();
  std::string name = "GuestPlayer#" + Guid::NewGuid().substr(0, 4);
  return std::make_shared<User>(std::move(id), std::move(name), 50, 0, std::vector<int32_t>{0}, 0,
                                0, std::vector<int32_t>{0}, std::vector<int32_t>{0, 1, 2, 3, 4, 21},
                                std::vector<int32_t>{0});
}

std::shared_ptr<User> FirebaseAuthManager::ReadStored() {
  const std::string text = PlayerPrefs::GetString(PreferenceKeys::kCurrentPlayer);
  if (text.empty()) return nullptr;
  ReadResult<User> read = User::FromJson(text);
  if (!read) {
    KeepDamaged(text, read.error());
    return nullptr;
  }
  return std::make_shared<User>(std::move(read.value()));
}

void FirebaseAuthManager::KeepDamaged(const std::string& text, const std::string& why) {
  std::string key(kDamagedProfileKey);
  // Looks for the first free key, so earlier damaged copies stay as they are.
  for (int n = 2; PlayerPrefs::HasKey(key); ++n) {
    key = std::string(kDamagedProfileKey) + "." + std::to_string(n);
  }
  PlayerPrefs::SetString(key, text);
  // Flushed at once, so the copy is stored before the guest profile replaces the original.
  PlayerPrefs::Save();
  Log::Error("The stored profile could not be read (" + why + "); it is kept under \"" + key +
             "\" and a new guest profile starts");
}

void FirebaseAuthManager::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(this);
    return;
  }
  Instance = this;
}

void FirebaseAuthManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}
