/*
 * Builds the logic of a cross-server mode from its table row and supplies pieces that such modes
 * can share. Create finds the row by scene type and calls its maker, or else wraps the row's rules
 * in a CrossServerMemberLogic, whose overrides consult them and fall back to
 * CrossServerSceneLogic. A tick in role mode may switch the battle to monster mode, where the
 * rules for kept and chosen targets take over. Beside these stand a holder for the role's attack
 * mode and a badge whose count-down is registered with CountDownManager under its key.
 */
#include "world/logic/cross_server_logics.h"

#include <utility>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/kf_one_vone_scene_logic.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// Below the scene's other pieces of the interface.
constexpr int kBadgeOrder = -1;
constexpr int kBadgeTag = 0;
constexpr double kTickSeconds = 1;

using Rules = CrossServerFamily::Rules;

// Each instance is an ordinary function that fits Maker, so kMembers can name a logic class and
// still be constexpr.
template <typename Logic>
std::unique_ptr<BaseSceneLogic> Make() {
  return std::make_unique<Logic>();
}

// One row per member of the family.
constexpr CrossServerFamily::Member kMembers[] = {
    {.type = SceneType::CROSS_LIEKUN, .rules = {.kept = Rules::KeptTarget::kAnyLiveEnemy}},
    {.type = SceneType::Kf_OneVOne,
     .rules = {.enemies = Rules::Enemies::kEverybody,
               .kept = Rules::KeptTarget::kLiveEnemyRoles,
               .chosen = Rules::ChosenTarget::kRolesOnly,
               .role_ticks = Rules::RoleTicks::kMonsterMode},
     .make = &Make<KfOneVOneSceneLogic>},
    {.type = SceneType::LUANDOU_BATTLE,
     .rules = {.enemies = Rules::Enemies::kEverybody,
               .chosen = Rules::ChosenTarget::kRoleFirst,
               .role_ticks = Rules::RoleTicks::kMonsterMode}},
    // Its feature adds who is an enemy: the other side.
    {.type = SceneType::YEZHANWANGCHENGFUBEN,
     .rules = {.chosen = Rules::ChosenTarget::kRoleFirst,
               .role_ticks = Rules::RoleTicks::kMonsterMode}},
    {.type = SceneType::Kf_shuijing,
     .rules = {.enemies = Rules::Enemies::kEverybody,
               .kept = Rules::KeptTarget::kLiveEnemyRoles,
               .chosen = Rules::ChosenTarget::kRoleFirst}},
};

// Only a Character is asked whether it is dead; any other object goes straight to the scene's
// verdict.
bool IsLiveEnemy(const SceneObj& target) {
  const auto* character = dynamic_cast<const Character*>(&target);
  if (character != nullptr && character->IsRealDead()) return false;
  return static_cast<bool>(Scene::Instance().IsEnemy(target));
}

}  // namespace

// ---- The family ---------------------------------------------------------------------------------

const CrossServerFamily::Member* CrossServerFamily::Find(SceneType type) {
  for (const Member& member : kMembers) {
    if (member.type == type) return &member;
  }
  return nullptr;
}

std::unique_ptr<BaseSceneLogic> CrossServerFamily::Create(SceneType type) {
  const Member* member = Find(type);
  if (!member) return nullptr;
  // Kf_OneVOne gets its own class here. CROSS_LIEKUN has no maker, so it gets the frame with
  // kAnyLiveEnemy.
  if (member->make) return member->make();
  return std::make_unique<CrossServerMemberLogic>(member->rules);
}

CrossServerMemberLogic::CrossServerMemberLogic(SceneType type) {
  // A type outside the family leaves the rules at their defaults, all kFrame, and each override
  // then defers to the base.
  if (const CrossServerFamily::Member* member = CrossServerFamily::Find(type)) {
    rules_ = member->rules;
  }
}

Verdict CrossServerMemberLogic::IsRoleEnemy(const Role& other, const Role& self) const {
  if (rules_.enemies == Rules::Enemies::kEverybody) return {true};
  return CrossServerSceneLogic::IsRoleEnemy(other, self);
}

bool CrossServerMemberLogic::IsGuiJiMonsterEnemy(const SceneObj& target) const {
  switch (rules_.kept) {
    case Rules::KeptTarget::kAnyLiveEnemy:
      return IsLiveEnemy(target);
    case Rules::KeptTarget::kLiveEnemyRoles:
      return target.IsRole() && IsLiveEnemy(target);
    case Rules::KeptTarget::kFrame:
      break;
  }
  return CrossServerSceneLogic::IsGuiJiMonsterEnemy(target);
}

SceneObj* CrossServerMemberLogic::GetGuiJiMonsterEnemy(double squared_radius) const {
  if (rules_.chosen == Rules::ChosenTarget::kFrame) {
    return CrossServerSceneLogic::GetGuiJiMonsterEnemy(squared_radius);
  }
  const Scene& scene = Scene::Instance();
  const TilePos from = scene.GetMainRole().GetLogicPos();
  SceneObj* role =
      SelectObjHelper(scene.GetRoleList(), from, squared_radius, SelectType::Enemy).object;
  // A role ends the search even when a monster stands nearer. With kRolesOnly a null goes back as
  // it is, and monsters are not looked at.
  if (role || rules_.chosen == Rules::ChosenTarget::kRolesOnly) return role;
  return SelectObjHelper(scene.GetMonsterList(), from, squared_radius, SelectType::Enemy).object;
}

void CrossServerMemberLogic::GuaiJiRoleUpdate(double now, double elapsed) {
  // Changes the mode and fights nothing itself. Targets then come from the monster-mode rules,
  // which may name roles.
  if (rules_.role_ticks == Rules::RoleTicks::kMonsterMode) return SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  CrossServerSceneLogic::GuaiJiRoleUpdate(now, elapsed);
}

// ---- The kept attack mode ---------------------------------------------------------------------

void KeptAttackMode::Keep() { mode_ = RoleData::Vo().attack_mode; }

void KeptAttackMode::Restore(bool force) {
  if (!mode_) return;
  HudLink::Instance().set_attack_mode(*mode_, force);
  // Forgetting the mode makes a second Restore do nothing until Keep is called again.
  mode_.reset();
}

// ---- The count-down badge ---------------------------------------------------------------------

SceneCountDownBadge::Look SceneCountDownBadge::AboveMiddle(std::string_view key,
                                                           std::string picture, Vec2 digits_at,
                                                           float height, float side_inset) {
  return {.key = std::string(key),
          .picture = std::move(picture),
          .digit_root = ResPath::GetCommon("num_147_"),
          .digits_at = digits_at,
          .place = [height, side_inset] {
            // Measured when the badge is built, not when the look is made. A width of 1000 with an
            // inset of 50 gives 550, so the inset moves the centre right by its own size; a height
            // of 600 with 80 gives 380.
            const RenderUnit& unit = HandleRenderUnit();
            return Vec2{(unit.GetWidth() + 2 * side_inset) / 2, unit.GetHeight() / 2 + height};
          }};
}

SceneCountDownBadge::SceneCountDownBadge(Look look) : look_(std::move(look)) {}

SceneCountDownBadge::~SceneCountDownBadge() {
  // The callbacks of the count-down hold this object, so the token is given up before the layout
  // goes.
  countdown_.Reset();
  if (Node* layout = layout_.Get()) layout->RemoveFromParent();
}

bool SceneCountDownBadge::IsShown() const {
  const Node* layout = layout_.Get();
  return layout != nullptr && layout->IsVisible();
}

bool SceneCountDownBadge::IsCounting() const { return CountDownManager::HasCountDown(look_.key); }

void SceneCountDownBadge::SetShown(bool shown) {
  if (Node* layout = layout_.Get()) layout->SetVisible(shown);
}

void SceneCountDownBadge::Close() {
  countdown_.Reset();
  CountDownManager::RemoveCountDown(look_.key);
  SetShown(false);
}

void SceneCountDownBadge::Build() {
  auto layout = std::make_unique<Node>();
  Sprite& picture = layout->Add<Sprite>(look_.picture);
  picture.SetAnchor({0, 0});
  picture.SetPosition({0, 0});
  layout->SetContentSize(picture.ContentSize());
  NumberBar& digits = layout->Add<NumberBar>(look_.digit_root);
  digits.SetName("rich_num");
  digits.SetAnchor({0, 1});
  digits.SetPosition(look_.digits_at);
  // The handle is taken while the layout is still owned here; the move below passes the nodes to
  // the render unit.
  digits_ = digits;
  layout->SetAnchor({0.5, 0.5});
  if (look_.place) layout->SetPosition(look_.place());
  layout_ = HandleRenderUnit().AddUi(std::move(layout), kBadgeOrder, kBadgeTag);
}

void SceneCountDownBadge::Open(double remaining) {
  SetShown(true);
  // A running count-down keeps its own time and the new value is ignored, but a hidden badge has
  // just been shown again.
  if (IsCounting()) return;
  if (!IsBuilt()) Build();
  SetShown(remaining > 0);
  if (remaining <= 0) return;
  // Set now, since later numbers come only with the updates. Rounding up keeps 0 off the badge
  // while time is left: 3.2 seconds show 4, and a second later 2.2 show 3.
  if (NumberBar* digits = digits_.Get()) digits->SetNumber(CeilToInt(remaining));
  countdown_ = CountDownManager::AddCountDown(
      look_.key, {.total_time = remaining,
                  .interval = kTickSeconds,
                  .on_update =
                      [this](double elapsed, double total) {
                        if (NumberBar* digits = digits_.Get())
                          digits->SetNumber(CeilToInt(total - elapsed));
                      },
                  .on_complete =
                      [this] {
                        // Frees the key, so that IsCounting turns false and the next Open can
                        // start a new count.
                        CountDownManager::RemoveCountDown(look_.key);
                        SetShown(false);
                      }});
}

// ---- Shared rules -----------------------------------------------------------------------------

std::optional<TilePos> CrossServerRules::NearestMonsterRecord(double max_tiles) {
  Scene& scene = Scene::Instance();
  const TilePos from = scene.GetMainRole().GetLogicPos();
  std::optional<TilePos> nearest;
  // Starts as the square of the range and shrinks with each nearer hit. For 10 tiles it is 100: a
  // monster 6 and 8 tiles off gives exactly 100 and is left out, while one 5 and 8 off gives 89,
  // which becomes the new limit.
  double limit = max_tiles * max_tiles;
  for (const auto& [obj_id, record] : scene.GetObjMoveInfoList()) {
    const double distance = DistanceSquared(from, record.GetTile());
    if (distance < limit && record.GetVo().obj_type == SceneObjType::Monster &&
        BaseSceneLogic::IsAttackMonster(record.GetVo().type_special_id)) {
      nearest = record.GetTile();
      limit = distance;
    }
  }
  return nearest;
}

}  // namespace corvanth
