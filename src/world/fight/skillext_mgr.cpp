#include "world/fight/skillext_mgr.h"

#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/stage/game_scene.h"
#include "player/skills/skill_data.h"
#include "ui/render_unit.h"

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

}  // namespace

void SetSkillDesc(int skill_id, Vec2 point) {
  if (SkillData::GetSkillType(skill_id) == SKILL_TYPE::SKILL_1) return;
  const auto* row = SkillData::Instance().GetSkillConfigByIdLevel(skill_id, 1);
  if (!row) return;
  Node& layer = HandleRenderUnit().GetCoreScene().RenderGroup(GRQ_DEFAULT_PS);
  if (Node* earlier = layer.ChildByTag(kTag)) earlier->RemoveFromParent();
  Label& name = layer.Add<Label>(row->skill_name, kStyle);
  name.SetTag(kTag);
  name.SetName("skill_name");
  name.SetPosition(point + kOffset);
  name.SetScale(0.5F);
  using namespace actions;
  name.RunAction(Sequence({Ease(ScaleTo(0.18, 1), easing::BackOut), Delay(0.5),
                           Spawn({MoveBy(0.3, {0, 20}), FadeOut(0.3)}), RemoveSelf()}));
}

}  // namespace corvanth::SkillextMgr
