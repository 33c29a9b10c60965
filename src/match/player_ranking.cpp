/*
 * Fills one ranking row from a profile, then marks it out if it is the local player's. Missing
 * widgets are skipped, and nothing is kept of the profile afterwards.
 */
#include "match/player_ranking.h"

#include <string>

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/skin_manager.h"

void PlayerRanking::Init(const User& user, int pos, bool isPlayer) {
  if (Text* t = _PositionText.get()) t->SetText(std::to_string(pos));
  if (Text* t = _NameText.get()) t->SetText(user.name);
  if (Text* t = _ScoreText.get()) t->SetText(std::to_string(user.score));
  if (Image* avatar = _AvatarImage.get()) {
    const Skin* skin =
        SkinManager::instance ? SkinManager::instance->GetSkinByID(user.avatar) : nullptr;
    // An avatar without a skin clears the picture rather than leaving the one before.
    avatar->sprite = skin ? PictureSprites::Of(skin->_skin) : nullptr;
  }
  if (GameObject* you = BackgroundYou.get()) you->SetActive(isPlayer);
  if (GameObject* others = BackgroundOthers.get()) others->SetActive(!isPlayer);
  // Other rows end here and keep the scale and position colour they already have.
  if (!isPlayer) return;
  gameObject().transform.localScale = {kLocalScale, kLocalScale, 1};
  if (Text* t = _PositionText.get()) t->color = Color::white();
}
