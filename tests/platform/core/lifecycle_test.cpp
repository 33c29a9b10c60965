/*
 * Pins down when component hooks run. A Probe writes its tag and the hook's name to gCalls, and
 * the tests compare that list after they create, switch, step or destroy objects. On an active
 * object AddComponent runs Awake and OnEnable at once, unless a Construction holds them back,
 * while Start and the updates come from App::Step, which also carries out pending destroys and
 * scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"

namespace {

std::vector<std::string> gCalls;

class Probe : public Component {
 public:
  explicit Probe(std::string tag) : _tag(std::move(tag)) {}
  int value = 0;
  // Starts at -1, which no test assigns to value, so an Awake that has not run differs from one
  // that saw the default 0.
  int valueSeenInAwake = -1;
  void Awake() override {
    valueSeenInAwake = value;
    gCalls.push_back(_tag + ".Awake");
  }
  void OnEnable() override { gCalls.push_back(_tag + ".OnEnable"); }
  void Start() override { gCalls.push_back(_tag + ".Start"); }
  void Update() override { gCalls.push_back(_tag + ".Update"); }
  void LateUpdate() override { gCalls.push_back(_tag + ".LateUpdate"); }
  void OnDisable() override { gCalls.push_back(_tag + ".OnDisable"); }
  void OnDestroy() override { gCalls.push_back(_tag + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { gCalls.push_back(_tag + (p ? ".Pause" : ".Resume")); }

 private:
  std::string _tag;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // gCalls is a global and would otherwise carry the hooks of one test into the next.
  void SetUp() override { gCalls.clear(); }
  App app;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Probe>("a");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  gCalls.clear();
  app.Step(1.0 / 60);
  app.Step(1.0 / 60);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                              "a.LateUpdate"}));
  gCalls.clear();
  GameObject::Destroy(o);
  EXPECT_TRUE(gCalls.empty()) << "destroy waits for the safe point";
  app.Step(1.0 / 60);
  // The object still gets its updates in this frame, because the destroy is carried out after
  // LateUpdate.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ConstructionDefersAwakeUntilFieldsAreSet) {
  Probe* p = nullptr;
  {
    // While c lives, Awake is held back. The end of the scope runs it, so it copies 42; without
    // the scope it would have copied 0 inside AddComponent.
    Construction c;
    p = &GameObject::Create("o")->AddComponent<Probe>("a");
    p->value = 42;
    EXPECT_TRUE(gCalls.empty());
  }
  EXPECT_EQ(p->valueSeenInAwake, 42);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent);
  // The child is active itself but its parent is not, and that is enough to keep even Awake from
  // running.
  child->AddComponent<Probe>("c");
  EXPECT_TRUE(gCalls.empty());
  app.Step(1.0 / 60);
  EXPECT_TRUE(gCalls.empty()) << "no Start or Update while inactive";
  parent->SetActive(true);
  app.Step(1.0 / 60);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
  gCalls.clear();
  // Awake and Start have had their one run, so switching off and on gives only the disable and
  // enable pair, without waiting for a step.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnable) {
  GameObject* o = GameObject::Create("o");
  o->SetActive(false);
  Probe& p = o->AddComponent<Probe>("a");
  p.SetEnabled(false);
  o->SetActive(true);
  // Awake depends only on the object being active; OnEnable also needs the component to be
  // enabled.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake"}));
  p.SetEnabled(true);
  EXPECT_EQ(gCalls.back(), "a.OnEnable");
}

TEST_F(LifecycleTest, PauseReachesComponentsAndRefsClearOnDestroy) {
  GameObject* o = GameObject::Create("o");
  Ref<Probe> ref = &o->AddComponent<Probe>("a");
  gCalls.clear();
  app.SetPaused(true);
  app.SetPaused(false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Pause", "a.Resume"}));
  GameObject::Destroy(o);
  // Destroy only queues the object, so the reference stays good until the step removes it.
  EXPECT_TRUE(ref);
  app.Step(1.0 / 60);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsSurvivors) {
  app.scenes().Register("A", [](Scene&) { GameObject::Create("fromA")->AddComponent<Probe>("a"); });
  app.scenes().Register("B", [](Scene&) { GameObject::Create("fromB")->AddComponent<Probe>("b"); });
  std::vector<std::string> loaded;
  // The listener stays on for as long as sub lives. loaded is declared before sub, so it outlives
  // the lambda that refers to it.
  Subscription sub = app.scenes().sceneLoaded.Subscribe([&](const std::string& n) { loaded.push_back(n); });
  app.scenes().LoadScene("A");
  app.Step(1.0 / 60);
  GameObject* keeper = GameObject::Create("keeper");
  Ref<Probe> kept = &keeper->AddComponent<Probe>("k");
  GameObject::DontDestroyOnLoad(keeper);
  Ref<GameObject> fromA = GameObject::Find("fromA");
  ASSERT_TRUE(fromA);

  auto op = app.scenes().LoadSceneAsync("B");
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(fromA) << "nothing happens before the next frame";
  app.Step(1.0 / 60);
  EXPECT_TRUE(op->isDone()) << "done at the safe point of the next frame";
  EXPECT_FALSE(fromA);
  EXPECT_TRUE(kept);
  EXPECT_NE(GameObject::Find("fromB"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      // Added in the middle of a frame: Awake and OnEnable run at once, but Start and both updates
      // wait for the next one.
      gameObject().AddComponent<Probe>("late");
    }
  };
  GameObject::Create("o")->AddComponent<Spawner>();
  app.Step(1.0 / 60);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  gCalls.clear();
  app.Step(1.0 / 60);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

}  // namespace
