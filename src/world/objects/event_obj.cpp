/*
 * Draws an event figure and lets it speak at random intervals. InitAnimation looks the figure up
 * in a table by two numbers from the vo, and the drawing and the speech both depend on that
 * lookup. Update keeps the time of the next line and calls CheckEventObjChatText when it is due.
 */
#include "world/objects/event_obj.h"

#include "base/maths.h"
#include "base/timers.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"

namespace corvanth {
namespace {

constexpr int kLineCount = 7;
constexpr double kBubbleSeconds = 5;

// Of several matching rows the last one wins. With no match the default row comes back, with
// res_id 1, scale 1 and no lines, so the figure is drawn but stays silent.
NpcBubbleRow FindFigure(int scene_id, int npc_idx) {
  const auto table = ConfigManager::GetAutoConfig<DynamicNpcTable>();
  NpcBubbleRow last_match;
  for (const NpcBubbleRow& row : table->npc_bubble) {
    if (row.scene_id == scene_id && row.npc_idx == npc_idx) last_match = row;
  }
  return last_match;
}

}  // namespace

EventObj::EventObj(std::shared_ptr<EventVo> vo)
    : Character(SceneObjType::EventObj, std::move(vo)) {}

void EventObj::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  SetMoveSpeed(GetVo().move_speed);
}

void EventObj::InitAnimation() {
  const EventVo& vo = GetVo();
  SetRealHp(vo.hp);
  if (vo.param_list.size() < 2) return;
  figure_ = FindFigure(vo.param_list[0], vo.param_list[1]);
  name_ = figure_->name;
  GetModel().SetScale(figure_->scale);
  // The announced hit points decide at once whether the figure lies dead, and fill its bar.
  SetHp(vo.hp);
  ChangeToCommonState();
  CreateShadow();
}

void EventObj::RefreshAnimation() {
  if (!figure_ || anim_.action_name.empty()) return;
  const int direction = GetResDirNumAndFlipFlag().dir_number;
  GetModel().ChangeLayerResFrameAnim(
      GRQ_SCENE_OBJ, InnerLayerType::Main,
      ResPath::GetMonsterAnimPath(figure_->res_id, anim_.action_name, direction),
      CurrentAnimOptions());
}

void EventObj::Update(double now, double elapsed) {
  Character::Update(now, elapsed);
  // The first update only sets the clock, 5 to 10 seconds ahead; after that the gaps are 10 to 15.
  if (!next_bubble_time_) next_bubble_time_ = now + GameMath::Rand(5, 10);
  if (now < *next_bubble_time_) return;
  next_bubble_time_ = now + GameMath::Rand(10, 15);
  CheckEventObjChatText();
}

void EventObj::CheckEventObjChatText() {
  if (!figure_) return;
  // The index runs from 0 to 6 however many lines there are. With three lines, 3 to 6 find nothing
  // and the turn passes in silence.
  const std::string* line = At(figure_->bubbles, GameMath::Rand(0, kLineCount - 1));
  if (!line || line->empty()) return;
  SetChatTextContent(*line);
  hide_bubble_ =
      GlobalTimerQuest::AddDelayTimer([this] { SetChatTextVisible(false); }, kBubbleSeconds);
}

}  // namespace corvanth
