/*
 * Shows a prompt about a level to reach, with a button that claims a reward or sends the player on
 * to gain levels. SetContent stores the prompt, and both OnFlush and the button's handler read
 * that stored copy, so the action matches what was last set. LoadCallBack must run before OnFlush,
 * which uses the number bar and the effect without checking them.
 */
#include "features/guidance/tasks/continue_levelup_view.h"

#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kRewardEffect = 3029;
constexpr double kRewardFrameSeconds = 0.17;

}  // namespace

ContinueLevelup::ContinueLevelup()
    : XuiBaseView({.title = Lang("Task", "LevelupTitle"),
                   .config_tab = {{"task_ui_cfg", "layout_continue_levelup"}},
                   .texture_path_list = {"res/xui/guide.png"}}) {}

void ContinueLevelup::SetContent(LevelupPrompt prompt) {
  // Stored before opening, so that no redraw caused by Open can show the previous prompt.
  param_t_ = std::move(prompt);
  Open();
  Flush();
}

void ContinueLevelup::LoadCallBack(int, int) {
  number_ = Place<NumberBar>("ph_number", "res/xui/common/num_107_");
  number_->SetSpace(-2);
  effect_ = RenderUnit::CreateEffect(kRewardEffect, GetNode("ph_effect"),
                                     {.frame_interval = kRewardFrameSeconds});
  OnClick("btn_levelup", [this] { LevelupHandler(); });
}

void ContinueLevelup::OnFlush(const FlushRequests&, int) {
  // This flag also decides the level named: with start_level 30 and end_level 40, a reward names
  // 30 and anything else 40.
  const bool is_reward = param_t_.is_reward;
  Text("open_level_txt")
      .Set(Lang("Guide", is_reward ? "RewardLevel" : "OpenLevel",
                RoleData::GetLevelString(ActLevel())));
  Button("btn_levelup").SetCaption(Lang("Guide", is_reward ? "GetReward" : "GoOnUpGrade"));
  effect_->SetVisible(is_reward);
  Text("lbl_icon_name").Set(param_t_.notice);
  Image("img_icon").SetPicture(ResPath::GetMainui(param_t_.icon));

  const int meaning = param_t_.num_meaning;
  // Power shows its icon alone, whereas a gift shows the gift and gold icons together.
  Show("img_power", meaning == LevelupPrompt::kPower);
  Show("img_gift", meaning == LevelupPrompt::kGift);
  // A number of no known meaning leaves the gold icon as the row before left it.
  if (meaning == LevelupPrompt::kPower || meaning == LevelupPrompt::kGift) {
    Show("img_gold", meaning == LevelupPrompt::kGift);
  }
  number_->SetNumber(param_t_.num);
  // Comes last, after the icons and the number have settled what the row contains.
  Arrange("layout_number");
}

void ContinueLevelup::LevelupHandler() {
  Close();
  // A reward is claimed for the same level that the text named. Otherwise an active task of type
  // TASK_TYPE_ZHU is followed, and the level-up tab is opened when there is none.
  if (param_t_.is_reward) return TaskWindows::Instance().claim_level_reward(ActLevel());
  if (const TaskConfig* task = TaskData::Instance().GetOneActiveTask(GameEnum::TASK_TYPE_ZHU)) {
    return TaskCtrl::OperateFollowTask(*task);
  }
  FunOpen::Instance().OpenViewByName(GuideModuleName::Want, TabIndex::want_levelup);
}

}  // namespace corvanth
