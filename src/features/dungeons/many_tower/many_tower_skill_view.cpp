/*
 * Draws the scene skills of the run record as a row of tappable items, each with a cool-down mask,
 * and turns a tap into an attack order. A flush hands the record's skills to the items by
 * position, and an item takes only a skill that has a row for the role's own attribute type.
 * Cool-downs come in by scene-skill index, are matched to an item by skill id, and block its taps
 * until they run out.
 */
#include "features/dungeons/many_tower/many_tower_skill_view.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/progress_sprite.h"
#include "engine/stage/stage.h"
#include "features/dungeons/many_tower/many_tower_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/skills/skill_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kCdStep = 0.05;
// The view stands left of the HUD's skill wheel, this far from the screen's right edge, and this
// high.
constexpr float kFromRight = 330;
constexpr float kHeight = 120;
// The slide to the middle: its two heights and its time, the HUD's own slide time.
constexpr float kMiddleHigh = 215;
constexpr float kMiddleLow = 100;
constexpr double kPlayTime = 0.3;

}  // namespace

ManyTowerSkillItem::ManyTowerSkillItem(ManyTowerData& data)
    : LayoutPanel("manytower_ui_cfg", "layout_skill_item"), model_(data) {
  mask_ = &Place<ProgressSprite>("ph_mask", ResPath::GetSkillIcon("skill_mask"));
  mask_->SetReverse(true);
  mask_->SetOpacity(250);
  mask_->SetPercent(0);
  SetOnClick([this] { OnTap(); });
}

// The count-down's callbacks hold a bare pointer to this item, so it is let go before the item is
// gone.
ManyTowerSkillItem::~ManyTowerSkillItem() { StopCd(); }

std::string ManyTowerSkillItem::CdKey() const {
  return Format("many_tower_skill_%d", data_ ? data_->skill_id : 0);
}

void ManyTowerSkillItem::SetData(const ManyTowerSkill& entry, int cell_index) {
  // A flush that brings the same skill again stops here, which keeps a running cool-down's mask
  // from being wiped.
  if (data_ && data_->skill_id == entry.skill_id) return;
  // Without a row for the role's attribute type the item keeps what it showed before.
  if (model_.GetSkillCfgBySkillId(entry.skill_id) == nullptr) return;
  data_ = entry;
  cell_index_ = cell_index;
  Image("img_skill").SetPicture(ResPath::GetManyTower(Format("skill_%d", entry.skill_id)));
  mask_->SetPercent(0);
  CountDownManager::RemoveCountDown(CdKey());
}

void ManyTowerSkillItem::StartCd(double seconds) {
  if (!data_ || seconds <= 0) return;
  cd_ = CountDownManager::AddCountDown(CdKey(),
                                       {.total_time = seconds,
                                        .interval = kCdStep,
                                        .on_update =
                                            [this](double elapsed, double total) {
                                              in_skill_cd_ = true;
                                              // The mask starts full and shrinks: 2.5 seconds into
                                              // a 10-second cool-down it stands at 75.
                                              mask_->SetPercent((1 - Ratio(elapsed, total)) * 100);
                                            },
                                        .on_complete =
                                            [this] {
                                              in_skill_cd_ = false;
                                              mask_->SetPercent(0);
                                            }});
}

void ManyTowerSkillItem::StopCd() {
  if (mask_ != nullptr) mask_->SetPercent(0);
  in_skill_cd_ = false;
  cd_.Reset();
}

void ManyTowerSkillItem::OnTap() {
  if (!data_) return;
  // Looked up afresh at each tap, since the role's attribute type follows the run record and may
  // have changed after SetData.
  const ManyTowerTable::SkillCfg* cfg = model_.GetSkillCfgBySkillId(data_->skill_id);
  if (cfg == nullptr) return;
  if (in_skill_cd_) return SysMsgCtrl::ErrorRemind(Lang("Common", "SkillInCd"));
  const auto perform = static_cast<SKILL_PERFOM_TYPE>(cfg->perform_type);
  if (perform == SKILL_PERFOM_TYPE::NONE) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "BeidongSkillNotPerform"));
  }
  Scene& scene = Scene::Instance();
  // Whatever is neither NONE nor AIM_TARGET is cast on the role's own tile, so an unlisted value
  // in the table acts like SELF.
  if (perform != SKILL_PERFOM_TYPE::AIM_TARGET) {
    FightCtrl::Instance().DoAtkOperate({.skill_index = cell_index_,
                                        .tile = scene.GetMainRole().GetLogicPos(),
                                        .is_specialskill = 1,
                                        .distance = cfg->distance});
    return;
  }
  SceneObj* target = HudLink::GetTargetObj();
  // The HUD's target is kept while it is an enemy. Otherwise one is selected and made the HUD's
  // target, and with none to be found the tap ends without a tip.
  if (target == nullptr || !scene.IsEnemy(*target).yes) {
    target = scene.SelectObj(SelectType::Enemy);
    if (target == nullptr) return;
    HudLink::SetTargetObj(target);
    target->OnClick();
  }
  FightCtrl::Instance().DoAtkOperate({.skill_index = cell_index_,
                                      .tile = target->GetLogicPos(),
                                      .target_obj = *target,
                                      .is_specialskill = 1,
                                      .distance = cfg->distance});
}

ManyTowerSkillView::ManyTowerSkillView(ManyTowerData& data)
    : XuiBaseView({.name = "ManyTowerSkillView",
                   .config_tab = {{"manytower_ui_cfg", "layout_skill_view"}},
                   .texture_path_list = {"res/xui/manytower.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {1, 0},
                   .offset = {-kFromRight, kHeight}}),
      data_(data) {}

void ManyTowerSkillView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int k = 0; k < kItems; ++k) {
    items_[k] = Place<ManyTowerSkillItem>(Format("ph_skill_%d", k + 1), std::ref(data_));
  }
}

void ManyTowerSkillView::OnFlush(const FlushRequests&, int) {
  const std::optional<std::vector<ManyTowerSkill>>& list = data_.GetManyTowerDefendSkillList();
  if (!list) return;
  for (int k = 0; k < kItems && k < static_cast<int>(list->size()); ++k) {
    // The place in the list, from 0, becomes the skill index of the attack order. Items past the
    // end of a shorter list keep their old skill, and entries beyond kItems are not shown.
    if (items_[k]) items_[k]->SetData((*list)[k], k);
  }
}

void ManyTowerSkillView::MoveToMiddle(bool high) {
  Node* root = GetRootNode();
  if (root == nullptr) return;
  const Vec2 goal = {Stage::Instance().ScreenSize().width / 2, high ? kMiddleHigh : kMiddleLow};
  // A slide still under way is stopped first, or two moves would pull the root towards different
  // goals.
  root->StopAllActions();
  root->RunAction(actions::MoveTo(kPlayTime, goal));
}

void ManyTowerSkillView::SetCdBySkillIndex(int skill_index, double seconds) {
  const int skill_id = SkillData::RecoverSkillIndex(skill_index, Scene::Instance().GetSceneType());
  for (const Handle<ManyTowerSkillItem>& item : items_) {
    // Only the first item with that skill starts its cool-down; an id that no item holds is passed
    // over.
    if (item && item->Data() && item->Data()->skill_id == skill_id) return item->StartCd(seconds);
  }
}

}  // namespace corvanth
