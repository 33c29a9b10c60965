/*
 * Builds the store screen and the badge on its button, and hands the objects to StoreManager and
 * the button components through their fields. BuildStoreScreen makes the header and the free-coins
 * button, then four scrolling grids, then the tabs that open them, since each tab needs its grid's
 * group. Cards come from four template functions given to the store; each takes a content parent
 * and a grid index and returns a wired card. The tap callbacks made here hold a Ref and test it
 * before use, so one that outlives its target does nothing.
 */
#include "app/scenes/store_assembly.h"

#include <string>
#include <type_traits>
#include <utility>

#include "app/kit/kit.h"
#include "app/kit/label_style.h"
#include "app/kit/surface.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "progression/catalogue_reader.h"
#include "progression/celebration_button.h"
#include "progression/coins_updater.h"
#include "progression/emoji_store_button.h"
#include "progression/frame_button.h"
#include "progression/red_dot.h"
#include "progression/skin_button.h"
#include "progression/store_button_notification.h"
#include "progression/store_manager.h"
#include "progression/store_option.h"
#include "services/text_code.h"

namespace scenes {
namespace {

const Kit kit;

constexpr float kTabsHeight = 280;  // two rows of tabs
// The two rows of tabs end at 280, which leaves 20 units between them and the grid.
constexpr float kGridTop = 300;     // below the tab bar's top
constexpr float kGridHeight = 880;  // to the screen's foot when the free coins show
constexpr float kCardGap = 20;      // under each card, inside its row
constexpr float kPreviewTime = 3;   // seconds a celebration's preview plays

// The markers sit in the card's foot, under the picture.
constexpr float kFootTop = 250, kFootHeight = 130;

// Makes the empty layer a state marker is built on. The box is given no height because Stretch
// then fits it to the card. It starts inactive, so a new card shows no marker until one is
// switched on.
GameObject& Marker(GameObject& card, const std::string& name) {
  GameObject& o = kit.Box(card, {0, 0, kStoreCardWidth, 0}, Anchor::topLeft, name).gameObject();
  RectTransform::Of(&o)->Stretch();
  o.SetActive(false);
  return o;
}

// Chosen or owned: a green plate with a tick and its word, and a thick green border round the card.
GameObject& TickMarker(GameObject& card, float rowHeight, const char* code,
                       const std::string& name) {
  GameObject& m = Marker(card, name);
  GameObject& border =
      kit.Box(m, {0, 0, kStoreCardWidth, 0}, Anchor::topLeft, "Border").gameObject();
  RectTransform::Of(&border)->Stretch();
  // The height must be worked out as in Card, row height less kCardGap, or the border misses the
  // card's foot.
  const float w = kStoreCardWidth, h = rowHeight - kCardGap, t = 10;
  // Four strips along the top, foot, left and right edges, overlapping at the corners. For a row
  // of 400 the card is 380 high, so the foot strip starts at 370 and ends level with the card.
  for (Area side : {Area{0, 0, w, t}, Area{0, h - t, w, t}, Area{0, 0, t, h}, Area{w - t, 0, t, h}})
    kit.Panel(border, side, Role::good, 0, "Side");
  Image& plate = kit.Panel(m, {20, kFootTop, kStoreCardWidth - 40, kFootHeight - 10}, Role::good,
                           kit.theme().radius.control, "Plate");
  // The tick ends at x 70 and the word starts at 74; the word's box stops 6 units short of the
  // plate's right edge.
  kit.IconImage(plate.gameObject(), Icon::Tick, {10, 30, 60, 60}, Role::onAccent);
  Text& word =
      kit.LocalizedLabel(plate.gameObject(), {74, 0, kStoreCardWidth - 120, kFootHeight - 10}, code,
                         Style::body, Role::onAccent);
  word.bold = true;
  return m;
}

// Owned, not chosen: an outlined plate asking to choose it.
GameObject& ChooseMarker(GameObject& card) {
  GameObject& m = Marker(card, "Choose");
  Image& plate = kit.Panel(m, {20, kFootTop, kStoreCardWidth - 40, kFootHeight - 10}, Role::card,
                           kit.theme().radius.control, "Plate");
  // The outline and the word share the accent colour on a card-coloured plate, which sets this
  // marker apart from the filled green one.
  plate.borderWidth = kit.theme().outlineWidth;
  plate.borderColor = kit.theme().colour(Role::accent);
  kit.LocalizedLabel(plate.gameObject(), {10, 0, kStoreCardWidth - 60, kFootHeight - 10},
                     TextCode("select"), Style::button, Role::accent);
  return m;
}

// For coins: a coin beside the price in large digits.
GameObject& BuyMarker(GameObject& card, Text*& price) {
  // The price label comes back through the reference parameter, because the caller needs both the
  // marker and the text inside it. No text is set here, so the label has no number until the
  // button component writes one.
  GameObject& m = Marker(card, "Buy");
  kit.IconImage(m, Icon::Coin, {24, kFootTop + 20, 90, 90}, Role::gold);
  price = &kit.Label(m, {120, kFootTop, 180, kFootHeight}, Style::display, Role::ink, Align::Left);
  return m;
}

// By ad: a play sign and "Watch video".
GameObject& WatchMarker(GameObject& card) {
  GameObject& m = Marker(card, "Watch");
  Image& plate = kit.Panel(m, {20, kFootTop, kStoreCardWidth - 40, kFootHeight - 10},
                           Role::accentSoft, kit.theme().radius.control, "Plate");
  // The plate is 120 high: the sign takes y 4 to 60 and the caption 58 to 118, so a taller caption
  // would run over the sign.
  kit.IconImage(plate.gameObject(), Icon::Play, {100, 4, 80, 56}, Role::accent);
  kit.LocalizedLabel(plate.gameObject(), {8, 58, kStoreCardWidth - 56, 60}, TextCode("watchVideo"),
                     Style::caption, Role::ink);
  return m;
}

// Unlike the other markers this is the disc itself, not a stretched layer. It stands 14 units out
// of the card's top right corner: it starts at the card's width less 70 and is 84 wide. Grid keeps
// 20 units free above the first row so that its mask does not cut the dot.
GameObject& RedDotMarker(GameObject& card) {
  Image& dot = kit.Disc(card, {kStoreCardWidth - 70, -14, 84, 84}, Role::bad, "Red dot");
  dot.borderWidth = kit.theme().borderWidth + 2;
  dot.borderColor = kit.theme().colour(Role::card);
  dot.gameObject().AddComponent<RedDot>();
  dot.gameObject().SetActive(false);
  return dot.gameObject();
}

// Lets the list scroll to a card whose foot is `bottom` below the content's top.
void Reach(RectTransform& content, float bottom) {
  RectTransform* wrapper = content.parentRect();
  if (!wrapper) return;
  // The content parent starts 20 below the wrapper's top, so that offset is added, and one more
  // card gap leaves room at the end. A row that ends at 800 needs a wrapper of 840.
  const float needed = bottom + 20 + kCardGap;
  // The wrapper only grows, so cards may be made in any order and a higher row does not cut off a
  // lower one.
  if (wrapper->size().y < needed)
    wrapper->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, needed);
}

// A card at grid position `index`, with every marker; returns the card's object, its button
// component added by the caller.
template <class B>
B& Card(RectTransform& content, int index, float rowHeight, const std::string& kind) {
  // Cards fill the grid row by row: the remainder gives the column and the integer division the
  // row. With three columns, index 4 would land in column 1 of row 1, one step to the right and
  // one row height down.
  const float x = static_cast<float>(index % StoreManager::kColumns) * kStoreColumnStep;
  const float y = static_cast<float>(index / StoreManager::kColumns) * rowHeight;
  Image& card = kit.Card(content.gameObject(), {x, y, kStoreCardWidth, rowHeight - kCardGap},
                         kind + " " + std::to_string(index));
  GameObject& c = card.gameObject();
  Reach(content, y + rowHeight);
  // The picture is inset by 25 on every side of this 220 disc, so it gets a square of 170.
  // SkinCard relies on the picture being a direct child of the disc.
  Image& ground = kit.Disc(c, {50, 24, 220, 220}, Role::accentSoft, "Ground");
  RectTransform& pictureRect = RectTransform::Create("Picture", &ground.gameObject());
  pictureRect.Stretch(25, 25, 25, 25);
  Image& picture = pictureRect.gameObject().AddComponent<Image>();
  picture.preserveAspect = true;
  picture.raycastTarget = false;

  B& button = c.AddComponent<B>();
  button._actualIcon = &picture;
  // An emoji pack is owned but not chosen, so it gets no Choose marker. B is a template parameter,
  // so the branch not taken is not instantiated and EmojiStoreButton needs no _select field.
  if constexpr (!std::is_same_v<B, EmojiStoreButton>) {
    button._select = &ChooseMarker(c);
    button._selected = &TickMarker(c, rowHeight, TextCode("selected"), "Chosen");
  } else {
    button._selected = &TickMarker(c, rowHeight, TextCode("owned"), "Owned");
  }
  // BuyMarker fills this in, so it must run before the pointer is stored in the button.
  Text* price = nullptr;
  button._buy = &BuyMarker(c, price);
  button._price = price;
  button._watch = &WatchMarker(c);
  button._redDot = &RedDotMarker(c);
  Ref<B> ref(&button);
  kit.Tappable(card, [ref] {
    if (B* b = ref.get()) b->ProcessPress();
  });
  return button;
}

// An avatar card has a second picture for its locked state. It goes on the same disc with the same
// inset of 25, so it covers exactly the place of the normal picture, and it starts inactive.
SkinButton& SkinCard(RectTransform& content, int index) {
  SkinButton& b = Card<SkinButton>(content, index, StoreManager::kSkinRow, "Avatar");
  Image& ground = *b._actualIcon->gameObject().parent()->GetComponent<Image>();
  RectTransform& lockedRect = RectTransform::Create("Locked", &ground.gameObject());
  lockedRect.Stretch(25, 25, 25, 25);
  Image& locked = lockedRect.gameObject().AddComponent<Image>();
  locked.preserveAspect = true;
  locked.raycastTarget = false;
  locked.gameObject().SetActive(false);
  b._lockedIcon = &locked;
  return b;
}

// Plays the celebration over the store for a few seconds, from the card's centre.
void PlayPreview(const Celebration& celebration, Ref<RectTransform> card) {
  RectTransform* rect = card.get();
  if (!rect) return;
  GameObject& object = *GameObject::Create("Preview " + std::to_string(celebration._id));
  // The position is read when the preview starts, not when the card is built, so it follows a list
  // that has been scrolled.
  const Vec2 at = rect->canvasCenter();
  object.transform.localPosition = {at.x, at.y, 0};
  auto& effect = object.AddComponent<ParticleSystem>();
  effect.space = ParticleSystem::Space::Canvas;
  effect.ApplyPreset(celebration._particleSystem, 150);
  // An empty colour list leaves the start colours as they are after ApplyPreset.
  if (!celebration._colors.empty()) effect.startColors = celebration._colors;
  effect.Play();
  Ref<GameObject> life(&object);
  // The effect object has no owner in the store, so this sequence is what removes it after three
  // seconds. The Ref guards against the object having gone by then.
  Tweens::NewSequence(&object).AppendInterval(kPreviewTime).AppendCallback([life] {
    if (GameObject* o = life.get()) GameObject::Destroy(o);
  });
}

// Adds to the common card a play button in the top left corner. A tap on it calls Preview, and the
// _preview callback set here starts the effect at this card.
CelebrationButton& CelebrationCard(RectTransform& content, int index) {
  CelebrationButton& b =
      Card<CelebrationButton>(content, index, StoreManager::kCelebrationRow, "Celebration");
  Ref<RectTransform> card(RectTransform::Of(&b.gameObject()));
  b._preview = [card](const Celebration& c) { PlayPreview(c, card); };
  Ref<CelebrationButton> ref(&b);
  kit.IconButton(b.gameObject(), {14, 14, 90, 90}, Icon::Play, Look::secondary,
                 [ref] {
                   if (CelebrationButton* button = ref.get()) button->Preview();
                 })
      .gameObject()
      .SetName("Preview");
  return b;
}

// A scrolling grid under the tab bar; returns its content parent.
RectTransform& Grid(GameObject& bar, const std::string& name, CanvasGroup*& group) {
  // The view is the fixed window of 1000 by 880 that masks the list; the wrapper inside it is what
  // moves. Its CanvasGroup goes back through `group`, for the tab that will show or hide this
  // grid.
  RectTransform& view = kit.Box(bar, {40, kGridTop, 1000, kGridHeight}, Anchor::topLeft, name);
  view.gameObject().AddComponent<RectMask>();
  view.gameObject().AddComponent<Image>().color = Color::clear();  // drags between the cards
  group = &view.gameObject().AddComponent<CanvasGroup>();
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.horizontal = false;
  scroll.vertical = true;
  // The store sizes its content parent by whole rows only, so a last row that is not full would
  // lie below it: the list scrolls a wrapper that every card stretches to reach (Reach).
  RectTransform& wrapper =
      kit.Box(view.gameObject(), {0, 0, 1000, 0}, Anchor::topLeft, name + " scroll");
  scroll.content = &wrapper;
  // Room above the cards for the red dots that stand out of their corners.
  return kit.Box(wrapper.gameObject(), {0, 20, 1000, 0}, Anchor::topLeft, name + " content");
}

// Builds one tab and binds it to its grid. It counts on kit.Button having made a Text child with a
// LabelStyle and an Image on the button itself, since these are used without a check.
StoreOption& Tab(GameObject& bar, Area a, const char* code, CanvasGroup& grid) {
  Button& button = kit.Button(bar, a, code, Look::secondary);
  GameObject& o = button.gameObject();
  o.SetName(code);
  Text& label = *o.GetComponentInChildren<Text>();
  label.color = kit.theme().colour(Role::ink);  // dark on the open tab's tint too
  // The style component holds its own ink role, so it is changed along with the label's colour to
  // keep the two in agreement.
  label.GetComponent<LabelStyle>()->ink = Role::ink;
  // Room for the tick at the left; the longest names ("Festeggiamenti") fit in regular weight.
  RectTransform::Of(&label.gameObject())->anchoredPosition.x += 34;
  RectTransform::Of(&label.gameObject())->sizeDelta.x -= 36;
  label.bold = false;
  Image& tick = kit.IconImage(o, Icon::Tick, {14, (a.h - 56) / 2, 56, 56}, Role::accent);
  StoreOption& option = o.AddComponent<StoreOption>();
  option._buttonImage = o.GetComponent<Image>();
  option._idleColor = kit.theme().colour(Role::card);
  option._selectedColor = kit.theme().colour(Role::accentSoft);
  option._scrollView = &grid;
  option._openMark = &tick.gameObject();
  // Called after the image, colours, grid and tick are set, so that it has them to work on. Every
  // tab starts closed, and BuildStoreScreen then opens the first.
  option.DeselectStoreOption();
  Ref<StoreOption> ref(&option);
  button.onClick.AddListener([ref] {
    if (StoreOption* t = ref.get()) t->Select();
  });
  return option;
}

// Lays out the back button, the title and the balance card. The same coins text goes to a
// CoinsUpdater and to the store's _balance, so both work on one label.
void Header(GameObject& s, std::function<void()> onBack, StoreManager& store) {
  kit.Button(s, {40, 40, 380, 150}, Icon::ArrowLeft, TextCode("back"), Look::primary, Layout::row,
             std::move(onBack))
      .gameObject()
      .SetName("Back");
  kit.LocalizedLabel(s, {440, 40, 600, 150}, TextCode("store"), Style::title).fontSize = 80;

  GameObject& card = kit.Card(s, {140, 220, 800, 270}, "Balance").gameObject();
  kit.LocalizedLabel(card, {40, 14, 720, 70}, TextCode("coins"), Style::body, Role::quiet);
  kit.IconImage(card, Icon::Coin, {200, 96, 140, 140}, Role::gold);
  Text& coins = kit.Label(card, {370, 86, 400, 160}, Style::display, Role::ink, Align::Left);
  coins.fontSize = 120;
  coins.gameObject().AddComponent<CoinsUpdater>()._coinsText = &coins;
  store._balance = &coins;
}

// The store gets the button and its ad sign as objects, apart from each other, so it can switch
// the sign without touching the button.
void FreeCoins(GameObject& s, StoreManager& store) {
  Ref<StoreManager> ref(&store);
  Button& button = kit.Button(s, {140, 540, 800, 170}, Icon::Coin, TextCode("freeCoins"),
                              Look::good, Layout::row, [ref] {
                                if (StoreManager* st = ref.get()) st->CoinsButton();
                              });
  button.gameObject().SetName("Free coins");
  // Says that an ad comes first; hidden for the first coins.
  Image& ad = kit.Disc(button.gameObject(), {690, 35, 100, 100}, Role::card, "Ad");
  kit.IconImage(ad.gameObject(), Icon::Play, {22, 22, 56, 56}, Role::good);
  store._coinsButton = &button.gameObject();
  store._adIcon = &ad.gameObject();
}

}  // namespace

// Returns the screen's group for the caller to show or hide. `ui` becomes the parent, and `onBack`
// is moved into the back button.
CanvasGroup& BuildStoreScreen(GameObject& ui, std::function<void()> onBack) {
  Construction build;  // the store wakes once its fields are set
  CanvasGroup& screen = kit.Group(ui, false, "Store screen");
  GameObject& s = screen.gameObject();
  Image& paper = s.AddComponent<Image>();  // takes the touches, so the main screen gets none
  paper.color = kit.theme().colour(Role::paper);
  s.AddComponent<Surface>().fill = Role::paper;

  StoreManager& store = s.AddComponent<StoreManager>();
  Header(s, std::move(onBack), store);
  FreeCoins(s, store);

  // Areas count y downwards from the top, so the constant is negated here. The grids are children
  // of this bar and move with it when its position changes.
  RectTransform& bar =
      kit.Box(s, {0, -StoreManager::kTabBarWithCoins, 1080, kTabsHeight}, Anchor::topLeft, "Tabs");
  store._storeOptions = &bar;
  CanvasGroup *skins = nullptr, *frames = nullptr, *emojis = nullptr, *celebrations = nullptr;
  store._SkinsContent = &Grid(bar.gameObject(), "Avatars", skins);
  store._FramesContent = &Grid(bar.gameObject(), "Frames", frames);
  store._EmojisContent = &Grid(bar.gameObject(), "Emojis", emojis);
  store._CelebrationsContent = &Grid(bar.gameObject(), "Celebrations", celebrations);
  // Two columns, x 40 to 530 and 550 to 1040, and two rows that end at 135 and 280, which is
  // kTabsHeight. The group pointers are valid only because the Grid calls above have filled them.
  StoreOption& first = Tab(bar.gameObject(), {40, 0, 490, 135}, TextCode("avatars"), *skins);
  Tab(bar.gameObject(), {550, 0, 490, 135}, TextCode("frames"), *frames);
  Tab(bar.gameObject(), {40, 145, 490, 135}, TextCode("emojis"), *emojis);
  Tab(bar.gameObject(), {550, 145, 490, 135}, TextCode("celebrations"), *celebrations);
  store.SetStoreOption(first);

  // Each template passes its own row height to Card, which must match the row the store uses when
  // it sizes that content parent.
  store._skinTemplate = SkinCard;
  store._frameTemplate = [](RectTransform& content, int index) -> FrameButton& {
    return Card<FrameButton>(content, index, StoreManager::kFrameRow, "Frame");
  };
  store._emojiTemplate = [](RectTransform& content, int index) -> EmojiStoreButton& {
    return Card<EmojiStoreButton>(content, index, StoreManager::kEmojiRow, "Emoji pack");
  };
  store._celebrationTemplate = CelebrationCard;
  // The same files as the run's tables, which may not have woken yet.
  store._frames = CatalogueReader::LoadFrames();
  store._emojis = CatalogueReader::LoadEmojis();
  store._celebrations = CatalogueReader::LoadCelebrations();
  return screen;
}

// Adds a count badge to an existing store button. The button must already have its final width,
// because the badge's place is worked out once from it.
StoreButtonNotification& BuildStoreBadge(Button& storeButton) {
  Construction build;
  GameObject& b = storeButton.gameObject();
  const float w = RectTransform::Of(&b)->size().x;
  CanvasGroup& group = kit.Group(b, false, "Badge");
  // The disc stands 20 units out at the right and 30 above the top: on a button 400 wide it runs
  // from x 300 to 420.
  Image& disc = kit.Disc(group.gameObject(), {w - 100, -30, 120, 120}, Role::bad, "Count");
  disc.borderWidth = kit.theme().borderWidth + 2;
  disc.borderColor = kit.theme().colour(Role::card);
  Text& count = kit.Label(disc.gameObject(), {8, 0, 104, 120}, Style::heading, Role::onAccent);
  StoreButtonNotification& badge = group.gameObject().AddComponent<StoreButtonNotification>();
  // Text and group are set while `build` is still in scope, so the component has both when it
  // wakes.
  badge._text = &count;
  badge._canvasGroup = &group;
  return badge;
}

}  // namespace scenes
