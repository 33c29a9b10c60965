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

constexpr Color kPaper = Color::Hex(0xF7F4EC);
constexpr Color kInk = Color::Hex(0x1F2430);
constexpr Color kBlue = Color::Hex(0x2B5FAA);
constexpr Color kTrack = Color::Hex(0xE4DFD3);
constexpr Color kTipCard = Color::Hex(0xFFFFFF);
constexpr Color kTipBorder = Color::Hex(0xC9C2B2);
constexpr Color kGold = Color::Hex(0xB07F00);  // the tip's bulb

// Long enough for a tip to be read; the tip is there again at the next launch.
constexpr float kLoadAnimationSeconds = 2.4f;

RectTransform& Box(const char* name, GameObject& parent, float x, float y, float w, float h) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  rt.anchoredPosition = {x, -y};
  rt.sizeDelta = {w, h};
  return rt;
}

Image& Panel(const char* name, GameObject& parent, Rect r, Color color, float radius = 0) {
  Image& image = Box(name, parent, r.x, r.y, r.w, r.h).gameObject().AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  image.raycastTarget = false;
  return image;
}

Text& Localized(const char* name, GameObject& parent, Rect r, const char* code, float size,
                bool bold) {
  Text& t = Box(name, parent, r.x, r.y, r.w, r.h).gameObject().AddComponent<Text>();
  t.fontSize = size;
  t.bold = bold;
  t.color = kInk;
  t.raycastTarget = false;
  t.SetAlignment(Text::Align::Center, Text::VerticalAlign::Middle);
  t.gameObject().AddComponent<SetText>().textCode = code;
  return t;
}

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
  Image& pencil = Panel("Pencil", ui, {440, 560, 200, 200}, kBlue);
  pencil.sprite = Icons::Get(Icon::Pencil);
  pencil.preserveAspect = true;
  auto& bob = pencil.gameObject().AddComponent<Levitate>();
  bob._moveTime = 0.6f;
  const float y = pencil.rectTransform().anchoredPosition.y;
  bob._endValue = {y + 40, y};
}

Image& Bar(GameObject& ui) {
  Image& track = Panel("Track", ui, {190, 960, 700, 56}, kTrack, 28);
  RectTransform& fillRect = RectTransform::Create("Fill", &track.gameObject());
  fillRect.Stretch();
  Image& fill = fillRect.gameObject().AddComponent<Image>();
  fill.color = kBlue;
  fill.cornerRadius = 28;
  fill.raycastTarget = false;
  return fill;
}

void Tip(GameObject& ui) {
  Image& card = Panel("Tip", ui, {90, 1220, 900, 300}, kTipCard, 36);
  card.borderWidth = 4;
  card.borderColor = kTipBorder;
  Image& bulb = Panel("Bulb", card.gameObject(), {40, 90, 120, 120}, kGold);
  bulb.sprite = Icons::Get(Icon::Hint);
  bulb.preserveAspect = true;
  Text& tip = Localized("Tip text", card.gameObject(), {180, 20, 690, 260}, "", 52, false);
  tip.SetAlignment(Text::Align::Left, Text::VerticalAlign::Middle);
  auto& sentence = card.gameObject().AddComponent<RandomSentence>();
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
  Panel("Paper", ui, {0, 0, 1080, 1920}, kPaper);
  Pencil(ui);
  Localized("Loading label", ui, {90, 820, 900, 110}, TextCode("loading"), 64, true);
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
