/*
 * Turns the fields of a script action into an actor and keeps track of it until the story ends.
 * ActBorn picks a maker by actor type, and Enlist then shows the result, lists it for removal and
 * files it under its actor id. The id map serves lookups, while the list decides what Clear
 * removes, so an actor without an id, or one whose id was given to a newer actor, is still
 * removed. The player's own character is never enlisted.
 */
#include "features/guidance/story/story_cast.h"

#include "base/maths.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/game_scene.h"
#include "features/guidance/story/story.h"
#include "framework/resources/res_path.h"
#include "player/task/task_data.h"
#include "protocol/game_enum.h"
#include "protocol/scene_vo.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "ui/windows/zorders.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/followers/follower_vo.h"
#include "world/objects/npc.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kRoleLevel = 100;
constexpr int kDefaultHp = 100;
constexpr int kDefaultSpeed = 100;
constexpr int kMountBehindRole = 300;
constexpr double kFrameSeconds = 0.1;

ObjectFactory& Factory() { return Scene::Instance().Factory(); }
Node& Group(int group) { return HandleRenderUnit().GetCoreScene().RenderGroup(group); }

// Fills what the scene object records share: a fresh client object id and the tile, which takes up
// fields 2 and 3. The makers read their own values from field 4 on.
template <typename Vo>
Vo RecordAt(const StoryFields& action) {
  Vo vo;
  vo.obj_id = Scene::Instance().GetClientObjId();
  vo.pos_x = action.Tile(2).x;
  vo.pos_y = action.Tile(2).y;
  return vo;
}

// Without a direction it faces any way.
StoryActor Standing(SceneObj* object, std::optional<int> dir) {
  const StoryActor actor{.object = object};
  // A failed creation gives a null object here, which passes through as an empty actor for Enlist
  // to ignore.
  if (Character* character = actor.AsCharacter()) {
    character->SetDirNumber(dir ? *dir : GameMath::Rand(GameMath::DirUp, GameMath::DirLeft));
    character->DoStand();
  }
  return actor;
}

// Missing fields fall back one by one: an action that gives only a tile makes a role with 100 of
// 100 hp, speed 100 and prof 1, facing right. Monsters and pets without a direction get a random
// one instead.
StoryActor BornRole(const StoryFields& action) {
  auto vo = RecordAt<RoleVo>(action);
  vo.level = kRoleLevel;
  vo.hp = vo.max_hp = action.Int(4).value_or(kDefaultHp);
  vo.move_speed = action.Number(5).value_or(kDefaultSpeed);
  vo.prof = action.Int(6).value_or(1);
  vo.appearance.wuqi_id = action.Int(8).value_or(0);
  vo.appearance.wing_jinhua_grade = action.Int(9).value_or(0);
  vo.appearance.wing_special_imageid = action.Int(10).value_or(-1);
  vo.mount_appeid = action.Int(11).value_or(0);
  return Standing(Factory().CreateRole(vo), action.Int(7).value_or(GameMath::DirRight));
}

StoryActor BornMonster(const StoryFields& action) {
  auto vo = RecordAt<MonsterVo>(action);
  vo.monster_id = action.Int(4).value_or(0);
  vo.hp = vo.max_hp = action.Int(5).value_or(kDefaultHp);
  vo.move_speed = kDefaultSpeed;
  return Standing(Factory().CreateMonster(vo), action.Int(6));
}

StoryActor BornNpc(const StoryFields& action) {
  const NpcRow* row = TaskData::Instance().GetNPCConfig(action.Int(4).value_or(0));
  // An id without a config row makes no actor, and Enlist then leaves the id's earlier actor in
  // place.
  if (!row) return {};
  auto vo = RecordAt<NpcVo>(action);
  vo.npc_id = row->id;
  vo.name = row->show_name;
  auto* npc = static_cast<Npc*>(Factory().CreateNpc(vo));
  if (npc) npc->SetTaskState(GameEnum::TASK_STATUS_NONE);
  return {.object = npc};
}

StoryActor BornPet(const StoryFields& action) {
  auto vo = std::make_shared<PetObjVo>(RecordAt<PetObjVo>(action));
  vo->pet_id = action.Int(4).value_or(0);
  vo->move_speed = kDefaultSpeed;
  return Standing(Factory().CreateClientObj(vo, SceneObjType::PetObj), action.Int(5));
}

StoryActor BornGather(const StoryFields& action) {
  auto vo = RecordAt<GatherVo>(action);
  vo.gather_id = action.Int(4).value_or(0);
  return {.object = Factory().CreateGather(vo)};
}

StoryActor BornMount(const StoryFields& action, StoryCast::Notes& notes) {
  const std::optional<int> res_id = Story::Instance().mount_res_id(action.Int(4).value_or(0));
  if (!res_id) return {};
  // Kept under the actor id because SetMountStateAction needs it again for each change of
  // animation.
  notes.res_id = *res_id;
  auto& mount = Group(GRQ_SCENE_OBJ).Add<AnimateSprite>();
  mount.SetPosition(RenderUnit::LogicToWorld(action.Tile(2)));
  // The main role's order is read once, at creation; nothing here adjusts the mount when that
  // order changes later.
  mount.SetZOrder(Scene::Instance().GetMainRole().GetLocalZOrder() - kMountBehindRole);
  StoryCast::SetMountStateAction(mount, *res_id, SceneObjState::Stand, GameMath::DirRight);
  return {.node = mount};
}

// Shows a cut-out of a picture by shifting the whole picture inside a clipping frame. The frame,
// not the picture, is the actor, so moving, scaling or removing it takes the cut-out along.
StoryActor BornPatting(const StoryFields& action) {
  Node& frame = Group(GRQ_UI_UP).Add();
  auto& picture = frame.Add<Sprite>("res/" + action.Text(4));
  const Size whole = picture.ContentSize();
  // Counted from the picture's top-left corner.
  Rect part{action.Tile(6).x, action.Tile(6).y, action.Tile(8).x, action.Tile(8).y};
  // Without a usable size in fields 8 and 9 the whole picture is shown, and the offset in fields 6
  // and 7 is dropped too.
  if (part.Empty()) part = {Vec2{}, whole};
  picture.SetAnchor(kAnchorBottomLeft);
  // Turns an offset from the top into a position from the bottom. For a picture of 200 by 100 and
  // a part at (50, 10) of 80 by 30, the picture goes to (-50, -60), so its top lies at 40 and the
  // frame's top edge at 30 cuts off the upper 10.
  picture.SetPosition({-part.x, part.y + part.height - whole.height});
  frame.SetContentSize(part.GetSize());
  frame.SetClipsChildren(true);
  frame.SetAnchor(kAnchorCenter);
  frame.SetPosition(action.ScreenPoint(2));
  frame.SetScale(static_cast<float>(action.Number(5).value_or(1)));
  return {.node = frame};
}

StoryActor BornSubtitle(const StoryFields& action, StoryCast::Notes& notes) {
  notes.box = action.ScreenSize(4);
  notes.align = action.Text(6);
  auto& words = Group(GRQ_UI_UP).Add<RichText>(action.Text(7), Theme::Font("rich_outlined"));
  // Only text wider than its box is given a width limit. This has to happen before the position is
  // worked out, since the limit can change the text size that the alignment uses.
  if (words.TextSize().width > notes.box.width) words.SetBox({notes.box.width, 0});
  words.SetAnchor(kAnchorBottomLeft);
  words.SetPosition(
      GetAdjustAlignPos(action.ScreenPoint(2), notes.box, words.TextSize(), notes.align));
  return {.node = words};
}

StoryActor CreateEffect(int effect_id, TilePos tile, const AnimOptions& options) {
  if (effect_id == 0) return {};
  Node& effect =
      Group(GRQ_SCENE_OBJ)
          .AddChild(RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(effect_id), options));
  effect.SetPosition(RenderUnit::LogicToWorld(tile));
  return {.node = effect};
}

StoryActor BornEffect(const StoryFields& action) {
  const StoryActor effect =
      CreateEffect(action.Int(4).value_or(0), action.Tile(2),
                   {.frame_interval = action.Number(6).value_or(kFrameSeconds),
                    .loops = action.Int(5).value_or(1),
                    .pause_on_last_frame = action.Int(8) == 1});
  if (effect) effect.node->SetScale(static_cast<float>(action.Number(7).value_or(1)));
  return effect;
}

// Types without a maker here, MainRole among them, give an empty actor. Only mounts and subtitles
// write to the notes.
StoryActor Born(ActorType type, const StoryFields& action, StoryCast::Notes& notes) {
  switch (type) {
    case ActorType::Role:
      return BornRole(action);
    case ActorType::Monster:
      return BornMonster(action);
    case ActorType::Npc:
      return BornNpc(action);
    case ActorType::Pet:
      return BornPet(action);
    case ActorType::Gather:
      return BornGather(action);
    case ActorType::Mount:
      return BornMount(action, notes);
    case ActorType::Curtain:
      return StoryCast::ActBornCurtain(action);
    case ActorType::Patting:
      return BornPatting(action);
    case ActorType::Subtitle:
      return BornSubtitle(action, notes);
    case ActorType::Effect:
      return BornEffect(action);
    default:
      return {};
  }
}

}  // namespace

// The main role is fetched from the scene at each call and never read from the map. A missing or
// unknown id gives an empty actor, and unlike NotesOf this adds no entry.
StoryActor StoryCast::ActorOf(std::optional<int> actor_id) const {
  if (actor_id == ActorId::MainRole) return {.object = Scene::Instance().GetMainRole()};
  const Notes* notes = actor_id ? Find(actor_cache_list_, *actor_id) : nullptr;
  return notes ? notes->actor_obj : StoryActor{};
}

StoryCast::Notes& StoryCast::NotesOf(std::optional<int> actor_id) {
  if (actor_id) return actor_cache_list_[*actor_id];
  // The shared spare is wiped at each such call, so a reference from an earlier call without an id
  // loses its contents. References to named notes stay valid until Clear, as a map does not move
  // its entries.
  return unnamed_ = {};
}

// Actors that are plain nodes have a null object and so never match.
bool StoryCast::IsNewBorn(const SceneObj& object) const {
  return std::ranges::any_of(
      new_born_list_, [&](const StoryActor& actor) { return actor.object.Get() == &object; });
}

void StoryCast::ActBorn(const StoryCue& cue, const StoryFields& action) {
  if (cue.type == ActorType::MainRole) return ActorOf(ActorId::MainRole).SetVisible(true);
  // Born may write to the notes before Enlist adds the actor to them. With an id both reach the
  // same entry, so a mount's res_id or a subtitle's box survives.
  Enlist(cue.actor_id, Born(cue.type, action, NotesOf(cue.actor_id)));
}

void StoryCast::CloneMainRole(const StoryCue& cue) {
  Scene& scene = Scene::Instance();
  const MainRole& original = scene.GetMainRole();
  RoleVo vo = original.GetVo();
  // The copied record still carries the player's own object id, so the clone needs one of its own.
  vo.obj_id = scene.GetClientObjId();
  vo.pos_x = original.GetLogicPos().x;
  vo.pos_y = original.GetLogicPos().y;
  // A clone made without an actor id goes with the story too, like every other actor: left out of
  // the list it would stand in the world, a second copy of the player, until the scene changes.
  Enlist(cue.actor_id, Standing(Factory().CreateRole(vo), original.GetDirNumber()));
}

void StoryCast::PlayEffect(int effect_id, TilePos tile) {
  // Enlisted without an id: no later action can address the effect, but Clear still removes it.
  Enlist({}, CreateEffect(effect_id, tile, {.frame_interval = kFrameSeconds, .loops = 1}));
}

void StoryCast::Enlist(std::optional<int> actor_id, const StoryActor& actor) {
  if (!actor) return;
  // The player's display settings are not meant for actors.
  actor.SetVisible(true);
  new_born_list_.push_back(actor);
  NotesOf(actor_id).actor_obj = actor;
}

void StoryCast::Clear() {
  actor_cache_list_.clear();
  // The list is emptied before the first removal, so IsNewBorn already answers false while the
  // actors go.
  for (const StoryActor& actor : std::exchange(new_born_list_, {})) actor.Remove();
}

// Called directly, it bypasses Enlist, so Clear will not remove the curtain; made through ActBorn,
// it is enlisted like the rest.
StoryActor StoryCast::ActBornCurtain(const StoryFields& action) {
  using COMMON_CONSTS::ZORDER_CURTAIN;
  Node& curtain =
      HandleRenderUnit().AddUi(std::make_unique<ColorRect>(kBlack), ZORDER_CURTAIN, ZORDER_CURTAIN);
  curtain.SetName("story_curtain");
  curtain.SetFrame({action.ScreenPoint(2), action.ScreenSize(4)});
  curtain.SetOpacity(action.Int(6).value_or(255));
  return {.node = curtain};
}

void StoryCast::SetMountStateAction(AnimateSprite& mount, int res_id, std::string_view state,
                                    int dir) {
  // Converts the facing into the number of a drawn sheet and a mirror flag; both must reach Play
  // together, or the mount would face the wrong way.
  const GameMath::ResDirection sheet = GameMath::GetResDirNumAndFlipFlag(dir);
  mount.Play(ResPath::GetMountAnimPath(res_id, state, sheet.dir_number),
             {.frame_interval = kFrameSeconds, .flip_x = sheet.flip_x});
}

}  // namespace corvanth
