/*
 * Plays a list of sprites as a loop on an Image, a SpriteRenderer or both, from a coroutine. Init
 * and OnEnable go through Restart, which stops the running routine before it starts another, so
 * two never advance the shared index at once. Animate waits until the list can be played, and
 * ShowCurrent draws and steps on.
 */
#include "services/sprite_animation.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

void SpriteAnimation::Init(std::vector<std::shared_ptr<Sprite>> sprites, float animationSpeed) {
  if (animationSpeed != -1) changeTime = animationSpeed;
  _sprites = std::move(sprites);
  // On an inactive object this leaves an empty handle, and OnEnable starts the routine later.
  Restart();
}

void SpriteAnimation::Start() {
  if (!image) image = GetComponent<Image>();
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void SpriteAnimation::OnEnable() { Restart(); }

void SpriteAnimation::OnDisable() {
  StopCoroutine(_routine);
  _routine = {};
}

void SpriteAnimation::Restart() {
  StopCoroutine(_routine);
  _routine = isActiveAndEnabled() ? StartCoroutine(Animate()) : RoutineHandle{};
}

void SpriteAnimation::ShowCurrent() {
  // The index outlives a change of list: 4 left over from five pictures is out of range for two,
  // so it goes back to 0.
  if (currentSpriteIndex < 0 || currentSpriteIndex >= static_cast<int>(_sprites.size())) {
    currentSpriteIndex = 0;
  }
  const std::shared_ptr<Sprite>& picture = _sprites[currentSpriteIndex];
  if (Image* i = image.get()) i->sprite = picture;
  if (SpriteRenderer* r = spriteRenderer.get()) r->sprite = picture;
  currentSpriteIndex = (currentSpriteIndex + 1) % static_cast<int>(_sprites.size());
}

Routine SpriteAnimation::Animate() {
  co_await NextFrame();
  for (;;) {
    // Tested each round because the list is public and may shrink. ShowCurrent relies on it: an
    // empty list would make it index nothing and take a remainder by zero.
    if (_sprites.size() < 2) co_await WaitUntil([this] { return _sprites.size() > 1; });
    ShowCurrent();
    co_await WaitForSeconds(changeTime);
  }
}
