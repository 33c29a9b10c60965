/*
 * Assembles the menu's pop-ups and the prompt for leaving a match out of kit parts, and wires
 * their buttons to the components that answer them. A builder opens a frame through Open, which
 * puts the pop-up's component on the frame's root and hands it the frame's parts; the builder then
 * lays content on the panel at fixed offsets from its top left. Click listeners hold Refs and test
 * them, so a click after the component has gone does nothing. BuildMenuPopUps puts the menu's
 * pop-ups on one canvas and gives three of them to the manager, while BuildLeaveMatchPopUp makes a
 * separate tree that outlives scene loads.
 */
#include "app/scenes/popups_assembly.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ads/banner_room.h"
#include "app/kit/kit.h"
#include "app/scenes/comfort_assembly.h"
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

const Kit kit;

constexpr float kPanelWidth = kPopUpPanelWidth;
constexpr float kMargin = kPopUpMargin;  // inside the panel
constexpr float kInner = kPanelWidth - 2 * kMargin;
constexpr float kGap = 30;
// Read from the theme when the program starts, so it has to stay below `kit`: objects at namespace
// scope in one file are initialised in the order they are defined.
const float kButtonHeight = kit.theme().buttonHeight;

// ---- The frame every pop-up shares ----

using Frame = PopUpFrame;

}  // namespace

// Layers a full-screen dimmer and a centred panel under one hidden canvas group. With `card` false
// the panel is a bare box with no face, for a pop-up that draws its own plates.
Frame BuildPopUpFrame(GameObject& canvas, const char* name, float height, bool card) {
  Frame f;
  f.group = &kit.Group(canvas, false, name);
  f.root = &f.group->gameObject();
  Image& dim = kit.Panel(*f.root, {0, 0, 1080, 1920}, Role::shade, 0, "Background");
  // Touches that miss the panel stop here instead of reaching what lies beneath the pop-up.
  dim.raycastTarget = true;
  // A second group, inside the frame's own, lets the dimmer fade apart from the panel. It starts
  // fully clear.
  f.background = &dim.gameObject().AddComponent<CanvasGroup>();
  f.background->alpha = 0;
  // Centred both ways on the 1080 by 1920 layout: a height of 1180 puts the top at 370 and leaves
  // 370 below.
  const Area middle{(1080 - kPanelWidth) / 2, (1920 - height) / 2, kPanelWidth, height};
  if (card) {
    f.panel = &kit.Panel(*f.root, middle, Role::card, kit.theme().radius.panel, "Panel")
                   .rectTransform();
  } else {
    f.panel = &kit.Box(*f.root, middle, Anchor::topLeft, "Panel");
  }
  // With the pivot in the middle, scaling or turning the panel works about its centre and not its
  // corner.
  Kit::Pivot(*f.panel, {0.5f, 0.5f});
  return f;
}

namespace {

// A pop-up of type PopUp in a new frame, and the panel to build its content on.
template <class PopUp>
struct Opened {
  Frame frame;
  PopUp& popUp;
  GameObject& panel;
};

// Fits any component that has the fields canvasGroup, _Background and _SafeArea; a type without
// one of them does not compile. Callers unpack the result by position, as frame, pop-up and panel,
// so the order of Opened's members matters to every builder.
template <class PopUp>
Opened<PopUp> Open(GameObject& canvas, const char* name, float height, bool card = true) {
  Frame f = BuildPopUpFrame(canvas, name, height, card);
  PopUp& popUp = f.root->AddComponent<PopUp>();
  popUp.canvasGroup = f.group;
  popUp._Background = f.background;
  popUp._SafeArea = f.panel;
  return {f, popUp, f.panel->gameObject()};
}

// A title of one line (110) keeps to it and shrinks; a taller box takes two lines at full size.
Text& Title(GameObject& panel, const char* code, float top, float height) {
  Text& t = kit.LocalizedLabel(panel, {kMargin, top, kInner, height}, code, Style::title);
  t.wrap = height > 110;
  return t;
}

Text& Paragraph(GameObject& panel, const char* code, float top, float height) {
  Text& body = kit.LocalizedLabel(panel, {kMargin, top, kInner, height}, code, Style::body,
                                  Role::quiet);
  body.lineSpacing = 1.15f;
  return body;
}

// Title (of `titleHeight`: 110 a line), then a paragraph, from the top of the panel; returns where
// the next element may start.
float Heading(GameObject& panel, const char* title, const char* text, float titleHeight,
              float textHeight) {
  Title(panel, title, 50, titleHeight);
  // For the leave prompt (110 and 190) the paragraph starts at 180 and the result is 180 + 190 +
  // 30 = 400. The update pop-up's taller title (190 and 190) gives 260 and 480. Both callers add
  // another 20 before their first button.
  const float top = 50 + titleHeight + 20;
  Paragraph(panel, text, top, textHeight);
  return top + textHeight + kGap;
}

// A full-width button of the panel at `y`.
Button& WideButton(GameObject& panel, const char* code, float y, Look look = Look::primary) {
  return kit.Button(panel, {kMargin, y, kInner, kButtonHeight}, code, look);
}

template <class PopUp>
void HideOnClick(Button& button, PopUp& popUp) {
  // The listener lives as long as the button does, so it keeps a Ref and not the reference it was
  // given.
  Ref<PopUp> ref(&popUp);
  button.onClick.AddListener([ref] {
    if (PopUp* p = ref.get()) p->Hide();
  });
}

// ---- Pictures drawn here ----

// Soft golden rays round a warm glow, for the avatar celebration's spinning background.
std::shared_ptr<Sprite> RaysSprite() {
  constexpr int n = 512, kRays = 14;
  // Starts at zero throughout, so the pixels the loop skips stay fully transparent.
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4, 0);
  const float half = n / 2.0f;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Takes each pixel at its centre and maps the square to the range -1 to 1, with y turned
      // round so that up is positive. Column 0 gives (0.5 - 256) / 256, about -0.998.
      const float dx = (x + 0.5f - half) / half, dy = (half - y - 0.5f) / half;
      const float r = std::hypot(dx, dy);
      // Nothing is drawn outside the circle, so no square corners show as the picture turns.
      if (r >= 1) continue;
      // The angle becomes a count of rays, from -7 to 7 over the full turn, and the cosine below
      // peaks at each whole number. kRays must stay a whole number, or the pattern would break
      // along the line where the angle jumps from pi to -pi.
      const float a = std::atan2(dy, dx) / (2 * std::numbers::pi_v<float>)*kRays;
      const float ray = 0.5f + 0.5f * std::cos(a * 2 * std::numbers::pi_v<float>);
      const float fade = 1 - r;
      // The glow is 1 at the centre and runs out at r = 1 / 2.2, about 0.45; beyond that only the
      // rays are left.
      const float glow = std::max(0.0f, 1 - r * 2.2f);
      // The cube narrows the rays: halfway down a ray's side, 0.5 becomes 0.125. On a ray's axis
      // at r = 0.5 the sum is 0.425, stored as 108. Near the centre it can reach about 1.45, so
      // without the clamp the conversion to a byte would go out of range.
      const float alpha = Clamp01(std::pow(ray, 3.0f) * fade * 0.85f + glow * 0.6f);
      uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
      p[0] = 255, p[1] = 214, p[2] = 102, p[3] = static_cast<uint8_t>(alpha * 255);
    }
  }
  return std::make_shared<Sprite>(std::make_shared<Texture>(n, n, std::move(px)));
}

// ---- The options' parts ----

void LanguageCarousel(OptionsManager& options, GameObject& panel, float top) {
  kit.LocalizedLabel(panel, {kMargin, top, kInner, 80}, "language", Style::heading, Role::ink,
                     Align::Left);
  // Leaves room on each side for an arrow of 150 and a gap of 20, so the view is 340 narrower than
  // the panel's inner width.
  const float y = top + 90, side = 150, viewW = kInner - 2 * (side + 20);
  Image& viewFace = kit.Panel(panel, {kMargin + side + 20, y, viewW, side}, Role::card, 28,
                              "Languages");
  viewFace.raycastTarget = true;  // the carousel is dragged by its whole face
  viewFace.borderWidth = kit.theme().outlineWidth - 1;
  viewFace.borderColor = kit.theme().colour(Role::accent);
  // Clips the strip of pages to the view; without it the neighbouring languages would show over
  // the arrows and beyond.
  viewFace.gameObject().AddComponent<RectMask>();
  ScrollRect& scroll = viewFace.gameObject().AddComponent<ScrollRect>();
  scroll.snapping = true;
  RectTransform& content = RectTransform::Create("Pages", &viewFace.gameObject());
  // Pinned to the view's left edge, so page i begins i view widths to the right and page 0 fills
  // the view at rest.
  content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
  // Carousel order: English, Spanish, Portuguese, French, Italian, each named in its own tongue.
  const char* names[] = {"English", "Espa\xC3\xB1ol", "Portugu\xC3\xAAs", "Fran\u00e7ais",
                         "Italiano"};
  // The page's place in `names` is the index passed to SetLanguage, so reordering the names
  // changes which language a page selects.
  const int count = static_cast<int>(std::size(names));
  content.sizeDelta = {viewW * static_cast<float>(count), side};
  for (int i = 0; i < count; ++i) {
    RectTransform& page = kit.Box(content.gameObject(),
                                  {viewW * static_cast<float>(i), 0, viewW, side},
                                  Anchor::topLeft, names[i]);
    Text& name = kit.Label(page.gameObject(), {0, 0, viewW, side}, Style::heading);
    name.fontSize = 60;
    name.text = names[i];
  }
  scroll.content = &content;
  options._languageScroll = &scroll;

  Ref<OptionsManager> ref(&options);
  Ref<ScrollRect> carousel(&scroll);
  scroll.onIndexChanged.AddListener([ref](int index) {
    if (OptionsManager* o = ref.get()) o->SetLanguage(index);
  });
  for (bool left : {true, false}) {
    // The left arrow starts at the margin, and the right one ends flush with the inner width.
    const Area a{left ? kMargin : kMargin + kInner - side, y, side, side};
    Button& arrow = kit.IconButton(panel, a, left ? Icon::ArrowLeft : Icon::ArrowRight);
    arrow.gameObject().SetName("Arrow");
    // LanguageArrow has to come first: SnapTo reads `_language` after that call, so the carousel
    // follows whatever language the options settled on. If the options have gone nothing happens,
    // and if only the carousel has gone the language call is still made.
    arrow.onClick.AddListener([ref, carousel, left] {
      OptionsManager* o = ref.get();
      if (!o) return;
      o->LanguageArrow(left);
      if (ScrollRect* s = carousel.get()) s->SnapTo(o->_language);
    });
  }
}

// One switch row, kept by a BinariToggle.
void Switch(GameObject& panel, const char* property, const char* code, Icon icon, float y) {
  // The property serves twice, as the row object's name and as the key given to the toggle.
  SwitchRow row = BuildSwitchRow(panel, y, property, code, icon);
  BinariToggle& toggle = row.row.face->gameObject().AddComponent<BinariToggle>();
  toggle._propertyName = property;
  toggle._slider = row.slider;
  toggle._imgOn = row.on;
  toggle._imgOff = row.off;
}

void SocialButtons(OptionsManager& options, GameObject& panel, float top) {
  kit.LocalizedLabel(panel, {kMargin, top, kInner, 80}, "followUs", Style::heading, Role::ink,
                     Align::Left);
  const char* names[] = {"Facebook", "Instagram", "Twitter", "TikTok"};
  const float w = (kInner - kGap) / 2, h = 130;
  Ref<OptionsManager> ref(&options);
  // Two columns, filled row by row: i % 2 picks the column and the integer division i / 2 the row.
  // TikTok, i = 3, lands in the right column of the second row, 150 below the first. The index
  // also goes to SocialMedia, so the order of `names` decides what each button opens.
  for (int i = 0; i < 4; ++i) {
    const Area a{kMargin + static_cast<float>(i % 2) * (w + kGap),
                 top + 90 + static_cast<float>(i / 2) * (h + 20), w, h};
    kit.TextButton(panel, a, names[i], Look::secondary, [ref, i] {
         if (OptionsManager* o = ref.get()) o->SocialMedia(i);
       })
        .gameObject()
        .SetName(names[i]);
  }
}

}  // namespace

// Builds the row and its slider but nothing that stores the state; the caller attaches a keeper to
// the parts returned, as Switch does with BinariToggle. The row shows itself as on until that
// keeper sets it.
SwitchRow BuildSwitchRow(GameObject& panel, float y, const char* name, const char* code,
                         Icon icon) {
  constexpr float kHeight = 150, kTrackW = 200, kTrackH = 100;
  Kit::Row row = kit.ListRow(panel, {kMargin, y, kInner, kHeight}, icon, code, kTrackW);
  row.face->gameObject().SetName(name);

  // Centred in the row, (150 - 100) / 2 = 25 from its top. A radius of half the height rounds the
  // ends fully.
  Image& track = kit.Panel(row.trail->gameObject(), {0, (kHeight - kTrackH) / 2, kTrackW, kTrackH},
                           Role::trackOff, kTrackH / 2, "Switch");
  Image& fill = kit.Panel(track.gameObject(), {0, 0, kTrackW, kTrackH}, Role::good, kTrackH / 2,
                          "Fill");
  RectTransform& fillRect = fill.rectTransform();
  // The knob travels between the two ends of the track.
  RectTransform& travel = RectTransform::Create("Travel", &track.gameObject());
  // Inset by half the track's height at both ends, so the knob's centre runs from 50 to 150 along
  // the 200 of the track and the knob never sticks out.
  travel.Stretch(kTrackH / 2, 0, kTrackH / 2, 0);
  RectTransform& handle = RectTransform::Create("Knob", &travel.gameObject());
  // The width is 88. The height is relative, 12 less than the span of the anchors, so anchors
  // spanning the track's height make it 88 too and the knob round.
  handle.sizeDelta = {kTrackH - 12, -12};
  Image& knob = handle.gameObject().AddComponent<Image>();
  knob.color = kit.theme().colour(Role::card);
  knob.SetCircle();
  // The knob takes no touches, so a tap on it goes to what lies beneath.
  knob.raycastTarget = false;
  // The state shows by shape, not colour alone: a tick when on, a cross when off.
  Image& on = kit.IconImage(handle.gameObject(), Icon::Tick, {0, 0, 1, 1}, Role::good);
  Image& off = kit.IconImage(handle.gameObject(), Icon::Cross, {0, 0, 1, 1}, Role::ink);
  on.rectTransform().Stretch(14, 14, 14, 14);
  off.rectTransform().Stretch(14, 14, 14, 14);
  // Tick shown and cross hidden agree with the starting value of 1 set on the slider below; change
  // one and the other must follow.
  off.gameObject().SetActive(false);

  Slider& slider = track.gameObject().AddComponent<Slider>();
  // Whole steps leave no resting place between off and on, and let the tap handler below compare
  // the value with 0 exactly.
  slider.wholeNumbers = true;
  slider.fillRect = &fillRect;
  slider.handleRect = &handle;
  slider.SetValueWithoutNotify(1);

  // A tap anywhere on the row flips the switch; its keeper hears it through the slider.
  Ref<Slider> ref(&slider);
  // Uses SetValue and not SetValueWithoutNotify, because the keeper learns of the tap only through
  // the slider's notification.
  kit.Tappable(*row.face, [ref] {
    if (Slider* s = ref.get()) s->SetValue(s->value() == 0 ? 1.0f : 0.0f);
  });
  return {row, &slider, &on, &off};
}

// Pop-ups on the same canvas are drawn in the order they are built, so a later one lies over an
// earlier one.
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
  // Only the fade time is set here; the manager's pop-ups do not exist yet, and BuildMenuPopUps
  // fills them in at its end.
  manager.FadeTime = kPopUpFadeTime;
  return manager;
}

PopUpRate& BuildRatePopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  auto [f, popUp, panel] = Open<PopUpRate>(canvas, "Rate", 1180);
  Title(panel, "rateTitle", 40, 180);
  // Stars of 120 at steps of 160: counted from the margin, the first starts at 40 and the fifth at
  // 680, ending at 800.
  for (int i = 0; i < 5; ++i)
    kit.IconImage(panel, Icon::Star, {kMargin + 40 + 160 * static_cast<float>(i), 240, 120, 120},
                  Role::gold);
  kit.LocalizedLabel(panel, {kMargin, 380, kInner, 190}, "rateText", Style::body, Role::quiet);
  float y = 600;
  Ref<PopUpRate> ref(&popUp);
  // The two tests are separate, so the pop-up still closes when there is no RateNativo instance.
  WideButton(panel, "rateNow", y).onClick.AddListener([ref] {
    if (RateNativo* rate = RateNativo::Instance.get()) rate->Rate();
    if (PopUpRate* p = ref.get()) p->Close();
  });
  y += kButtonHeight + kGap;
  Button& notNow = WideButton(panel, "notNow", y, Look::secondary);
  // The name is a constant of MenuAutoplay's, so a plain string here could drift apart from it
  // unnoticed.
  notNow.gameObject().SetName(MenuAutoplay::kNotNowButton);
  // Only hides the pop-up; the other two buttons tell RateNativo of the choice before they call
  // Close.
  HideOnClick(notNow, popUp);
  y += kButtonHeight + kGap;
  WideButton(panel, "dontAskAgain", y, Look::secondary)
      .onClick.AddListener([ref] {
        if (RateNativo* rate = RateNativo::Instance.get()) rate->DontAskAgain();
        if (PopUpRate* p = ref.get()) p->Close();
      });
  f.root->SetActive(false);
  return popUp;
}

// Lays out a column by hand: the language block ends at 410, the switches follow from 440 at steps
// of 170 (a row of 150 and a gap of 20), the comfort entry sits at 950, and the social buttons run
// from 1130 to 1500. A change to one height means moving everything under it.
OptionsManager& BuildOptionsPopUp(GameObject& canvas, ComfortPopUps* comfort) {
  Construction build;  // the components wake once their fields are set
  auto [f, options, panel] = Open<OptionsManager>(canvas, "Options", 1780);
  options._optionsScreen = f.group;
  Title(panel, "options", 40, 110);
  LanguageCarousel(options, panel, 170);
  Switch(panel, PreferenceKeys::kMusic.data(), "music", Icon::MusicNote, 440);
  Switch(panel, PreferenceKeys::kSound.data(), "sound", Icon::Speaker, 610);
  Switch(panel, PreferenceKeys::kHaptic.data(), "vibration", Icon::Vibration, 780);
  // Only placed here. It can be wired once the comfort pop-ups exist, which is after the rest of
  // the panel is built.
  Button& easier = BuildComfortEntry(panel, {kMargin, 950, kInner, kButtonHeight});
  SocialButtons(options, panel, 1130);
  // The last row: the maker's games beside the way out.
  const float y = 1560, half = (kInner - kGap) / 2;
  Ref<OptionsManager> ref(&options);
  kit.Button(panel, {kMargin, y, half, kButtonHeight}, "moreGames", Look::secondary, [ref] {
    if (OptionsManager* o = ref.get()) o->MoreGamesGeneric();
  });
  Button& back = kit.Button(panel, {kMargin + half + kGap, y, half, kButtonHeight}, "close");
  HideOnClick(back, options);
  options._back = &back;
  // Built after the options, so they lie over them.
  const ComfortPopUps made = BuildComfortPopUps(canvas);
  WireComfortEntry(easier, made);
  // The comfort pop-ups are built and wired in any case; a null `comfort` only means that the
  // caller is not handed them.
  if (comfort) *comfort = made;
  // Stays active (hidden, letting touches through) until first closed, so its switches are
  // created with the scene.
  return options;
}

PopUpAvatarUnlock& BuildAvatarUnlockPopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  const float side = 520;
  // With a side of 520 the circle spans 340 to 860 down the panel, clear of the title plate that
  // ends at 220. The rays reach 560 each way, down to 1160, past the panel's height of 1000.
  const Vec2 centre{kPanelWidth / 2, 600};  // of the circle, from the panel's top left
  auto [f, popUp, panel] = Open<PopUpAvatarUnlock>(canvas, "Avatar unlocked", 1000, false);

  // Turns and grows about the circle's centre.
  Image& rays =
      kit.Panel(panel, {centre.x - 560, centre.y - 560, 1120, 1120}, Role::card, 0, "Rays");
  Kit::Pivot(rays.rectTransform(), {0.5f, 0.5f});
  rays.sprite = RaysSprite();
  Rotate& spin = rays.gameObject().AddComponent<Rotate>();
  spin._initialSpeed = 40;  // a slow turn: calm, not dizzying
  // The rays wait unseen, still and at zero scale, and the pop-up is given the Rotate so that it
  // can start them.
  spin.SetEnabled(false);
  rays.gameObject().transform.localScale = {0, 0, 0};
  popUp._BackgroundRotate = &spin;

  // Built after the rays, so the title stays readable over them.
  Image& plate =
      kit.Panel(panel, {0, 0, kPanelWidth, 220}, Role::card, kit.theme().radius.panel, "Title");
  kit.LocalizedLabel(plate.gameObject(), {30, 0, kPanelWidth - 60, 220}, "newAvatar",
                     Style::title);

  // Two nested rectangles, the parent holding place and size and the circle filling it, let the
  // pop-up animate one without disturbing the other.
  RectTransform& parent = kit.Box(panel, {centre.x - side / 2, centre.y - side / 2, side, side},
                                  Anchor::topLeft, "Circle parent");
  Kit::Pivot(parent, {0.5f, 0.5f});
  Image& disc = kit.Disc(parent.gameObject(), {0, 0, side, side}, Role::card, "Circle");
  RectTransform& circle = disc.rectTransform();
  circle.Stretch();
  disc.borderWidth = 14;
  disc.borderColor = kit.theme().colour(Role::gold);
  RectTransform& skinRect = RectTransform::Create("Avatar", &circle.gameObject());
  skinRect.Stretch(70, 70, 70, 70);
  Image& skin = skinRect.gameObject().AddComponent<Image>();
  skin.preserveAspect = true;
  skin.raycastTarget = false;
  // Covers the avatar until the climax, and again once the pop-up has closed.
  RectTransform& hiddenRect = RectTransform::Create("Cover", &circle.gameObject());
  // The inset equals the disc's border width, so the golden ring stays in view while the avatar is
  // covered. The cover is also wider than the avatar, 492 against 380, and is created after it so
  // as to lie on top.
  hiddenRect.Stretch(14, 14, 14, 14);
  Image& hidden = hiddenRect.gameObject().AddComponent<Image>();
  hidden.color = kit.theme().colour(Role::quiet);
  hidden.SetCircle();
  hidden.SetRadial();
  hidden.raycastTarget = false;
  popUp._CircleParent = &parent;
  popUp._Circle = &circle;
  popUp._SkinImage = &skin;
  popUp._Hidden = &hidden;

  // Hangs from the frame's root and not the panel, so the panel's own scaling or movement does not
  // carry the stars along.
  GameObject& sparkles = *GameObject::Create("Celebration", f.root);
  ParticlesSpawner& spawner = sparkles.AddComponent<ParticlesSpawner>();
  spawner._PlayOnEnable = true;
  spawner._MinTimeSpawnGap = 0.25f;
  spawner._MaxTimeSpawnGap = 0.5f;
  spawner._particle = [](ParticleSystem& p) { p.ApplyPreset(ParticleSystem::Preset::Stars, 150); };
  // Since the spawner is set to play on enable, an active object here would start the stars as
  // soon as the pop-up opens.
  sparkles.SetActive(false);
  popUp._ParticleSpawner = &spawner;

  f.root->SetActive(false);
  return popUp;
}

PopUpNameInput& BuildNameInputPopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  const float fieldTop = 250, fieldHeight = 160;
  auto [f, popUp, panel] = Open<PopUpNameInput>(canvas, "Name", 720);
  Title(panel, "nameTitle", 40, 180);

  Image& box = kit.Panel(panel, {kMargin, fieldTop, kInner, fieldHeight}, Role::card, 28,
                         "Name field");
  box.raycastTarget = true;
  box.borderWidth = kit.theme().outlineWidth;
  box.borderColor = kit.theme().colour(Role::accent);
  InputField& field = box.gameObject().AddComponent<InputField>();
  RectTransform& area = RectTransform::Create("Text area", &box.gameObject());
  // The 34 on each side is the 68 taken off the width of `inside` below; change them together. The
  // hint and the typed text share that area, so the text begins just where the hint stood.
  area.Stretch(34, 0, 34, 0);
  area.gameObject().AddComponent<RectMask>();  // a long name scrolls inside the border
  const Area inside{0, 0, kInner - 68, fieldHeight};
  Text& hint = kit.LocalizedLabel(area.gameObject(), inside, "namePlaceholder", Style::heading,
                                  Role::quiet, Align::Left);
  hint.bold = false;
  Text& text = kit.Label(area.gameObject(), inside, Style::heading, Role::ink, Align::Left);
  text.fontSize = 60;
  text.bold = false;
  field.textComponent = &text;
  field.placeholder = &hint;
  field.characterLimit = kNameLimit;
  field.caretWidth = 6;
  popUp._text = &text;

  Ref<PopUpNameInput> ref(&popUp);
  const float y = fieldTop + fieldHeight + 60, w = (kInner - kGap) / 2;
  // Cancel never reaches Confirm, so what was typed is not passed on from here.
  HideOnClick(kit.Button(panel, {kMargin, y, w, kButtonHeight}, "cancel", Look::secondary), popUp);
  // Shared by the save button and the field's submit event, so both ways of finishing do the same.
  // The submit listener drops the string it receives, as Confirm takes no argument.
  auto confirm = [ref] {
    if (PopUpNameInput* p = ref.get()) p->Confirm();
  };
  kit.Button(panel, {kMargin + w + kGap, y, w, kButtonHeight}, "save").onClick.AddListener(confirm);
  field.onSubmit.AddListener([confirm](const std::string&) { confirm(); });
  f.root->SetActive(false);
  return popUp;
}

PopUpCoinsForRewarded& BuildCoinsForRewardedPopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  auto [f, popUp, panel] = Open<PopUpCoinsForRewarded>(canvas, "Coins for a video", 990);
  Title(panel, "freeCoins", 50, 110);
  kit.IconImage(panel, Icon::Coin, {kPanelWidth / 2 - 90, 180, 180, 180}, Role::gold);
  kit.LocalizedLabel(panel, {kMargin, 380, kInner, 190}, "coinsForAdText", Style::body,
                     Role::quiet);
  Ref<PopUpCoinsForRewarded> ref(&popUp);
  const float y = 600;
  // The listener does not hide the pop-up; whatever follows the request is left to
  // GetCoinsRewarded.
  WideButton(panel, "watchVideo", y).onClick.AddListener([ref] {
    if (PopUpCoinsForRewarded* p = ref.get()) p->GetCoinsRewarded();
  });
  HideOnClick(WideButton(panel, "close", y + kButtonHeight + kGap, Look::secondary), popUp);
  f.root->SetActive(false);
  return popUp;
}

PopUpUpdate& BuildUpdatePopUp(GameObject& canvas) {
  Construction build;  // the components wake once their fields are set
  auto [f, popUp, panel] = Open<PopUpUpdate>(canvas, "Update", 920);
  // Two lines for the title: "Une nouvelle version est disponible !" does not fit one.
  const float y = Heading(panel, "updateTitle", "updateText", 190, 190) + 20;
  Ref<PopUpUpdate> ref(&popUp);
  // Like "later" below, this leaves the decision on closing to the pop-up's own method and not to
  // HideOnClick.
  WideButton(panel, "update", y).onClick.AddListener([ref] {
    if (PopUpUpdate* p = ref.get()) p->UpdateApp();
  });
  WideButton(panel, "later", y + kButtonHeight + kGap, Look::secondary)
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
  // The root is kept across scene loads, so each call would otherwise add another prompt. Any
  // earlier one is found by name among the persistent scene's roots, which is why the name is a
  // constant shared with the creation below.
  for (size_t i = 0; i < kept.rootCount(); ++i)
    if (kept.root(i)->name() == kRootName) GameObject::Destroy(kept.root(i));

  // Created without a parent: it has to be a root itself to be kept across loads and to be found
  // by the search above.
  GameObject& root = *GameObject::Create(kRootName);
  GameObject& canvas = BuildPopUpCanvas(root, kLeaveCanvasOrder);
  auto [f, popUp, panel] = Open<PopUpLeaveMatch>(canvas, "Leave prompt", 810);
  const float y = Heading(panel, "leaveTitle", "leaveText", 110, 190) + 20;
  // Staying is the first choice; leaving is red and below it.
  HideOnClick(WideButton(panel, "stay", y), popUp);
  Ref<PopUpLeaveMatch> ref(&popUp);
  WideButton(panel, "leave", y + kButtonHeight + kGap, Look::danger)
      .onClick.AddListener([ref] {
        if (PopUpLeaveMatch* p = ref.get()) p->Leave();
      });

  // The cover, over the prompt: drawn after it.
  Image& cover = kit.Panel(canvas, {0, 0, 1080, 1920}, Role::ink, 0, "Cover");
  cover.raycastTarget = true;
  // The cover has its own group and sits beside the prompt's frame, not inside it, so it can stay
  // up while the prompt is hidden. It starts invisible.
  CanvasGroup& fade = cover.gameObject().AddComponent<CanvasGroup>();
  fade.SetVisible(false);
  popUp._fade = &fade;
  // Carries the whole tree, canvas, prompt and cover, into the persistent scene.
  GameObject::DontDestroyOnLoad(&root);
  return popUp;
}

MenuPopUps BuildMenuPopUps(GameObject& root) {
  Construction build;  // the components wake once their fields are set
  MenuPopUps p;
  p.manager = &BuildPopUpsManager(root);
  // One canvas for all the menu's pop-ups, so the order of the calls below is also the order in
  // which they overlap.
  GameObject& canvas = BuildPopUpCanvas(root);
  p.rate = &BuildRatePopUp(canvas);
  // Filled by BuildOptionsPopUp, which makes the comfort pop-ups along the way, so it can be read
  // only after that call.
  ComfortPopUps comfort;
  p.options = &BuildOptionsPopUp(canvas, &comfort);
  p.comfort = comfort.comfort;
  p.guide = comfort.guide;
  p.avatarUnlock = &BuildAvatarUnlockPopUp(canvas);
  p.nameInput = &BuildNameInputPopUp(canvas);
  p.coinsForRewarded = &BuildCoinsForRewardedPopUp(canvas);
  p.update = &BuildUpdatePopUp(canvas);
  // Set while this function's Construction still stands, so that the manager wakes with these in
  // place. The name, coins, update and comfort pop-ups are not given to it; they reach the caller
  // through the returned struct alone.
  p.manager->_PopUpRate = p.rate;
  p.manager->_PopUpOptions = p.options;
  p.manager->_PopUpAvatarUnlock = p.avatarUnlock;
  return p;
}

}  // namespace scenes
