// PrizeScreen: the pop-up that counts a prize into the coin balance, for the final ranking and for
// quest rewards. One per scene: a second one removes its whole object.
//
// It only shows: whoever decides a prize books it in the balance first (the ranking, the quests),
// so leaving, closing the scene or a crash at any moment of the pop-up loses nothing.
//
// Show(coins, prize, delay): `coins` is the balance before the prize. The labels read `coins` and
// `prize`, the pop-up takes touches at once and fades in, and after `delay` s (real time) the
// count runs: one coin every 0.04 s, each with the coin sound and, depending on the prize's size,
// a second one. At the end the coins-updated notification goes out and the pop-up hides `delay` s
// later. shown() is true from Show until the last prize has gone.
//
// A Show that comes while another prize is on screen (a quest reward paid during the match prize)
// waits for it to close and then counts up to the balance less the prizes still waiting.
#pragma once

#include <deque>

#include "platform/core/object.h"
#include "progression/pop_up_abstract.h"

class CanvasGroup;
class GameObject;
class Text;

class PrizeScreen : public PopUpAbstract {
 public:
  static constexpr float kCountStep = 0.04f;

  static inline Ref<PrizeScreen> instance;

  Ref<Text> _coins;
  Ref<Text> _prize;
  Ref<GameObject> _confeti;  // plays on its own
  Ref<CanvasGroup> _group;

  Ref<Text>& Coins() { return _coins; }
  Ref<Text>& Prize() { return _prize; }

  using PopUpAbstract::Show;
  void Show(int coins, int prize, float delay);
  void Hide() override;

  // Whether the step that leaves `remaining` coins to count plays the coin sound twice.
  static bool DoubleCoinSound(int prize, int remaining);
  // A prize is shown or waiting.
  bool busy() const { return _busy; }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Request {
    int prize = 0;
    float delay = 0;
  };

  void Begin(int coins, int prize, float delay);
  Routine Count(int coins, int prize, float delay);
  void ShowLabels(int coins, int prize);
  void Closed();

  std::deque<Request> _waiting;
  bool _busy = false;
};
