/*
 * Shows a match winner and starts the particle celebration that goes with them. Init fills in the
 * pictures and the text, then passes the winner's celebration number to TriggerCelebration, which
 * picks a record and has Spawn make one or more effects. Each effect is an object of its own; the
 * celebrator keeps only Refs to them, so they can vanish without notice.
 */
#include "presentation/celebrator.h"

#include <string>

#include "match/picture_sprites.h"
#include "match/user.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/frame_collector.h"
#include "progression/skin_manager.h"
#include "services/set_text.h"
#include "services/text_code.h"

namespace {

void ShowSprite(Image* image, std::shared_ptr<Sprite> sprite) {
  if (!image) return;
  // Tested before the move below, which leaves sprite null. An image without a sprite is switched
  // off rather than drawn blank.
  image->SetEnabled(sprite != nullptr);
  image->sprite = std::move(sprite);
}

}  // namespace

void Celebrator::Init(const User& winner, bool phoneUser) {
  ShowWinner(winner);
  if (phoneUser) {
    // The local player gets a message chosen by text id, and the name label is blanked so that no
    // earlier name stays beside it.
    if (SetText* message = _WinMessage.get()) message->SetId(TextCode("phoneUserWinner"));
    if (Text* label = _WinnerText.get()) label->SetText("");
  } else if (Text* label = _WinnerText.get()) {
    label->SetText(winner.name);
  }
  TriggerCelebration(winner.celebration);
}

// From 0 up, idx is matched against the record's _id, not its position in the list.
void Celebrator::TriggerCelebration(int idx) {
  const int count = static_cast<int>(_celebrations.size());
  if (idx < 0) {
    // Never the first, unless it is the only one.
    if (count == 0) return;
    // The pick is a position in the list. Range must leave out its upper bound for the index to be
    // valid: three records give 1 or 2.
    const int pick = count == 1 ? 0 : Random::Range(1, count);
    Spawn(_celebrations[pick], {0, 0});
    return;
  }
  const Celebration* celebration = Find(idx);
  if (!celebration) return;
  if (idx == 0) {
    for (int i = 0; i < kFirstCopies; ++i) {
      // Whole-number positions, so two of the copies can land on the same spot.
      const float x = static_cast<float>(Random::Range(-3, 3));
      const float y = static_cast<float>(Random::Range(0, 3));
      Spawn(*celebration, {x, y});
    }
    return;
  }
  ParticleSystem& effect = Spawn(*celebration, {0, 0});
  Ref<GameObject> object(&effect.gameObject());
  // The timer is bound to the effect's object, not to the celebrator, so deactivating the
  // celebrator does not stop the removal.
  Tweens::NewSequence(&effect.gameObject())
      .AppendInterval(_celebrationTime)
      .AppendCallback([object] {
        if (GameObject* o = object.get()) GameObject::Destroy(o);
      });
}

std::vector<ParticleSystem*> Celebrator::effects() const {
  std::vector<ParticleSystem*> alive;
  for (const Ref<ParticleSystem>& effect : _effects) {
    ParticleSystem* p = effect.get();
    // An object can be marked for destruction while its Ref still resolves, so those are left out
    // too. Dead entries stay in _effects and are skipped here.
    if (p && !p->gameObject().destroyPending()) alive.push_back(p);
  }
  return alive;
}

ParticleSystem& Celebrator::Spawn(const Celebration& celebration, Vec2 at) {
  GameObject& object = *GameObject::Create("Celebration " + std::to_string(celebration._id));
  // With the default origin and unit, position (2, 1) lands at 600 + 300, 760 + 150, which is
  // canvas point (900, 910).
  const Vec2 canvas = _effectOrigin + at * _effectUnit;
  object.transform.localPosition = {canvas.x, canvas.y, 0};
  auto& effect = object.AddComponent<ParticleSystem>();
  effect.space = ParticleSystem::Space::Canvas;
  effect.ApplyPreset(celebration._particleSystem, _effectScale);
  // Set after the preset, so the record's own colours win; a record without colours keeps those of
  // the preset.
  if (!celebration._colors.empty()) effect.startColors = celebration._colors;
  effect.Play();
  _effects.push_back(&effect);
  return effect;
}

// A missing manager and an unknown id end the same way: a null sprite, which hides the image.
void Celebrator::ShowWinner(const User& winner) {
  const SkinManager* skins = SkinManager::instance.get();
  const Skin* skin = skins ? skins->GetSkinByID(winner.avatar) : nullptr;
  ShowSprite(_Avatar.get(), skin ? PictureSprites::Of(skin->_skin) : nullptr);
  const FrameCollector* frames = FrameCollector::Instance.get();
  const FrameRing* ring = frames ? frames->GetFrameByID(winner.frame) : nullptr;
  ShowSprite(_Frame.get(), ring ? PictureSprites::Ring(*ring) : nullptr);
}

const Celebration* Celebrator::Find(int id) const {
  for (const Celebration& c : _celebrations)
    if (c._id == id) return &c;
  return nullptr;
}
