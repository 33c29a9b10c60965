/*
 * Fills one place of the ranking from a seat; whether that seat is the local player's decides both
 * the badge and the prize reported.
 */
#include "presentation/result_position.h"

#include <string>

#include "match/phone_user.h"
#include "match/player.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// The seat's place among the seat objects beside it.
int SeatIndex(const Player& p) {
  const GameObject* parent = p.gameObject().parent();
  if (!parent) return p.gameObject().siblingIndex();
  int index = 0;
  for (size_t i = 0; i < parent->childCount(); ++i) {
    const GameObject* sibling = parent->child(i);
    if (sibling == &p.gameObject()) return index;
    // Siblings without a Player are not counted: among a plain object, seat A and seat B, B gets 1
    // though its sibling index is 2.
    if (sibling->GetComponent<Player>()) ++index;
  }
  return -1;
}

}  // namespace

void ResultPosition::SetPlayer(Player& p) {
  _playerAssigned = &p;
  _playerAssignedIdx = SeatIndex(p);
  if (Image* skin = _skin.get()) {
    skin->sprite = p.GetSkinIcon();
    skin->SetEnabled(skin->sprite != nullptr);
  }
  if (Text* name = _name.get()) name->SetText(p.GetName());
  if (Text* score = _score.get()) score->SetText(std::to_string(p.Score()));
  if (GameObject* badge = _prizeBadge.get()) badge->SetActive(HoldsLocalPlayer() && _prize > 0);
}

// -1 tells a place that is not the local player's from one whose prize is 0.
int ResultPosition::GetPrize() const { return HoldsLocalPlayer() ? _prize : -1; }

bool ResultPosition::HoldsLocalPlayer() const {
  // The cast of a null pointer gives null, so a place with no seat counts as not local.
  return dynamic_cast<const PhoneUser*>(_playerAssigned.get()) != nullptr;
}
