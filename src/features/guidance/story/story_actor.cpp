/*
 * Works on a cut-scene actor through whichever of its two handles is set, so callers need not know
 * whether it is a scene object or a plain node. Fades wait in one list: starting one shows the
 * actor at its first opacity, and each update moves every entry on and drops those that are over.
 */
#include "features/guidance/story/story_actor.h"

#include "base/maths.h"
#include "engine/nodes/node.h"
#include "ui/render_unit.h"
#include "world/actors/character.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kOpaque = 255;
constexpr double kDefaultFadeSeconds = 0.5;

}  // namespace

Character* StoryActor::AsCharacter() const {
  return object && object->IsCharacter() ? static_cast<Character*>(object.Get()) : nullptr;
}

TilePos StoryActor::Tile() const {
  if (object) return object->GetLogicPos();
  return node ? RenderUnit::WorldToLogic(node->Position()) : TilePos{};
}

void StoryActor::SetVisible(bool visible) const {
  if (object) object->GetModel().SetAllVisible(visible);
  if (node) node->SetVisible(visible);
}

void StoryActor::SetOpacity(int opacity) const {
  if (object) object->SetOpacity(opacity);
  if (node) node->SetOpacity(opacity);
}

void StoryActor::Remove() const {
  if (node) node->RemoveFromParent();
  if (!object) return;
  Scene& scene = Scene::Instance();
  const int obj_id = object->GetObjId();
  // The object itself is compared, not just its id: DeleteObj is for an object that the scene
  // returns under this id, and whatever else the handle holds is deleted as a client object.
  if (scene.GetObjectByObjId(obj_id) == object.Get()) {
    scene.DeleteObj(obj_id);
  } else {
    scene.DeleteClientObj(obj_id);
  }
}

void StoryFades::FadeIn(const StoryActor& actor, std::optional<double> seconds) {
  const double time = seconds.value_or(kDefaultFadeSeconds);
  // A time of 0 or less becomes a full second here, while FadeOut keeps it and so hides the actor
  // on the next update.
  Start({.actor = actor, .appears = true, .seconds = time > 0 ? time : 1});
}

void StoryFades::FadeOut(const StoryActor& actor, std::optional<double> seconds) {
  Start({.actor = actor, .seconds = seconds.value_or(kDefaultFadeSeconds)});
}

void StoryFades::Start(const Fade& fade) {
  RemoveFromFadeInOut(fade.actor);
  fade.actor.SetVisible(true);
  fade.actor.SetOpacity(fade.appears ? 0 : kOpaque);
  fades_.push_back(fade);
}

void StoryFades::RemoveFromFadeInOut(const StoryActor& actor) {
  std::erase_if(fades_, [&](const Fade& fade) { return fade.actor.Is(actor); });
}

void StoryFades::UpdateFadeInOut(double elapsed) {
  const auto is_over = [](const Fade& fade) { return fade.passed >= fade.seconds; };
  for (Fade& fade : fades_) {
    fade.passed += elapsed;
    // Testing for the end first keeps a fade of 0 seconds from dividing by zero. With 0.1 of 0.5
    // seconds passed, progress is 0.2: opacity 51 when appearing, 204 when vanishing.
    const double progress = is_over(fade) ? 1 : fade.passed / fade.seconds;
    fade.actor.SetOpacity(RoundToInt(kOpaque * (fade.appears ? progress : 1 - progress)));
    if (is_over(fade) && !fade.appears) fade.actor.SetVisible(false);
  }
  std::erase_if(fades_, is_over);
}

}  // namespace corvanth
