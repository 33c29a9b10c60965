#include "app/scenes/popups_assembly.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ads/banner_room.h"
#include "app/menu_autoplay.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "progression/binari_toggle.h"
#include "progression/options_manager.h"
#include "progression/pop_up_avatar_unlock.h"
#include "progression/pop_up_coins_for_rewarded.h"
#include "progression/pop_up_leave_match.h"
#include "progression/pop_up_name_input.h"
#include "progression/pop_up_rate.h"
#include "progression/pop_up_update.h"
#include "progression/pop_ups_manager.h"
#include "progression/preference_keys.h"
#include "services/particles_spawner.h"
#include "services/rate_nativo.h"
#include "services/rotate.h"
#include "services/set_text.h"

namespace scenes {
namespace {

// Dark ink on white, one deep blue for what can be pressed (white on it reads at 6.3:1).
constexpr Color kDim = Color(0.05f, 0.06f, 0.09f, 0.72f);
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kInk = Color::Hex(0x1F2430);
constexpr Color kSoftInk = Color::Hex(0x4A5060);  // 8:1 on white
constexpr Color kBlue = Color::Hex(0x2B5FAA);
constexpr Color kRow = Color::Hex(0xF1EDE3);  // a switch's row; the ink reads at 13:1 on it
constexpr Color kTrackOff = Color::Hex(0x8A8F99);
constexpr Color kGreen = Color::Hex(0x2E7D32);
constexpr Color kRed = Color::Hex(0xB3261E);  // white on it reads at 6.5:1
constexpr Color kGold = Color::Hex(0xE0A100);
constexpr Color kCover = Color::Hex(0x1F2430);
constexpr Color kHiddenAvatar = Color::Hex(0x3A4256);

constexpr float kPanelWidth = 960;
constexpr float kMargin = 50;  // inside the panel
constexpr float kInner = kPanelWidth - 2 * kMargin;
constexpr float kTitleSize = 68, kBodySize = 52, kButtonText = 54;
constexpr float kButtonHeight = 150, kGap = 30;

// ---- Elements, placed from the top left corner of their parent: x to the right, y down ----

RectTransform& Box(const char* name, GameObject& parent, Rect r) {
  RectTransform& rt = RectTransform::Create(name, &parent);
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  rt.anchoredPosition = {r.x, -r.y};
  rt.sizeDelta = {r.w, r.h};
  return rt;
}

Image& Panel(const char* name, GameObject& parent, Rect r, Color color, float radius = 0) {
  Image& img = Box(name, parent, r).gameObject().AddComponent<Image>();
  img.color = color;
  img.cornerRadius = radius;
  img.raycastTarget = false;
  return img;
}

Text& Label(GameObject& parent, Rect r, float size, Color color = kInk,
            Text::Align align = Text::Align::Center) {
  Text& t = Box("Label", parent, r).gameObject().AddComponent<Text>();
  t.fontSize = size;
  t.color = color;
  t.SetAlignment(align, Text::VerticalAlign::Middle);
  t.raycastTarget = false;
  return t;
}

// A label that shows a text code in the current language and follows language changes.
Text& Localized(GameObject& parent, const char* code, Rect r, float size, Color color = kInk,
                Text::Align align = Text::Align::Center) {
  Text& t = Label(parent, r, size, color, align);
  t.gameObject().AddComponent<SetText>().textCode = code;
  return t;
}

Image& IconIn(GameObject& parent, Icon icon, Rect r, Color color) {
  Image& img = Box(Icons::Name(icon), parent, r).gameObject().AddComponent<Image>();
  img.sprite = Icons::Get(icon);
  img.preserveAspect = true;
  img.color = color;
  img.raycastTarget = false;
  return img;
}

enum class Look { primary, secondary, danger };

// A large button with a localized caption: filled (primary, danger) or outlined (secondary).
Button& MakeButton(GameObject& parent, const char* code, Rect r, Look look = Look::primary) {
  Image& face = Panel("Button", parent, r, kBlue, 32);
  face.raycastTarget = true;
  Color ink = Color::white();
  if (look == Look::danger) face.color = kRed;
  if (look == Look::secondary) {
    face.color = kCard;
    face.borderWidth = 6;
    face.borderColor = kBlue;
    ink = kBlue;
  }
  Localized(face.gameObject(), code, {24, 0, r.w - 48, r.h}, kButtonText, ink).bold = true;
  return face.gameObject().AddComponent<Button>();
}

// A square button with an icon only (the carousel's arrows).
Button& IconButton(GameObject& parent, Icon icon, Rect r) {
  Image& face = Panel("Arrow", parent, r, kBlue, 32);
  face.raycastTarget = true;
  IconIn(face.gameObject(), icon, {30, 30, r.w - 60, r.h - 60}, Color::white());
  return face.gameObject().AddComponent<Button>();
}

// ---- The frame every pop-up shares ----

struct Frame {
  GameObject* root = nullptr;
  CanvasGroup* group = nullptr;
  CanvasGroup* background = nullptr;
  RectTransform* panel = nullptr;  // the safe area
};

// A full-screen pop-up: its own group, the dim background that also keeps touches from the
// screen beneath, and a panel of `height` in the middle. `card` false leaves the panel bare.
Frame MakeFrame(GameObject& canvas, const char* name, float height, bool card = true) {
  Frame f;
  RectTransform& root = RectTransform::Create(name, &canvas);
  root.Stretch();
  f.root = &root.gameObject();
  f.group = &f.root->AddComponent<CanvasGroup>();
  f.group->SetVisible(false);
  RectTransform& dim = RectTransform::Create("Background", f.root);
  dim.Stretch();
  Image& dimImage = dim.gameObject().AddComponent<Image>();
  dimImage.color = kDim;
  f.background = &dim.gameObject().AddComponent<CanvasGroup>();
  f.background->alpha = 0;
  RectTransform& panel = RectTransform::Create("Panel", f.root);
  panel.sizeDelta = {kPanelWidth, height};
  f.panel = &panel;
  if (card) {
    Image& face = panel.gameObject().AddComponent<Image>();
    face.color = kCard;
    face.cornerRadius = 44;
  }
  return f;
}

template <class PopUp>
PopUp& Attach(const Frame& f) {
  PopUp& popUp = f.root->AddComponent<PopUp>();
  popUp.canvasGroup = f.group;
  popUp._Background = f.background;
  popUp._SafeArea = f.panel;
  return popUp;
}

// Title (of `titleHeight`: 110 a line), then a paragraph, from the top of the panel; returns where
// the next element may start.
float Heading(GameObject& panel, const char* title, const char* text, float titleHeight,
              float textHeight) {
  Localized(panel, title, {kMargin, 50, kInner, titleHeight}, kTitleSize).bold = true;
  const float top = 50 + titleHeight + 20;
  Text& body = Localized(panel, text, {kMargin, top, kInner, textHeight}, kBodySize, kSoftInk);
  body.lineSpacing = 1.15f;
  return top + textHeight + kGap;
}

template <class PopUp>
void HideOnClick(Button& button, PopUp& popUp) {
  Ref<PopUp> ref(&popUp);
  button.onClick.AddListener([ref] {
    if (PopUp* p = ref.get()) p->Hide();
  });
}

// ---- Pictures drawn here ----

// Soft golden rays round a warm glow, for the avatar celebration's spinning background.
std::shared_ptr<Sprite> RaysSprite() {
  constexpr int n = 512, kRays = 14;
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4, 0);
  const float half = n / 2.0f;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float dx = (x + 0.5f - half) / half, dy = (half - y - 0.5f) / half;
      const float r = std::hypot(dx, dy);
      if (r >= 1) continue;
      const float a = std::atan2(dy, dx) / (2 * std::numbers::pi_v<float>)*kRays;
      const float ray = 0.5f + 0.5f * std::cos(a * 2 * std::numbers::pi_v<float>);
      const float fade = 1 - r;
      const float glow = std::max(0.0f, 1 - r * 2.2f);
      const float alpha = Clamp01(std::pow(ray, 3.0f) * fade * 0.85f + glow * 0.6f);
      uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
      p[0] = 255, p[1] = 214, p[2] = 102, p[3] = static_cast<uint8_t>(alpha * 255);
    }
  }
  return std::make_shared<Sprite>(std::make_shared<Texture>(n, n, std::move(px)));
}

// ---- The options' parts ----

void LanguageCarousel(OptionsManager& options, GameObject& panel, float top) {
  Localized(panel, "language", {kMargin, top, kInner, 80}, kBodySize, kInk, Text::Align::Left)
      .bold = true;
  const float y = top + 90, side = 150, viewW = kInner - 2 * (side + 20);
  Image& viewFace = Panel("Languages", panel, {kMargin + side + 20, y, viewW, side}, kCard, 28);
  viewFace.raycastTarget = true;  // the carousel is dragged by its whole face
  viewFace.borderWidth = 5;
  viewFace.borderColor = kBlue;
  viewFace.gameObject().AddComponent<RectMask>();
  ScrollRect& scroll = viewFace.gameObject().AddComponent<ScrollRect>();
  scroll.snapping = true;
  RectTransform& content = RectTransform::Create("Pages", &viewFace.gameObject());
  content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
  // Carousel order: English, Spanish, Portuguese, French, Italian, each named in its own tongue.
  const char* names[] = {"English", "Espa\xC3\xB1ol", "Portugu\xC3\xAAs", "Fran\u00e7ais",
                         "Italiano"};
  const int count = static_cast<int>(std::size(names));
  content.sizeDelta = {viewW * static_cast<float>(count), side};
  for (int i = 0; i < count; ++i) {
    RectTransform& page =
        Box(names[i], content.gameObject(), {viewW * static_cast<float>(i), 0, viewW, side});
    Text& name = Label(page.gameObject(), {0, 0, viewW, side}, 60);
    name.text = names[i];
    name.bold = true;
  }
  scroll.content = &content;
  options._languageScroll = &scroll;

  Ref<OptionsManager> ref(&options);
  Ref<ScrollRect> carousel(&scroll);
  scroll.onIndexChanged.AddListener([ref](int index) {
    if (OptionsManager* o = ref.get()) o->SetLanguage(index);
  });
  for (bool left : {true, false}) {
    Rect r{left ? kMargin : kMargin + kInner - side, y, side, side};
    Button& arrow = IconButton(panel, left ? Icon::ArrowLeft : Icon::ArrowRight, r);
    arrow.onClick.AddListener([ref, carousel, left] {
      OptionsManager* o = ref.get();
      if (!o) return;
      o->LanguageArrow(left);
      if (ScrollRect* s = carousel.get()) s->SnapTo(o->_language);
    });
  }
}

// One switch row: icon, name, and the switch, all one big target.
void Switch(GameObject& panel, const char* property, const char* code, Icon icon, float y) {
  constexpr float kHeight = 150, kTrackW = 200, kTrackH = 100;
  Image& row = Panel(property, panel, {kMargin, y, kInner, kHeight}, kRow, 28);
  row.raycastTarget = true;
  IconIn(row.gameObject(), icon, {30, 30, 90, 90}, kInk);
  Localized(row.gameObject(), code, {150, 0, kInner - 150 - kTrackW - 50, kHeight}, kBodySize, kInk,
            Text::Align::Left);

  const float trackX = kInner - kTrackW - 30, trackY = (kHeight - kTrackH) / 2;
  Image& track =
      Panel("Switch", row.gameObject(), {trackX, trackY, kTrackW, kTrackH}, kTrackOff, kTrackH / 2);
  RectTransform& fillRect = RectTransform::Create("Fill", &track.gameObject());
  Image& fill = fillRect.gameObject().AddComponent<Image>();
  fill.color = kGreen;
  fill.cornerRadius = kTrackH / 2;
  fill.raycastTarget = false;
  // The knob travels between the two ends of the track.
  RectTransform& travel = RectTransform::Create("Travel", &track.gameObject());
  travel.Stretch(kTrackH / 2, 0, kTrackH / 2, 0);
  RectTransform& handle = RectTransform::Create("Knob", &travel.gameObject());
  handle.sizeDelta = {kTrackH - 12, -12};
  Image& knob = handle.gameObject().AddComponent<Image>();
  knob.color = kCard;
  knob.SetCircle();
  knob.raycastTarget = false;
  // The state shows by shape, not colour alone: a tick when on, a cross when off.
  Image& on = IconIn(handle.gameObject(), Icon::Tick, {14, 14, kTrackH - 40, kTrackH - 40}, kGreen);
  Image& off = IconIn(handle.gameObject(), Icon::Cross, {14, 14, kTrackH - 40, kTrackH - 40}, kInk);
  on.rectTransform().Stretch(14, 14, 14, 14);
  off.rectTransform().Stretch(14, 14, 14, 14);
  off.gameObject().SetActive(false);

  Slider& slider = track.gameObject().AddComponent<Slider>();
  slider.wholeNumbers = true;
  slider.fillRect = &fillRect;
  slider.handleRect = &handle;
  slider.SetValueWithoutNotify(1);

  BinariToggle& toggle = row.gameObject().AddComponent<BinariToggle>();
  toggle._propertyName = property;
  toggle._slider = &slider;
  toggle._imgOn = &on;
  toggle._imgOff = &off;
  // A tap anywhere on the row flips the switch; the toggle hears it through the slider.
  Ref<Slider> ref(&slider);
  row.gameObject().AddComponent<Button>().onClick.AddListener([ref] {
    if (Slider* s = ref.get()) s->SetValue(s->value() == 0 ? 1.0f : 0.0f);
  });
}

void SocialButtons(OptionsManager& options, GameObject& panel, float top) {
  Localized(panel, "followUs", {kMargin, top, kInner, 80}, kBodySize, kInk, Text::Align::Left)
      .bold = true;
  const char* names[] = {"Facebook", "Instagram", "Twitter", "TikTok"};
  const float w = (kInner - kGap) / 2, h = 130;
  Ref<OptionsManager> ref(&options);
  for (int i = 0; i < 4; ++i) {
    Rect r{kMargin + static_cast<float>(i % 2) * (w + kGap),
           top + 90 + static_cast<float>(i / 2) * (h + 20), w, h};
    Image& face = Panel(names[i], panel, r, kCard, 32);
    face.raycastTarget = true;
    face.borderWidth = 6;
    face.borderColor = kBlue;
    Text& name = Label(face.gameObject(), {10, 0, w - 20, h}, kBodySize, kBlue);
    name.text = names[i];
    name.bold = true;
    face.gameObject().AddComponent<Button>().onClick.AddListener([ref, i] {
      if (OptionsManager* o = ref.get()) o->SocialMedia(i);
    });
  }
}

}  // namespace

GameObject& BuildPopUpCanvas(GameObject& root, int sortingOrder) {
  auto& canvas = GameObject::Create("Pop-ups", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  canvas.gameObject().AddComponent<BannerRoom>();
  return canvas.gameObject();
}

PopUpsManager& BuildPopUpsManager(GameObject& root) {
  Construction build;  // the components wake once their fields are set
  PopUpsManager& manager =
      GameObject::Create("Pop-ups manager", &root)->AddComponent<PopUpsManager>();
  manager.FadeTime = kPopUpFadeTime;
  return manager;
}

PopUpRate& BuildRatePopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  const float height = 1180;
  Frame f = MakeFrame(canvas, "Rate", height);
  PopUpRate& popUp = Attach<PopUpRate>(f);
  GameObject& panel = f.panel->gameObject();
  Localized(panel, "rateTitle", {kMargin, 40, kInner, 180}, kTitleSize).bold = true;
  for (int i = 0; i < 5; ++i)
    IconIn(panel, Icon::Star, {kMargin + 40 + 160 * static_cast<float>(i), 240, 120, 120}, kGold);
  Localized(panel, "rateText", {kMargin, 380, kInner, 190}, kBodySize, kSoftInk);
  float y = 600;
  Ref<PopUpRate> ref(&popUp);
  MakeButton(panel, "rateNow", {kMargin, y, kInner, kButtonHeight}).onClick.AddListener([ref] {
    if (RateNativo* rate = RateNativo::Instance.get()) rate->Rate();
    if (PopUpRate* p = ref.get()) p->Close();
  });
  y += kButtonHeight + kGap;
  Button& notNow =
      MakeButton(panel, "notNow", {kMargin, y, kInner, kButtonHeight}, Look::secondary);
  notNow.gameObject().SetName(MenuAutoplay::kNotNowButton);
  HideOnClick(notNow, popUp);
  y += kButtonHeight + kGap;
  MakeButton(panel, "dontAskAgain", {kMargin, y, kInner, kButtonHeight}, Look::secondary)
      .onClick.AddListener([ref] {
        if (RateNativo* rate = RateNativo::Instance.get()) rate->DontAskAgain();
        if (PopUpRate* p = ref.get()) p->Close();
      });
  f.root->SetActive(false);
  return popUp;
}

OptionsManager& BuildOptionsPopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  const float height = 1780;
  Frame f = MakeFrame(canvas, "Options", height);
  OptionsManager& options = Attach<OptionsManager>(f);
  options._optionsScreen = f.group;
  GameObject& panel = f.panel->gameObject();
  Localized(panel, "options", {kMargin, 40, kInner, 110}, kTitleSize).bold = true;
  LanguageCarousel(options, panel, 170);
  Switch(panel, PreferenceKeys::kMusic.data(), "music", Icon::MusicNote, 440);
  Switch(panel, PreferenceKeys::kSound.data(), "sound", Icon::Speaker, 610);
  Switch(panel, PreferenceKeys::kHaptic.data(), "vibration", Icon::Vibration, 780);
  SocialButtons(options, panel, 960);
  Ref<OptionsManager> ref(&options);
  MakeButton(panel, "moreGames", {kMargin, 1350, kInner, kButtonHeight}, Look::secondary)
      .onClick.AddListener([ref] {
        if (OptionsManager* o = ref.get()) o->MoreGamesGeneric();
      });
  Button& back = MakeButton(panel, "close",
                            {kMargin, 1350 + kButtonHeight + kGap + 40, kInner, kButtonHeight});
  HideOnClick(back, options);
  options._back = &back;
  // Stays active (hidden, letting touches through) until first closed, so its switches are
  // created with the scene.
  return options;
}

PopUpAvatarUnlock& BuildAvatarUnlockPopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  const float height = 1000, side = 520;
  const Vec2 centre{kPanelWidth / 2, 600};  // of the circle, from the panel's top left
  Frame f = MakeFrame(canvas, "Avatar unlocked", height, false);
  PopUpAvatarUnlock& popUp = Attach<PopUpAvatarUnlock>(f);
  GameObject& panel = f.panel->gameObject();

  // Turns and grows about the circle's centre.
  Image& rays = Panel("Rays", panel, {centre.x, centre.y, 1120, 1120}, Color::white());
  rays.rectTransform().pivot = {0.5f, 0.5f};
  rays.sprite = RaysSprite();
  Rotate& spin = rays.gameObject().AddComponent<Rotate>();
  spin._initialSpeed = 40;  // a slow turn: calm, not dizzying
  spin.SetEnabled(false);
  rays.gameObject().transform.localScale = {0, 0, 0};
  popUp._BackgroundRotate = &spin;

  Image& plate = Panel("Title", panel, {0, 0, kPanelWidth, 220}, kCard, 44);
  Localized(plate.gameObject(), "newAvatar", {30, 0, kPanelWidth - 60, 220}, kTitleSize).bold =
      true;

  RectTransform& parent = Box("Circle parent", panel, {centre.x, centre.y, side, side});
  parent.pivot = {0.5f, 0.5f};
  RectTransform& circle = RectTransform::Create("Circle", &parent.gameObject());
  circle.Stretch();
  Image& disc = circle.gameObject().AddComponent<Image>();
  disc.color = kCard;
  disc.SetCircle();
  disc.borderWidth = 14;
  disc.borderColor = kGold;
  disc.raycastTarget = false;
  RectTransform& skinRect = RectTransform::Create("Avatar", &circle.gameObject());
  skinRect.Stretch(70, 70, 70, 70);
  Image& skin = skinRect.gameObject().AddComponent<Image>();
  skin.preserveAspect = true;
  skin.raycastTarget = false;
  // Covers the avatar until the climax, and again once the pop-up has closed.
  RectTransform& hiddenRect = RectTransform::Create("Cover", &circle.gameObject());
  hiddenRect.Stretch(14, 14, 14, 14);
  Image& hidden = hiddenRect.gameObject().AddComponent<Image>();
  hidden.color = kHiddenAvatar;
  hidden.SetCircle();
  hidden.SetRadial();
  hidden.raycastTarget = false;
  popUp._CircleParent = &parent;
  popUp._Circle = &circle;
  popUp._SkinImage = &skin;
  popUp._Hidden = &hidden;

  GameObject& sparkles = *GameObject::Create("Celebration", f.root);
  ParticlesSpawner& spawner = sparkles.AddComponent<ParticlesSpawner>();
  spawner._PlayOnEnable = true;
  spawner._MinTimeSpawnGap = 0.25f;
  spawner._MaxTimeSpawnGap = 0.5f;
  spawner._particle = [](ParticleSystem& p) { p.ApplyPreset(ParticleSystem::Preset::Stars, 150); };
  sparkles.SetActive(false);
  popUp._ParticleSpawner = &spawner;

  f.root->SetActive(false);
  return popUp;
}

PopUpNameInput& BuildNameInputPopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  const float height = 720, fieldTop = 250, fieldHeight = 160;
  Frame f = MakeFrame(canvas, "Name", height);
  PopUpNameInput& popUp = Attach<PopUpNameInput>(f);
  GameObject& panel = f.panel->gameObject();
  Localized(panel, "nameTitle", {kMargin, 40, kInner, 180}, kTitleSize).bold = true;

  Image& box = Panel("Name field", panel, {kMargin, fieldTop, kInner, fieldHeight}, kCard, 28);
  box.raycastTarget = true;
  box.borderWidth = 6;
  box.borderColor = kBlue;
  InputField& field = box.gameObject().AddComponent<InputField>();
  RectTransform& area = RectTransform::Create("Text area", &box.gameObject());
  area.Stretch(34, 0, 34, 0);
  area.gameObject().AddComponent<RectMask>();  // a long name scrolls inside the border
  const Rect inside{0, 0, kInner - 68, fieldHeight};
  Text& hint =
      Localized(area.gameObject(), "namePlaceholder", inside, 56, kSoftInk, Text::Align::Left);
  Text& text = Label(area.gameObject(), inside, 60, kInk, Text::Align::Left);
  text.richText = false;
  field.textComponent = &text;
  field.placeholder = &hint;
  field.characterLimit = kNameLimit;
  field.caretWidth = 6;
  popUp._text = &text;

  Ref<PopUpNameInput> ref(&popUp);
  const float y = fieldTop + fieldHeight + 60, w = (kInner - kGap) / 2;
  HideOnClick(MakeButton(panel, "cancel", {kMargin, y, w, kButtonHeight}, Look::secondary), popUp);
  auto confirm = [ref] {
    if (PopUpNameInput* p = ref.get()) p->Confirm();
  };
  MakeButton(panel, "save", {kMargin + w + kGap, y, w, kButtonHeight}).onClick.AddListener(confirm);
  field.onSubmit.AddListener([confirm](const std::string&) { confirm(); });
  f.root->SetActive(false);
  return popUp;
}

PopUpCoinsForRewarded& BuildCoinsForRewardedPopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  const float height = 990;
  Frame f = MakeFrame(canvas, "Coins for a video", height);
  PopUpCoinsForRewarded& popUp = Attach<PopUpCoinsForRewarded>(f);
  GameObject& panel = f.panel->gameObject();
  Localized(panel, "freeCoins", {kMargin, 50, kInner, 110}, kTitleSize).bold = true;
  IconIn(panel, Icon::Coin, {kPanelWidth / 2 - 90, 180, 180, 180}, kGold);
  Localized(panel, "coinsForAdText", {kMargin, 380, kInner, 190}, kBodySize, kSoftInk);
  Ref<PopUpCoinsForRewarded> ref(&popUp);
  const float y = 600;
  MakeButton(panel, "watchVideo", {kMargin, y, kInner, kButtonHeight}).onClick.AddListener([ref] {
    if (PopUpCoinsForRewarded* p = ref.get()) p->GetCoinsRewarded();
  });
  HideOnClick(MakeButton(panel, "close", {kMargin, y + kButtonHeight + kGap, kInner, kButtonHeight},
                         Look::secondary),
              popUp);
  f.root->SetActive(false);
  return popUp;
}

PopUpUpdate& BuildUpdatePopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  const float height = 920;
  Frame f = MakeFrame(canvas, "Update", height);
  PopUpUpdate& popUp = Attach<PopUpUpdate>(f);
  GameObject& panel = f.panel->gameObject();
  // Two lines for the title: "Une nouvelle version est disponible !" does not fit one.
  const float y = Heading(panel, "updateTitle", "updateText", 190, 190) + 20;
  Ref<PopUpUpdate> ref(&popUp);
  MakeButton(panel, "update", {kMargin, y, kInner, kButtonHeight}).onClick.AddListener([ref] {
    if (PopUpUpdate* p = ref.get()) p->UpdateApp();
  });
  MakeButton(panel, "later", {kMargin, y + kButtonHeight + kGap, kInner, kButtonHeight},
             Look::secondary)
      .onClick.AddListener([ref] {
        if (PopUpUpdate* p = ref.get()) p->Close();
      });
  f.root->SetActive(false);
  return popUp;
}

PopUpLeaveMatch& BuildLeaveMatchPopUp() {
  Construction build;  // the components wake once their fields are set
  constexpr const char* kRootName = "Leave match";
  Scene& kept = App::Get().scenes().persistentScene();
  for (size_t i = 0; i < kept.rootCount(); ++i)
    if (kept.root(i)->name() == kRootName) GameObject::Destroy(kept.root(i));

  GameObject& root = *GameObject::Create(kRootName);
  GameObject& canvas = BuildPopUpCanvas(root, kLeaveCanvasOrder);
  const float height = 810;
  Frame f = MakeFrame(canvas, "Leave prompt", height);
  PopUpLeaveMatch& popUp = Attach<PopUpLeaveMatch>(f);
  GameObject& panel = f.panel->gameObject();
  const float y = Heading(panel, "leaveTitle", "leaveText", 110, 190) + 20;
  // Staying is the first choice; leaving is red and below it.
  HideOnClick(MakeButton(panel, "stay", {kMargin, y, kInner, kButtonHeight}), popUp);
  Ref<PopUpLeaveMatch> ref(&popUp);
  MakeButton(panel, "leave", {kMargin, y + kButtonHeight + kGap, kInner, kButtonHeight},
             Look::danger)
      .onClick.AddListener([ref] {
        if (PopUpLeaveMatch* p = ref.get()) p->Leave();
      });

  // The cover, over the prompt: drawn after it.
  RectTransform& cover = RectTransform::Create("Cover", &canvas);
  cover.Stretch();
  Image& coverImage = cover.gameObject().AddComponent<Image>();
  coverImage.color = kCover;
  CanvasGroup& fade = cover.gameObject().AddComponent<CanvasGroup>();
  fade.SetVisible(false);
  popUp._fade = &fade;
  GameObject::DontDestroyOnLoad(&root);
  return popUp;
}

MenuPopUps BuildMenuPopUps(GameObject& root) {
  Construction build;  // the components wake once their fields are set
  MenuPopUps p;
  p.manager = &BuildPopUpsManager(root);
  GameObject& canvas = BuildPopUpCanvas(root);
  p.rate = &BuildRatePopUp(canvas);
  p.options = &BuildOptionsPopUp(canvas);
  p.avatarUnlock = &BuildAvatarUnlockPopUp(canvas);
  p.nameInput = &BuildNameInputPopUp(canvas);
  p.coinsForRewarded = &BuildCoinsForRewardedPopUp(canvas);
  p.update = &BuildUpdatePopUp(canvas);
  p.manager->_PopUpRate = p.rate;
  p.manager->_PopUpOptions = p.options;
  p.manager->_PopUpAvatarUnlock = p.avatarUnlock;
  return p;
}

}  // namespace scenes
