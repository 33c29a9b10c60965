/*
 * Builds the word offer shown to the local drawer: a backdrop with two clocks, a title, a column
 * of word cards and the coin balance. The selector component sits on the root and receives
 * references to the images, digits, cards and coin label it updates at run time. Each card gets
 * both a free and a price badge here, and WordOption::SetWord later shows the one that applies.
 * Texts with a code are localized; the prices, digits and words are set directly.
 */
#include "words/word_selector_factory.h"

#include <string>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/set_text.h"
#include "words/word_option.h"
#include "words/word_selector.h"

namespace {
constexpr float kCardWidth = 1000;
constexpr float kCardSpacing = 36;
constexpr Color kBackdrop = Color::Hex(0xF3EFE6);
constexpr Color kCard = Color::Hex(0xFFFFFF);
constexpr Color kCardBorder = Color::Hex(0x8A94A6);
constexpr Color kInk = Color::Hex(0x1B2333);
constexpr Color kFreeBadge = Color::Hex(0x1A5C36);  // white text on it: 8.0:1
constexpr Color kPayBadge = Color::Hex(0xF5B83D);   // dark text on it: 10:1
constexpr Color kClock = Color::Hex(0x34466B);
constexpr Color kClockTrack = Color::Hex(0xDCE3F0);
constexpr float kClockSide = 150;
constexpr float kClockInset = 22;   // the ring runs from 12 to here
constexpr float kDigitsSize = 68;  // digits about 50 units tall; "10" fits the middle disc

Text& Label(GameObject* parent, const std::string& name, float size, Color color,
            Text::Align align = Text::Align::Center) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.Stretch();
  Text& label = rect.gameObject().AddComponent<Text>();
  label.fontSize = size;
  label.bold = true;
  label.color = color;
  label.raycastTarget = false;
  label.richText = false;
  label.wrap = false;
  label.SetAlignment(align, Text::VerticalAlign::Middle);
  return label;
}

// `fallback` shows until the localization service has set the text (and where there is none).
Text& LocalizedLabel(GameObject* parent, const std::string& name, float size, Color color,
                     const char* code, const char* fallback) {
  Text& label = Label(parent, name, size, color);
  label.text = fallback;
  label.gameObject().AddComponent<SetText>().textCode = code;
  return label;
}

GameObject* Badge(GameObject* card, const std::string& name, Color color, float width) {
  RectTransform& rect = RectTransform::Create(name, card);
  rect.Place({1, 0.5f}, {-24, 0}, {width, 150});
  Image& face = rect.gameObject().AddComponent<Image>();
  face.color = color;
  face.cornerRadius = 60;
  // A tap on the badge falls through to the card's face, so the whole card works as one button.
  face.raycastTarget = false;
  return &rect.gameObject();
}

WordOption& Option(GameObject* options, int index) {
  RectTransform& rect = RectTransform::Create("Option" + std::to_string(index), options);
  // Cards stack downwards: card 0 sits at the top edge, and each next one is a card height plus 36
  // lower. The offset is negated below because y grows upwards.
  const float top = static_cast<float>(index) * (kWordOptionHeight + kCardSpacing);
  rect.Place({0.5f, 1}, {0, -top}, {kCardWidth, kWordOptionHeight});
  // The face is left as a raycast target, unlike the labels and badges: it is what a tap hits, and
  // what WordSelector::Touchable looks for before the countdown starts.
  Image& face = rect.gameObject().AddComponent<Image>();
  face.color = kCard;
  face.cornerRadius = 32;
  face.borderWidth = 4;
  face.borderColor = kCardBorder;
  // WordOption wires its tap to a Button on this same object when it wakes, so the two must stay
  // together.
  rect.gameObject().AddComponent<Button>();
  auto& option = rect.gameObject().AddComponent<WordOption>();
  // WordOption remembers this image's colour when it wakes, so the face must have its normal
  // colour by then.
  option._image = &face;

  RectTransform& word = RectTransform::Create("Word", &rect.gameObject());
  // Room for the longest word of every language beside the badge.
  word.Stretch(36, 0, 330, 0);
  option._word = &Label(&word.gameObject(), "Text", 76, kInk, Text::Align::Left);
  option._word->minFontSize = 48;

  GameObject* free = Badge(&rect.gameObject(), "Free", kFreeBadge, 280);
  LocalizedLabel(free, "Text", 52, Color::white(), "free", "Free").minFontSize = 40;
  option._free = free;

  GameObject* pay = Badge(&rect.gameObject(), "Price", kPayBadge, 280);
  RectTransform& price = RectTransform::Create("Amount", pay);
  // The amount and its caption share the badge's 150 units of height: 150 - 72 - 6 = 72 for the
  // number and 150 - 8 - 72 = 70 for the word under the other insets.
  price.Stretch(10, 72, 10, 6);
  // The text comes from the same constant that PressOption charges, so the card cannot show
  // another price.
  Label(&price.gameObject(), "Text", 56, kInk).text = std::to_string(WordSelector::kWordPrice);
  RectTransform& coins = RectTransform::Create("Coins", pay);
  coins.Stretch(10, 8, 10, 72);
  LocalizedLabel(&coins.gameObject(), "Text", 44, kInk, "coins", "Coins").minFontSize = 40;
  option._pay = pay;
  return option;
}

// A draining ring on a pale disc, with the seconds left in digits on a plain disc inside it, so
// they never lie across the ring (like the turn clock).
struct Clock {
  Image* pie = nullptr;
  Text* digits = nullptr;
};

Clock MakeClock(GameObject* parent, const std::string& name, float x) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.Place({0.5f, 1}, {x, -83}, {kClockSide, kClockSide});
  Image& track = rect.gameObject().AddComponent<Image>();
  track.color = kClockTrack;
  track.SetCircle();
  track.raycastTarget = false;

  RectTransform& pieRect = RectTransform::Create("Pie", &rect.gameObject());
  // Insets of 12 make the pie 126 across, and the middle disc at 22 is 106 across, which leaves a
  // ring 10 units wide.
  pieRect.Stretch(12, 12, 12, 12);
  Image& clock = pieRect.gameObject().AddComponent<Image>();
  clock.color = kClock;
  clock.SetCircle();
  // Radial fill lets the countdown drain the ring by moving fillAmount from 1 to 0.
  clock.SetRadial();
  clock.raycastTarget = false;

  // The pie is a full disc; this one covers its centre, so it has to be created after it.
  RectTransform& middleRect = RectTransform::Create("Middle", &rect.gameObject());
  middleRect.Stretch(kClockInset, kClockInset, kClockInset, kClockInset);
  Image& middle = middleRect.gameObject().AddComponent<Image>();
  middle.color = kCard;
  middle.SetCircle();
  middle.raycastTarget = false;
  Text& digits = Label(&middleRect.gameObject(), "Seconds", kDigitsSize, kInk);
  return {&clock, &digits};
}
}  // namespace

WordSelector& BuildWordSelector(GameObject* parent) {
  Construction construction;  // options find their selector once the tree is complete
  RectTransform& rect = RectTransform::Create("WordSelector", parent);
  rect.Stretch();
  Image& backdrop = rect.gameObject().AddComponent<Image>();
  backdrop.color = kBackdrop;
  auto& selector = rect.gameObject().AddComponent<WordSelector>();

  RectTransform& title = RectTransform::Create("Title", &rect.gameObject());
  // Two lines where a language needs them, clear of the clocks above and of the match's pause and
  // options buttons at the right; in line with the options' left edge.
  title.Place({0.5f, 1}, {-140, -236}, {720, 160});
  Text& titleText =
      LocalizedLabel(&title.gameObject(), "Text", 64, kInk, "chooseWord", "Choose a word to draw");
  titleText.minFontSize = 52;
  titleText.SetAlignment(Text::Align::Left, Text::VerticalAlign::Middle);

  for (auto [name, x] : {std::pair{"ClockLeft", -420.0f}, std::pair{"ClockRight", 420.0f}}) {
    const Clock clock = MakeClock(&rect.gameObject(), name, x);
    // Image and digits are pushed together, so the same index means the same clock in both lists.
    // RunCountdown drains only the first two images, so a third clock would show digits but a
    // still ring.
    selector._timerImage.push_back(clock.pie);
    selector._timerDigits.push_back(clock.digits);
  }

  // This container makes the selector the grandparent of each card, which is where WordOption
  // looks for it. Another level in between would break that lookup.
  RectTransform& options = RectTransform::Create("Options", &rect.gameObject());
  options.Place({0.5f, 1}, {0, -430},
                {kCardWidth, kWordOptionCount * (kWordOptionHeight + kCardSpacing)});
  // The order counts: the first `_freeOptions` cards are free, and the countdown picks the front
  // one.
  for (int i = 0; i < kWordOptionCount; ++i)
    selector._options.push_back(&Option(&options.gameObject(), i));

  RectTransform& balance = RectTransform::Create("Balance", &rect.gameObject());
  balance.Place({0.5f, 0}, {0, 120}, {600, 120});
  RectTransform& caption = RectTransform::Create("Caption", &balance.gameObject());
  // A right inset of 300 keeps the caption in the left half of the 600 units; the amount's left
  // inset of 300 gives it the right half.
  caption.Stretch(0, 0, 300, 0);
  LocalizedLabel(&caption.gameObject(), "Text", 52, kInk, "coins", "Coins");
  RectTransform& amount = RectTransform::Create("Amount", &balance.gameObject());
  amount.Stretch(300, 0, 0, 0);
  // The label has no text yet: ShowBalance fills it when the selector wakes and at each new offer,
  // and SpendCoins counts it down.
  selector._coins = &Label(&amount.gameObject(), "Text", 64, kInk);
  return selector;
}
