/*
 * Plays a VIP level's main reward in one layout node that holds several displays, showing one kind
 * at a time. Build must come first, since Show does nothing until a page is set. Each Show hides
 * all displays, derives the kind from the row's level and brings up what that kind needs. Four
 * displays are made in Build, the role at the first weapon, and the pet or mount model anew for
 * each such row.
 */
#include "features/commerce/recharge/vip_showcase.h"

#include "engine/actions/actions.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "features/common/roles/title_badge.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {
namespace {

constexpr std::string_view kRoom = "layout_show";
constexpr int kTitleEffect = 3090;
constexpr double kShowFrameSeconds = 0.17;
// An outfit's body is its look times this, plus the role's base profession.
constexpr int kLooksPerBody = 10;
constexpr float kFigureScale = 0.7F;
constexpr float kModelScale = 0.9F;
// The small jump of a showcased effect or title: its height in points, and the time of one jump.
constexpr float kJumpHeight = 6;
constexpr double kJumpSeconds = 1.2;

// Earlier actions are stopped first, so that repeated calls don't stack endless jumps on one node.
// The offset is zero, so a jump lands where it began and can repeat in place.
void Jump(Node& node) {
  node.StopAllActions();
  node.RunAction(actions::RepeatForever(actions::JumpBy(kJumpSeconds, {0, 0}, kJumpHeight)));
}

}  // namespace

VipShowcase::Kind VipShowcase::KindOf(int level) {
  constexpr int kFirstTitle = 5;
  switch (level) {
    case 5:
    case 6:
    case 11:
      return Kind::kTitle;
    case 7:
      return Kind::kBody;
    case 8:
      return Kind::kWeapon;
    case 9:
      return Kind::kPet;
    case 10:
    case 12:
      return Kind::kMount;
    default:
      // Both ends of the range land here: 4 is below kFirstTitle and gives kEffect, while 13 is
      // not and gives kNone. Zero or a negative level would count as kEffect too.
      return level < kFirstTitle ? Kind::kEffect : Kind::kNone;
  }
}

// The page is kept by pointer and must outlive later calls of Show, which place the role and the
// model through it.
void VipShowcase::Build(const LayoutNodes& page) {
  page_ = &page;
  effect_ = page.Place<ModelAnimate>(kRoom, ResPath::GetEffectAnimPath);
  effect_->SetFrameInterval(kShowFrameSeconds);
  title_ = page.Place<TitleBadge>(kRoom);
  title_effect_ = page.Place<ModelAnimate>(kRoom, ResPath::GetEffectAnimPath);
  title_effect_->SetFrameInterval(FrameTime::Effect);
  body_ = page.Place<ModelAnimate>(kRoom, ResPath::GetShowRoleAnimPath);
  body_->SetFrameInterval(FrameTime::FbAddEff);
  body_->SetScale(kFigureScale);
  HideAll();
}

void VipShowcase::HideAll() {
  for (Node* node : {static_cast<Node*>(effect_.Get()), static_cast<Node*>(title_.Get()),
                     static_cast<Node*>(title_effect_.Get()), static_cast<Node*>(body_.Get()),
                     static_cast<Node*>(role_.Get()), static_cast<Node*>(model_.Get())}) {
    // The role and the model have no node until a level first needs them.
    if (node) node->SetVisible(false);
  }
  // These two are the nodes that Show sets jumping.
  if (effect_) effect_->StopAllActions();
  if (title_) title_->StopAllActions();
}

void VipShowcase::Show(const VipLevelRewardRow& row) {
  if (!page_) return;
  HideAll();
  // A row without a positive show_view3 has nothing to play, whatever its level, and Shown() then
  // reports kNone.
  shown_ = row.show_view3 > 0 ? KindOf(row.level) : Kind::kNone;
  switch (shown_) {
    case Kind::kNone:
      return;
    case Kind::kEffect:
      effect_->SetVisible(true);
      effect_->Show(row.show_view3);
      return Jump(*effect_);
    case Kind::kTitle:
      title_->SetTitleId(row.show_view3);
      Jump(*title_);
      title_effect_->SetVisible(true);
      return title_effect_->Show(kTitleEffect);
    case Kind::kBody:
      body_->SetVisible(true);
      // With show_view3 12 and base profession 3 the body is 12 * 10 + 3 = 123.
      return body_->Show(row.show_view3 * kLooksPerBody + RoleData::BaseProf());
    case Kind::kWeapon:
      if (!role_) {
        role_ = page_->Place<RoleDisplay>(kRoom);
        role_->FollowMainRole();
        role_->SetScale(kFigureScale);
      }
      role_->SetFashionWuqi(row.show_view3);
      return role_->SetVisible(true);
    case Kind::kPet:
    case Kind::kMount:
      return ShowModel(shown_, row.show_view3);
  }
}

// The spirit pet or mount shown before goes, so that one model display is held at a time.
void VipShowcase::ShowModel(Kind kind, int res_id) {
  // The resource path and the facing are given at creation, so each call places a new display,
  // even when the kind has not changed.
  if (model_) model_->RemoveFromParent();
  const bool mount = kind == Kind::kMount;
  model_ =
      page_->Place<ModelAnimate>(kRoom,
                                 mount ? ModelAnimate::PathFunc(ResPath::GetMountAnimPath)
                                       : ModelAnimate::PathFunc(ResPath::GetShowLingChongAnimPath),
                                 mount ? GameMath::DirRight : GameMath::DirDown);
  model_->SetFrameInterval(kShowFrameSeconds);
  model_->SetScale(kModelScale);
  model_->Show(res_id);
}

}  // namespace corvanth
