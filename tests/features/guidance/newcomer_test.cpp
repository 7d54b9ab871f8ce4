/*
 * Plays through what a new role meets: the birth story, the sword scene, the first weapon, the
 * waking eyes, fake players and made-up chat. A test calls Arrive to set the scene, the level and
 * the login event, then lets game time run with Step, Wait or WaitFor and feeds in the server's
 * answers with Push. The features run on that clock, so many checks are time windows: nothing yet
 * just before a limit, done just after it. What the client tells the server is read back from
 * Sent().
 */
#include "base/event_bus.h"
#include "features/guidance/fake_players/robert_chat.h"
#include "features/guidance/fake_players/robert_mgr.h"
#include "features/guidance/story/born_story.h"
#include "features/guidance/story/equip_get.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/social/chat/chat_data.h"
#include "framework/login_event_type.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "protocol/knapsack.h"
#include "protocol/scene.h"
#include "protocol/server_time.h"
#include "protocol/task.h"
#include "support/scene_fixture.h"
#include "world/actors/main_role.h"
#include "world/actors/robert.h"
#include "world/scene/gather_bar.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kTown = 101;

class NewcomerTest : public SceneTest {
 protected:
  // The order matters: the scene is entered and the level set before LOADING_COMPLETED fires, so
  // whatever answers the event already finds the level under test.
  void Arrive(int level, int scene_id = kField, TilePos tile = kMeadow) {
    EnterScene(scene_id, tile);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    GlobalEventSystem::Fire(LoginEventType::LOADING_COMPLETED);
  }

  static ObjList<Robert> FakePlayers() {
    return GetScene().Objects().OfKind<Robert>(SceneObjType::Robert);
  }
};

TEST_F(NewcomerTest, TheBirthHoldsTheRoleUntilBothStepsAreOver) {
  Arrive(1);
  // Opened before the story, so that the bar's return at the end shows that the birth gives back
  // what it hid.
  GatherBar::Instance().Open();
  // In a guild, so that the guild's chat button stands on the HUD until the birth puts it away.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 9);
  Step();
  ASSERT_TRUE(IsShown("btn_chat_guild"));
  BornStory::Instance().Start();
  Wait(1);
  // This ends the first step, whose own end comes during the second.
  Push(SCResetPost{.pos_x = kMeadow.x, .pos_y = kMeadow.y});
  Wait(2.2);
  // This is 2.2 s after the server's answer and the role is still held; by 2.7 s it must be free,
  // so the second step has to end within that half second.
  EXPECT_FALSE(Hero().CanDoMove());
  EXPECT_FALSE(TaskGuide::Instance().IsCanGuide());
  EXPECT_FALSE(GatherBar::Instance().IsShown());
  Wait(0.5);
  EXPECT_TRUE(Hero().CanDoMove());
  EXPECT_TRUE(TaskGuide::Instance().IsCanGuide());
  EXPECT_TRUE(GatherBar::Instance().IsShown());
  EXPECT_TRUE(IsShown("MainuiChat"));
  EXPECT_FALSE(IsShown("btn_chat_guild")) << "it waits for the strip to weigh it again";
}

TEST_F(NewcomerTest, TheBirthEndsDespiteAChangeOfScene) {
  Arrive(2);
  BornStory::Instance().Start();
  // The test pushes no SCResetPost after the move, so the story has to reach its end without that
  // answer.
  EnterScene(kTown, {52, 42});
  EXPECT_TRUE(WaitFor([] { return !BornStory::Instance().IsInBornStory(); }, 6));
}

TEST_F(NewcomerTest, TheSwordTurnsToLightAndTheRoleTakesIt) {
  Arrive(4, kTown, {24, 71});
  SCTaskInfo handed_in;
  handed_in.reason = GameEnum::DATALIST_CHANGE_REASON_REMOVE;
  handed_in.task.task_id = 30;
  Push(handed_in);
  // A holder keeps TaskGuide from sending the role on while the scene plays.
  EXPECT_TRUE(TaskGuide::Instance().attention_holders.Any());
  ASSERT_TRUE(WaitFor([] { return Hero().GetState() == ActorState::Dance; }, 4));
  Wait(1.1);
  EXPECT_TRUE(Hero().IsStand());
  EXPECT_FALSE(EquipGet::Instance().GetNpcPlaying());
}

TEST_F(NewcomerTest, TheNewcomerWeaponFollowsTheProfessionAndMustBeInTheBag) {
  Arrive(4);
  constexpr int kTalisman = 7100;
  constexpr int kCharm = 7200;
  const ItemConfig* charm = ItemData::GetItemConfig(kCharm);
  ASSERT_NE(charm, nullptr) << "the weapon of every profession but the first ships";
  const int slot = EquipData::GetEquipIndexByType(charm->sub_type);
  ASSERT_NE(slot, -1);
  // held is the item in the bag, and used tells whether a request must go out. Profession 1 goes
  // with the talisman, 2 and 4 with the charm; the last two cases hold the wrong item and must
  // send nothing.
  struct Case {
    int prof;
    int held;
    bool used;
  };
  for (const auto& [prof, held, used] : {Case{1, kTalisman, true},
                                         {2, kCharm, true},
                                         {4, kCharm, true},
                                         {1, kCharm, false},
                                         {3, kTalisman, false}}) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, prof);
    // A potion before it, so that the weapon's own grid is the one asked for.
    ItemGrids grids;
    grids[0] = {.item_id = 22903, .num = 1, .index = 0};
    grids[1] = {.item_id = held, .num = 1, .index = 1};
    ItemData::Instance().SetDataList(grids);
    // Sent() still holds the messages of earlier cases, so each case counts what it adds. For the
    // same reason an unused case stops before Last, which would show an older request.
    const int before = Sent().Count<CSUseItem>();
    EquipGet::RequesWuqi();
    ASSERT_EQ(Sent().Count<CSUseItem>(), before + (used ? 1 : 0)) << prof << " " << held;
    if (!used) continue;
    EXPECT_EQ(Sent().Last<CSUseItem>()->index, 1);
    EXPECT_EQ(Sent().Last<CSUseItem>()->num, 1);
    EXPECT_EQ(Sent().Last<CSUseItem>()->equip_index, slot);
  }
}

TEST_F(NewcomerTest, TheWakingEyesHoldTheScreenForFiveStagesAndThenGo) {
  Arrive(4, kTown, {52, 42});
  FunOpen::Instance().OpenViewByName("OpenEye");
  ASSERT_TRUE(IsShown("open_eye"));
  const Node& layer = *FindNode("open_eye");
  EXPECT_TRUE(layer.SwallowsTouches()) << "the player waits for the eyes";
  // The stages together last about three seconds: still there at 2.9, gone by 3.1.
  Wait(2.9);
  EXPECT_TRUE(IsShown("open_eye"));
  Wait(0.2);
  EXPECT_FALSE(IsShown("open_eye"));
}

TEST_F(NewcomerTest, FakePlayersComeOnlyForYoungRolesAndNeverMoreThanFour) {
  Arrive(52);
  Wait(10);
  EXPECT_TRUE(FakePlayers().empty());

  // The change of level is enough by itself, with no new arrival; 51 still draws fake players
  // where 52 did not.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 51);
  ASSERT_TRUE(WaitFor([] { return FakePlayers().size() >= 4; }));
  for (const Robert& robert : FakePlayers()) {
    EXPECT_EQ(robert.GetVo().level, 51);
    EXPECT_FALSE(robert.GetName().empty());
  }
  // WaitFor comes back false when its ten seconds pass without a fifth.
  EXPECT_FALSE(WaitFor([] { return FakePlayers().size() > 4; }, 10));
}

TEST_F(NewcomerTest, AFakePlayerThatVanishesOrArrivesFreesItsSlot) {
  Arrive(20);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(RobertMgr::Instance().BornRobert({50, 32}, {{44, 32}}));
  while (!FakePlayers().empty()) GetScene().DeleteClientObj((*FakePlayers().begin()).GetObjId());
  // Four births filled the slots, so another one succeeds only if the deletions gave them back.
  // This one has two tiles to walk and must vanish on arrival.
  ASSERT_TRUE(RobertMgr::Instance().BornRobert({50, 32}, {{48, 32}}));
  const Handle<Robert> stroller = *FakePlayers().begin();

  EXPECT_TRUE(WaitFor([&] { return !stroller; }, 5));
  EXPECT_TRUE(WaitFor([] { return FakePlayers().size() >= 2; }));
}

TEST_F(NewcomerTest, AYoungServerGetsMadeUpChatThatIsNeverSent) {
  // Written before Arrive, so that the chat runs on these values: an interval of 5 puts the first
  // line between 4.8 and 5.2 s.
  WriteContent("scripts/config/auto/robert_chat.json", R"({"open_server_day": 7, "interval": 5,
      "coordinate": [[101, 52, 42]], "expression": [3], "word_expression": [0]})");
  Arrive(100);
  const ChatLines& lines = ChatData::Instance().GetChannel(CHANNEL_TYPE::WORLD)->msg_list;
  Wait(4.8);
  EXPECT_TRUE(lines.empty());
  Wait(0.4);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0]->from_uid, COMMON_CONSTS::ROBERT_ROLE_ID);

  // One line from the clock and thirty asked for make 31, which gives each of the four kinds room
  // to turn up.
  for (int i = 0; i < 30; ++i) Play("autochat");
  EXPECT_EQ(lines.size(), 31U);
  for (const std::string_view kind : {"{point;Willowmere", "{face;03}", "Well met", "rolls"}) {
    const auto is_of_kind = [&](const ChatLine& line) {
      return line->content.find(kind) != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(lines, is_of_kind)) << kind;
  }
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);

  // Day 8 is past open_server_day 7, so asking for another line adds nothing and the count stays
  // at 31.
  Push(SCTimeAck{.open_days = 8});
  Play("autochat");
  EXPECT_EQ(lines.size(), 31U);
}

}  // namespace
}  // namespace corvanth
