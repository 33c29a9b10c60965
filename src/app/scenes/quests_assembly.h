// The quests: the service with the catalogue, the quests screen of the menu and the notice that
// slides in from the top, built for the 1080 x 1920 portrait canvas, large and calm for older
// players (text of 48 units and more, bars 48 units thick, dark ink on white cards).
//
// Every scene that reports progress (menu and match) needs the service and the notice, beside the
// pop-up manager whose prize screen pays the rewards. The screen starts hidden, as the menu's
// screens do; give it to MenuManager::_questScreen.
//
//   QuestManager& quests = BuildQuestManager(services);
//   BuildQuestNotice(ui, quests);
//   menu._questScreen = &BuildQuestScreen(ui, quests._quests, [m] { m->QuestScreenShow(false); });
#pragma once

#include <functional>
#include <vector>

class CanvasGroup;
class GameObject;
class QuestManager;
class QuestSlot;
struct Quest;

namespace scenes {

inline constexpr int kQuestNoticeOrder = 55;  // above the pop-ups, below the leave prompt

// The service, with the quests of data/catalogues/quests.json (none, logged, when it is bad).
QuestManager& BuildQuestManager(GameObject& root);
// The notice on a canvas of its own under `root`, handed to `manager`.
QuestSlot& BuildQuestNotice(GameObject& root, QuestManager& manager);
// One slot per quest, in list order, and a back button that runs `onBack`.
CanvasGroup& BuildQuestScreen(GameObject& ui, const std::vector<Quest>& quests,
                              std::function<void()> onBack);

}  // namespace scenes
