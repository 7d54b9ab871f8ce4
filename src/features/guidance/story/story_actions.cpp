/*
 * Puts one action of a cut-scene's show on the stage: an actor appears, walks, jumps to a tile or
 * strikes, or the camera moves. Story hands each action but the hand-over and the dialogue to
 * DoAct, which looks up the cue's actor in the cast and picks a handler by the action's kind.
 * Trips out and back share one path: the way out notes its start in the cast's notes, and the way
 * back reads it there. The report passed along tells Story that an action has finished, and it can
 * start the next show before the handler returns.
 */
#include "features/guidance/story/story_actions.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/monster_table.h"
#include "protocol/scene.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "world/actors/character/flight.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/fight/fight_playback.h"
#include "world/scene/gather_bar.h"
#include "world/scene/move_sync.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The modes of Appear and Disappear, and of ResetPos.
constexpr int kAtOnce = 1;
constexpr int kFading = 2;
constexpr int kThrownToTile = 1;
constexpr int kPutAtPixel = 2;

// Asked for anew at each use, because each scene makes its own main role and a kept reference
// would outlive the old one.
MainRole& Self() { return Scene::Instance().GetMainRole(); }
// The tile on which the main role's view is centred, wherever the camera stands now. A camera sent
// out twice therefore comes back to the role's view, not to its own first stop.
TilePos CameraHome() { return RenderUnit::WorldToLogic(Self().GetViewCenterPos()); }

bool Walks(ActorType type) {
  return type == ActorType::MainRole || type == ActorType::Role || type == ActorType::Monster ||
         type == ActorType::JingLing;
}

// An NPC can be turned and put elsewhere, but ActMove does not walk it and ActFly does not shift
// it.
bool Stands(ActorType type) { return Walks(type) || type == ActorType::Npc; }

void ActFlying(Character* flier, std::string_view way) {
  using namespace COMMON_CONSTS;
  // The scale belongs to the whole scene, so it changes only if there is a flier; coming down sets
  // it back to 1. Any other word does nothing.
  if (flier && way == "up") {
    flier->StartFlyingUp();
    Scene::Instance().SetSceneCameraScaleTo(FLYING_CAMCERA_SCALE, FLYING_UP_USE_TIME);
  } else if (flier && way == "down") {
    flier->StartFlyingDown();
    Scene::Instance().SetSceneCameraScaleTo(1, FLYING_DOWN_USE_TIME);
  }
}

void ActTurnRound(Character* character, std::optional<int> dir) {
  if (!character || !dir) return;
  character->SetDirNumber(*dir);
  character->DoStand();
}

// The mode decides how the same pair of numbers is read: 40 and 25 are tile (40, 25) in mode 1,
// but the real position (40, 25) in mode 2. A character is made to stand first, whichever mode
// follows.
void ActResetPos(const StoryActor& actor, const StoryFields& action) {
  if (!actor.object) return;
  if (Character* character = actor.AsCharacter()) character->DoStand();
  const TilePos place = action.Tile(3);
  if (action.Int(2) == kThrownToTile) {
    Scene::Instance().Moves().OnSkillResetPos(
        {.obj_id = actor.object->GetObjId(), .pos_x = place.x, .pos_y = place.y});
  } else if (action.Int(2) == kPutAtPixel) {
    actor.object->SetRealPos({place.x, place.y});
  }
}

// The actor's id is the id of the monster that plays it.
void ActDoAction(std::optional<int> monster_id, const StoryFields& action) {
  Monster* monster = monster_id ? Scene::Instance().GetMonstObjByMonstID(*monster_id) : nullptr;
  const Table<MonsterTable> monsters;
  // Field 2 names the monster whose frames are drawn, which need not be the one on the stage. If
  // it has no row, nothing plays.
  const MonsterRow* row = Find(monsters->monster_list, action.Int(2).value_or(0));
  if (!monster || !row) return;
  const GameMath::ResDirection sheet = GameMath::GetResDirNumAndFlipFlag(action.Int(4).value_or(0));
  // Left out, field 5 means one loop and field 6 means holding the last frame. A field 6 that is
  // present holds it only if it is 1.
  monster->GetModel().ChangeLayerResFrameAnim(
      GRQ_SCENE_OBJ, InnerLayerType::Main,
      ResPath::GetMonsterAnimPath(row->resid, action.Text(3), sheet.dir_number),
      {.flip_x = sheet.flip_x,
       .frame_interval = FrameTime::Atk,
       .loops = action.Int(5).value_or(1),
       .pause_on_last_frame = !action.Has(6) || action.Int(6) == 1});
}

void ActGathering(double seconds) {
  GatherBar::Instance().Open();
  GatherBar::Instance().SetGatherTime(seconds);
}

void Strike(Character& attacker, const SceneObj& target, int skill_id) {
  attacker.SetDirNumberByXY(target.GetLogicPos());
  attacker.DoAttack({skill_id, target.GetLogicPos(), target.GetObjId(), target.GetType()});
}

void SlideMount(AnimateSprite& mount, int res_id, Vec2 target, double seconds,
                const StoryActions::Report& report) {
  const int dir = GameMath::GetDirectionNumber(target - mount.Position());
  // Keeps its own copy of the report, since the caller's may be gone when the mount arrives. The
  // direction is worked out before the slide, as on arrival no distance is left to take it from.
  const auto arrive = [&mount, res_id, dir, report] {
    StoryCast::SetMountStateAction(mount, res_id, SceneObjState::Stand, dir);
    report();
  };
  // Drops an earlier slide together with its arrival call. It has to come before the new sequence,
  // which it would stop as well.
  mount.StopAllActions();
  StoryCast::SetMountStateAction(mount, res_id, SceneObjState::Move, dir);
  mount.RunAction(actions::Sequence({actions::MoveTo(seconds, target), actions::Call(arrive)}));
}

}  // namespace

// Rounds down, also below zero: 12.7 gives 12, and -0.5 gives -1. A way back starts from a whole
// tile, so it returns to exactly that tile.
TilePos StoryActions::Trip::Tile() const { return {FloorToInt(target.x), FloorToInt(target.y)}; }

// Only the moves, the flights and the shake are given the report. The other kinds finish silently,
// so a show made of them alone needs a time of its own or a follow-on.
void StoryActions::DoAct(const StoryCue& cue, const StoryFields& action, const Report& report) {
  const StoryActor actor = cast.ActorOf(cue.actor_id);
  switch (action.Kind()) {
    case ActorAction::Born:
      return cast.ActBorn(cue, action);
    case ActorAction::CloneMainRole:
      return cast.CloneMainRole(cue);
    case ActorAction::ChangeAppearance:
      return stage.ChangeAppearance(actor, action);
    case ActorAction::Appear:
      return ActAppear(actor, action, true);
    case ActorAction::Disappear:
      if (cue.type == ActorType::MainRole) Self().GetModel().SetAllVisible(false);
      return ActAppear(actor, action, false);
    case ActorAction::Move:
      return ActMove(cue, {action.ScreenPoint(2), action.Number(4)}, report);
    case ActorAction::MoveBack:
      if (const auto trip = TripBack(cue, action.Number(2))) ActMove(cue, *trip, report);
      return;
    case ActorAction::Fly:
      return ActFly(cue, {{action.Tile(2).x, action.Tile(2).y}, {}}, report);
    case ActorAction::FlyBack:
      if (const auto trip = TripBack(cue, {})) ActFly(cue, *trip, report);
      return;
    case ActorAction::DoAction:
      return ActDoAction(cue.actor_id, action);
    case ActorAction::Scale:
      if (cue.type != ActorType::Camera) return;
      return Scene::Instance().SetSceneCameraScaleTo(action.Number(2).value_or(0),
                                                     action.Number(3).value_or(1));
    case ActorAction::Flying:
      return ActFlying(actor.AsCharacter(), action.Text(2));
    case ActorAction::TurnRound:
      if (Stands(cue.type)) ActTurnRound(actor.AsCharacter(), action.Int(2));
      return;
    case ActorAction::ResetPos:
      if (Stands(cue.type)) ActResetPos(actor, action);
      return;
    case ActorAction::ChangeBlood:
      return ActChangeBlood(action);
    case ActorAction::Shake:
      return camera.Shake(action.Int(2).value_or(0), report);
    case ActorAction::Gathering:
      return ActGathering(action.Number(2).value_or(0));
    case ActorAction::CreateScene:
      return stage.CreateScene(action.Int(2).value_or(0));
    default:
      return;
  }
}

void StoryActions::ActAppear(const StoryActor& actor, const StoryFields& action, bool appears) {
  if (!actor) return;
  if (action.Int(2) == kAtOnce) {
    // The plain rule leaves a running fade alone, so an actor shown at once while it fades out
    // would vanish moments later, and one hidden at once would come back with a fade-in. At once
    // means for good: the fade ends here.
    fades.RemoveFromFadeInOut(actor);
    actor.SetVisible(appears);
  } else if (action.Int(2) == kFading) {
    // The effect of field 3 goes with a fade in either direction, and not with a change made at
    // once.
    appears ? fades.FadeIn(actor, action.Number(4)) : fades.FadeOut(actor, action.Number(4));
    cast.PlayEffect(action.Int(3).value_or(0), actor.Tile());
  }
}

std::optional<StoryActions::Trip> StoryActions::TripBack(const StoryCue& cue,
                                                         std::optional<double> pace) {
  const std::optional<TilePos> tile = cast.NotesOf(cue.actor_id).old_pos;
  // An actor without a noted start has nowhere to return to, so the action is dropped and nothing
  // is reported.
  if (!tile) return std::nullopt;
  return Trip{.target = {tile->x, tile->y}, .pace = pace, .is_back = true};
}

void StoryActions::Remember(const StoryCue& cue, const Trip& trip, TilePos start) {
  // Each way out replaces the note, and a way back leaves it. An actor that goes from (10, 12) to
  // (20, 12) and then to (30, 12) returns to (20, 12), and a second return leads there too.
  if (!trip.is_back && cue.actor_id != 0) cast.NotesOf(cue.actor_id).old_pos = start;
}

// The pace depends on the actor: it is a speed for a walker and a number of seconds for a node
// that slides, while the main role's walk does not use it.
void StoryActions::ActMove(const StoryCue& cue, const Trip& trip, const Report& report) {
  const StoryActor actor = cast.ActorOf(cue.actor_id);
  const Vec2 world = RenderUnit::LogicToWorld(trip.Tile());
  if (cue.type == ActorType::MainRole) {
    // A walk to the tile the role stands on finds no path and never arrives; the show that waits
    // for it would hang, so it arrives at once.
    if (Self().GetLogicPos() == trip.Tile()) return report();
    Self().DoMoveOperate(trip.Tile(), 0, report);
  } else if (cue.type == ActorType::Camera) {
    Remember(cue, trip, CameraHome());
    camera.MoveCamera(world, trip.pace, trip.is_back, report);
  } else if (Character* walker = actor.AsCharacter(); walker && Walks(cue.type)) {
    Remember(cue, trip, walker->GetLogicPos());
    // Without a speed the walker keeps its own: a speed of nothing would leave it rooted.
    walker->GetVo().move_speed = trip.pace.value_or(walker->GetVo().move_speed);
    // The speed stays in the walker's data, so a later move without one keeps it: after a move at
    // 900, the next goes at 900 too.
    walker->SetMoveSpeed(walker->GetVo().move_speed);
    // This walk carries no report, so its arrival does not end a show that waits for one.
    walker->DoMove(world);
  } else if (actor.node) {
    Slide(cue, *actor.node, trip, report);
  }
}

void StoryActions::Slide(const StoryCue& cue, Node& node, const Trip& trip, const Report& report) {
  const StoryCast::Notes& notes = cast.NotesOf(cue.actor_id);
  const double seconds = trip.pace.value_or(0);
  const Vec2 world = RenderUnit::LogicToWorld(trip.Tile());
  if (auto* mount = dynamic_cast<AnimateSprite*>(&node); mount && cue.type == ActorType::Mount) {
    SlideMount(*mount, notes.res_id, world, seconds, report);
  } else if (const auto* words = dynamic_cast<RichText*>(&node)) {
    // Words go where their noted box and alignment place them for this target, so their size
    // counts too.
    node.RunAction(actions::MoveTo(
        seconds, GetAdjustAlignPos(trip.target, notes.box, words->TextSize(), notes.align)));
  } else if (cue.type == ActorType::Patting) {
    node.RunAction(actions::Ease(actions::MoveTo(seconds, trip.target), easing::SineIn));
  } else if (cue.type == ActorType::Effect) {
    // Turns the effect towards its target before it sets out: an angle of 0 degrees gives a
    // rotation of 90, and an angle of 90 gives 0.
    node.SetRotation(static_cast<float>(90 - ToDegrees((world - node.Position()).Angle())));
    node.RunAction(actions::MoveTo(seconds, world));
  }
}

void StoryActions::ActFly(const StoryCue& cue, const Trip& trip, const Report& report) {
  const StoryActor actor = cast.ActorOf(cue.actor_id);
  if (cue.type == ActorType::Camera) {
    Remember(cue, trip, CameraHome());
    StoryCamera::JumpTo(RenderUnit::LogicToWorld(trip.Tile()));
  } else if (actor.object && Walks(cue.type)) {
    Remember(cue, trip, actor.Tile());
    actor.object->SetLogicPos(trip.Tile());
  }
  // The jump takes no time, so it reports at once, even if there was no actor to move. It comes
  // last because the report may end the story and clear the cast.
  report();
}

void StoryActions::ActChangeBlood(const StoryFields& action) {
  const SceneObj* victim = cast.ActorOf(action.Int(2)).object.Get();
  const SceneObj* source = cast.ActorOf(action.Int(3)).object.Get();
  if (!victim || !source) return;
  const int skill_id = action.Int(4).value_or(0);
  // The main role strikes even if the victim turns out not to be a character; only the change of
  // blood below needs one.
  if (source->IsMainRole()) Strike(Self(), *victim, skill_id);

  Character* target = FindCharacter(victim->GetObjId());
  Character* attacker = FindCharacter(source->GetObjId());
  if (!target || !attacker) return;
  if (!attacker->IsMainRole() && !ConfigManager::IsAoeSkill(skill_id)) {
    // A single-target blow by another actor takes a new key, one below the last, before the change
    // of blood uses it. An area skill from such an actor starts no attack here and keeps the
    // current key, as does any blow by the main role.
    --imitate_atk_key_;
    Strike(*attacker, *target, skill_id);
  }
  // Rounds down, so -10.5 becomes -11; a missing field changes the blood by 0.
  const int64_t change = FloorToInt64(action.Number(6).value_or(0));
  target->DoHpChange({.atk_key = imitate_atk_key_,
                      .skill_id = skill_id,
                      .real_blood = change,
                      .blood = change,
                      .fight_type = action.Int(5).value_or(0),
                      .deliverer = attacker,
                      .show_in_story = true});
}

}  // namespace corvanth
