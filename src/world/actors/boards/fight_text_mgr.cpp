#include "world/actors/boards/fight_text_mgr.h"

#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/stage/game_scene.h"
#include "framework/language.h"
#include "framework/util/game_math.h"
#include "protocol/actor.h"
#include "ui/render_unit.h"

namespace corvanth::FightTextMgr {
namespace {

constexpr int kGroup = GRQ_DEFAULT_PS + 1;
constexpr float kStartHeight = 100;
constexpr float kScatter = 16;
constexpr float kDrift = 46;
constexpr float kRise = 64;
constexpr float kSize = 28;
constexpr float kCriticalSize = 38;
constexpr float kNameGap = 6;  // Between a number and the main role's name.

constexpr Color kDealt{255, 240, 200};
constexpr Color kCritical{255, 186, 48};
constexpr Color kTaken{255, 84, 70};
constexpr Color kHealed{110, 240, 110};
constexpr Color kShielded{130, 205, 255};
constexpr Color kFromFollower{224, 160, 255};

Color ColorOf(const FloatingNumber& number) {
  if (number.fight_type == FIGHT_TYPE::HUDUN || number.fight_type == FIGHT_TYPE::SHANBI) {
    return kShielded;
  }
  if (number.value > 0) return kHealed;
  if (number.target_type == SceneObjType::MainRole) return kTaken;
  if (number.fight_type == FIGHT_TYPE::BAOJI) return kCritical;
  return number.fight_type == FIGHT_TYPE::SOULBOY ? kFromFollower : kDealt;
}

std::string TextOf(const FloatingNumber& number) {
  if (number.fight_type == FIGHT_TYPE::SHANBI) return Lang("SceneText", "Dodge");
  // What a shield took is a loss, whichever sign it comes with: a "+" would read as healing.
  if (number.fight_type == FIGHT_TYPE::HUDUN) return Format("-%d", std::abs(number.value));
  const std::string digits = Format(number.value > 0 ? "+%d" : "%d", number.value);
  return number.fight_type == FIGHT_TYPE::BAOJI ? Lang("SceneText", "Critical", digits) : digits;
}

// Moves a number that would rise through the main role's name out to the `side` of it.
void KeepClear(Label& label, const Rect& name, float side) {
  if (name.Empty()) return;
  const Rect bounds = label.BoundsOnScreen();
  const Rect path{bounds.x, bounds.y, bounds.width, bounds.height + kRise};
  const Rect kept = name.Expanded(kNameGap);
  if (!path.Intersects(kept)) return;
  const float shift = side > 0 ? kept.Right() - bounds.x : kept.x - bounds.Right();
  label.SetPosition(label.Position() + Vec2{shift, 0});
}

// It lands large, settles, and drifts off as it fades: sideways, away from the main role's name.
void Float(std::string_view text, Color color, float size, Vec2 ground, float sideways,
           const Rect& keep_clear = {}) {
  const TextStyle style{
      .size = size, .color = color, .bold = true, .outline = 2.5, .outline_color = {40, 14, 6}};
  auto& label = HandleRenderUnit().GetCoreScene().RenderGroup(kGroup).Add<Label>(text, style);
  label.SetName("fight_text");
  const Vec2 scatter{GameMath::Rand(-1.0, 1.0), GameMath::Rand(-1.0, 1.0)};
  label.SetPosition(ground + Vec2{0, kStartHeight} + scatter * kScatter);
  KeepClear(label, keep_clear, sideways);
  label.SetScale(1.7F);

  using namespace actions;
  label.RunAction(Sequence({Spawn({Ease(ScaleTo(0.14, 1), easing::BackOut),
                                   Ease(MoveBy(0.7, {sideways, kRise}), easing::SineOut),
                                   Sequence({Delay(0.45), FadeOut(0.25)})}),
                            RemoveSelf()}));
}

}  // namespace

void OnChangeHp(const FloatingNumber& number) {
  const Vec2 away = (number.target_pos - number.deliverer_pos).Normalized();
  const float size = number.fight_type == FIGHT_TYPE::BAOJI ? kCriticalSize : kSize;
  // When the two stand on one spot, the main role's numbers go left and those it deals go right.
  float side = number.target_type == SceneObjType::MainRole ? -1 : 1;
  if (away.x != 0) side = away.x;
  Float(TextOf(number), ColorOf(number), size, number.target_pos, side * kDrift, number.keep_clear);
}

void OnFightSpecialFloat(Vec2 position, SceneObjType type, int value) {
  const std::string text = LangAt("SceneText", "SpecialFloat", value);
  if (text.empty()) return;
  Float(text, type == SceneObjType::MainRole ? kShielded : kCritical, kSize, position, 0);
}

}  // namespace corvanth::FightTextMgr
