/*
 * Shows the sky tower tab: the ranking, the next rune and a figure that walks the terraces towards
 * the floor to climb next. LoadCallBack builds the nodes, and data_.changed leads to OnFlush,
 * which places the figure, terraces and arrows from the pass level. A tap goes through
 * OnClickTerraceCallBack to a walk in RoleMove and then to Enter, which closes the window and asks
 * for the floor. While is_play_anim_ is set, flushes leave the figure's place and cur_role_index_
 * alone and further taps are ignored.
 */
#include "features/dungeons/tower/welkin_page.h"

#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_display.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/windows/tabbed_view.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr float kTerraceScale = 0.9f;
constexpr float kFigureScale = 0.9f;
// The figure walks in front of the arrows that point at the next terrace.
constexpr int kFigureAboveGuides = 200;
// Where the figure stands on a terrace, from the terrace's centre.
constexpr Vec2 kOnTerrace{0, -14};
// A group's start point, from the top terrace's lower-left corner: down and to the right, below
// the climb.
constexpr Vec2 kStartFromTopTerrace{114, -271};
constexpr double kWalkSeconds = 1.5;
constexpr double kRetrySeconds = 1;
// The guide arrows sway this far and back, each half in this time.
constexpr float kSway = 10;
constexpr double kSwaySeconds = 0.5;
constexpr Vec2 kGuideOffset{-30, 168};
constexpr Vec2 kGuide2Offset{30, 168};
constexpr int kGuideSwayTag = 7;
constexpr int64_t kNoFloorForce = 9999999;
constexpr int kNoFloorBoss = 1;

// Bounds at x 100, y 200, 60 wide and 40 high give (130, 220); TerraceTop then lowers y by 14 to
// 206.
Vec2 CentreInParent(const Node& node) {
  const Rect bounds = node.BoundsInParent();
  return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

}  // namespace

void WelkinPage::LoadCallBack() {
  Text("lbl_Tips2").Set(Lang("FuWen", "Tips2"));
  Text("lbl_Tips3").Set(Lang("FuWen", "Tips3"));
  is_play_anim_ = false;
  PlaceTerraces();
  rank_list_ = Place<ListView<FuWenRankItemRender>>("ph_rank_list");
  Node& stage = GetNode("welkin_shilian");
  RoleDisplay& figure = stage.Add<RoleDisplay>();
  figure.SetIsShowBigDispaly(false);
  figure.SetScale(kFigureScale);
  figure.SetZOrder(GetNode("img_guide").ZOrder() + kFigureAboveGuides);
  figure.SetPosition(TerraceTop(1));
  // Must be set before ShowDisPlay, which returns without a retry when there is no figure.
  role_display_ = figure;
  ShowDisPlay();
  pt_reward_ = Place<BaseCell>("ph_pt_reward1");
  ShowNextRune();
  UntilRelease() += data_.changed.Connect([this] { Flush(); });
}

void WelkinPage::PlaceTerraces() {
  // Emptied first, because entry i - 1 must stay terrace i if the page is loaded again.
  terrace_list_.clear();
  for (int i = 1; i <= kTerraces; ++i) {
    TerraceItemRender& terrace = Place<TerraceItemRender>(Format("ph_welkin_pos_%d", i));
    terrace.SetScale(kTerraceScale);
    terrace.AddClickEventListener([this, i] { OnClickTerraceCallBack(i, false); });
    terrace_list_.emplace_back(&terrace);
  }
}

// Read once, when the tab is built: the rune ahead and what the button does.
void WelkinPage::ShowNextRune() {
  const RuneFetchRow* step = data_.GetConfigByStep();
  if (step == nullptr) {
    Button("btn_change").SetEnabled(false);
    // Before the tower's record the pass level is -1; the line names floor 0 rather than a
    // floor below the first.
    Text("lbl_Tips1").Set(Lang("FuBenPanel", "TXGTongGuan", std::max(data_.GetPassLevel(), 0)));
    return;
  }
  pt_reward_->SetData({.item_id = step->rune_id, .num = 1});
  // The index is unused with from_button set; the target comes from the pass level at the tap.
  OnClick("btn_change", [this] { OnClickTerraceCallBack(0, true); });
  const bool below_rewards = data_.GetPassLevel() < data_.RewardShowCount();
  Text("lbl_Tips1")
      .Set(below_rewards ? Lang("FuBenPanel", "TXGTongGuan", step->in_layer_open)
                         : Lang("Daily", "MaxTiaoZhanLevel"));
}

void WelkinPage::ShowDisPlay() {
  const Scene* scene = Scene::TryInstance();
  RoleDisplay* figure = role_display_.Get();
  if (figure == nullptr) return;
  // The main role may not be in the scene yet; until it is, with prof set, this tries again each
  // second.
  if (scene != nullptr && scene->HasMainRole() && RoleData::Vo().prof != 0) {
    figure->FollowMainRole();
    figure->SetDirectionAction(GameMath::DirDown, SceneObjState::Stand);
    return;
  }
  // Drops the earlier timer so that just one retry is pending.
  retry_.Clear();
  retry_ += GlobalTimerQuest::AddDelayTimer([this] { ShowDisPlay(); }, kRetrySeconds);
}

// Terraces, the start point and the figure share the stage's space.
Vec2 WelkinPage::TerraceTop(int terrace) const {
  return CentreInParent(GetNode(Format("ph_welkin_pos_%d", terrace))) + kOnTerrace;
}

void WelkinPage::OnFlush(const FlushRequests&) {
  if (terrace_list_.empty()) return;
  FlushRanking();
  const bool top = data_.IsReachMaxLevel();
  Show("img_dengding", top);
  Show("img_yilingqu", top);
  if (RoleDisplay* figure = role_display_.Get()) figure->SetVisible(!top);
  if (BaseCell* cell = pt_reward_.Get()) cell->SetVisible(!top);
  const int pass = data_.GetPassLevel();
  // Without a known level the terraces, figure and arrows stay where they are.
  if (pass == -1) return;
  // During a walk the index already names the target, so a new message must not set it back.
  if (!is_play_anim_) cur_role_index_ = WelkinData::TerraceOf(pass);
  const bool top_ahead = !top;
  // Passes 0 and 3 both give the last terrace, but the terraces then show the next group, so the
  // figure waits at the start point below them.
  if (!is_play_anim_) StandFigure(cur_role_index_ == kTerraces && top_ahead);
  FlushTerraces(top_ahead);
  PlaceGuides();
}

void WelkinPage::FlushRanking() {
  const std::vector<PersonRankEntry>& ranking = data_.GetTianXianGeRankList();
  rank_list_->SetDataList(ranking);
  Show("lbl_rank_empty", ranking.empty());
  if (ranking.empty()) return;
  const int64_t me = RoleData::Vo().role_id;
  // Shown when the player is not among the ranking's lines.
  std::string place = "50+";
  for (const PersonRankEntry& entry : ranking) {
    if (entry.user_id != me) continue;
    place = Format("%d", entry.rank_index);
    break;
  }
  Rich("rich_my_rank").Set(Lang("FuWen", "MyRank", place));
}

void WelkinPage::StandFigure(bool at_start) {
  RoleDisplay* figure = role_display_.Get();
  if (figure == nullptr) return;
  // A corner at (300, 400) gives a start point of (414, 129).
  const Vec2 start = GetNode(Format("ph_welkin_pos_%d", kTerraces)).BoundsInParent().Corner() +
                     kStartFromTopTerrace;
  figure->SetPosition(at_start ? start : TerraceTop(cur_role_index_));
}

void WelkinPage::FlushTerraces(bool top_ahead) {
  const int pass = data_.GetPassLevel();
  const std::vector<const TianxiangeLevelRow*> rows = data_.GetTerraceListCfgByLevel(pass);
  const bool at_start = cur_role_index_ == kTerraces && top_ahead;
  for (int i = 1; i <= kTerraces; ++i) {
    TerraceItemRender* terrace = terrace_list_[i - 1].Get();
    if (terrace == nullptr) continue;
    terrace->SetVisible(top_ahead);
    const TianxiangeLevelRow* row = i <= static_cast<int>(rows.size()) ? rows[i - 1] : nullptr;
    TerraceRecord record;
    // At pass 5 the figure is on terrace 2, so terrace 3 gets is_show_eff and terrace 1
    // is_show_zhanqi. At pass 3 a new group begins, so each terrace gets is_show_eff and none
    // is_show_zhanqi.
    record.is_show_eff = i > cur_role_index_ || at_start;
    record.is_show_zhanqi =
        (i < cur_role_index_ && cur_role_index_ != kTerraces) || (!top_ahead && i != kTerraces);
    record.name = row != nullptr ? row->title_name : std::string();
    record.force = row != nullptr ? row->capability : kNoFloorForce;
    record.boss_id = row != nullptr ? row->boss_id : kNoFloorBoss;
    record.scale = row != nullptr ? row->scale : 1;
    terrace->SetData(record);
  }
}

void WelkinPage::PlaceGuides() {
  // Wraps round: from the last terrace the arrows point at the first.
  const int next = cur_role_index_ % kTerraces + 1;
  const Vec2 base = TerraceTop(next);
  const bool shown = data_.GetPassLevel() < WEIKIN::TONGGUAN_MAX;
  Node& guide = GetNode("img_guide");
  Node& guide2 = GetNode("img_guide2");
  for (Node* arrow : {&guide, &guide2}) {
    // The endless sway from an earlier flush may still be running; it is stopped before a new one
    // starts, or the two would add up.
    arrow->StopAllActions();
    arrow->SetVisible(shown);
  }
  guide.SetPosition(base + kGuideOffset);
  guide2.SetPosition(base + kGuide2Offset);
  if (!shown) return;
  const auto sway = [](float dx) {
    return actions::RepeatForever(actions::Sequence(
        {actions::MoveBy(kSwaySeconds, {dx, 0}), actions::MoveBy(kSwaySeconds, {-dx, 0})}));
  };
  guide.RunAction(sway(kSway), kGuideSwayTag);
  // The opposite sign makes the two arrows sway in mirror image.
  guide2.RunAction(sway(-kSway), kGuideSwayTag);
}

void WelkinPage::OnClickTerraceCallBack(int index, bool from_button) {
  const int pass = data_.GetPassLevel();
  if (pass == -1) return;
  // Pass 4 gives 4 % 3 + 1 = 2, and pass 3 wraps to 1.
  const int target = from_button ? WelkinData::NextTerraceOf(pass) : index;
  if (is_play_anim_) return;
  if (data_.IsReachMaxLevel()) {
    SysMsgCtrl::ErrorRemind(Lang("Pata", "PassMax"));
    return;
  }
  const int step = target - cur_role_index_;
  if (step != 1 && step != kBackStep) {
    // Silent for terraces already behind: from 2, a tap on 1 does nothing. From the last terrace
    // the whole group shown is still ahead, so a tap on 2 brings the message.
    if (target > cur_role_index_ || cur_role_index_ == kTerraces) {
      SysMsgCtrl::ErrorRemind(Lang("Pata", "WelkinNotOpenTips"));
    }
    return;
  }
  // The first terrace is entered at once, without a walk.
  if (target == 1) {
    Enter();
    return;
  }
  // Set before RoleMove, which clears the flag again if there is nothing to walk.
  is_play_anim_ = true;
  cur_role_index_ = target;
  RoleMove(TerraceTop(target), kWalkSeconds);
}

void WelkinPage::RoleMove(Vec2 target, double seconds) {
  RoleDisplay* figure = role_display_.Get();
  if (figure == nullptr || figure->Position() == target) {
    // With no walk there is no arrival to clear the flag, and taps would stay blocked.
    is_play_anim_ = false;
    return;
  }
  const int facing = target.x < figure->Position().x ? GameMath::DirLeft : GameMath::DirRight;
  figure->SetDirectionAction(facing, SceneObjState::Move);
  figure->RunAction(
      actions::Sequence({actions::MoveTo(seconds, target), actions::Call([this, target] {
                           if (RoleDisplay* arrived = role_display_.Get()) {
                             arrived->SetPosition(target);
                             arrived->SetDirectionAction(GameMath::DirDown, SceneObjState::Stand);
                           }
                           Enter();
                         })}));
}

void WelkinPage::Enter() {
  is_play_anim_ = false;
  Window().Close();
  dungeon::SendEnterWelkinFb();
}

void WelkinPage::StopWalk() {
  // Stopping the actions also drops the arrival call, so closing the window during a walk does not
  // enter the floor. With the flag down, the next flush takes the index from the pass level again.
  if (RoleDisplay* figure = role_display_.Get()) figure->StopAllActions();
  is_play_anim_ = false;
}

void WelkinPage::CloseCallBack() { StopWalk(); }

}  // namespace corvanth
