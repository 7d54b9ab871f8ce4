/*
 * Plays whole scenes through the client: the tests push server messages, tap and drag on the
 * screen or let time pass, then look at the scene's objects, the hero, the nodes shown and the
 * requests sent. Entering a scene places the hero and clears what the last scene held. Seam
 * overrides, factory registrations and event watches last as long as their Token, so each is kept
 * in a named variable. Tests that write a table under config/auto or config/auto_new call
 * StartClient before they enter a scene.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "app/script/driver.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/status.h"
#include "engine/map/zone.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "framework/tables/scene_config.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/settings/setting_ctrl.h"
#include "protocol/role.h"
#include "protocol/scene_exit.h"
#include "protocol/scene_vo.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "world/actors/monster.h"
#include "world/actors/robert.h"
#include "world/scene/couple_halos.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/look_seams.h"
#include "world/scene/object_factory.h"
#include "world/scene/own_drops.h"
#include "world/scene/place_seams.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene_backdrop.h"
#include "world/scene/scene_effects.h"
#include "world/scene/target_selection.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// Counts tiles from (40, 32), which is kMeadow, where a plain EnterScene() puts the role: Near(4,
// 0) is tile (44, 32).
constexpr TilePos Near(int dx, int dy) { return {40 + dx, 32 + dy}; }

int CountOf(SceneObjType type) { return Scene::Instance().Objects().OfKind(type).size(); }

// Mirror images count as players here, but the main role does not: with two players and one image
// in an unshielded scene the result is 3.
int ShownPlayers() {
  int shown = 0;
  for (const Role& role : Scene::Instance().GetRoleList()) shown += role.GetModel().IsVisible();
  return shown;
}

// Deletes itself, twice, in its first update.
class Mayfly : public SceneObj {
 public:
  explicit Mayfly(std::shared_ptr<BaseVo> vo) : SceneObj(SceneObjType::Unknown, vo) {}

  void Update(double, double) override {
    // Both calls come while the scene is running its updates. The object has to stay alive and
    // findable until this method returns, or its later lines would run on a destroyed object.
    GetParentScene()->DeleteObj(GetObjId());
    GetParentScene()->DeleteObj(GetObjId());
    EXPECT_EQ(GetParentScene()->GetObjectByObjId(GetObjId()), this);
  }
};

TEST_F(SceneTest, TheFirstEntryAsksForTheRoleAndLaterOnesRemakeIt) {
  std::vector<std::pair<SceneType, SceneType>> changes;
  const Token watch = GlobalEventSystem::Bind(
      SceneEventType::SCENE_CHANGE_COMPLETE,
      [&](SceneType from, SceneType to) { changes.emplace_back(from, to); });
  EnterScene();
  Push(MonsterAt(5, Near(3, 0)));
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);

  // Only the later of two changes that overlap completes.
  Push(
      SCEnterScene{.scene_id = 103, .obj_id = 9, .pos_x = 140, .pos_y = 120, .hp = 1, .max_hp = 1});
  // The loading picture is still up, so the change to scene 103 is under way but not complete when
  // the next entry overtakes it. The old scene's monster is already gone at this point.
  EXPECT_EQ(TextOf("MapLoading/lbl_scene"), "Corvanth");
  EXPECT_EQ(FindNode("MapLoading/img_painting")->BoundsOnScreen(), Rect(0, 0, 1334, 768));
  EXPECT_TRUE(GetScene().GetMonsterList().empty());
  EnterScene(801, {60, 50});

  // Three entries, one request: the later ones remake the role from what the client already knows,
  // and the hero takes the object id of the last entry, not the 9 of the overtaken one.
  EXPECT_EQ(Sent().Count<CSAllInfoReq>(), 1);
  EXPECT_EQ(GetScene().GetObjectByObjId(kMainObjId), &Hero());
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{60, 50}));
  // Scene 103 is never announced, so three entries make two events. The first entry has no scene
  // to leave and reports Common as the type it came from.
  EXPECT_THAT(changes, ElementsAre(std::pair{SceneType::Common, SceneType::Common},
                                   std::pair{SceneType::Common, SceneType::COPPER_FB}));
}

TEST_F(SceneTest, AutomaticBattleSurvivesAChangeWithinOneType) {
  EnterScene();
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  EnterScene(101, {52, 42});
  EXPECT_EQ(GetScene().GetSceneLogic().GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);
}

TEST_F(SceneTest, AnUnknownSceneLeavesThePresentOne) {
  EnterScene();
  Push(MonsterAt(5, Near(3, 0)));
  // No scene has the id 4444. The message has to be turned down before anything is cleared, so
  // both the scene id and monster 5 are still there afterwards.
  Push(SCEnterScene{.scene_id = 4444, .obj_id = kMainObjId, .hp = 1, .max_hp = 1});
  EXPECT_EQ(GetScene().GetSceneId(), kField);
  EXPECT_NE(GetScene().GetObjectByObjId(5), nullptr);
}

TEST_F(SceneTest, EveryEntryToTheCrossServerHotSpringIsAlike) {
  WriteContent("scripts/config/scenes/scene_801.json", R"({"id": 801, "scene_type": 54})");
  std::vector<SceneType> announced;
  const Token watch =
      GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                              [&](SceneType, SceneType to) { announced.push_back(to); });
  // The second entry starts from a scene whose type already reads as HotSpring. The two types
  // differ by design of the checks: the scene itself answers HotSpring, while the event carries
  // KF_HotSpring, and that must hold on a repeated entry too.
  for (int entry = 0; entry < 2; ++entry) {
    EnterScene(801, {60, 50});
    EXPECT_EQ(GetScene().GetSceneType(), SceneType::HotSpring);
  }
  EXPECT_THAT(announced, ElementsAre(SceneType::KF_HotSpring, SceneType::KF_HotSpring));
}

TEST_F(SceneTest, DeletionInsideTheUpdateWaitsAndHappensOnce) {
  EnterScene();
  const Token kind = GetScene().Factory().RegisterClass<Mayfly, BaseVo>(SceneObjType::Unknown);
  int deletions = 0;
  const Token watch = GlobalEventSystem::Bind(ObjectEventType::OBJ_DELETE, [&] { ++deletions; });
  const auto vo = std::make_shared<BaseVo>();
  vo->obj_id = 7;
  ASSERT_TRUE(GetScene().Factory().CreateObj(vo, SceneObjType::Unknown));
  // An id that is already in the scene is refused, so a second object cannot take the place of the
  // first.
  EXPECT_FALSE(GetScene().Factory().CreateObj(vo, SceneObjType::Unknown));
  // One step runs the Mayfly's update and then the deletions that waited for it. Its two requests
  // must end in a single OBJ_DELETE event.
  Step();
  EXPECT_EQ(GetScene().GetObjectByObjId(7), nullptr);
  EXPECT_EQ(deletions, 1);
}

// Stays where it is put: a kind that nothing else in the scene makes.
class Marker : public SceneObj {
 public:
  explicit Marker(std::shared_ptr<BaseVo> vo) : SceneObj(SceneObjType::Unknown, vo) {}
};

// Ids above the last server id are the client's own, counted again from there in every scene,
// and a lookup by id alone picks its side by the id.
TEST_F(SceneTest, ClientIdsFollowTheLastServerIdInEveryScene) {
  const Token kind = GetScene().Factory().RegisterClass<Marker, BaseVo>(SceneObjType::Unknown);
  // Creates a Marker on the given side and returns the id it got, or 0 when the factory refuses.
  // Given INVALID_OBJID, the client side picks the next free id itself.
  const auto place = [](ObjSide side, int obj_id) {
    auto vo = std::make_shared<BaseVo>();
    vo->obj_id = obj_id;
    ObjectFactory& factory = GetScene().Factory();
    const SceneObj* object = side == ObjSide::kClient
                                 ? factory.CreateClientObj(vo, SceneObjType::Unknown)
                                 : factory.CreateObj(vo, SceneObjType::Unknown);
    return object ? object->GetObjId() : 0;
  };
  // The scene places its doors and figures first; each scene hands out the same ids again.
  std::vector<int> handed_out;
  // The same field is entered twice so that its own doors and figures use up the same number of
  // ids each time. The next id handed out can then be equal in both rounds only if the counter
  // starts again at 65536.
  for (const int scene_id : {kField, kField}) {
    EnterScene(scene_id);
    int least = INT_MAX;
    for (const SceneObj& object : GetScene().Objects().All(ObjSide::kClient)) {
      least = std::min(least, object.GetObjId());
    }
    EXPECT_EQ(least, 65536);
    handed_out.push_back(place(ObjSide::kClient, COMMON_CONSTS::INVALID_OBJID));
    EXPECT_EQ(place(ObjSide::kClient, COMMON_CONSTS::INVALID_OBJID), handed_out.back() + 1);
  }
  EXPECT_EQ(handed_out[0], handed_out[1]);
  EXPECT_EQ(place(ObjSide::kClient, 65536), 0) << "the id is taken";

  // A tomb stone takes a client id but is filed among the server's objects.
  const int stone = place(ObjSide::kServer, GetScene().GetClientObjId());
  // 65535 is the last id that counts as the server's, and 65536 the first that counts as the
  // client's; the lookups below try both sides of that line.
  ASSERT_EQ(place(ObjSide::kServer, 65535), 65535);
  Scene& scene = GetScene();
  EXPECT_EQ(scene.GetAllObjByObjId(65535), scene.GetObjectByObjId(65535));
  EXPECT_EQ(scene.GetAllObjByObjId(65536), scene.GetClientObjectByObjId(65536));
  EXPECT_NE(scene.GetAllObjByObjId(65536), nullptr);
  EXPECT_NE(scene.GetObjectByObjId(stone), nullptr);
  EXPECT_EQ(scene.GetAllObjByObjId(stone), nullptr);

  scene.DeleteObj(kMainObjId);
  scene.DeleteClientObj(kMainObjId);
  EXPECT_EQ(scene.GetObjectByObjId(kMainObjId), &Hero()) << "the main role is never deleted";
}

TEST_F(SceneTest, MessagesAboutUnknownDeletedOrWrongObjectsAreHarmless) {
  EnterScene();
  Push(PlayerAt(2, Near(2, 0)));
  Push(SCVisibleObjLeave{.obj_id = 2});
  Push(MonsterAt(3, Near(4, 0)));
  // A player who has left, a monster, two ids that nobody bears, the first client id and the main
  // role. Each message goes to all of them, whether or not it fits that kind of object.
  for (const int id : {2, 3, 77, -1, 65536, kMainObjId}) {
    // The coordinates are the ends of the int range and the distance is far beyond any map, so
    // arithmetic on them must not overflow into a position that is then used.
    Push(SCObjMove{.obj_id = id, .pos_x = INT32_MAX, .pos_y = INT32_MIN, .distance = 1e300});
    Push(SCObjMoveMode{.obj_id = id, .move_mode = 99});
    Push(SCRoleVisibleChange{.obj_id = id});
    Push(SCRoleSpecialAppearanceChange{.obj_id = id});
    Push(SCGatherChange{.obj_id = id, .param2 = "x"});
    Push(SCStartGather{.role_obj_id = kMainObjId, .gather_obj_id = id});
    Push(SCStartGatherTimer{.gather_time = -5});
    Push(SCStopGather{.role_obj_id = id});
    Push(SCLevelChange{.obj_id = id, .level = 100});
    Push(SCSceneMonsterDie{.obj_id = id});
    Push(SCVisibleObjLeave{.obj_id = id});
  }
  Push(PlayerAt(kMainObjId, Near(9, 9)));
  // Only the main role is left: player 2 went before the loop, monster 3 died or left within it,
  // and announcing the main role's own id as another player added no second figure.
  EXPECT_EQ(GetScene().Objects().All(ObjSide::kServer).size(), 1);
  EXPECT_EQ(Hero().GetLogicPos(), kMeadow);
  EXPECT_FALSE(IsShown("GatherBar"));
}

TEST_F(SceneTest, TheMapHearsOfTeamMatesButNeverOfThePlayerAmongTheSide) {
  EnterScene();
  std::vector<std::string> names;
  const Token watch = GlobalEventSystem::Bind(SceneEventType::TEAM_MEMBER_POS,
                                              [&](const std::vector<TeamMemberPos>& members) {
                                                for (const TeamMemberPos& member : members)
                                                  names.push_back(member.role_name);
                                              });
  const std::vector<TeamMemberPos> side = {{.role_id = kMainRoleId, .role_name = "me"},
                                           {.role_id = 2002, .role_name = "mate"}};
  // Both messages carry the same list. The challenge list is passed on without the player, giving
  // "mate"; the team list is passed on whole, giving "me" and "mate". Together they make the three
  // names below.
  Push(SCMultiuserChallengeTeamMemberPosList{.team_member_list = side});
  Push(SCTeamMemberPosList{.team_member_list = side});
  EXPECT_EQ(names, (std::vector<std::string>{"mate", "me", "mate"}));
}

TEST_F(SceneTest, ARoleAnnouncedAgainIsRebuiltAndTakesItsFollowersAway) {
  EnterScene();
  const Token pets = LookSeams::Instance().is_lingpo_title.Override([](int id) { return id == 2; });
  auto player = PlayerAt(2, Near(2, 0));
  Push(player);
  EXPECT_EQ(CountOf(SceneObjType::SoulBoyObj), 0);

  // Zero is a real use_baby_id, not a sign for none: with it the role gets a SoulBoyObj, which the
  // first announcement did not give it.
  player.use_baby_id = 0;
  player.xiao_gui_id = 1;
  player.used_title_list = {1, 2, 3};
  Push(player);
  // The repeated announcement is what tests the rebuild. If the old figure left its followers
  // behind, each count below would be 2.
  Push(player);
  const RoleVo& vo = GetScene().GetRoleByObjId(2)->GetVo();
  // The override makes 2 the one pet title. It is taken out of {1, 2, 3} and becomes
  // use_pet_titleid, the rest close up, and a 0 fills the end so that the list keeps its length.
  EXPECT_THAT(vo.used_title_list, ElementsAre(1, 3, 0));
  EXPECT_EQ(vo.use_pet_titleid, 2);
  EXPECT_EQ(vo.move_speed, 180);
  EXPECT_EQ(CountOf(SceneObjType::SoulBoyObj), 1);
  EXPECT_EQ(CountOf(SceneObjType::XiaoGuiObj), 1);

  Push(SCVisibleObjLeave{.obj_id = 2});
  EXPECT_EQ(CountOf(SceneObjType::SoulBoyObj) + CountOf(SceneObjType::XiaoGuiObj), 0);
}

// Another player's level comes with that player's experience, and leaves the main role's alone.
TEST_F(SceneTest, ALevelMessageForAnotherPlayerChangesOnlyThatRecord) {
  EnterScene();
  Push(PlayerAt(2, Near(2, 0)));
  const int64_t own_level = Hero().GetVo().level;
  Push(SCLevelChange{.obj_id = 2, .level = 55, .exp = 1200, .max_exp = 9000});
  const RoleVo& vo = GetScene().GetRoleByObjId(2)->GetVo();
  EXPECT_EQ(vo.level, 55);
  EXPECT_EQ(vo.exp, 1200);
  EXPECT_EQ(vo.max_exp, 9000);
  EXPECT_EQ(Hero().GetVo().level, own_level);
}

// A new profession reaches the role that the message names: another player's figure, or the main
// role's own record. A monster under that id takes none.
TEST_F(SceneTest, AProfessionMessageChangesOnlyTheRoleItNames) {
  EnterScene();
  Push(PlayerAt(2, Near(2, 0)));
  Push(MonsterAt(3, Near(4, 0)));
  const int own_prof = RoleData::Vo().prof;
  // Looks the monster up again at each call instead of keeping a pointer across messages. The cast
  // holds because id 3 was announced as a monster.
  const auto max_hp_of_monster = [] {
    return static_cast<const Monster&>(*GetScene().GetObjectByObjId(3)).GetMaxHp();
  };
  const int64_t monster_max_hp = max_hp_of_monster();

  Push(SCRoleChangeProf{.obj_id = 2, .prof = 13, .max_hp = 5000});
  Push(SCRoleChangeProf{.obj_id = 3, .prof = 12, .max_hp = 7});
  const RoleVo& other = GetScene().GetRoleByObjId(2)->GetVo();
  EXPECT_EQ(other.prof, 13);
  EXPECT_EQ(other.max_hp, 5000);
  EXPECT_EQ(max_hp_of_monster(), monster_max_hp);
  // RoleData holds the main role's own record. Neither of the two messages named the main role, so
  // it must still have the profession read at the start.
  EXPECT_EQ(RoleData::Vo().prof, own_prof);

  Push(SCRoleChangeProf{.obj_id = kMainObjId, .prof = 21, .max_hp = 9000});
  EXPECT_EQ(RoleData::Vo().prof, 21);
  EXPECT_EQ(RoleData::Vo().max_hp, 9000);
}

TEST_F(SceneTest, TheGoldReversionDotCountsARolesLevelOnlyWhileTheActivityRuns) {
  EnterScene();
  Push(PlayerAt(2, Near(2, 0)));
  int counted = 0;
  const Token check =
      Remind::Instance().RegisterOneRemind(RemindId::gold_reversion, [&] { return ++counted; });
  // The last field is how often the check may run for one level message: not at all while the
  // activity is closed, once for another player or the main role while it is open, and not at all
  // for an id that is not in the scene.
  const struct {
    ACTIVITY_STATUS status;
    int obj_id;
    int recounts;
  } kCases[] = {{ACTIVITY_STATUS::CLOSE, 2, 0},
                {ACTIVITY_STATUS::OPEN, 2, 1},
                {ACTIVITY_STATUS::OPEN, Hero().GetObjId(), 1},
                {ACTIVITY_STATUS::OPEN, 999, 0}};
  for (const auto& [status, obj_id, recounts] : kCases) {
    ActivityData::Instance().SetActivityStatus(
        {.type = ACTIVITY_TYPE::GOLD_REVERSION, .status = status});
    // Read after the status is set, so that a recount caused by the status change itself is not
    // taken for one caused by the level message.
    const int before = counted;
    Push(SCLevelChange{.obj_id = obj_id, .level = 60});
    EXPECT_EQ(counted - before, recounts) << obj_id;
  }
}

TEST_F(SceneTest, SmallErrorsOfPlaceAreWalkedOffAndLargeOnesSnap) {
  EnterScene();
  Push(MonsterAt(3, Near(0, 0)));
  const SceneObj& monster = *GetScene().GetObjectByObjId(3);
  // The server's tile is 7 away, which is left to be walked off, so the monster does not jump. At
  // 8 tiles, in the next message, it is put there at once.
  Push(SCObjMove{.obj_id = 3, .pos_x = 47, .pos_y = 32});
  EXPECT_EQ(monster.GetLogicPos(), Near(0, 0));
  // The snap puts the monster on tile 48, and the move that comes with it then runs 3 tiles in
  // direction pi, towards smaller x: 48 - 3 = 45, which is Near(5, 0).
  Push(SCObjMove{.obj_id = 3, .pos_x = 48, .pos_y = 32, .dir = kPi, .distance = 3});
  EXPECT_EQ(monster.GetLogicPos(), Near(8, 0));
  Wait(1);
  EXPECT_EQ(monster.GetLogicPos(), Near(5, 0));
}

TEST_F(SceneTest, ALostEchoDoesNotPinTheMeasuredDelay) {
  EnterScene();
  Wait(2);
  // Nothing answers this request, and after 1.1 s the delay reads 10.
  Scene::SendMoveReq(0, {1, 1}, 5);
  Wait(1.1);
  EXPECT_EQ(GameNet::Instance().GetDelayTime(), 10);
  Scene::SendMoveReq(0, {2, 2}, 5);
  Wait(0.2);
  // The echo carries the tile of the second request, sent 0.2 s before. Measured from the lost
  // first request the delay would come out at about 1.3 s. The wait that follows shows that the
  // lost one does not push the value up again later.
  Push(SCObjMove{.obj_id = kMainObjId, .pos_x = 2, .pos_y = 2});
  Wait(2);
  EXPECT_NEAR(GameNet::Instance().GetDelayTime(), 0.2, 0.05);
}

// The server neither walks nor jumps the main role; only its resets place it, and a reset of
// fifteen tiles or more also brings the view back onto it.
TEST_F(SceneTest, TheClientAloneLeadsTheMainRole) {
  EnterScene();
  // The move, both jump modes and the far tile are all ignored for the main role's id, though the
  // same move message would carry any other figure away.
  Push(SCObjMove{.obj_id = kMainObjId, .pos_x = 60, .pos_y = 32, .dir = 0, .distance = 5});
  Push(SCObjMoveMode{.obj_id = kMainObjId, .move_mode = MOVE_MODE::MOVE_MODE_JUMP1});
  Push(SCObjMoveMode{.obj_id = kMainObjId, .move_mode = MOVE_MODE::MOVE_MODE_JUMP2});
  EXPECT_EQ(Hero().GetLogicPos(), Near(0, 0));
  EXPECT_FALSE(Hero().IsMove());
  EXPECT_FALSE(Hero().IsJumping());

  const GameMapHelper& map = HandleGameMapHandler();
  for (const auto& [tiles, recentres] : {std::pair{14, false}, {15, true}}) {
    // A step of one tile stays inside the camera's slack, so the view is off the role's centre.
    const TilePos from = Hero().GetLogicPos();
    GetDriver().Tap(ScreenPointOf({from.x + 1, from.y}));
    ASSERT_TRUE(WaitFor([] { return Hero().IsStand(); }));
    // After the tap the role stands at from.x + 1, so the reset moves it by exactly 14 tiles, then
    // by exactly 15. Only the second reaches the distance at which the view follows at once.
    Push(SCResetPost{.pos_x = from.x + 1 + tiles, .pos_y = from.y});
    Wait(0.1);
    EXPECT_EQ(map.GetViewCenterPoint().x == Hero().GetRealPos().x, recentres) << tiles;
  }
}

// Records of objects out of view are replaced whole, and a monster's death drops its own.
TEST_F(SceneTest, MoveRecordsAreReplacedWholeAndADeathDropsOne) {
  EnterScene();
  const auto record = [](int obj_id) {
    return MapMoveVo{.obj_id = obj_id, .obj_type = SceneObjType::Monster, .pos_x = 90, .pos_y = 90};
  };
  Push(SCAllObjMoveInfo{.obj_move_info_list = {record(50), record(51)}});
  EXPECT_EQ(GetScene().GetObjMoveInfoList().size(), 2U);
  Push(SCAllObjMoveInfo{.obj_move_info_list = {record(52), record(53)}});
  // Object 52 was never created in the scene and is known by its record alone, so the death
  // message has to reach the records even when no such object is found.
  Push(SCSceneMonsterDie{.obj_id = 52});
  ASSERT_EQ(GetScene().GetObjMoveInfoList().size(), 1U);
  EXPECT_TRUE(GetScene().GetObjMoveInfoList().contains(53));
}

TEST_F(SceneTest, TheServerPutsTheRoleBackWhereItStandsAndFadesItIn) {
  EnterScene();
  GetDriver().Tap(ScreenPointOf(Near(6, 0)));
  // The reset comes while the role is walking towards Near(6, 0). If that walk were kept, the role
  // would turn back from Near(14, 0) during the wait below.
  Push(SCResetPost{.pos_x = kMeadow.x + 14, .pos_y = kMeadow.y});
  EXPECT_EQ(Hero().GetLogicPos(), Near(14, 0));
  EXPECT_LT(Hero().GetModel().GetOpacity(), 64) << "the fade-in has only begun";
  Wait(1.1);
  EXPECT_EQ(Hero().GetLogicPos(), Near(14, 0)) << "the walk that was under way is forgotten";
  EXPECT_EQ(Hero().GetModel().GetOpacity(), 255);
}

TEST_F(SceneTest, AFadeInTakesASecondAndStopsAtHalfInShadow) {
  EnterScene();
  SceneEffects& effects = GetScene().Effects();
  // Feeds the effects half-second frames directly, so the opacities can be given exactly: 255 *
  // 0.5 is cut to 127, the next frame reaches 255, and a third changes nothing.
  const auto frames = [&](int count) {
    std::vector<int> seen;
    for (int frame = 0; frame < count; ++frame) {
      effects.Update(0, 0.5);
      seen.push_back(Hero().GetModel().GetOpacity());
    }
    return seen;
  };
  effects.FadeInMainRole();
  EXPECT_THAT(frames(3), ElementsAre(127, 255, 255));

  const TilePos tile = Hero().GetLogicPos();
  HandleGameMapHandler().GetGameMap()->SetZoneInfo(tile.x, tile.y, ZoneType::ShadowBegin);
  effects.FadeInMainRole();
  // Half a second is enough to reach the shadow's limit of 127. The fade rises as fast as in the
  // open and is stopped there; if it took the whole second to reach half, this frame would show
  // about 63.
  EXPECT_THAT(frames(1), ElementsAre(127));
  // The target is set as the fade begins: stepping out of the shadow does not raise it.
  effects.FadeInMainRole();
  HandleGameMapHandler().GetGameMap()->SetZoneInfo(tile.x, tile.y, ZONE_TYPE_OPEN);
  Hero().CheckShadow();
  EXPECT_THAT(frames(2), ElementsAre(127, 127));
}

TEST_F(SceneTest, TapsWalkButHoldsSwipesAndBlocksDoNot) {
  EnterScene();
  std::vector<int> swipes;
  const Token watch = GlobalEventSystem::Bind(LayerEventType::LINE_GESTURE,
                                              [&](int way) { swipes.push_back(way); });
  const Vec2 ground = ScreenPointOf(Near(4, 0));
  // Three touches that must not walk: a press held for 0.6 s on one spot, a slanting slide of 100
  // points (60 by 80), and a level slide of 120. Only the last counts as a swipe, to the right.
  GetDriver().Drag(ground, ground, 0.6);
  GetDriver().Drag(ground, ground + Vec2{60, 80});
  GetDriver().Drag(ground, ground + Vec2{120, 0});
  // Tile (44, 32) is the one under the ground point. The tap that follows shows the block marker
  // and leaves the role where it is.
  HandleGameMapHandler().GetGameMap()->SetZoneInfo(44, 32, ZONE_TYPE_BLOCK);
  GetDriver().Tap(ground);
  EXPECT_TRUE(IsShown("cick_blick_effect"));
  EXPECT_EQ(Hero().GetLogicPos(), kMeadow);
  EXPECT_THAT(swipes, ElementsAre(GameMath::DirRight));

  // Stands for an errand that was still waiting for its walk to end. A tap on the ground replaces
  // it, and the task id goes back to -1, so arriving does not set off the old errand.
  GetScene().GetMoveToPosCache().task_id = 5;
  GetDriver().Tap(ScreenPointOf(Near(-4, 0)));
  EXPECT_TRUE(Hero().IsMove());
  EXPECT_TRUE(IsShown("click_scene_effect"));
  EXPECT_EQ(GetScene().GetMoveToPosCache().task_id, -1);
  Wait(2);
  EXPECT_EQ(Hero().GetLogicPos(), Near(-4, 0));
  EXPECT_FALSE(IsShown("click_scene_effect"));
  EXPECT_FALSE(IsShown("cick_blick_effect"));
}

// A finger that slid 40 points still taps; and a role that stands in a block itself is not shown
// the block marker for a tap on another, where one on open ground is (above): it may walk out.
TEST_F(SceneTest, ASlidTapStillWalksAndARoleInABlockIsNotHeldBack) {
  EnterScene();
  const Vec2 ground = ScreenPointOf(Near(4, 0));
  // The finger comes down 40 points to the left and lifts on the tile's point; the role ends on
  // the tile under the point where it lifted.
  GetDriver().Drag(ground - Vec2{40, 0}, ground);
  EXPECT_TRUE(Hero().IsMove());
  Wait(2);
  ASSERT_EQ(Hero().GetLogicPos(), Near(4, 0));

  GameMap& map = *HandleGameMapHandler().GetGameMap();
  // The role's own tile is blocked as well as the one it is sent to. Only the first of these sets
  // this tap apart from the one in the test above.
  map.SetZoneInfo(Near(4, 0).x, Near(4, 0).y, ZONE_TYPE_BLOCK);
  map.SetZoneInfo(kMeadow.x, kMeadow.y, ZONE_TYPE_BLOCK);
  GetDriver().Tap(ScreenPointOf(kMeadow));
  EXPECT_FALSE(IsShown("cick_blick_effect"));
}

TEST_F(SceneTest, TheNearestEnemyIsChosenAndOneInABlockComesLast) {
  EnterScene();
  Push(PlayerAt(2, Near(1, 0)));  // No enemy, in peace.
  Push(MonsterAt(3, Near(2, 0)));
  Push(MonsterAt(4, Near(5, 0)));
  // Player 2 is nearest of all, at one tile, but is a friend in peace. Among the enemies monster
  // 3, at 2 tiles, comes before monster 4, at 5.
  EXPECT_EQ(GetScene().SelectObj(SelectType::Enemy)->GetObjId(), 3);
  EXPECT_EQ(GetScene().SelectObj(SelectType::Friend)->GetObjId(), 2);
  HandleGameMapHandler().GetGameMap()->SetZoneInfo(42, 32, ZONE_TYPE_BLOCK);
  EXPECT_EQ(SelectMinDisMonster(1002)->GetObjId(), 4);
  // The second argument is a reach in tiles, and a monster has to be nearer than that. Within 4
  // only monster 3 is left, and it is taken although it stands in a block; within 2 it is out as
  // well, because it is exactly 2 away.
  EXPECT_EQ(SelectMinDisMonster(1002, 4)->GetObjId(), 3);
  EXPECT_EQ(SelectMinDisMonster(1002, 2), nullptr);
}

TEST_F(SceneTest, ADoorFiresOnceOnComingWithinReachAndNotOnArrival) {
  EnterScene(kField, {8, 64});
  // SetLogicPos is followed by no frame, so the door check has to run within the move itself. The
  // result is the total sent so far, not what this one step added.
  const auto requests_after_step_to = [this](int x) {
    Hero().SetLogicPos({x, 64});
    return Sent().Count<CSTransportReq>();
  };
  // The role arrives at x = 8, already within reach, so the step to 9 asks for nothing. At 13 and
  // 12 it is out of reach, at 11 it comes within it and the request goes out, and at 10 it is
  // still inside, so the total stays 1.
  EXPECT_EQ(requests_after_step_to(9), 0);
  EXPECT_EQ(requests_after_step_to(13), 0);
  EXPECT_EQ(requests_after_step_to(12), 0);
  EXPECT_EQ(requests_after_step_to(11), 1);
  EXPECT_EQ(requests_after_step_to(10), 1);
  EXPECT_EQ(Sent().Last<CSTransportReq>()->transport_index, 2);
}

// The field places the doors of its table, a dungeon does not; an exit asks to leave once
// however long the role stands in it.
TEST_F(SceneTest, OnlyTheWorldPlacesItsTablesDoorsAndAnExitAsksOnce) {
  constexpr char kRoom[] = R"({"id": %d, "name": "Room", "scene_type": %d, "width": 2800,
      "height": 1750, "doors": [{"id": 3, "name": "Way Out", "type": 1, "x": 20, "y": 20}]})";
  // The two rooms differ in id and scene type alone, so the missing door in the second can only
  // come from the type.
  WriteContent("scripts/config/scenes/scene_6129.json", Format(kRoom, 6129, 0));
  WriteContent("scripts/config/scenes/scene_6130.json",
               Format(kRoom, 6130, static_cast<int>(SceneType::PET_FB)));
  EnterScene(6129, {30, 20});
  EXPECT_EQ(CountOf(SceneObjType::Door), 1);
  // The role comes up to the door at x = 20, steps onto it and goes back a little. A door of type
  // 1 sends CSLeaveFB, where the field's door above sends CSTransportReq.
  for (const int x : {26, 23, 22, 21, 20, 22}) Hero().SetLogicPos({x, 20});
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
  EXPECT_EQ(Sent().Count<CSTransportReq>(), 0);

  EnterScene(6130, {30, 20});
  EXPECT_EQ(CountOf(SceneObjType::Door), 0);
}

TEST_F(SceneTest, TablePlacedNpcsExistOnlyWhileTheirTileIsOnTheScreen) {
  EnterScene(101, {52, 42});
  EXPECT_NE(GetScene().GetNpcByNpcId(10101), nullptr);
  EXPECT_EQ(GetScene().GetNpcByNpcId(10103), nullptr);
  // The reset carries the role far enough that one figure's tile leaves the screen and another's
  // comes onto it. The first is removed and the second created without a change of scene.
  Push(SCResetPost{.pos_x = 110, .pos_y = 46});
  EXPECT_EQ(GetScene().GetNpcByNpcId(10101), nullptr);
  EXPECT_NE(GetScene().GetNpcByNpcId(10103), nullptr);

  // Walked across the town, each placed figure comes exactly when its tile's middle is in view.
  int beside_the_edge = 0;
  for (int x = 20; x <= 140; x += 6) {
    Push(SCResetPost{.pos_x = x, .pos_y = 44});
    Step();
    const Rect view = HandleRenderUnit().GetCoreScene().VisibleRect();
    for (const ScenePlacement& npc : GetScene().GetSceneConfig()->npcs) {
      const Vec2 middle = RenderUnit::LogicToWorld(npc.Tile());
      EXPECT_EQ(GetScene().GetNpcByNpcId(npc.id) != nullptr, view.Contains(middle))
          << "npc " << npc.id << " with the role at " << x;
      // Counts the figures that are just off the screen, within 240 points of its edge. Without
      // such cases a scene that created its figures too early would pass, so the count has to be
      // above zero.
      if (!view.Contains(middle) && view.Expanded(240).Contains(middle)) ++beside_the_edge;
    }
  }
  EXPECT_GT(beside_the_edge, 0) << "no figure came near the screen's edge";
}

// Where figures overlap, a tap takes a figure of the town before a monster drawn over it.
TEST_F(SceneTest, ATapOnOverlappingFiguresPrefersTheTownsFigure) {
  EnterScene(101, {52, 42});
  SceneObj& npc = *GetScene().GetNpcByNpcId(10101);
  Push(MonsterAt(3, npc.GetLogicPos()));
  const SceneObj& monster = *GetScene().GetObjectByObjId(3);
  Step();
  const Vec2 point = npc.GetRealPos() + Vec2{0, 20};
  // Makes sure that the point lies on both figures. If it touched only the npc, the choice below
  // would prove nothing about which one comes first.
  ASSERT_TRUE(npc.IsClick(point) && monster.IsClick(point));
  EXPECT_EQ(GetClickObj(point), &npc);
  EXPECT_EQ(GetClickObj(point + Vec2{0, 2000}), nullptr);
}

// The decoration of that id in the scene, or null.
const SceneObj* PlacedDecoration(int decoration_id) {
  for (const SceneObj& each : Scene::Instance().Objects().OfKind(SceneObjType::Decoration)) {
    if (static_cast<const DecorationVo&>(each.GetVo()).decoration_id == decoration_id) return &each;
  }
  return nullptr;
}

// Motion means that the main layer of the figure has actions running. A missing decoration or
// layer counts as still, so where motion is expected an absent figure fails the check instead of
// being read through null.
bool IsInMotion(const SceneObj* decoration) {
  const Node* body = decoration
                         ? decoration->GetModel().GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::Main)
                         : nullptr;
  return body && body->HasActions();
}

// The town's crane circles far from where it is placed, so it is there wherever the player is,
// and it flies its round from the start; the cranes of the hills and the dog of the fields move
// from the start too, and nothing else that is placed does.
TEST_F(SceneTest, TheCranesAndTheDogAreOnTheMoveFromTheStart) {
  // The order matters at the end: the field, scene 102, has to come last, because the camp fire is
  // then looked up in whatever scene is present.
  const struct {
    int scene_id;
    TilePos tile;
    int decoration_id;
  } cases[] = {{101, {110, 46}, 27}, {104, {72, 40}, 27}, {102, {36, 68}, 31}};
  for (const auto& c : cases) {
    EnterScene(c.scene_id, c.tile);
    EXPECT_TRUE(IsInMotion(PlacedDecoration(c.decoration_id))) << c.scene_id;
  }
  EXPECT_FALSE(IsInMotion(PlacedDecoration(3))) << "the camp fire of the fields stays put";
}

TEST_F(SceneTest, DropsComeOneAtATimeAndAreOwnedAndFiltered) {
  EnterScene();
  Push(SCHotkeyInfoAck{});
  const auto drop = [](int obj_id, int64_t owner) {
    return SCVisibleObjEnterFalling{
        .obj_id = obj_id,
        .pos_x = 30 + obj_id,
        .pos_y = 32,
        .item_id = 28301,
        .item_num = 1,
        .owner_role_id = owner,
        .lose_owner_time = FloorToInt64(TimeCtrl::GetServerTime()) + 60};
  };
  // All five messages arrive before any time passes. Drop 11 belongs to someone else, 12 and 13 to
  // the player, 14 to nobody, and 13 is withdrawn while it is still waiting, so it must never
  // appear.
  GameNet::Instance().Deliver(drop(11, 555));
  GameNet::Instance().Deliver(drop(12, kMainRoleId));
  GameNet::Instance().Deliver(drop(13, kMainRoleId));
  GameNet::Instance().Deliver(drop(14, -1));
  GameNet::Instance().Deliver(SCVisibleObjLeave{.obj_id = 13});
  const OwnDrops& drops = GetScene().Drops();
  Wait(0.15);
  // The single drop so far is 11, owned by role 555, which is why the player has none yet. After
  // 0.55 s in all, 11, 12 and 14 are there.
  EXPECT_EQ(CountOf(SceneObjType::FallItem), 1);
  EXPECT_FALSE(drops.HasOwnFallItem());
  Wait(0.4);
  EXPECT_EQ(CountOf(SceneObjType::FallItem), 3);
  EXPECT_TRUE(drops.HasOwnFallItem());
  // HasOwnFallItem counts a drop as soon as it lies there, while the list for picking up stays
  // empty until it has lain a little longer; 0.6 s later it can be picked.
  EXPECT_TRUE(drops.GetHasOwnFallItem().empty());
  Wait(0.6);
  // From x = 40 the drops lie at 41, 42 and 44. Drop 11 is nearest but belongs to another, so 12
  // is the answer. The second argument names an object to leave out, and then 14 follows: a drop
  // without an owner is free to take.
  EXPECT_EQ(drops.GetHasOwnLatelyFallItem(kMeadow)->GetObjId(), 12);
  EXPECT_EQ(drops.GetHasOwnLatelyFallItem(kMeadow, 12)->GetObjId(), 14);
  SettingCtrl::Instance().ChangeGuaJiSetting(GUAJI_SETTING_TYPE::GUAJI_PICKUP_OTHER, false);
  EXPECT_TRUE(drops.GetHasOwnFallItem().empty());
}

// Automatic pickup takes equipment by its colour switch, orange standing for every higher colour
// too, and a coin by the coin switch alone.
TEST_F(SceneTest, AutomaticPickupTakesEquipmentByColourAndOrangeAndAboveTogether) {
  EnterScene();
  Push(SCHotkeyInfoAck{});
  using enum GUAJI_SETTING_TYPE;
  constexpr GUAJI_SETTING_TYPE kSwitches[] = {GUAJI_PICKUP_GREEN,  GUAJI_PICKUP_BLUE,
                                              GUAJI_PICKUP_PURPLE, GUAJI_PICKUP_ORANGE,
                                              GUAJI_PICKUP_COIN,   GUAJI_PICKUP_OTHER};
  // Helms of colours 1 to 6, then gold.
  constexpr int kDrops[] = {500, 501, 502, 503, 504, 505, 65534};
  for (int i = 0; i < std::ssize(kDrops); ++i) {
    GameNet::Instance().Deliver(
        SCVisibleObjEnterFalling{.obj_id = 20 + i,
                                 .pos_x = 30 + i,
                                 .pos_y = 32,
                                 .item_id = kDrops[i],
                                 .item_num = 1,
                                 .owner_role_id = kMainRoleId,
                                 .lose_owner_time = FloorToInt64(TimeCtrl::GetServerTime()) + 60});
  }
  // Drops appear one after another and cannot be picked up at once, so seven of them need a longer
  // wait before the list is complete.
  Wait(3);
  const auto taken = [] {
    std::vector<int> items;
    for (const SceneObj* drop : GetScene().Drops().GetHasOwnFallItem()) {
      items.push_back(static_cast<const FallItemVo&>(drop->GetVo()).item_id);
    }
    std::ranges::sort(items);
    return items;
  };
  const std::pair<GUAJI_SETTING_TYPE, std::vector<int>> cases[] = {
      {GUAJI_PICKUP_GREEN, {500}},  {GUAJI_PICKUP_BLUE, {501}},
      {GUAJI_PICKUP_PURPLE, {502}}, {GUAJI_PICKUP_ORANGE, {503, 504, 505}},
      {GUAJI_PICKUP_COIN, {65534}}, {GUAJI_PICKUP_OTHER, {}}};
  for (const auto& [only, items] : cases) {
    // Turns on one switch and all the others off, so each result is owed to that switch alone.
    // With only GUAJI_PICKUP_OTHER on the list is empty, as neither helms nor gold fall under it.
    for (const GUAJI_SETTING_TYPE type : kSwitches) {
      SettingCtrl::Instance().ChangeGuaJiSetting(type, type == only);
    }
    EXPECT_EQ(taken(), items) << static_cast<int>(only);
  }
}

// Automatic battle may use the rage skill where the player allows it and the scene type's own row
// does not forbid it; a type that the table leaves out has no say from the town's row.
TEST_F(SceneTest, TheRageSkillFollowsTheSettingAndTheSceneTypesOwnRow) {
  WriteContent("scripts/config/auto_new/fb_scene_config_auto.json", R"({"fb_scene_cfg_list": {
      "0": {"scene_type": 0}, "89": {"scene_type": 89, "is_guaji_nuqi": 0}}})");
  StartClient();
  constexpr int kArmoury = 6181;     // Of type 89.
  constexpr int kSkyPavilion = 901;  // Of type 26, which has no row here.
  EnterScene();
  Push(SCHotkeyInfoAck{});
  SettingCtrl::Instance().ChangeGuaJiSetting(GUAJI_SETTING_TYPE::GUAJI_SHENJIANG, true);
  // The field's row says nothing about the rage skill and so allows it, the armoury's row has a 0
  // and forbids it, and the sky pavilion has no row, which counts as no instead of borrowing the
  // row of type 0.
  for (const auto& [scene_id, allowed] :
       {std::pair{kField, true}, {kArmoury, false}, {kSkyPavilion, false}}) {
    EnterScene(scene_id);
    EXPECT_EQ(GetScene().Drops().GetIsGuajiNuqi(), allowed) << scene_id;
  }
  // Back in the field, where the scene allows the skill, so the false below can come only from the
  // player's own setting.
  EnterScene();
  SettingCtrl::Instance().ChangeGuaJiSetting(GUAJI_SETTING_TYPE::GUAJI_SHENJIANG, false);
  EXPECT_FALSE(GetScene().Drops().GetIsGuajiNuqi());
}

// In a team equipment dungeon each player sees only the drops that are theirs.
TEST_F(SceneTest, ATeamEquipmentDungeonHidesTheDropsOfOthers) {
  constexpr int kTeamEquipScene = 6181;
  // Enters the scene, drops one item for the player and one for role 555, and waits until both
  // have had time to appear. It returns how many did: both in the field, one in the dungeon.
  const auto drops_seen_in = [&](int scene_id) {
    EnterScene(scene_id);
    for (const auto& [obj_id, owner] : {std::pair{11, kMainRoleId}, {12, int64_t{555}}}) {
      Push(SCVisibleObjEnterFalling{
          .obj_id = obj_id, .pos_x = 41, .pos_y = 32, .item_id = 28301, .owner_role_id = owner});
    }
    Wait(0.5);
    return CountOf(SceneObjType::FallItem);
  };
  EXPECT_EQ(drops_seen_in(kField), 2);
  EXPECT_EQ(drops_seen_in(kTeamEquipScene), 1);
  EXPECT_NE(GetScene().GetObjectByObjId(11), nullptr);
}

// A figure announced in mid-move walks on at once only with more than a tenth of a tile to go.
TEST_F(SceneTest, AnAnnouncedMoveGoesOnOnlyBeyondATenthOfATile) {
  EnterScene();
  // A tenth of a tile itself is not enough: with 0.1 to go the figure stands, with 0.2 it walks.
  for (const auto& [obj_id, distance, walks] : {std::tuple{2, 0.1, false}, {3, 0.2, true}}) {
    SCVisibleObjEnterRole role = PlayerAt(obj_id, Near(0, 2 * obj_id));
    role.distance = distance;
    Push(role);
    EXPECT_EQ(GetScene().GetRoleByObjId(obj_id)->IsMove(), walks) << distance;
  }
}

TEST_F(SceneTest, ShieldingHidesPlayersButNotMirrorImagesAndIsStored) {
  EnterScene();
  Push(PlayerAt(2, Near(2, 0)));
  Push(SCVisibleObjEnterRoleShadow{
      .obj_id = 3, .pos_x = 44, .pos_y = 32, .prof = 1, .hp = 1, .max_hp = 1});
  SettingCtrl::Instance().ChangeSetting({{SETTING_TYPE::SHIELD_OTHERS, true}});
  // This player arrives after shielding was turned on and must be hidden as well. The one figure
  // shown is the mirror image, id 3.
  Push(PlayerAt(4, Near(-2, 0)));
  EXPECT_EQ(ShownPlayers(), 1);
  EXPECT_TRUE(GetScene().GetRoleByObjId(3)->GetModel().IsVisible());
  // The switches are sent to the server together as one word; with this one alone turned on the
  // word is 1.
  EXPECT_EQ(Sent().Last<CSChangeHotkeyReq>()->word, 1U);
  // An empty answer from the server replaces what is set here, so shielding ends and both players
  // and the image are shown.
  Push(SCHotkeyInfoAck{});
  EXPECT_EQ(ShownPlayers(), 3);
}

// The HUD hears which shielding holds: shielding all others outranks shielding one's own camp.
// In the one-on-one arena nobody is shielded, and the appearance limit stays within its bounds.
TEST_F(SceneTest, ShieldingNamesItsModeSparesTheArenaAndKeepsTheLimitInBounds) {
  using enum SETTING_TYPE;
  EnterScene();
  std::vector<ShieldMode> modes;
  const Token heard = GlobalEventSystem::Bind(SceneEventType::SHIELD_MODE_CHANGE,
                                              [&](ShieldMode mode) { modes.push_back(mode); });
  SettingCtrl& settings = SettingCtrl::Instance();
  settings.ChangeSetting({{SHIELD_SAME_CAMP, true}});
  settings.ChangeSetting({{SHIELD_OTHERS, true}});
  // The camp switch was never turned off, so the mode falls back to it. That is why four changes
  // are heard as four modes, with kSameCamp twice.
  settings.ChangeSetting({{SHIELD_OTHERS, false}});
  settings.ChangeSetting({{SHIELD_SAME_CAMP, false}});
  EXPECT_THAT(modes, ElementsAre(ShieldMode::kSameCamp, ShieldMode::kOthers, ShieldMode::kSameCamp,
                                 ShieldMode::kNone));

  constexpr int kOneOnOneArena = 5002;
  EnterScene(kOneOnOneArena);
  settings.ChangeSetting({{SHIELD_OTHERS, true}});
  Push(PlayerAt(2, Near(2, 0)));
  EXPECT_EQ(ShownPlayers(), 1);
  // Turned off before the scene is left. Otherwise it would hide every player in the field and
  // spoil the counts that follow.
  settings.ChangeSetting({{SHIELD_OTHERS, false}});

  EnterScene();
  RoleShielding& shielding = GetScene().Shielding();
  shielding.SetMaxAppearRoleCount(0);
  // Brings in two players more than the lowest limit. The 0 set above is raised to Min, so Min of
  // them are shown and two stay hidden.
  for (int id = 10; id < 12 + SceneAppearRoleCount::Min; ++id) Push(PlayerAt(id, Near(2, 0)));
  EXPECT_EQ(ShownPlayers(), SceneAppearRoleCount::Min);
  // The limit is cut back to Max. Min + 2 places are already taken, which leaves Max - Min - 2 for
  // the newcomers; with the Min shown before, that makes Max - 2.
  shielding.SetMaxAppearRoleCount(SceneAppearRoleCount::Max + 100);
  // The two that the lower limit hid still count against the higher one.
  for (int id = 100; id < 100 + SceneAppearRoleCount::Max; ++id) Push(PlayerAt(id, Near(2, 0)));
  EXPECT_EQ(ShownPlayers(), SceneAppearRoleCount::Max - 2);
}

TEST_F(SceneTest, TheAppearanceLimitCountsOnlyThoseWhoAreThere) {
  EnterScene();
  // Makes and deletes as many figures as the limit allows. Each deletion has to give its place
  // back, or no place would be left for the players who come afterwards.
  for (int made = 0; made < SceneAppearRoleCount::Max; ++made) {
    RoleVo fake;
    fake.prof = 1;
    GetScene().DeleteClientObj(GetScene().Factory().CreateRobert(fake)->GetObjId());
  }
  for (int id = 10; id < 20 + SceneAppearRoleCount::Max; ++id)
    GameNet::Instance().Deliver(PlayerAt(id, Near(2, 0)));
  EXPECT_EQ(ShownPlayers(), SceneAppearRoleCount::Max);

  GetScene().Shielding().LowFpsWarnCallback(0.5);
  EXPECT_TRUE(SettingCtrl::Instance().GetSystemSetting(SETTING_TYPE::CLOSE_TITLE));
  // Ending the warning does not restore the limit. The refresh still applies the halved number, so
  // half of the Max figures disappear.
  GetScene().Shielding().CancleLowFpsWarnCallback();
  GetScene().Shielding().RefreshPingBiRole();
  EXPECT_EQ(ShownPlayers(), SceneAppearRoleCount::Max / 2);
}

TEST_F(SceneTest, AHaloGoesWithADivorceAPlayerOrTheScene) {
  EnterScene();
  const Token look = LookSeams::Instance().halo_effect_id.Override([](int) { return 3020; });
  // Four ways for a halo to end: a message without a halo type that names one partner, one that
  // names both, the partner leaving, and a new scene. Each starts from a fresh halo made in the
  // loop below.
  const std::function<void()> endings[] = {
      [&] { Push(SCQingyuanCoupleHaloTrigger{.role2_uid = 2002}); },
      [&] { Push(SCQingyuanCoupleHaloTrigger{.role1_uid = kMainRoleId, .role2_uid = 2002}); },
      [&] { Push(SCVisibleObjLeave{.obj_id = 2}); }, [&] { EnterScene(); }};
  for (const auto& end : endings) {
    Push(PlayerAt(2, Near(2, 0)));
    // The first two messages name the same couple in either order and must share one halo, with
    // the later type replacing the earlier. The third names role 9, who is not in the scene, and
    // adds none.
    Push(SCQingyuanCoupleHaloTrigger{.role1_uid = 2002, .role2_uid = kMainRoleId, .halo_type = 1});
    Push(SCQingyuanCoupleHaloTrigger{.role1_uid = kMainRoleId, .role2_uid = 2002, .halo_type = 2});
    Push(SCQingyuanCoupleHaloTrigger{.role1_uid = 2002, .role2_uid = 9, .halo_type = 2});
    EXPECT_EQ(GetScene().Halos().Count(), 1);
    end();
    EXPECT_EQ(GetScene().Halos().Count(), 0);
  }
}

TEST_F(SceneTest, TheZoomIsSteadyEvenInNoTimeAndEndsWithTheScene) {
  EnterScene();
  const GameMapHelper& map = HandleGameMapHandler();
  // Halfway through one second the scale is halfway from 1 to 0.6, which is 0.8.
  GetScene().SetSceneCameraScaleTo(0.6, 1);
  Wait(0.5);
  EXPECT_NEAR(map.GetCameraScale(), 0.8, 0.01);
  // Overtakes the zoom still under way and allows it no time at all. One step must land exactly on
  // 1.5, without a division by the zero duration upsetting the scale.
  GetScene().SetSceneCameraScaleTo(1.5, 0);
  Step();
  EXPECT_EQ(map.GetCameraScale(), 1.5);
  EnterScene();
  EXPECT_EQ(map.GetCameraScale(), 1);
}

// The pavilion in the clouds rocks gently up and down, ground, walls and figures together; the
// next scene stands still again.
TEST_F(SceneTest, TheSkyPavilionSwaysUntilTheNextScene) {
  constexpr int kSkyPavilion = 901;
  const auto group = [](int kind) -> Vec2 {
    return HandleRenderUnit().GetCoreScene().RenderGroup(kind).Position();
  };
  EnterScene();
  Wait(1);
  EXPECT_EQ(group(GRQ_TERRAIN), Vec2{});
  EnterScene(kSkyPavilion, {50, 58});
  float highest = 0;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    // Ground and figures must be at the same height in every frame, or the figures would seem to
    // slide over the floor. The swing is upright, so x stays at 0.
    EXPECT_EQ(group(GRQ_SCENE_OBJ), group(GRQ_TERRAIN));
    EXPECT_EQ(group(GRQ_TERRAIN).x, 0);
    highest = std::max(highest, group(GRQ_TERRAIN).y);
  }
  // The 200 frames are enough to take in a crest, and the highest point is about 10 above rest.
  EXPECT_NEAR(highest, 10, 0.5);
  EnterScene();
  Wait(1);
  EXPECT_EQ(group(GRQ_TERRAIN), Vec2{});
}

TEST_F(SceneTest, ARollingBackgroundReplacesTheFarOneAndCyclesItsColours) {
  // Scene 102 stands in both lists, and the rolling entry wins over the far background. The three
  // vectors are colours in shares of one, so the first, (1, 0, 0), shows as red 255.
  WriteContent("scripts/config/auto/scene_constants.json", R"({
      "MapBackgroupSceneList": {"101": 501, "102": 501},
      "RollSceneList": {"102": {"res_id": 502, "vec3_1": {"x": 1, "y": 0, "z": 0},
                                 "vec3_2": {"x": 0, "y": 1, "z": 0},
                                 "vec3_3": {"x": 0, "y": 0, "z": 1}}}})");
  StartClient();
  EnterScene();
  EXPECT_FALSE(IsShown("far_background"));
  const Node* rolling = FindNode("rolling_background");
  ASSERT_NE(rolling, nullptr);
  EXPECT_EQ(rolling->Tint(), (Color{255, 0, 0}));
  Wait(9);
  EXPECT_EQ(rolling->Tint(), (Color{255, 0, 0}));
  // The two-second fade moves in steps a twentieth of a second apart, each at whole hundredths
  // of the way, rather than at every frame.
  for (int frame = 0; rolling->Tint() == Color{255, 0, 0} && frame < 180; ++frame) Step();
  std::set<uint8_t> greens{rolling->Tint().g};
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    greens.insert(rolling->Tint().g);
  }
  // Two seconds in steps of 0.05 s make about 40 shades, with a little room for the two ends. A
  // change at every frame would give far more.
  EXPECT_LE(greens.size(), 42u);
  EXPECT_GE(greens.size(), 30u);
  for (const uint8_t green : greens) {
    // One hundredth of the way is 2.55 levels of green. Rounding to a whole level moves the value
    // by at most half a level, or 0.196 hundredths, which the tolerance of 0.2 just covers.
    const double hundredths = green / 2.55;
    EXPECT_NEAR(hundredths, std::round(hundredths), 0.2) << int(green);
  }
  EXPECT_EQ(rolling->Tint(), (Color{0, 255, 0}));

  // Steps at chosen times, between frames: the way is cut to hundredths, never rounded up, and
  // the last step may pass the next colour.
  SceneBackdrop& backdrop = GetScene().Backdrop();
  // Far enough ahead that the next change is due, so the first call begins the fade to blue and
  // sets its starting time.
  const double change = Status::NowTime() + 20;
  backdrop.UpdateSceneColor(change);
  EXPECT_EQ(rolling->Tint(), (Color{0, 255, 0})) << "the fade to blue starts from green";
  // This is 0.9132 s into a fade of 2 s, or 0.4566 of the way, cut to 0.45. Green is 255 * 0.55 =
  // 140.25, shown as 140, and blue is 255 * 0.45 = 114.75, shown as 115.
  backdrop.UpdateSceneColor(change + 2 * 0.4566);
  EXPECT_EQ(rolling->Tint(), (Color{0, 140, 115})) << "0.45 of the way, not 0.46";
  // The time is past the end of the fade, 2.03 s of 2, so the channels have to stop at 0 and 255
  // instead of running on and wrapping round.
  backdrop.UpdateSceneColor(change + 2.03);
  EXPECT_EQ(rolling->Tint(), (Color{0, 0, 255}));
  EnterScene(101, {52, 42});
  EXPECT_TRUE(IsShown("far_background"));
  EXPECT_FALSE(IsShown("rolling_background"));
}

// A far background drifts a sixth as far as the map when the camera moves, and keeps its size on
// the screen when the camera zooms.
TEST_F(SceneTest, AFarBackgroundMovesASixthOfTheMapsWayAndKeepsItsSize) {
  WriteContent("scripts/config/auto/scene_constants.json",
               R"({"MapBackgroupSceneList": {"102": 501}})");
  StartClient();
  EnterScene();
  const Node* far = FindNode("far_background");
  ASSERT_NE(far, nullptr);
  const RenderUnit& unit = HandleRenderUnit();
  // A point fixed in the world, taken before the view moves. The shift of this point on the screen
  // is the shift of the map, against which the background's own is measured.
  const Vec2 landmark = far->Position() + Vec2{300, 200};
  const Vec2 far_before = unit.WorldToScreen(far->Position());
  const Vec2 map_before = unit.WorldToScreen(landmark);
  GameMapHelper& map = HandleGameMapHandler();
  map.setViewCenterPoint(map.GetViewCenterPoint() + Vec2{240, 120});
  const Vec2 map_moved = unit.WorldToScreen(landmark) - map_before;
  // If the view were held in place, both shifts would be zero and the comparison with a sixth
  // would pass without testing anything.
  ASSERT_GT(map_moved.Length(), 60) << "the view did not move";
  const Vec2 far_moved = unit.WorldToScreen(far->Position()) - far_before;
  EXPECT_NEAR(far_moved.x, map_moved.x / 6, 0.5);
  EXPECT_NEAR(far_moved.y, map_moved.y / 6, 0.5);

  EXPECT_FLOAT_EQ(far->Scale().x, 2);
  // At half the zoom the background's scale doubles from 2 to 4, so zoom times scale stays 2 and
  // its size on the screen does not change.
  GetScene().SetSceneCameraScaleTo(0.5, 0);
  Step();
  EXPECT_FLOAT_EQ(far->Scale().x, 4);
}

// An upward background rises a picture's height in half a minute and starts again; in a dungeon
// that tells its day, the picture is one of three that change every four days.
TEST_F(SceneTest, AnUpwardBackgroundRisesAndFollowsTheDungeonsDay) {
  WriteContent("scripts/config/auto/scene_constants.json",
               R"({"MapBackgroupSceneList": {"102": 7}, "UpDownRollSceneList": {"102": 503}})");
  StartClient();
  // Path of the first picture in the rolling background, or an empty string when there is no such
  // background or it has no pictures, so that a missing one fails the comparison.
  const auto picture = [] {
    const Node* rolling = FindNode("rolling_background");
    if (!rolling || rolling->Children().empty()) return std::string();
    return dynamic_cast<const Sprite&>(*rolling->Children().front()).PicturePath();
  };
  EnterScene(102, {52, 42});
  EXPECT_FALSE(IsShown("far_background"));
  EXPECT_EQ(picture(), ResPath::GetGameMapBackgroupPath(503));
  const Node* rolling = FindNode("rolling_background");
  const float start = rolling->Position().y;
  // Half of the half-minute round, so the background has risen but has not yet gone back to its
  // start.
  Wait(15);
  EXPECT_NEAR(rolling->Position().y, start - rolling->Children()[1]->Position().y, 2);

  // The picture is 501 plus the day divided by four, counted round in threes: day 5 gives 1 and so
  // 502, day 8 gives 2 and so 503, day 12 gives 3, which is 0 again, and so 501. Day 0 is a valid
  // answer too.
  const std::pair<int, int> days[] = {{0, 501}, {5, 502}, {8, 503}, {12, 501}};
  for (const auto& [day, background] : days) {
    const Token answer = PlaceSeams::Instance().dungeon_day.Provide([day] { return day; });
    // Going to the town and back makes each entry to 102 a change of scene, so its background is
    // set up while this round's day is being provided.
    EnterScene(101, {52, 42});
    EnterScene(102, {52, 42});
    EXPECT_EQ(picture(), ResPath::GetGameMapBackgroupPath(background)) << day;
  }
}

}  // namespace
}  // namespace corvanth
