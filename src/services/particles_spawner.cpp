/*
 * Play starts a coroutine that alternates a random wait with the birth of one copy, and Stop ends
 * it. Update separately clears finished copies from _copies, the list that SpawnOne fills.
 */
#include "services/particles_spawner.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace {
constexpr float kScreenWidth = 1080, kScreenHeight = 1920;
}  // namespace

void ParticlesSpawner::OnEnable() {
  if (_PlayOnEnable) Play();
}

void ParticlesSpawner::OnDisable() { Stop(); }

void ParticlesSpawner::Play() {
  // Ending the old routine first means a repeated Play restarts the wait and does not run two
  // spawners at once.
  Stop();
  if (isActiveAndEnabled()) _routine = StartCoroutine(SpawnForever());
}

void ParticlesSpawner::Stop() {
  StopCoroutine(_routine);
  // playing() reads this handle, so it has to be emptied. Copies already born are not touched.
  _routine = {};
}

Routine ParticlesSpawner::SpawnForever() {
  for (;;) {
    // The wait comes before the first copy too: with the default gaps nothing appears for at least
    // a second.
    co_await WaitForSeconds(Random::Range(_MinTimeSpawnGap, _MaxTimeSpawnGap));
    SpawnOne();
  }
}

void ParticlesSpawner::SpawnOne() {
  // The height runs from 0.2 * 1920 = 384 up to 1920.
  const Vec2 screen{Random::Value() * kScreenWidth,
                    Random::Range(kLowestScreenFraction, 1.0f) * kScreenHeight};
  GameObject* copy = nullptr;
  {
    Construction construction;  // the recipe runs before the effect wakes and plays
    copy = GameObject::Create(gameObject().name() + " particle");
    auto& effect = copy->AddComponent<ParticleSystem>();
    if (_particle) _particle(effect);
    if (const Camera* camera = Camera::main()) {
      effect.space = ParticleSystem::Space::World;
      copy->transform.SetPosition(camera->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0}));
    } else {
      effect.space = ParticleSystem::Space::Canvas;
      copy->transform.localPosition = {screen.x, screen.y, 0};
    }
    // Set after the recipe so that it cannot override them; a looping effect would stay alive and
    // its copy would not be cleared.
    effect.playOnAwake = true;
    effect.loop = false;
  }
  _copies.emplace_back(copy);
}

void ParticlesSpawner::Update() {
  std::erase_if(_copies, [](const Ref<GameObject>& copy) {
    // A copy destroyed elsewhere reads as null and only needs dropping from the list.
    if (!copy) return true;
    const ParticleSystem* effect = copy->GetComponent<ParticleSystem>();
    if (effect && effect->isAlive()) return false;
    GameObject::Destroy(copy.get());
    return true;
  });
}
