/*
 * Builds what a match needs to pause: a card on a canvas of its own and a button in the header,
 * both acting on one MatchPause component. The header button calls Pause and the card's button
 * calls Continue, each through a Ref tested at the click. PausesMatch then takes the MatchPause
 * that BuildMatchPause returned and adds a pop-up to its list.
 */
#include "app/scenes/pause_assembly.h"

#include "match/match_pause.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/pop_up_abstract.h"

namespace scenes {
namespace {

const Kit kit;

constexpr Area kCard{90, 600, 900, 640};

// Opaque and still: the board is out of sight while the clock stands, and nothing moves on it.
CanvasGroup& BuildCard(GameObject& canvas, MatchPause& pause) {
  CanvasGroup& group = kit.Group(canvas, false, "Pause card");
  GameObject& o = group.gameObject();
  Image& cover = kit.Panel(o, {0, 0, 1080, 1920}, Role::paper, 0, "Cover");
  cover.raycastTarget = true;  // nothing of the match beneath takes a touch
  Image& card = kit.Card(o, kCard);
  GameObject& c = card.gameObject();
  const float inner = kCard.w - 120;
  kit.IconImage(c, Icon::Pause, {(kCard.w - 140) / 2, 60, 140, 140}, Role::accent);
  kit.LocalizedLabel(c, {60, 230, inner, 150}, "paused", Style::display).wrap = true;
  Ref<MatchPause> ref(&pause);
  // Placed up from the card's bottom edge: 640 - 60 - 170 puts its top at 410, 30 below the label,
  // which ends at 380.
  kit.Button(c, {60, kCard.h - 60 - 170, inner, 170}, Icon::Play, "continue", Look::good,
             Layout::row,
             [ref] {
               if (MatchPause* p = ref.get()) p->Continue();
             })
      .gameObject()
      .SetName("Continue button");
  return group;
}

}  // namespace

MatchPause& BuildMatchPause(GameObject& root, GameObject& header, Area button) {
  auto& canvas = GameObject::Create("Pause", &root)->AddComponent<Canvas>();
  canvas.SetSortingOrder(kPauseCardOrder);
  GameObject& o = canvas.gameObject();
  // The Continue button hangs under this object and has to answer while the match stands still.
  o.SetRunsWhilePaused(true);
  MatchPause& pause = o.AddComponent<MatchPause>();
  pause._card = &BuildCard(o, pause);

  Ref<MatchPause> ref(&pause);
  kit.IconButton(header, button, Icon::Pause, Look::primary,
                 [ref] {
                   if (MatchPause* p = ref.get()) p->Pause();
                 })
      .gameObject()
      .SetName("Pause button");
  return pause;
}

void PausesMatch(MatchPause& pause, PopUpAbstract& popUp) {
  // A pop-up with no parent takes the flag itself.
  GameObject* canvas = popUp.gameObject().parent();
  (canvas ? canvas : &popUp.gameObject())->SetRunsWhilePaused(true);
  pause._pausingPopUps.push_back(&popUp);
}

}  // namespace scenes
