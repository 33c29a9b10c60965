// ParticlesSpawner: celebrates with copies of one particle effect at random points of the screen,
// one after another, for as long as it plays.
//
// Each copy is born at a random screen point, never in the bottom fifth, as the main camera sees
// it at depth 0; with no world camera (a screen of interface only) it is born in canvas space at
// the same point, so it shows above the interface. Copies go once their particles are gone.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class GameObject;
class ParticleSystem;

class ParticlesSpawner : public Component {
 public:
  static constexpr float kLowestScreenFraction = 0.2f;

  bool _PlayOnEnable = false;
  // The effect: sets up each copy (there are no prefabs to clone, so the template is a recipe).
  std::function<void(ParticleSystem&)> _particle;
  float _MinTimeSpawnGap = 1;
  float _MaxTimeSpawnGap = 2;

  void Play();
  void Stop();
  bool playing() const { return static_cast<bool>(_routine); }
  // Copies still showing particles.
  const std::vector<Ref<GameObject>>& copies() const { return _copies; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine SpawnForever();
  void SpawnOne();

  RoutineHandle _routine;
  std::vector<Ref<GameObject>> _copies;
};
