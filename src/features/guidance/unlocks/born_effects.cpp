/*
 * Applies the opening and closing of Born functions to the scene, telling by a function's name
 * what to do. An opening either changes the main role's look or has the placed objects checked
 * again; a closing removes an object and, for one gather, sets off a burst of fires. Both are
 * ignored while there is no main role. Ghost and disguise last as long as their tokens are held.
 * The flag is_scene_effect_opening_ goes up with the fires and comes down when one of them stops,
 * when a listed decoration opens or when a scene starts to load.
 */
#include "features/guidance/unlocks/born_effects.h"

#include "base/maths.h"
#include "base/random.h"
#include "base/runner.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/hud/hud_api.h"
#include "framework/constants/fun_name.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/scene/placed_objects.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"

namespace corvanth {
namespace {

constexpr int kGhostOpacity = 110;
constexpr std::string_view kDecorationsWithEffect[] = {"decoration_104_27", "decoration_102_31"};

constexpr std::string_view kBurningGather = "gather_103_136";
constexpr TilePos kFireTile{283, 188};
constexpr int kFireEffect = 3089;
constexpr int kFireCount = 30;
constexpr double kLatestFireSeconds = 2;

MainRole& Hero() { return Scene::Instance().GetMainRole(); }

// "npc_10104" has its id in word 1, and "decoration_104_27" in word 2.
std::optional<int> NumberIn(std::string_view fun_name, int word) {
  // A name with too few words, or with a word that is no number, gives nullopt, and the callers
  // then delete nothing.
  const std::vector<std::string> words = Split(fun_name, "_");
  return At(words, word) ? ParseInt(*At(words, word)) : std::nullopt;
}

void PlayOneFire(std::function<void()> on_stop) {
  Random& random = SharedRandom::Instance();
  const int x = random.Int(-300, 300);
  // Together with the fixed 30, the offset lies between about 110 and 250, so the fires spread to
  // both sides of the tile but to one side of it in height.
  const int y = 30 + random.Int(80, 220);
  const Vec2 point = RenderUnit::LogicToWorld(kFireTile) + Vec2(x, y);
  Scene::Instance()
      .Effects()
      .CreateOnceEffect(kFireEffect, point, GRQ_SCENE_OBJ, std::move(on_stop))
      .SetScale(static_cast<float>(random.Real(1.4, 1.6)));
}

}  // namespace

BornEffects::BornEffects() {
  FunOpen& functions = FunOpen::Instance();
  scope_ += functions.born_opened.Connect([this](const FunOpenRow& row, FunOpen::Manner manner) {
    if (Scene::Instance().HasMainRole()) {
      ShowSceneEffectOnOpen(row, manner == FunOpen::Manner::kQuiet);
    }
  });
  scope_ += functions.born_closed.Connect([this](const FunOpenRow& row) {
    if (!Scene::Instance().HasMainRole()) return;
    RemoveSceneObject(row);
    ShowSceneEffectOnClose(row);
  });
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    // Once the timers are dropped, no fire is left to lower the flag when it stops, so it is
    // lowered by hand.
    fire_timers_.Clear();
    is_scene_effect_opening_ = false;
  });
}

void BornEffects::ShowSceneEffectOnOpen(const FunOpenRow& row, bool is_quiet) {
  // A quiet opening never touches the role's look. A name that does change the look stands for no
  // placed object, so the checks below are skipped.
  if (!is_quiet && ChangeMainRole(row.name, row.with_param2.value_or(0))) return;
  if (!is_quiet && Contains(kDecorationsWithEffect, row.name)) is_scene_effect_opening_ = false;
  Scene::Instance().Placed().CheckClientObj();
  Scene::Instance().Placed().CheckGatherObj();
}

bool BornEffects::ChangeMainRole(std::string_view fun_name, double value) {
  const bool ends = fun_name.starts_with("end_");
  // "end_bianguai" is cut after its first underscore to "bianguai" and gets res_id 0, which takes
  // the disguise off. "scale_big" lacks the "end_" prefix and stays whole.
  const std::string_view effect = ends ? fun_name.substr(fun_name.find('_') + 1) : fun_name;
  const int res_id = ends ? 0 : static_cast<int>(value);
  if (effect == "yinshen") {
    SetOpacityByTask(!ends);
  } else if (effect == "scale_big" || effect == "scale_small") {
    // A row without a second parameter arrives as 0; it gives the normal size of 1 instead of
    // shrinking the role to nothing.
    SetScaleByTask(ends || value <= 0 ? 1 : value);
  } else if (effect == "bianguai") {
    UpdateSpecialAppearanceByTask(res_id, 0);
  } else if (effect == "bianpet") {
    UpdateSpecialAppearanceByTask(0, res_id);
  } else {
    // Tells ShowSceneEffectOnOpen to go on to the placed objects.
    return false;
  }
  return true;
}

void BornEffects::SetOpacityByTask(bool is_translucent) {
  // The per-frame runner must go first, or it would put the ghost's opacity back right after the
  // line below restores the zone's.
  translucence_.Reset();
  Hero().SetOpacity(is_translucent ? kGhostOpacity : Hero().GetZoneOpacity());
  // Walking through shade, or into another scene, would undo it.
  if (is_translucent) translucence_ = Runner::AddRunObj([] { Hero().SetOpacity(kGhostOpacity); });
}

void BornEffects::SetScaleByTask(double scale) { Hero().SetScale(static_cast<float>(scale)); }

void BornEffects::UpdateSpecialAppearanceByTask(int monster_res_id, int pet_res_id) {
  const auto look = [=](const Role& role, std::string_view action,
                        int res_dir) -> std::optional<BodyLook> {
    // Other roles get no answer from this provider. For the main role the monster wins if both ids
    // are above zero.
    if (!role.IsMainRole()) return std::nullopt;
    return BodyLook{monster_res_id > 0
                        ? ResPath::GetMonsterAnimPath(monster_res_id, action, res_dir)
                        : ResPath::GetPetAnimPath(pet_res_id, action, res_dir)};
  };
  // The old disguise goes before a new one is added, so at most one is registered at a time.
  disguise_.Reset();
  if (monster_res_id > 0 || pet_res_id > 0)
    disguise_ = ActorServices::Instance().body_look.Add(look);
  // Needed in both directions: the role has to pick up its new body and also to return to its own.
  Hero().RefreshAnimation();
}

void BornEffects::RemoveSceneObject(const FunOpenRow& row) {
  PlacedObjects& placed = Scene::Instance().Placed();
  if (row.name.starts_with(FunName::Gather)) {
    // A gather is not deleted by id as the other two kinds are; the general check is left to deal
    // with it.
    placed.CheckGatherObj();
    hud::SetTargetObj(nullptr);
  } else if (row.name.starts_with(FunName::Npc)) {
    hud::SetTargetObj(nullptr);
    if (const auto id = NumberIn(row.name, 1)) placed.DeleteClientObjById(SceneObjType::Npc, *id);
  } else if (const auto id = NumberIn(row.name, 2);
             id && row.name.starts_with(FunName::Decoration)) {
    // The id is the last number: "decoration_104_27" deletes decoration 27.
    placed.DeleteClientObjById(SceneObjType::Decoration, *id);
  }
}

void BornEffects::ShowSceneEffectOnClose(const FunOpenRow& row) {
  if (row.name != kBurningGather) return;
  // Raised at once and not by the first fire, which comes at least 0.1 seconds later.
  is_scene_effect_opening_ = true;
  // The first fire to stop lowers the flag, even if others still burn or wait.
  const auto play = [this] { PlayOneFire([this] { is_scene_effect_opening_ = false; }); };
  for (int i = 1; i <= kFireCount; ++i) {
    // The random step grows with i: fire 1 starts after 0.1 to 0.3 seconds, fire 10 after 1 to 2
    // because of the cap. From fire 20 on even the smallest step reaches 2 seconds, so the last
    // eleven start together.
    const double delay = SharedRandom::Instance().Real(0.1, 0.3) * i;
    fire_timers_ += GlobalTimerQuest::AddDelayTimer(play, std::min(delay, kLatestFireSeconds));
  }
}

}  // namespace corvanth
