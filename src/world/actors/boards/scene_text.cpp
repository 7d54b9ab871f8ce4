#include "world/actors/boards/scene_text.h"

#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "framework/language.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr Color kCalm{150, 240, 150};
constexpr Color kAlarm{255, 140, 110};
constexpr int kUnderWindows = -1;

// A fraction of the screen's height: in the band over the role's feet that the HUD leaves free at
// any width, below the top icons and the target's bar and above the auto-battle state.
constexpr double kRow = 0.42;

void Show(Handle<Node>& slot, std::string_view key, Color color) {
  if (slot) slot->RemoveFromParent();
  RenderUnit& unit = HandleRenderUnit();
  const TextStyle style{.size = 24, .color = color, .bold = true, .outline = 2};
  auto& label = unit.AddUi(std::make_unique<Label>(Lang("SceneText", key), style), kUnderWindows);
  label.SetName("scene_text");
  label.SetPosition({unit.GetWidth() / 2, unit.GetHeight() * kRow});
  label.SetOpacity(0);
  slot = label;

  using namespace actions;
  label.RunAction(Sequence({Spawn({FadeIn(0.2), Ease(MoveBy(0.2, {0, 14}), easing::SineOut)}),
                            Delay(1.1), FadeOut(0.4), RemoveSelf()}));
}

}  // namespace

void SceneText::EnterSafe() { Show(notice_, "EnterSafe", kCalm); }
void SceneText::LeaveSafe() { Show(notice_, "LeaveSafe", kAlarm); }
void SceneText::EnterFight() { Show(notice_, "EnterFight", kAlarm); }
void SceneText::LeaveFight() { Show(notice_, "LeaveFight", kCalm); }

}  // namespace corvanth
