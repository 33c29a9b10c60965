// Celebrator: the winner's moment at the end of a match. The winner's avatar in its frame, the
// winner's name (or a message when the local player won) and the winner's particle celebration.
//
// The director activates it, calls Init, and deactivates it 5 s later. The effects are made at the
// root of the scene, not under the celebrator, so they outlive it: confetti may still be falling
// over the ranking. Only effects of ids above 0 are removed, _celebrationTime after they start.
//
// Effect positions are in celebration units, as the effects are tuned for a view about ten units
// high; _effectOrigin and _effectUnit put them on the canvas, where they are drawn over the
// interface.
#pragma once

#include <vector>

#include "match/celebration_view.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "progression/celebration.h"

class Image;
class ParticleSystem;
class SetText;
class Text;
class User;

class Celebrator : public CelebrationView {
 public:
  static constexpr int kFirstCopies = 5;  // copies of celebration 0

  Ref<Image> _Avatar;
  Ref<Image> _Frame;
  Ref<SetText> _WinMessage;
  Ref<Text> _WinnerText;
  std::vector<Celebration> _celebrations;
  float _celebrationTime = 10;
  Vec2 _effectOrigin{600, 760};  // canvas point of celebration position (0, 0)
  float _effectUnit = 150;       // canvas units per celebration unit
  float _effectScale = 190;      // preset scale for canvas space

  void Init(const User& winner, bool phoneUser) override;
  // Below 0: one random celebration other than the first. 0: five copies of celebration 0 at
  // random places. Others: that celebration once, removed after _celebrationTime. An id with no
  // record shows nothing.
  void TriggerCelebration(int idx);

  // The effects made so far that still exist (tests and screenshots).
  std::vector<ParticleSystem*> effects() const;

 private:
  ParticleSystem& Spawn(const Celebration& celebration, Vec2 at);
  void ShowWinner(const User& winner);
  const Celebration* Find(int id) const;

  std::vector<Ref<ParticleSystem>> _effects;
};
