/*
 * Draws four terraces with the player's figure among them and turns a tap on the next terrace into
 * a walk and a request to enter. Showing the page first waits for the main role, then redraws; a
 * change in the tower's data redraws it too. A redraw derives cur_role_index_ from the passed
 * level, and taps are judged against that index. While is_play_anim_ is set, taps are ignored and
 * redraws leave the figure where it is.
 */
#include "features/dungeons/pata/pata_welkin_page.h"

#include "base/format.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/common/roles/role_display.h"
#include "features/dungeons/pata/pata_ctrl.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower/welkin_data.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Where the figure stands on a terrace, from the terrace's lower left corner.
constexpr Vec2 kOnTerrace{85, 72};
constexpr double kWalkSeconds = 1.5;
constexpr int kWalkTag = 1000;
constexpr double kRetrySeconds = 1;
constexpr int kFigureDepth = 10;
// A terrace without a floor asks this much power, and has no guardian.
constexpr int64_t kNoFloorForce = 9999999;
constexpr int kNoFloorBoss = 1;

Vec2 LowerLeftInParent(const Node& node) {
  const Rect bounds = node.BoundsInParent();
  return {bounds.x, bounds.y};
}

}  // namespace

// Looked up afresh on each use and may be null, so callers check it.
WelkinData* PataWelkinPage::Tower() const { return WelkinData::TryInstance(); }

void PataWelkinPage::IntiWelkin() {
  for (int i = 1; i <= kTerraces; ++i) {
    TerraceItemRender& terrace = Place<TerraceItemRender>(Format("ph_terrace_item_%d", i));
    terrace.AddClickEventListener([this, i] { OnClickTerrace(i); });
    terrace_list_.emplace_back(terrace);
  }
  RoleDisplay& figure = GetNode("scroll_shilian_0").Add<RoleDisplay>();
  figure.SetIsShowBigDispaly(false);
  figure.SetScale(1);
  figure.SetZOrder(kFigureDepth);
  // A starting place only; the first redraw with a known pass level moves the figure.
  figure.SetPosition(FigureSpot(1));
  role_display_ = figure;
  OnClick("layout_preview", [] { PataCtrl::Instance().OpenWelkinPreView(); });
  OnClick("btn_tips",
          [] { DescTip::SetContent(Lang("Pata", "WelkinContent"), Lang("Pata", "WelkinTitle")); });
  if (WelkinData* tower = Tower()) UntilRelease() += tower->changed.Connect([this] { Flush(); });
}

void PataWelkinPage::ShowIndexCallBack() { ShowDisplay(); }

// The figure waits for the main role and its profession, asking again each second.
void PataWelkinPage::ShowDisplay() {
  // Drops a retry still pending, so showing the page again does not leave two timers running.
  retry_.Clear();
  RoleDisplay* figure = role_display_.Get();
  if (figure == nullptr) return;
  const Scene* scene = Scene::TryInstance();
  // A profession of 0 counts as not yet known.
  if (scene == nullptr || !scene->HasMainRole() || RoleData::Vo().prof == 0) {
    retry_ += GlobalTimerQuest::AddDelayTimer([this] { ShowDisplay(); }, kRetrySeconds);
    return;
  }
  figure->FollowMainRole();
  figure->SetDirectionAction(GameMath::DirDown, SceneObjState::Stand);
  Flush();
}

Vec2 PataWelkinPage::FigureSpot(int terrace) const {
  return LowerLeftInParent(GetNode(Format("ph_terrace_item_%d", terrace))) + kOnTerrace;
}

void PataWelkinPage::OnFlushWelkin() {
  const WelkinData* tower = Tower();
  if (tower == nullptr || terrace_list_.empty()) return;
  const int pass = tower->GetPassLevel();
  // Without a pass level the page keeps its present look.
  if (pass == -1) return;
  const bool top = tower->IsReachMaxLevel();
  cur_role_index_ = WelkinData::TerraceOf(pass, kTerraces);
  // A whole block is behind the player and the next begins: the figure waits below the path.
  const bool at_start = cur_role_index_ == kTerraces && !top;
  // Moving the figure during a walk would fight with the running MoveTo.
  if (RoleDisplay* figure = role_display_.Get(); figure != nullptr && !is_play_anim_) {
    figure->SetPosition(at_start ? LowerLeftInParent(GetNode("img_start")) + kOnTerrace
                                 : FigureSpot(cur_role_index_));
  }
  const std::vector<const TianxiangeLevelRow*> rows =
      tower->GetTerraceListCfgByLevel(pass, kTerraces);
  for (int i = 1; i <= kTerraces; ++i) {
    TerraceItemRender* terrace = terrace_list_[i - 1].Get();
    if (terrace == nullptr) continue;
    // The list may hold fewer than four rows; the terraces beyond its end get a null row and the
    // stand-by values below.
    const TianxiangeLevelRow* row = i <= static_cast<int>(rows.size()) ? rows[i - 1] : nullptr;
    TerraceRecord record;
    // With the figure on 2, terraces 3 and 4 show the effect; at the start of a block all four do.
    record.is_show_eff = cur_role_index_ < i || at_start;
    // With the figure on 3, terraces 1 and 2 get this; on 4 below the top none does. At the top
    // terraces 1 to 3 get it, wherever the figure stands.
    record.is_show_zhanqi =
        (i < cur_role_index_ && cur_role_index_ != kTerraces) || (top && i != 4);
    record.name = row != nullptr ? row->title_name : std::string();
    record.force = row != nullptr ? row->capability : kNoFloorForce;
    record.boss_id = row != nullptr ? std::optional(row->boss_id) : std::optional(kNoFloorBoss);
    record.scale = row != nullptr ? row->scale : 1;
    terrace->SetData(record);
  }
}

void PataWelkinPage::OnClickTerrace(int index) {
  const WelkinData* tower = Tower();
  if (is_play_anim_ || tower == nullptr) return;
  if (tower->IsReachMaxLevel()) {
    SysMsgCtrl::ErrorRemind(Lang("Pata", "PassMax"));
    return;
  }
  // From terrace 2 a tap on 3 gives 1. From terrace 4 a tap on 1 gives -3, which is 1 - kTerraces:
  // the first terrace of the next block.
  const int step = index - cur_role_index_;
  const bool is_next = step == 1 || step == 1 - kTerraces;
  if (!is_next) {
    // Floors at or below the figure are passed, so a tap there does nothing. On terrace 4 the
    // others belong to a block not yet open, so each of them brings the message.
    if (index > cur_role_index_ || cur_role_index_ == kTerraces) {
      SysMsgCtrl::ErrorRemind(Lang("Pata", "WelkinNotOpenTips"));
    }
    return;
  }
  // The first terrace is entered at once, without a walk.
  if (index == 1) {
    dungeon::SendEnterWelkinFb();
    return;
  }
  WalkTo(index);
}

void PataWelkinPage::WalkTo(int terrace) {
  RoleDisplay* figure = role_display_.Get();
  if (figure == nullptr) return;
  const Vec2 target = FigureSpot(terrace);
  const int facing = target.x < figure->Position().x ? GameMath::DirLeft : GameMath::DirRight;
  figure->SetDirectionAction(facing, SceneObjState::Move);
  // Set before the action starts and cleared only when the page closes, so no second tap can send
  // another request, even after arrival.
  is_play_anim_ = true;
  // Already names the target while the figure is still on its way.
  cur_role_index_ = terrace;
  figure->RunAction(
      actions::Sequence({actions::MoveTo(kWalkSeconds, target), actions::Call([this, target] {
                           if (RoleDisplay* arrived = role_display_.Get()) {
                             arrived->SetPosition(target);
                             arrived->SetDirectionAction(GameMath::DirDown, SceneObjState::Stand);
                           }
                           dungeon::SendEnterWelkinFb();
                         })}),
      kWalkTag);
}

void PataWelkinPage::CloseCallBack() {
  retry_.Clear();
  // The enter request is the last step of the walk's action, so closing the page midway also
  // cancels the entry.
  if (RoleDisplay* figure = role_display_.Get()) figure->StopAllActions();
  is_play_anim_ = false;
}

}  // namespace corvanth
