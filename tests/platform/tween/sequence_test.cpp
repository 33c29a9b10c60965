/*
 * Checks how a sequence places tweens, callbacks, intervals and other sequences on one timeline
 * and then plays them. Most tests build a sequence, step whole frames of 0.05 s and compare the
 * log of `what@frame` notes, which shows both the order of events and their time. The rest cover
 * what a nested tween gives up to its sequence, and what happens on loops, kills, completion, a
 * dead target or a refused append.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "tween_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class SequenceTest : public TweenFixture {
 protected:
  // A float of its own, so several tweens of a sequence can be watched apart.
  struct Channel {
    float value = 0;
  };
  // The getter and setter hold a reference to the channel, so it must live as long as the tween
  // may still run. Linear easing makes the values in the tests plain fractions of the time.
  Tween On(Channel& c, float end, float duration) {
    return Tweens::To(
               go, [&c] { return c.value; }, [&c](float v) { c.value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  Tween Named(Channel& c, const std::string& name, float end, float duration) {
    return On(c, end, duration).OnStart(Note(name + ".start")).OnComplete(Note(name + ".end"));
  }

  // Every way of placing things, made before frame 1, so time t is reached in frame t / 0.05:
  //   P [0, 0.1]  A [0.1, 0.35]  B [0.1, 0.2] (joined)  C [0.15, 0.25] (inserted)
  //   cb2 at 0.3 (inserted)  cb at 0.45 (after an interval)
  Sequence Timeline() {
    Sequence s = Tweens::NewSequence(go);
    // A and B are first placed at 0, the interval follows A up to 0.35, and C goes in at 0.05.
    // Prepending P then moves all of these by its 0.1 s, so A and B start at 0.1, C at 0.15 and cb
    // fires at 0.45. cb2 is inserted after that shift, so its 0.3 stays as given.
    s.Append(Named(a, "A", 1, 0.25f))
        .Join(Named(b, "B", 1, 0.1f))
        .AppendInterval(0.1f)
        .AppendCallback(Note("cb"))
        .Insert(0.05f, Named(c, "C", 1, 0.1f))
        .Prepend(Named(p, "P", 1, 0.1f))
        .InsertCallback(0.3f, Note("cb2"));
    s.OnStart(Note("seq.start")).OnComplete(Note("seq.end"));
    return s;
  }

  Channel a, b, c, p;
};

TEST_F(SequenceTest, PlacesAppendJoinInsertPrependIntervalsAndCallbacksInTime) {
  Sequence s = Timeline();
  EXPECT_FLOAT_EQ(s.Duration(), 0.45f);
  Frames(10);
  EXPECT_EQ(log,
            (Strings{"seq.start@1", "P.start@1", "P.end@2", "A.start@2", "B.start@2", "C.start@3",
                     "B.end@4", "C.end@5", "cb2@6", "A.end@7", "cb@9", "seq.end@9"}));
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

// One long frame must visit the same moments in the same order.
TEST_F(SequenceTest, OneLongFrameKeepsTheOrderOfTime) {
  Timeline();
  // One second is longer than the whole 0.45 s timeline, so every event falls into this single
  // frame.
  app.Step(1.0);
  const Strings expected{"seq.start", "P.start", "P.end", "A.start", "B.start", "C.start",
                         "B.end",     "C.end",   "cb2",   "A.end",   "cb",      "seq.end"};
  Strings got;
  // The frame number is cut off because it is the same for all entries; only the order is
  // compared.
  for (const std::string& l : log) got.push_back(l.substr(0, l.find('@')));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(c.value, 1.0f);
}

// The word offer leaves: wait D; fade the offer out (then deactivate it); wait D; reset the
// timers; fade the main group in (activating it when that fade starts) together with the word.
TEST_F(SequenceTest, WhenThatFadeStartsTheGroupIsActivatedBeforeItMoves) {
  // D is five frames, so the offer is gone at frame 10, the second wait ends at 15 and both fades
  // end at 20.
  constexpr float D = 0.25f;
  GameObject* offer = GameObject::Create("offer");
  GameObject* main = GameObject::Create("main");
  GameObject* word = GameObject::Create("word");
  main->SetActive(false);
  word->SetActive(false);
  Channel offerAlpha{1}, mainAlpha{0}, wordAlpha{0};
  float alphaWhenActivated = -1;
  Sequence s = Tweens::NewSequence(go);
  s.AppendInterval(D)
      .Append(On(offerAlpha, 0, D).OnComplete([&, offer] {
        offer->SetActive(false);
        Note("offer off")();
      }))
      .AppendInterval(D)
      .AppendCallback(Note("reset timers"))
      .Append(On(mainAlpha, 1, D).OnStart([&, main] {
        // The value is read before the group is switched on, to show that the fade had not yet
        // written anything visible.
        alphaWhenActivated = mainAlpha.value;
        main->SetActive(true);
        Note("main on")();
      }))
      .Join(On(wordAlpha, 1, D).OnStart([&, word] {
        word->SetActive(true);
        Note("word on")();
      }))
      .AppendCallback(Note("interactive"))
      .OnComplete(Note("start match"));
  // Stops one frame before the second wait ends, when nothing of the main group may have happened
  // yet.
  Frames(14);
  EXPECT_EQ(log, Strings{"offer off@10"});
  EXPECT_FALSE(main->activeSelf());
  EXPECT_EQ(offerAlpha.value, 0.0f);
  Frames(1);
  EXPECT_TRUE(main->activeSelf() && word->activeSelf());
  EXPECT_EQ(alphaWhenActivated, 0.0f);
  EXPECT_EQ(mainAlpha.value, 0.0f) << "the fade is at its very start in that frame";
  Frames(1);
  EXPECT_FLOAT_EQ(mainAlpha.value, 0.2f);
  Frames(4);
  EXPECT_EQ(log, (Strings{"offer off@10", "reset timers@15", "main on@15", "word on@15",
                          "interactive@20", "start match@20"}));
  EXPECT_EQ(mainAlpha.value, 1.0f);
  EXPECT_EQ(wordAlpha.value, 1.0f);
}

// A token drops to 0, waits, then bounces to -70: the second move starts where the first ended.
TEST_F(SequenceTest, NestedTweensReadTheirStartWhenTheSequenceReachesThem) {
  go->transform.localPosition = {0, 40, 0};
  std::vector<float> ys;
  Sequence s = Tweens::NewSequence(go);
  // Both moves are made while y is 40. The first ends at 0.25 s, the fifth update, and the second
  // starts at 0.35 s, the seventh, so a start read when the tween was made would show up as 40
  // there.
  s.Append(Tweens::LocalMove(go, {0, 0, 0}, 0.25f).SetEase(Ease::OutQuart))
      .AppendInterval(0.1f)
      .Append(Tweens::LocalMove(go, {0, -70, 0}, 0.25f).SetEase(Ease::OutBounce));
  s.OnUpdate([&] { ys.push_back(go->transform.localPosition.y); });
  Frames(13);
  ASSERT_EQ(ys.size(), 12u);
  EXPECT_EQ(ys[4], 0.0f);
  EXPECT_EQ(ys[6], 0.0f) << "the bounce starts from 0, not from 40";
  EXPECT_LT(ys[7], 0.0f);
  EXPECT_EQ(ys.back(), -70.0f);
}

TEST_F(SequenceTest, LoopsReplayNestedTweensAndTheirCallbacks) {
  struct Case {
    LoopType type;
    std::vector<float> values;  // A: 0 -> 1 then B: 1 -> 2, 0.1 s each, two loops
    Strings events;
  };
  // A pass takes 0.2 s, or four frames. With Restart, frame 4 logs B.end and A.start together and
  // shows the rewound 0 instead of 2. With Yoyo the way back moves the value but fires no nested
  // callback, so only seq.end follows B.end.
  const Case cases[] = {
      {LoopType::Restart,
       {0.5f, 1, 1.5f, 0, 0.5f, 1, 1.5f, 2},  // frame 4 ends pass one and rewinds
       {"seq.start@1", "A.start@1", "A.end@2", "B.start@2", "B.end@4", "A.start@4", "A.end@6",
        "B.start@6", "B.end@8", "seq.end@8"}},
      {LoopType::Yoyo,
       {0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0},
       {"seq.start@1", "A.start@1", "A.end@2", "B.start@2", "B.end@4", "seq.end@8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    App fresh;
    log.clear();
    // The target has to be created again because it must belong to the App made for this case.
    go = GameObject::Create("target");
    // A and B share one channel, so B starts from the 1 that A leaves behind.
    Channel shared;
    std::vector<float> values;
    Sequence s = Tweens::NewSequence(go);
    s.Append(Named(shared, "A", 1, 0.1f)).Append(Named(shared, "B", 2, 0.1f));
    s.SetLoops(2, c.type).OnStart(Note("seq.start")).OnComplete(Note("seq.end"));
    s.OnUpdate([&] { values.push_back(shared.value); });
    fresh.Run(10, kStep);
    ASSERT_EQ(values.size(), c.values.size());
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-5f) << i;
    EXPECT_EQ(values.back(), c.values.back());
    EXPECT_EQ(log, c.events);
  }
}

// The sticker: after 0.25 s scale up, wait, scale down, as one inner sequence placed in an outer
// one after a delayed tween.
TEST_F(SequenceTest, NestedSequencesAndDelaysTakeTheirPlace) {
  // The inner sequence lasts 0.05 + 0.05 + 0.1 + 0.1 = 0.3 s.
  Sequence inner = Tweens::NewSequence(go);
  inner.AppendInterval(0.05f)
      .Append(Named(a, "up", 1.25f, 0.05f))
      .AppendInterval(0.1f)
      .Append(Named(a, "down", 1, 0.1f));
  inner.OnStart(Note("inner.start")).OnComplete(Note("inner.end"));
  Sequence outer = Tweens::NewSequence(go);
  // The delay counts as part of the tween's place: 0.1 + 0.1 s puts the inner sequence at 0.2 s,
  // frame 4, and makes the total 0.5 s.
  outer.Append(Named(b, "delayed", 1, 0.1f).SetDelay(0.1f)).Append(inner).OnComplete(Note("end"));
  EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
  Frames(11);
  EXPECT_EQ(log, (Strings{"delayed.start@2", "delayed.end@4", "inner.start@4", "up.start@5",
                          "up.end@6", "down.start@8", "down.end@10", "inner.end@10", "end@10"}));
  EXPECT_EQ(a.value, 1.0f);
}

TEST_F(SequenceTest, KilledFromANestedCallbackItStopsThere) {
  Sequence s = Timeline();
  s.OnKill(Note("seq.kill"));
  // The callback shares its moment with the start of C; as it was placed later, it runs after
  // C.start. It holds its own copy of the handle, through which it kills the sequence that is
  // running it.
  s.InsertCallback(0.15f, [s]() mutable { s.Kill(); });
  Frames(10);
  EXPECT_EQ(log, (Strings{"seq.start@1", "P.start@1", "P.end@2", "A.start@2", "B.start@2",
                          "C.start@3", "seq.kill@3"}))
      << "C starts at 0.15 before the kill placed there later; nothing after it";
  EXPECT_FALSE(s.IsActive());
  EXPECT_LT(a.value, 1.0f);
}

TEST_F(SequenceTest, CompletingRunsWhatIsLeftInOrder) {
  Sequence s = Timeline();
  Frames(3);
  // Drops the events of the first 0.15 s, so the log holds only what Complete fires by itself; all
  // of it carries frame 3 because no frame passes.
  log.clear();
  s.Complete();
  EXPECT_EQ(log, (Strings{"B.end@3", "C.end@3", "cb2@3", "A.end@3", "cb@3", "seq.end@3"}));
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_EQ(c.value, 1.0f);
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkippedSilently) {
  GameObject* doomed = GameObject::Create("doomed");
  Channel x;
  // The sequence has no target of its own, so only the nested tween is touched when the object
  // dies.
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::To(
               doomed, [&] { return x.value; }, [&](float v) { x.value = v; }, 1.0f, 0.2f)
               .OnComplete(Note("doomed.end")))
      .AppendCallback(Note("after"));
  Frames(1);
  GameObject::Destroy(doomed);
  Frames(1);
  // Read one frame after the Destroy, when the tween may have written for the last time.
  const float frozen = x.value;
  Frames(5);
  EXPECT_EQ(x.value, frozen);
  EXPECT_EQ(log, Strings{"after@4"}) << "the sequence keeps its time";
}

TEST_F(SequenceTest, ASequenceDiesWithItsTarget) {
  GameObject* owner = GameObject::Create("owner");
  Sequence s = Tweens::NewSequence(owner);
  Tween inner = Named(a, "A", 1, 0.5f);
  s.Append(inner).OnComplete(Note("seq.end")).OnKill(Note("seq.kill"));
  Frames(2);
  GameObject::Destroy(owner);
  Frames(3);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(inner.IsActive());
  // Neither the end of A nor the sequence's own end and kill callbacks are logged: death with the
  // target calls none of them.
  EXPECT_EQ(log, Strings{"A.start@1"});
}

TEST_F(SequenceTest, NestedTweensMoveOnlyWithTheirSequence) {
  Sequence s = Tweens::NewSequence(go);
  Tween inner = Named(a, "A", 1, 0.2f);
  s.AppendInterval(0.1f).Append(inner);
  inner.Pause();
  // At 0.15 s the nested tween has run 0.05 of its 0.2 s, which gives 0.25.
  Frames(3);
  EXPECT_FLOAT_EQ(a.value, 0.25f) << "its own Pause does nothing";
  s.Pause();
  Frames(3);
  EXPECT_FLOAT_EQ(a.value, 0.25f);
  inner.Complete();
  EXPECT_FLOAT_EQ(a.value, 0.25f) << "nor does its own Complete";
  s.Play();
  Frames(3);
  EXPECT_EQ(a.value, 1.0f);
}

TEST_F(SequenceTest, RefusesWhatItCannotPlaceAndGrowsNoMoreOnceBegun) {
  // Empties the recent log first, so the message looked for at the end must come from this test.
  Log::ClearRecent();
  Sequence s = Tweens::NewSequence(go);
  Sequence other = Tweens::NewSequence(go);
  Tween inner = On(a, 1, 0.1f);
  s.Append(inner);
  other.Append(inner);  // already nested
  s.Append(s);          // itself
  // This one is accepted, as s is not nested yet; from here on s plays as a part of other, and the
  // next append would close a circle.
  other.Append(s);
  s.Append(other);  // would nest a sequence inside its own child
  Tween running = On(b, 1, 0.1f);
  Frames(1);
  s.Append(running);  // s has begun
  Sequence late = Tweens::NewSequence(go);
  late.Append(running);  // running has begun
  // The length shows what was refused: had inner been taken as well, other would last 0.2 s.
  EXPECT_FLOAT_EQ(other.Duration(), 0.1f) << "holds s, and s holds only inner";
  EXPECT_FLOAT_EQ(late.Duration(), 0.0f);
  Frames(3);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.value, 1.0f) << "the refused tween played on its own";
  EXPECT_NE(Log::Recent().find("takes nothing more"), std::string::npos);
}

}  // namespace
