// GetComponent remembers its answers and the frame loop calls only the hooks a type overrides:
// both must follow every change of an object's components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"

namespace {

// Hooks add their name here as they run, so one comparison checks which ones ran, how often and in
// what order.
std::vector<std::string> gCalls;

class Base : public Component {
 public:
  explicit Base(std::string tag = "base") : tag(std::move(tag)) {}
  std::string tag;
  void Update() override { gCalls.push_back(tag + ".Update"); }
};
class Derived : public Base {  // inherits Base's Update, adds nothing per frame
 public:
  using Base::Base;
};
class Quiet : public Component {};  // no per-frame hooks at all
// The hook is private, so the frame loop must notice it without naming it from outside the class.
// A virtual call through Component still reaches it.
class PrivateLate : public Component {
 public:
  std::string tag = "private";

 private:
  void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
};
class StartOnly : public Component {
 public:
  void Start() override { gCalls.push_back("startOnly.Start"); }
};

class ComponentLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  App app;
};

TEST_F(ComponentLookupTest, AnswersFollowAddedAndDestroyedComponents) {
  GameObject* o = GameObject::Create("o");
  EXPECT_EQ(o->GetComponent<Base>(), nullptr);
  EXPECT_EQ(o->GetComponent<Quiet>(), nullptr);  // "none" is remembered too...
  Derived& first = o->AddComponent<Derived>("first");
  EXPECT_EQ(o->GetComponent<Base>(), &first) << "...and forgotten when a component comes";
  EXPECT_EQ(o->GetComponent<Derived>(), &first);
  Base& second = o->AddComponent<Base>("second");
  EXPECT_EQ(o->GetComponent<Base>(), &first) << "the first in the list wins";
  const GameObject* constView = o;
  EXPECT_EQ(constView->GetComponent<const Base>(), &first);

  // Destroying only marks the component. The reference stays usable until Step removes it.
  GameObject::Destroy(&first);
  EXPECT_EQ(o->GetComponent<Base>(), &first) << "destroyed at the frame's safe point";
  app.Step(1.0 / 60);
  // A remembered answer kept past this point would point to a component that no longer exists.
  EXPECT_EQ(o->GetComponent<Base>(), &second);
  EXPECT_EQ(o->GetComponent<Derived>(), nullptr);
  // The search begins at the object itself, so an object without a parent still finds its own
  // component.
  EXPECT_EQ(o->GetComponentInParent<Base>(), &second);
}

TEST_F(ComponentLookupTest, ParentLookupsFollowReparenting) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* child = GameObject::Create("child", a);
  Base& onA = a->AddComponent<Base>("a");
  // Asked before the move, so that there is a remembered answer that reparenting has to undo.
  EXPECT_EQ(child->GetComponentInParent<Base>(), &onA);
  child->SetParent(b);
  EXPECT_EQ(child->GetComponentInParent<Base>(), nullptr);
  Base& onB = b->AddComponent<Base>("b");
  // The new component sits on the parent, yet it must also replace the "none" remembered for the
  // child.
  EXPECT_EQ(child->GetComponentInParent<Base>(), &onB);
}

TEST_F(ComponentLookupTest, FrameLoopCallsInheritedAndPrivateHooksAndSkipsDisabledOnes) {
  GameObject* o = GameObject::Create("o");
  Derived& derived = o->AddComponent<Derived>("derived");
  o->AddComponent<Quiet>();
  o->AddComponent<PrivateLate>();
  o->AddComponent<StartOnly>();
  app.Step(1.0 / 60);
  // StartOnly was added last but comes first, because Start runs before the updates and LateUpdate
  // after them. Quiet leaves no trace.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"startOnly.Start", "derived.Update",
                                              "private.LateUpdate"}));
  gCalls.clear();
  derived.SetEnabled(false);
  app.Step(1.0 / 60);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"private.LateUpdate"}));
  gCalls.clear();
  // Enabled again before the object is switched off, so the empty list that follows is due to the
  // inactive object alone.
  derived.SetEnabled(true);
  o->SetActive(false);
  app.Step(1.0 / 60);
  EXPECT_TRUE(gCalls.empty());
  o->SetActive(true);
  app.Step(1.0 / 60);
  // The list holds no second "startOnly.Start": switching an object off and on does not start its
  // components again.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"derived.Update", "private.LateUpdate"}))
      << "started once only";
}

TEST_F(ComponentLookupTest, LoopSurvivesTheRegistryBeingCompacted) {
  // Many components come and go; the registry packs itself and the survivors keep updating.
  std::vector<GameObject*> gone;
  for (int i = 0; i < 100; ++i) {
    GameObject* o = GameObject::Create("gone");
    o->AddComponent<Quiet>();
    gone.push_back(o);
  }
  // Created after the hundred others, so its place in the registry can shift once they are gone.
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<Base>("kept");
  for (GameObject* o : gone) GameObject::Destroy(o);
  app.Step(1.0 / 60);
  // The step that removes the others may already have updated the survivor, so the count starts
  // afresh here.
  gCalls.clear();
  EXPECT_EQ(app.componentCount(), 1u);
  app.Step(1.0 / 60);
  // Exactly one entry: packing neither drops the survivor nor calls it twice.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"kept.Update"}));
}

}  // namespace
