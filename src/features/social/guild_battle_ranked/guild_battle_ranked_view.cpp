/*
 * Fills and drives the in-scene panel of the guild battle. Two flows meet here: OnFlush copies the
 * followed user and global info into the labels and reward cells, and Update, run by a runner from
 * showing until closing, advances the machine preparation. A click on a machine only starts that
 * preparation; the purchase is sent when its time is up, and a cancel before then sends nothing.
 * LoadCallBack must have placed the cells and the bar before they can be filled, and
 * ReleaseCallBack lets go of them.
 */
#include "features/social/guild_battle_ranked/guild_battle_ranked_view.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/runner.h"
#include "engine/actions/actions.h"
#include "engine/stage/stage.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild_battle_ranked/guild_battle_ranked_ctrl.h"
#include "features/social/guild_battle_ranked/guild_battle_ranked_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/theme.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/move_to_pos_cache.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "GuildBattleRanked";
constexpr Vec2 kInfoPanelLeft{165, 0};
constexpr double kInfoPanelHeightShare = 0.56;
constexpr float kSkillPanelY = 256;
constexpr float kSkillPanelScale = 0.8F;
constexpr float kCellScale = 0.8F;
constexpr double kBarFillSeconds = 2;
constexpr int kBarTailEffect = 3047;
constexpr int kExplainFont = 20;
constexpr double kSlideSeconds = 0.3;
constexpr double kScaleSeconds = 0.2;
constexpr float kHiddenPanelEdge = 40;
constexpr float kPanelMargin = 2;
constexpr int kInfoTab = 1;
constexpr int kFullBar = 100;

// A missing row gives an empty string, so FillExplain still shows its headings, with a blank line
// where the numbers would be.
std::string Explain(const GuildBattleMachineRow* row) {
  if (row == nullptr) return {};
  return Lang(kModule, "SkillExplain", row->damage_to_tower, row->damage_to_machine,
              row->damage_to_role, row->damage_from_role);
}

// Points held over points needed: 30 held against a cost of 50 reads "30/50". An unknown cost
// reads as 0 here, though OnClickMachine refuses such a machine.
std::string CostText(int xiehun, std::optional<int> cost) {
  return Format("%d/%d", xiehun, cost.value_or(0));
}

}  // namespace

GuildBattleRankedView::GuildBattleRankedView(const GuildBattleRankedData& data)
    : XuiBaseView(
          {.name = "GuildBattleRankedView",
           .config_tab = {{"guild_battle_ranked_ui_cfg", 1}, {"guild_battle_ranked_ui_cfg", 2}},
           .texture_path_list = {"res/xui/guildbattle.png"},
           .is_modal = false,
           .can_penetrate = true,
           .reports_close_btn = false,
           .zodaer = -99,
           .is_async_load = false}),
      data_(data) {}

GuildBattleRankedView::~GuildBattleRankedView() = default;

void GuildBattleRankedView::LoadCallBack(int, int loaded_times) {
  // One-time setup: a second pass would place the cells and the bar again and add another pair of
  // subscriptions.
  if (loaded_times > 1) return;
  is_show_view_ = true;
  is_show_skill_ = true;
  reward_fetch_stage_ = kNoStageShown;
  role_machine_type_ = kNoMachine;
  preparation_machine_type_ = kNoMachine;
  preparation_machine_time_ = 0;
  PlaceNodes();

  RadioButton& tabs = Radio("radio_battle_tabs");
  tabs.SetSelectCallback([this](int index) {
    Show("layout_info_display", index == kInfoTab);
    Show("layout_explain_display", index != kInfoTab);
    // The page shown takes the room of the one hidden.
    Arrange("layout_ranked_body");
    if (index != kInfoTab) FillExplain();
  });
  tabs.SelectIndex(kInfoTab);

  for (size_t i = 0; i < cells_.size(); ++i) {
    // Placeholder names count from one: cells_[0] sits at ph_info_item_1 and cells_[2] at
    // ph_info_item_3.
    BaseCell& cell = Place<BaseCell>(Format("ph_info_item_%d", static_cast<int>(i) + 1));
    cell.SetScale(kCellScale);
    cells_[i] = cell;
  }
  ProgressBar& bar = Place<ProgressBar>("prog_preparation_time");
  bar.SetTotalTime(kBarFillSeconds);
  bar.SetTailEffect(kBarTailEffect);
  bar_ = bar;
  Rich("rich_info_num_7").SetHAlign(HAlign::kCenter);

  OnClick("btn_radio_display", [this] { SlideInfo(); });
  Show("btn_skill_display", false);
  OnClick("btn_skill_display", [this] { ToggleSkills(); });
  OnClick("btn_cancel_skill", [this] { CancelPreparation(); });
  OnClick("btn_skill_gong", [this] { OnClickMachine(GUILD_BATTLE_MACHINE_TYPE::kAttack); });
  OnClick("btn_skill_fang", [this] { OnClickMachine(GUILD_BATTLE_MACHINE_TYPE::kDefence); });
  OnClick("btn_guaji", [] { GoToAttackPoint(); });
  UntilRelease() += data_.user_info.Follow(*this);
  UntilRelease() += data_.global_info.Follow(*this);
}

// The view spans the screen and lets touches through; only its two panels take them.
void GuildBattleRankedView::PlaceNodes() {
  const Size screen = Stage::Instance().ScreenSize();
  if (Node* root = GetRealRootNode()) {
    root->SetContentSize(screen);
    root->SetAnchor(kAnchorBottomLeft);
    root->SetPosition({0, 0});
    root->SetTouchEnabled(false);
  }
  Node& info = GetNode("layout_battle_ranked");
  info.SetTouchEnabled(true);
  info.SetPosition({kInfoPanelLeft.x, static_cast<float>(kInfoPanelHeightShare * screen.height)});
  Node& skills = GetNode("layout_battle_skill");
  skills.SetPosition({screen.width / 2, kSkillPanelY});
  skills.SetScale(kSkillPanelScale);
  GetNode("layout_skill_show").SetTouchEnabled(true);
}

void GuildBattleRankedView::ShowIndexCallBack(int) {
  FillExplain();
  Show("layout_skill_preparation", false);
  data_.GetEnterSceneRoleMovePos();
  // The token keeps Update running; CloseCallBack empties it, and with no runner the preparation
  // time stands still.
  update_ = Runner::AddRunObj([this](double now, double elapsed) { Update(now, elapsed); });
}

void GuildBattleRankedView::FillExplain() {
  const std::string text =
      Lang(kModule, "SkillGongName") + "\n" + Explain(data_.GetRoleSpecialAppearanceSkillCfg(1)) +
      "\n" + Lang(kModule, "SkillFangName") + "\n" +
      Explain(data_.GetRoleSpecialAppearanceSkillCfg(2)) + "\n" + Lang(kModule, "GuildExplain");
  TextStyle style = Theme::Font("rich");
  style.size = kExplainFont;
  RichText& rich = Rich("rich_explain");
  rich.SetStyle(style);
  rich.Set(text);
  // The new text sets the height, so the page is arranged after it and only then scrolled to the
  // top.
  Arrange("layout_explain_display");
  Scroll("scroll_explain_display").JumpToTop();
}

void GuildBattleRankedView::CloseCallBack(CloseReason) { update_ = {}; }

void GuildBattleRankedView::ReleaseCallBack() {
  is_show_view_ = true;
  is_show_skill_ = true;
  reward_fetch_stage_ = kNoStageShown;
  role_machine_type_ = kNoMachine;
  for (Handle<BaseCell>& cell : cells_) cell = {};
  bar_ = {};
  update_ = {};
}

void GuildBattleRankedView::OnFlush(const FlushRequests&, int) {
  const SCGuildBattleSceneGlobalInfo* global = data_.GetGuildBattleSceneGlobalInfo();
  Label& screenings = Text("lbl_battle_screenings");
  // The label's own text serves as the flag: the heading is set once, by the first global info to
  // arrive, and left alone afterwards.
  if (global != nullptr && screenings.Text().empty()) {
    screenings.Set(Lang(kModule, "BattleRankedScreenings",
                        CommonDataManager::GetDaXie(global->guild_battle_stage)));
  }
  const GuildBattleRoleInfo* role = data_.GetGuildBattleSceneUserInfo();
  if (role == nullptr) return;
  Text("lbl_skill_gong_num").Set(CostText(role->xiehun, data_.MachineCost(1)));
  Text("lbl_skill_fang_num").Set(CostText(role->xiehun, data_.MachineCost(2)));
  // The side is an index into the guild list, so both entries must exist. For side 1 the own score
  // comes from entry 1 and the other side's from entry 1 - 1 = 0.
  if (global != nullptr && global->guild_info_list.size() >= 2 &&
      (role->side == 0 || role->side == 1)) {
    const size_t own = static_cast<size_t>(role->side);
    Text("lbl_info_num_1").Set(Format("%d", global->guild_info_list[own].total_score));
    Text("lbl_info_num_2").Set(Format("%d", global->guild_info_list[1 - own].total_score));
  }
  Text("lbl_info_num_4").Set(Format("%d", role->gongxian));
  Text("lbl_info_num_5").Set(Format("%d", role->xiehun));
  Text("lbl_info_num_6").Set(Format("%d", role->score));
  // Rewards are refilled only when the stage changes. Loading resets the shown stage to
  // kNoStageShown, so that the first role info counts as a change.
  if (role->reward_fetch_stage != reward_fetch_stage_) {
    reward_fetch_stage_ = role->reward_fetch_stage;
    FlushStage();
  }
}

void GuildBattleRankedView::FlushStage() {
  const GuildBattleStageShown stage = data_.GetGuildBattleSceneReward(reward_fetch_stage_);
  if (stage.row == nullptr) return;
  TextStyle style = Theme::Font("rich");
  style.size = kExplainFont;
  RichText& rich = Rich("rich_info_num_7");
  rich.SetStyle(style);
  rich.Set(Lang(kModule, "ItemBonusPrint", stage.row->need_score));
  Show("img_guild_battel_all_done", stage.is_last);
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (!cells_[i]) continue;
    // A stage with two rewards fills the first two cells and clears the third, which may still
    // hold an item of the stage before; rewards past the third are not shown.
    if (i < stage.row->reward.size()) {
      cells_[i]->SetData(stage.row->reward[i]);
    } else {
      cells_[i]->ClearData();
    }
  }
}

// The purchase is not confirmed: the machine counts as in use until the form is gone.
void GuildBattleRankedView::OnClickMachine(int machine_type) {
  // Once the special appearance has ended, the same machine can be taken again.
  if (!GuildBattleRankedData::GetRoleSpecialAppearance()) role_machine_type_ = kNoMachine;
  if (role_machine_type_ == machine_type) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "XiangTongXieHun"));
    return;
  }
  const GuildBattleRoleInfo* role = data_.GetGuildBattleSceneUserInfo();
  const std::optional<int> cost = data_.MachineCost(machine_type);
  // Role info or a cost that is not there counts as too few points. With a cost of 50, 49 points
  // are refused and 50 are enough.
  if (role == nullptr || !cost || role->xiehun < *cost) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "XieHunBuZu"));
    return;
  }
  // A second click on the machine being prepared leaves its time running; a click on the other one
  // switches to it and starts from zero.
  if (machine_type != preparation_machine_type_) SetPreparation(machine_type);
}

void GuildBattleRankedView::CancelPreparation() { SetPreparation(kNoMachine); }

// Starts, switches and ends a preparation alike, kNoMachine meaning none. The layout is not
// touched here: Update shows or hides it on its next run.
void GuildBattleRankedView::SetPreparation(int machine_type) {
  preparation_machine_type_ = machine_type;
  preparation_machine_time_ = 0;
  if (bar_) bar_->SetPercent(0, false);
}

void GuildBattleRankedView::Update(double, double elapsed) {
  Node& layout = GetNode("layout_skill_preparation");
  if (preparation_machine_type_ == kNoMachine) {
    if (layout.IsVisible()) layout.SetVisible(false);
    return;
  }
  if (!layout.IsVisible()) layout.SetVisible(true);
  preparation_machine_time_ += elapsed;
  // Whole percent, rounded down: 1.234 of 5 seconds is 24.68, shown as 24. The last step can
  // overshoot, 5.1 seconds giving 102, hence the cap at 100.
  const double percent = std::floor(preparation_machine_time_ / kPreparationSeconds * kFullBar);
  if (bar_) bar_->SetPercent(std::min<double>(percent, kFullBar), true);
  if (preparation_machine_time_ < kPreparationSeconds) return;
  // The type is sent and noted as in use before SetPreparation clears it.
  GuildBattleRankedCtrl::SendGuildBattleBuyMachineReq(preparation_machine_type_);
  role_machine_type_ = preparation_machine_type_;
  SetPreparation(kNoMachine);
}

void GuildBattleRankedView::SlideInfo() {
  is_show_view_ = !is_show_view_;
  Node& panel = GetNode("layout_battle_ranked");
  // For a panel 330 wide, half is 165 + 2 = 167: x is 167 when shown and 40 - 167 = -127 when
  // hidden.
  const float half = panel.ContentSize().width / 2 + kPanelMargin;
  const float x = is_show_view_ ? half : kHiddenPanelEdge - half;
  Button("btn_radio_display")
      .SetPicture(ResPath::GetMainui(is_show_view_ ? "task_btn_left" : "task_btn_right"));
  // A quick second click would otherwise leave two slides pulling the panel both ways.
  panel.StopAllActions();
  panel.RunAction(actions::MoveTo(kSlideSeconds, {x, panel.Position().y}));
}

void GuildBattleRankedView::ToggleSkills() {
  is_show_skill_ = !is_show_skill_;
  Button("btn_skill_display")
      .SetPicture(ResPath::GetCommon(is_show_skill_ ? "part_minus" : "part_plus"));
  GetNode("layout_skill_show")
      .RunAction(actions::ScaleTo(kScaleSeconds, is_show_skill_ ? 1.F : 0.F));
}

void GuildBattleRankedView::GoToAttackPoint() {
  const GuildBattleRankedData* data = GuildBattleRankedData::TryInstance();
  const std::optional<TilePos> tile = data ? data->AttackTile() : std::nullopt;
  Scene* scene = Scene::TryInstance();
  // Without a known attack tile or a scene the click does nothing, and whatever the player was
  // doing goes on.
  if (!tile || scene == nullptr) return;
  scene->ClearAllOperate();
  MoveToPosCache& cache = scene->GetMoveToPosCache();
  cache.target_obj_type = SceneObjType::Monster;
  cache.x = tile->x;
  cache.y = tile->y;
  BaseSceneLogic& logic = scene->GetSceneLogic();
  logic.MoveToPos(*tile, BaseSceneLogic::GetTargetPosDistance(SceneObjType::Monster), true);
}

}  // namespace corvanth
