#include "features/events/competition/competition_showcase.h"

#include <string>
#include <vector>

#include "base/maths.h"
#include "base/text.h"
#include "engine/actions/actions.h"
#include "features/common/model_animate.h"
#include "features/common/roles/role_display.h"
#include "features/common/roles/title_badge.h"
#include "features/events/competition/competition_data.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {
namespace {

constexpr std::string_view kRoom = "layout_model";
constexpr int kLightingEffect = 3012;
constexpr float kLightingScaleX = 1.5F;
constexpr float kLightingScaleY = 1.3F;
constexpr double kWingFrameSeconds = 0.12;
// The bob of an animation or a title: its height in points and the time of one rise and fall.
constexpr float kBobHeight = 8;
constexpr double kBobSeconds = 2.0;

void Bob(Node& node) {
  node.StopAllActions();
  node.RunAction(actions::RepeatForever(actions::JumpBy(kBobSeconds, {0, 0}, kBobHeight)));
}

// The total ranking's effect of the role's base profession: the "#"-separated list holds one for
// each, the first for base profession 1.
int EffectOfProfession(const std::string& effects) {
  const std::vector<std::string> each = Split(effects, "#");
  const std::string* mine = At(each, RoleData::BaseProf() - 1);
  return mine ? ParseInt(*mine).value_or(0) : 0;
}

// A display that fills the room grows and shrinks about the room's centre, so the lighting's
// stretch and a prize's scale keep it behind and about the prize.
void ScaleAboutCentre(Node& node) {
  const Size size = node.ContentSize();
  node.SetAnchor(kAnchorCenter);
  node.SetPosition(node.Position() + Vec2{size.width / 2, size.height / 2});
}

Vec2 RowOffset(const BipinRankRow& row) {
  return {static_cast<float>(row.model_effcet_x), static_cast<float>(row.model_effcet_y)};
}

}  // namespace

void CompetitionShowcase::Build(const LayoutNodes& page) {
  page_ = &page;
  homes_.clear();
  lighting_ = page.Place<ModelAnimate>(kRoom, ResPath::GetEffectAnimPath);
  lighting_->SetScale(Vec2{kLightingScaleX, kLightingScaleY});
  effect_ = page.Place<ModelAnimate>(kRoom, ResPath::GetEffectAnimPath);
  effect_->SetFrameInterval(FrameTime::Effect);
  mount_ = page.Place<ModelAnimate>(kRoom, ResPath::GetMountAnimPath, GameMath::DirLeft);
  mount_->SetFrameInterval(FrameTime::MountStand);
  wing_ = page.Place<ModelAnimate>(kRoom, ResPath::GetShowChibangAnimPath, GameMath::DirUp);
  wing_->SetFrameInterval(kWingFrameSeconds);
  title_ = page.Place<TitleBadge>(kRoom);
  for (ModelAnimate* display : {lighting_.Get(), effect_.Get(), mount_.Get(), wing_.Get()}) {
    ScaleAboutCentre(*display);
  }
  HideAll();
}

void CompetitionShowcase::HideAll() {
  for (Node* node : {static_cast<Node*>(effect_.Get()), static_cast<Node*>(mount_.Get()),
                     static_cast<Node*>(wing_.Get()), static_cast<Node*>(title_.Get()),
                     static_cast<Node*>(role_.Get()), static_cast<Node*>(lighting_.Get())}) {
    if (!node) continue;
    node->StopAllActions();
    node->SetVisible(false);
  }
}

void CompetitionShowcase::Show(int type, const BipinRankRow& row) {
  if (!page_) return;
  HideAll();
  if (type == ACTIVITY_TYPE::BP_CAPABILITY_TOTAL) {
    ShowAnimation(*effect_, EffectOfProfession(row.model_effcet), row);
  } else if (const int res_id = ParseInt(row.model_effcet).value_or(0); res_id <= 0) {
    return;
  } else if (type == ACTIVITY_TYPE::BP_CAPABILITY_MOUNT) {
    ShowAnimation(*mount_, res_id, row);
  } else if (type == ACTIVITY_TYPE::BP_CAPABILITY_WING) {
    ShowAnimation(*wing_, res_id, row);
  } else if (type == ACTIVITY_TYPE::BP_CAPABILITY_PET) {
    title_->SetTitleId(res_id);
    Place(*title_, row, RowOffset(row));
    Bob(*title_);
  } else {
    return ShowFigure(type, res_id, row);
  }
  lighting_->SetVisible(true);
  lighting_->Show(kLightingEffect);
}

// A display stands where the room first put it, moved by `offset`, so a bob stopped halfway
// through a rise never shifts the next prize.
void CompetitionShowcase::Place(Node& node, const BipinRankRow& row, Vec2 offset) {
  const Vec2 home = homes_.try_emplace(&node, node.Position()).first->second;
  node.SetVisible(true);
  node.SetScale(static_cast<float>(row.model_scale));
  node.SetPosition(home + offset);
}

void CompetitionShowcase::ShowAnimation(ModelAnimate& animation, int res_id,
                                        const BipinRankRow& row) {
  Place(animation, row);
  animation.SetAnimPosition(RowOffset(row));
  animation.Show(res_id);
  Bob(animation);
}

// Equipment shows the role with the prize's halo, the meridians in the prize's outfit, the
// treasure with its footprints.
void CompetitionShowcase::ShowFigure(int type, int res_id, const BipinRankRow& row) {
  if (!role_) role_ = page_->Place<RoleDisplay>(kRoom);
  role_->SetRoleVo(RoleData::Vo());
  if (type == ACTIVITY_TYPE::BP_CAPABILITY_EQUIP) role_->SetGanghuanResId(res_id);
  if (type == ACTIVITY_TYPE::BP_CAPABILITY_JINGMAI) role_->SetFashionBody(res_id);
  if (type == ACTIVITY_TYPE::BP_CAPABILITY_FABAO) role_->SetFootPrintResId(res_id);
  Place(*role_, row, RowOffset(row));
}

}  // namespace corvanth
