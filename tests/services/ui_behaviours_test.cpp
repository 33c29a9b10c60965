/*
 * Exercises small visual behaviours with real components: flip-book, camera fit, particle spawner,
 * spinner, bobbing, links, colour text and random tips. Tests build objects, advance the app in
 * fixed steps and read the resulting fields. Where a component reads its settings on waking, they
 * are assigned inside a Construction scope, which delays the waking until the scope closes. The
 * random seed is fixed, so runs repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/sdk/address_opener.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/address_guard.h"
#include "services/app_addresses.h"
#include "services/color_string.h"
#include "services/hyper_link_pointer.h"
#include "services/levitate.h"
#include "services/match_width.h"
#include "services/particles_spawner.h"
#include "services/random_sentence.h"
#include "services/rotate.h"
#include "services/set_text.h"
#include "services/sprite_animation.h"

namespace {

class UiBehavioursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::UseMemory();
    Random::InitState(7);
    Log::ClearRecent();
  }
  void Seconds(double s) { app.RunSeconds(s, kStep); }

  // Each step is 0.05 s, which is why tests of moving things allow for about one step of error.
  static constexpr double kStep = 0.05;
  App app;
};

// A 2 by 2 picture at four bytes a pixel needs 16 bytes. Each call makes a new sprite, so tests
// can tell pictures apart by pointer.
std::shared_ptr<Sprite> Picture() {
  return std::make_shared<Sprite>(std::make_shared<Texture>(2, 2, std::vector<uint8_t>(16, 255)));
}

TEST_F(UiBehavioursTest, FlipBookWaitsForTwoPicturesThenShowsThemInTurn) {
  GameObject* o = GameObject::Create("Flip-book");
  Image& image = o->AddComponent<Image>();
  SpriteAnimation& book = o->AddComponent<SpriteAnimation>();
  const auto a = Picture(), b = Picture(), c = Picture();
  image.sprite = a;  // whoever gives it a single picture shows it
  // With a single picture the book has nothing to turn to, so the image and the index must stay as
  // they are for the 3 seconds.
  book.Init({a}, 0.5f);
  Seconds(3);
  EXPECT_EQ(image.sprite, a);
  EXPECT_EQ(book.currentSpriteIndex, 0);

  book._sprites = {b, c};  // the routine notices on its own
  // Records changes only: a picture shown for many steps is entered once. Starting with the first
  // picture puts the new ones at index 1 and after.
  std::vector<Sprite*> seen{a.get()};
  // 40 steps of 0.05 s are 2 seconds, time for several changes at 0.5 s each.
  for (int i = 0; i < 40; ++i) {
    app.Step(kStep);
    if (seen.empty() || seen.back() != image.sprite.get()) seen.push_back(image.sprite.get());
  }
  // Stops the test here if too few changes were seen, as the lines below index up to 3.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[1], b.get());
  EXPECT_EQ(seen[2], c.get());
  EXPECT_EQ(seen[3], b.get()) << "wraps to the start";
}

TEST_F(UiBehavioursTest, FlipBookInitWithMinusOneKeepsItsSpeed) {
  SpriteAnimation& book = GameObject::Create("Flip-book")->AddComponent<SpriteAnimation>();
  book.Init({Picture(), Picture()}, 0.3f);
  EXPECT_FLOAT_EQ(book.changeTime, 0.3f);
  // A change time of -1 replaces the pictures but leaves the speed of 0.3 in place.
  book.Init({Picture(), Picture(), Picture()}, -1);
  EXPECT_FLOAT_EQ(book.changeTime, 0.3f);
  EXPECT_EQ(book._sprites.size(), 3u);
}

TEST_F(UiBehavioursTest, CameraFitsTheSceneWidthAcrossTheScreen) {
  // Half the height is half the width times the screen's aspect: 13 / 2 * 1920 / 1080 = 11.5556.
  EXPECT_NEAR(MatchWidth::HalfHeightFor(13, 1080, 1920), 11.5556f, 1e-3f);
  GameObject* o = GameObject::Create("Camera");
  Camera& camera = o->AddComponent<Camera>();
  camera.viewport = {0, 0, 1080, 1920};
  o->AddComponent<MatchWidth>();
  app.Step(kStep);
  EXPECT_NEAR(camera.orthographicSize, 11.5556f, 1e-3f);
  EXPECT_NEAR(camera.visibleWorldRect().w, 13, 1e-3f);
}

TEST_F(UiBehavioursTest, SpawnerMakesOneEffectPerGapNeverInTheBottomFifth) {
  // Both ways of placing copies are tried: in the world when there is a camera, and on the canvas
  // when there is none.
  for (bool withCamera : {true, false}) {
    Camera* camera = nullptr;
    if (withCamera) {
      camera = &GameObject::Create("Camera")->AddComponent<Camera>();
      camera->orthographicSize = 10;
    }
    ParticlesSpawner* spawner = nullptr;
    {
      // The spawner starts by itself on waking, so the gap and the effect must be in place before
      // this scope closes.
      Construction construction;
      spawner = &GameObject::Create("Spawner")->AddComponent<ParticlesSpawner>();
      spawner->_PlayOnEnable = true;
      // Equal limits take the chance out of the gap: one copy every 2 seconds, hence second / 2
      // copies, such as 2 after 5 seconds.
      spawner->_MinTimeSpawnGap = spawner->_MaxTimeSpawnGap = 2;
      spawner->_particle = [](ParticleSystem& p) {
        p.startLifetime = {30, 30};  // they stay, so every copy can be counted
        p.bursts = {{0, 3}};
        p.duration = 0.1f;
      };
    }
    std::vector<float> heights;
    size_t copies = 0;
    for (int second = 1; second <= 10; ++second) {
      Seconds(1);
      EXPECT_EQ(spawner->copies().size(), static_cast<size_t>(second / 2)) << second << " s";
      // Goes on only when a copy was added, so each one has its place checked once.
      if (spawner->copies().size() == copies) continue;
      copies = spawner->copies().size();
      const Vec3 at = spawner->copies().back()->transform.position();
      // A world position must be projected before it can be compared with pixels; without a camera
      // the position is already in canvas units.
      const Vec2 screen = camera ? camera->WorldToScreenPoint(at.xy()) : at.xy();
      // The bottom fifth of a 1920 high screen ends at 384; the small margin absorbs rounding.
      EXPECT_GE(screen.y, 0.2f * 1920 - 0.01f);
      EXPECT_LE(screen.y, 1920.01f);
      EXPECT_GE(screen.x, -0.01f);
      EXPECT_LE(screen.x, 1080.01f);
      EXPECT_EQ(spawner->copies().back()->GetComponent<ParticleSystem>()->space,
                camera ? ParticleSystem::Space::World : ParticleSystem::Space::Canvas);
    }
    spawner->Stop();
    Seconds(4);
    // Ten seconds at one copy every 2 make 5, and the 4 seconds since Stop() would have added two
    // more.
    EXPECT_EQ(spawner->copies().size(), 5u) << "stopped: no more copies";
    // Spawner and camera must both go before the next round, which has to find no camera.
    GameObject::Destroy(&spawner->gameObject());
    if (camera) GameObject::Destroy(&camera->gameObject());
    app.Step(kStep);
  }
}

TEST_F(UiBehavioursTest, SpawnedCopiesGoOnceTheirParticlesAreGone) {
  auto& spawner = GameObject::Create("Spawner")->AddComponent<ParticlesSpawner>();
  spawner._MinTimeSpawnGap = spawner._MaxTimeSpawnGap = 1;
  spawner._particle = [](ParticleSystem& p) {
    p.startLifetime = {0.5f, 0.5f};
    p.bursts = {{0, 2}};
    p.duration = 0.1f;
  };
  spawner.Play();
  Seconds(1.1);
  ASSERT_EQ(spawner.copies().size(), 1u);
  spawner.Stop();
  // Particles live 0.5 s and are emitted within 0.1 s, so 1.5 s is enough for the one copy to
  // empty and be removed.
  Seconds(1.5);
  EXPECT_TRUE(spawner.copies().empty());
}

TEST_F(UiBehavioursTest, SpinnerStartsAtItsInitialSpeedAndBobReturns) {
  GameObject* spinner = GameObject::Create("Spinner");
  spinner->AddComponent<Rotate>();
  Seconds(2);
  // Two seconds at 50 degrees make 100; the margin of 3 covers one step, which turns 2.5 degrees.
  EXPECT_NEAR(spinner->transform.localRotation, 100, 3) << "50 degrees a second";

  RectTransform& rect = RectTransform::Create("Bob");
  rect.anchoredPosition = {0, 0};
  Levitate* bob = nullptr;
  {
    Construction construction;
    bob = &rect.gameObject().AddComponent<Levitate>();
    bob->_moveTime = 1;
    // The first number is the height the bob reaches: the checks below find y near 40, not x.
    bob->_endValue = {40, 0};
  }
  // Sampled just before each turn: near the top at 0.95 s, back near the start at 1.95 s and at
  // the top again at 2.95 s.
  Seconds(0.95);
  EXPECT_NEAR(rect.anchoredPosition.y, 40, 2);
  Seconds(1);
  EXPECT_NEAR(rect.anchoredPosition.y, 0, 2);
  Seconds(1);
  EXPECT_NEAR(rect.anchoredPosition.y, 40, 2) << "and again";
}

// A rich label with one of our links and one that is not ours, side by side on one line.
class LinkTest : public UiBehavioursTest {
 protected:
  void SetUp() override {
    UiBehavioursTest::SetUp();
    AddressOpener::SetRecording(true);
    AddressOpener::ClearRecorded();
    auto& canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    RectTransform& rt = RectTransform::Create("Label", &canvas.gameObject());
    // Anchors and pivot at zero put the label's lower left corner at the canvas origin, so points
    // in the tests can be given relative to the text.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = {1080, 100};
    label = &rt.gameObject().AddComponent<Text>();
    // Without wrapping both links stay on one line, so the end of the preferred width falls inside
    // the second link.
    label->wrap = false;
    label->text = std::string("<link=\"") + AppAddresses::kPrivacy +
                  "\">OURS OURS OURS</link>          <link=\"https://elsewhere.example/x\">"
                  "THEIRS THEIRS</link>";
    pointer = &rt.gameObject().AddComponent<HyperLinkPointer>();
    // A frame has to pass before the tests ask for links by position.
    app.Step(kStep);
  }
  void TearDown() override { AddressOpener::SetRecording(false); }

  Text* label = nullptr;
  HyperLinkPointer* pointer = nullptr;
};

TEST_F(LinkTest, OpensOurOwnAddressesAndRefusesOthers) {
  EXPECT_TRUE(pointer->OpenLinkAt({40, 50}));
  // 40 units in from the end of the line is inside the second link, and 100 beyond the end is
  // outside the text altogether.
  EXPECT_FALSE(pointer->OpenLinkAt({label->preferredWidth() - 40, 50}));
  EXPECT_FALSE(pointer->OpenLinkAt({label->preferredWidth() + 100, 50})) << "no link there";
  // Three taps, one record: neither the refused link nor the empty spot may reach the opener.
  ASSERT_EQ(AddressOpener::Recorded().size(), 1u);
  EXPECT_EQ(AddressOpener::Recorded()[0], AppAddresses::kPrivacy);
  EXPECT_NE(Log::Recent().find("https://elsewhere.example/x"), std::string::npos)
      << "the refusal is logged";
}

TEST_F(LinkTest, OnlyOwnWebAddressesPassTheGuardAndTheOpener) {
  struct Case {
    std::string address;
    bool own, openable;
  };
  // The two checks differ in strictness. The guard wants one of the app's own addresses exactly,
  // so the terms page with "?x" added is not own; the opener judges only the form, refusing other
  // schemes, spaces and line breaks.
  const Case cases[] = {
      {AppAddresses::kTerms, true, true},
      {AppAddresses::kFacebook, true, true},
      {AddressGuard::StorePage(), true, true},
      {std::string(AppAddresses::kTerms) + "?x", false, true},
      {"https://elsewhere.example", false, true},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"--help", false, false},
      {"https://a.example/ b", false, false},
      {"https://a.example/\n;rm", false, false},
      {"https://a.example/$(id)`x`", false, true},  // harmless: no shell ever reads it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddressGuard::IsOwn(c.address), c.own) << c.address;
    EXPECT_EQ(AddressOpener::IsOpenable(c.address), c.openable) << c.address;
  }
}

TEST_F(UiBehavioursTest, ColourTextRoundTripsAndBadTextChangesNothing) {
  GameObject* o = GameObject::Create("Swatch");
  SpriteRenderer& sprite = o->AddComponent<SpriteRenderer>();
  ColorString& debug = o->AddComponent<ColorString>();
  debug._color = {1, 0.5f, 0, 1};
  // The renderer and the colour must be set before the first step, which writes the colour out as
  // text.
  debug._rend = &sprite;
  app.Step(kStep);
  EXPECT_EQ(debug._colorString, "RGBA(1.000, 0.500, 0.000, 1.000)");
  debug._colorString = "RGBA(0.2, 0.4, 0.6, 0.8)";
  debug.ApplyColorString();
  EXPECT_EQ(sprite.color, Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(debug._colorB, sprite.color);
  // The format is strict: the last text has four valid numbers but no space after the commas, and
  // is refused like the others. A refused text must leave the sprite's colour untouched.
  for (const char* bad :
       {"RGBA(0.1, 0.2, 0.3)", "RGBA(a, b, c, d)", "RGBA(", "", "RGBA(0.1,0.2,0.3,0.4)"}) {
    debug._colorString = bad;
    debug.ApplyColorString();
    EXPECT_EQ(sprite.color, Color(0.2f, 0.4f, 0.6f, 0.8f)) << bad;
  }
}

TEST_F(UiBehavioursTest, RandomSentencePicksEachCodeAboutEquallyOften) {
  std::map<std::string, int> picks;
  for (int i = 0; i < 600; ++i) {
    SetText* text = nullptr;
    GameObject* o = nullptr;
    {
      // The component chooses on waking, so its target label and its codes have to be assigned
      // before this scope closes.
      Construction construction;
      o = GameObject::Create("Tip");
      o->AddComponent<Text>();
      text = &o->AddComponent<SetText>();
      RandomSentence& sentence = o->AddComponent<RandomSentence>();
      sentence._text = text;
      sentence._randomSentencesId = {"tipA", "tipB", "tipC"};
    }
    ++picks[text->textCode];  // chosen when it woke, at the end of the scope
    GameObject::Destroy(o);
  }
  app.Step(kStep);
  // Three keys mean that every code came up and that no label was left with another one.
  ASSERT_EQ(picks.size(), 3u);
  for (const auto& [code, n] : picks) {
    // 600 picks over three codes average 200 each. The spread is about 11.5, so a margin of 50 is
    // over four times that.
    EXPECT_GT(n, 150) << code;
    EXPECT_LT(n, 250) << code;
  }
}

}  // namespace
