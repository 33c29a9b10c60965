// StoreItemButton: what the four kinds of store buttons share: the markers an item card shows
// (owned, chosen, price, by ad, red dot), the affordability check on CoinsIncreased, and the
// booking of an item.
//
// Booking comes first and is one flush: the owned-item key, the chosen id, the profile (the truth
// about ownership) and, for a purchase, the reduced balance are written together, so a process
// killed at any moment leaves either the item owned and the coins spent, or neither. The coin
// count on the menu, the pop-up and the sound only show what is already stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

class GameObject;
class Image;
class Text;
class User;

class StoreItemButton : public Component {
 public:
  // Which stored values make an item owned and chosen.
  struct Booking {
    std::string_view prefix;       // owned-item key prefix
    std::string_view selectedKey;  // empty: the kind has no chosen item
    std::vector<int32_t> User::*owned = nullptr;
    int32_t User::*chosen = nullptr;  // nullptr: the kind has no chosen item
    int32_t id = 0;
    int32_t price = 0;
    // Writes the item as owned (and chosen) and, when `spend`, the balance less the price; one
    // flush for all. Returns the balance before.
    int Book(bool spend) const;
  };

  Ref<Image> _actualIcon;
  Ref<GameObject> _select;    // owned, not chosen (none on emoji packs)
  Ref<GameObject> _selected;  // chosen; for emoji packs, owned
  Ref<GameObject> _buy;
  Ref<Text> _price;
  Ref<GameObject> _watch;
  Ref<GameObject> _redDot;
  int unlocked = 0;

  // Red dot when not owned, the price is at least 1 and the balance covers it.
  void CheckNewContent();
  // The button's press.
  virtual void ProcessPress() = 0;

  virtual int32_t Price() const = 0;
  virtual int32_t Id() const = 0;
  bool Owned() const { return unlocked == 1; }
  static bool Shown(const Ref<GameObject>& marker);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual Booking Kind() const = 0;
  // The load step shared by every kind: ownership from the profile (written back to the item
  // key, unflushed), then the markers. Returns true when the item is the chosen one.
  bool Load();
  // Owned and chosen markers, with the red dot off.
  void ShowUnlocked();
  // Buys with coins: false (and nothing changes) when the balance is short.
  bool Buy();
  // A rewarded ad whose reward runs `Unlock` while the button lives, and books the item anyway
  // when the store was rebuilt meanwhile (the player watched the ad).
  void GetByAd();
  // The unlock step of the kind, after the item has been booked.
  virtual void Unlocked() = 0;
  static void PlayUnlockSound();
  static void SetShown(const Ref<GameObject>& marker, bool shown);
  static User* Profile();

 private:
  Subscription _coinsIncreased;
};
