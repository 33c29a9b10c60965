// The loading scene ("Loading"): a bobbing pencil, a bar that fills, a tip, and then the menu,
// loaded in the background.
//
// The bar's fill is the loading animation: when it is full it releases Loading, which has no
// time-out of its own. It always completes (a tween of the scene's own object on game time), so
// the release always comes. The app-open ad step will release it in the animation's place once
// the ads library exists.
#include <string>
#include <vector>

#include "app/ads_assembly.h"
#include "app/kit/kit.h"
#include "app/scenes/scenes.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "services/levitate.h"
#include "services/loading.h"
#include "services/random_sentence.h"
#include "services/set_text.h"
#include "services/text_code.h"

namespace scenes {

// Made in the splash scene's file: the services that live for the whole run.

namespace {

const Kit kit;

// Long enough for a tip to be read; the tip is there again at the next launch.
constexpr float kLoadAnimationSeconds = 2.4f;

// Plays the bar's fill and lets the loading step go on when it is full.
class LoadAnimation : public Component {
 public:
  Ref<Image> bar;
  Ref<Loading> loading;

  void Start() override {
    Image* fill = bar.get();
    if (!fill) {
      Release();
      return;
    }
    fill->fillAmount = 0;
    UiTweens::FillAmount(*fill, 1, kLoadAnimationSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { Release(); });
  }

 private:
  void Release() {
    if (Loading* step = loading.get()) step->LoadAnimationDone();
  }
};

void Pencil(GameObject& ui) {
  Image& pencil = kit.IconImage(ui, Icon::Pencil, {440, 560, 200, 200}, Role::accent);
  pencil.gameObject().SetName("Pencil");
  auto& bob = pencil.gameObject().AddComponent<Levitate>();
  bob._moveTime = 0.6f;
  const float y = pencil.rectTransform().anchoredPosition.y;
  bob._endValue = {y + 40, y};
}

Image& Bar(GameObject& ui) {
  Image& track = kit.Panel(ui, {190, 960, 700, 56}, Role::track, 28, "Track");
  Image& fill = kit.Panel(track.gameObject(), {0, 0, 700, 56}, Role::accent, 28, "Fill");
  fill.rectTransform().Stretch();
  return fill;
}

void Tip(GameObject& ui) {
  GameObject& card = kit.Card(ui, {90, 1220, 900, 300}, "Tip").gameObject();
  kit.IconImage(card, Icon::Hint, {40, 90, 120, 120}, Role::gold).gameObject().SetName("Bulb");
  Text& tip = kit.LocalizedLabel(card, {180, 20, 690, 260}, "", Style::body, Role::ink,
                                 Align::Left);
  tip.gameObject().SetName("Tip text");
  auto& sentence = card.AddComponent<RandomSentence>();
  sentence._text = tip.GetComponent<SetText>();
  // The tips about the quests and the store wait until those screens are in the menu.
  sentence._randomSentencesId = {TextCode("tipAccents"), TextCode("tipHints"),
                                 TextCode("tipDrawBig"), TextCode("tipColors")};
}

}  // namespace

void BuildLoading() {
  EnsureRunServices();
  GameObject& root = *GameObject::Create("Loading");
  auto& canvas = GameObject::Create("Loading interface", &root)->AddComponent<Canvas>();
  GameObject& ui = canvas.gameObject();
  kit.Panel(ui, {0, 0, 1080, 1920}, Role::paper, 0, "Paper");
  Pencil(ui);
  Text& label = kit.LocalizedLabel(ui, {90, 820, 900, 110}, TextCode("loading"), Style::title);
  label.gameObject().SetName("Loading label");
  label.fontSize = 64;
  Image& bar = Bar(ui);
  Tip(ui);

  auto& loading = root.AddComponent<Loading>();
  loading._SceneToLoad = kMenu;
  auto& animation = root.AddComponent<LoadAnimation>();
  animation.bar = &bar;
  animation.loading = &loading;
  AdsAssembly::AddAppOpenAdStep(root, loading);
}

}  // namespace scenes
