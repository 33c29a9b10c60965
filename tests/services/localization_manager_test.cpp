/*
 * Checks how the localization component picks, stores and switches the language and how it reads
 * its three tables. The choice is made when Service() adds the component, so each test prepares
 * the environment and the preferences first. A stored language wins; with nothing stored, the
 * system language is taken and saved. Instance is static and holds one service at a time, so a
 * test that wants a new one destroys the old one and runs a frame before building it.
 */
#include "services/localization_manager.h"

#include <memory>

#include "services/localization_fixture.h"

namespace {

using LocalizationManagerTest = LocalizationFixture;

TEST_F(LocalizationManagerTest, FirstLaunchStoresTheSystemLanguage) {
  struct Case {
    std::array<const char*, 4> env;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* stored;
  };
  // The first variable that is set and not empty decides, in the order LANGUAGE, LC_ALL,
  // LC_MESSAGES, LANG. From "pt:en" the first entry is taken, although LC_ALL says German. A
  // language without a column, "C", "POSIX" or no variable at all gives EN.
  const Case cases[] = {
      {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, "EN"},
      {{nullptr, nullptr, nullptr, "pt_BR.UTF-8"}, "PT"},
      {{nullptr, nullptr, nullptr, "fr_CA"}, "FR"},
      {{nullptr, nullptr, "es_ES.UTF-8", "en_US"}, "ES"},
      {{nullptr, "it_IT", nullptr, "fr_FR"}, "IT"},
      {{"pt:en", "de_DE", nullptr, nullptr}, "PT"},
      {{"", "", "", "es"}, "ES"},
      {{nullptr, nullptr, nullptr, "C.UTF-8"}, "EN"},
      {{nullptr, nullptr, nullptr, "POSIX"}, "EN"},
      {{nullptr, nullptr, nullptr, nullptr}, "EN"},
  };
  for (const Case& c : cases) {
    ScopedLanguageEnv language(c.env);
    // Without an empty store the language saved by the case before would win over the environment.
    PlayerPrefs::UseMemory();
    LocalizationManager& service = Service();
    EXPECT_EQ(PlayerPrefs::GetString("Language"), c.stored) << c.env[3];
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges()) << "flushed at once";
    GameObject::Destroy(&service.gameObject());
    Frames(1);
  }
}

TEST_F(LocalizationManagerTest, AStoredLanguageWinsAndAnUnknownOneStaysStored) {
  ScopedLanguageEnv language({nullptr, nullptr, nullptr, "fr_FR"});
  PlayerPrefs::SetString("Language", "DE");
  LocalizationManager& service = Service();
  EXPECT_EQ(service.GetActualLanguage(), LanguageCode::EN);
  // The fallback to EN holds for the running game only; the unknown name is not overwritten.
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "DE");
  GameObject::Destroy(&service.gameObject());
  Frames(1);

  PlayerPrefs::SetString("Language", "IT");
  EXPECT_EQ(Service().GetActualLanguage(), LanguageCode::IT);
}

TEST_F(LocalizationManagerTest, TheCarouselOrderIsItsOwnInverse) {
  using L = LanguageCode;
  const std::pair<int, LanguageCode> positions[] = {{0, L::EN}, {1, L::ES}, {2, L::PT},
                                                    {3, L::FR}, {4, L::IT}};
  // Both directions are checked for each pair, so a swap of PT and FR in just one of the functions
  // shows up.
  for (auto [position, language] : positions) {
    EXPECT_EQ(LocalizationManager::IntToLanguage(position), language) << position;
    EXPECT_EQ(LocalizationManager::LanguageToInt(language), position) << position;
  }
  // Values outside the range fall back to English in all three forms: EN, position 0 and "EN".
  for (int outside : {-1, 5, 99}) {
    EXPECT_EQ(LocalizationManager::IntToLanguage(outside), L::EN);
    EXPECT_EQ(LocalizationManager::LanguageToInt(static_cast<L>(outside)), 0);
    EXPECT_EQ(LocalizationManager::LanguageToString(static_cast<L>(outside)), "EN");
  }
  EXPECT_EQ(LocalizationManager::StringToLanguage("PT"), L::PT);
  EXPECT_EQ(LocalizationManager::StringToLanguage("pt"), L::EN) << "names are exact";
}

TEST_F(LocalizationManagerTest, SetLanguageTakesACarouselPositionAndFlushes) {
  LocalizationManager& service = Service();
  service.SetLanguage(2);
  EXPECT_EQ(service.GetActualLanguage(), LanguageCode::PT);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "PT");
  EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
  // A second call replaces the first. The store holds the name "FR", not the position 3, so saved
  // choices don't depend on the carousel order.
  service.SetLanguage(3);
  EXPECT_EQ(service.GetActualLanguage(), LanguageCode::FR);
  EXPECT_EQ(service.GetActualLanguageInt(), 3);
  EXPECT_EQ(PlayerPrefs::GetString("Language"), "FR");
}

TEST_F(LocalizationManagerTest, WordsComeInUpperCaseFromTheGameTables) {
  ScopedDataDir data(DG_SOURCE_DATA_DIR);
  PlayerPrefs::SetString("Language", "ES");
  LocalizationManager& service = Service();
  EXPECT_EQ(service.GetLocalizedWord("ICE CREAM"), "HELADO");
  EXPECT_EQ(service.GetLocalizedWord("tree"), "ÁRBOL");
  // The fallback goes through the same upper-casing as a real word, while GetLocalizedValue and
  // GetLocalizedChallenge leave the case alone.
  EXPECT_EQ(service.GetLocalizedWord("Zebra"), "ZEBRA KEY NOT FOUND");
  EXPECT_EQ(service.GetLocalizedValue("play"), "Jugar");
  EXPECT_EQ(service.GetLocalizedChallenge("sunLower"), "en el sol");
  service.SetLanguage(2);
  EXPECT_EQ(service.GetLocalizedWord("SNOWMAN"), "BONECO DE NEVE");
}

TEST_F(LocalizationManagerTest, ABrokenTableIsLoggedAndTheOthersStillLoad) {
  ScopedDataDir data;
  // The doubled "play" rejects the whole table, so even its first, valid row can't be read later.
  // The third table is not written at all, and only Words loads.
  data.Write("Texts.csv", "Code,EN\nplay,Play\nstore,Store\nplay,Again\n");
  data.Write("Words.csv", "Code,EN,ES\ncat,cat,gato\n");
  PlayerPrefs::SetString("Language", "ES");
  LocalizationManager& service = Service();
  EXPECT_TRUE(Logged("text table \"Texts\": code \"play\" appears twice"));
  EXPECT_TRUE(Logged("\"DrawingChalenges\" could not be read"));
  EXPECT_EQ(service.GetLocalizedWord("cat"), "GATO");

  Log::ClearRecent();
  // A table that did not load answers like an unknown key, and the log tells the two apart.
  EXPECT_EQ(service.GetLocalizedValue("play"), "play Key Not Found");
  EXPECT_TRUE(Logged("\"Texts\" is not loaded"));
  Log::ClearRecent();
  // Position 3 is FR, for which this Words table has no column, so a code that exists still gives
  // the fallback.
  service.SetLanguage(3);
  EXPECT_EQ(service.GetLocalizedWord("cat"), "CAT KEY NOT FOUND");
  EXPECT_TRUE(Logged("\"Words\" has no column for FR"));
}

TEST_F(LocalizationManagerTest, OneInstanceAtATime) {
  LocalizationManager& first = Service();
  EXPECT_EQ(LocalizationManager::Instance, &first);
  GameObject* second = GameObject::Create("Another");
  second->AddComponent<LocalizationManager>();
  // The later component is still there until a frame has run.
  Frames(1);
  EXPECT_EQ(second->GetComponent<LocalizationManager>(), nullptr) << "the later one goes";
  EXPECT_EQ(LocalizationManager::Instance, &first);
  GameObject::Destroy(&first.gameObject());
  Frames(1);
  EXPECT_EQ(LocalizationManager::Instance, nullptr);
}

TEST_F(LocalizationManagerTest, SetScrollMovesTheCarouselAQuarterSecondLater) {
  LocalizationManager& service = Service();
  service.SetLanguage(4);
  struct Carousel : Component {};
  auto& carousel = GameObject::Create("Carousel")->AddComponent<Carousel>();
  std::vector<int> moves;
  service.SetScroll(carousel, [&moves](int position) { moves.push_back(position); });
  // 0.2 s is still short of the 0.25 s delay; the next 0.1 s brings the total to 0.3 s and past
  // it.
  app.RunSeconds(0.2);
  EXPECT_TRUE(moves.empty());
  app.RunSeconds(0.1);
  EXPECT_EQ(moves, std::vector<int>{4});

  auto& gone = GameObject::Create("Gone")->AddComponent<Carousel>();
  service.SetScroll(gone, [&moves](int position) { moves.push_back(position); });
  // Destroyed while its move is pending. Half a second is twice the delay, so a move that was
  // still to come would have been counted.
  GameObject::Destroy(&gone.gameObject());
  app.RunSeconds(0.5);
  EXPECT_EQ(moves.size(), 1u) << "a carousel destroyed in the meantime is left alone";
}

TEST(LocalizationManagerLifeTest, TheInstanceIsClearedWithItsApp) {
  PlayerPrefs::UseMemory();
  {
    // The fixture's app lives until after the test body, so this test makes its own and ends it
    // with the block, before the last check.
    App app;
    GameObject::Create("Localization")->AddComponent<LocalizationManager>();
    EXPECT_NE(LocalizationManager::Instance, nullptr);
  }
  EXPECT_EQ(LocalizationManager::Instance, nullptr);
}

}  // namespace
