#include "world/fight/skillext_mgr.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/stage/game_scene.h"
#include "player/skills/skill_data.h"
#include "ui/render_unit.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/scene_obj.h"

namespace corvanth::SkillextMgr {
namespace {

constexpr TextStyle kStyle{.size = 24,
                           .color = Color::Rgb(0xa8e8ff),
                           .bold = true,
                           .outline = 2,
                           .outline_color = Color::Rgb(0x0c2440)};
// From the given point (100 right of the caster, 100 up) to over the caster's head: above the
// title and name boards, which end about 190 up, and the numbers, which rise no higher.
constexpr Vec2 kOffset{-100, 135};
constexpr int kTag = 0x5c111;
// In world pixels: from the top of a target's name board to the middle of the skill's name, which
// is about 30 high and grows a little as it lands.
constexpr float kAboveBoard = 24;
// A target nearer than this, sideways, stands under the name: half the width of a long name and of
// a big monster's board.
constexpr float kUnderName = 170;

// Where the name stands: over the caster's head, or higher, over the boards of a target beside it.
Vec2 NamePlace(Vec2 point, const SceneObj* target) {
  Vec2 place = point + kOffset;
  const NameBoard* board = target ? target->GetNameBoard() : nullptr;
  if (!board || std::abs(target->GetRealPos().x - place.x) >= kUnderName) return place;
  const float board_top = target->GetRealPos().y + board->Position().y + board->Top();
  place.y = std::max(place.y, board_top + kAboveBoard);
  return place;
}

}  // namespace

void SetSkillDesc(int skill_id, Vec2 point, const SceneObj* target) {
  if (SkillData::GetSkillType(skill_id) == SKILL_TYPE::SKILL_1) return;
  const auto* row = SkillData::Instance().GetSkillConfigByIdLevel(skill_id, 1);
  if (!row) return;
  Node& layer = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_DEFAULT_PS);
  if (Node* earlier = layer.ChildByTag(kTag)) earlier->RemoveFromParent();
  Label& name = layer.Add<Label>(row->skill_name, kStyle);
  name.SetTag(kTag);
  name.SetName("skill_name");
  name.SetPosition(NamePlace(point, target));
  name.SetScale(0.5F);
  using namespace actions;
  name.RunAction(Sequence({Ease(ScaleTo(0.18, 1), easing::BackOut), Delay(0.5),
                           Spawn({MoveBy(0.3, {0, 20}), FadeOut(0.3)}), RemoveSelf()}));
}

}  // namespace corvanth::SkillextMgr
