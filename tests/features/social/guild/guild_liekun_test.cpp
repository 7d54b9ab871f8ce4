/*
 * Tests the guild hunt at three levels: its pure rules on literal input, the guild window's page
 * for choosing a zone, and the hunting ground with its scene logic, follow panel and boss list.
 * The client cases run on a scene fixture: server messages are pushed in, frames pass through
 * waits, and then the labels, the controllers' state and the recorded outgoing requests are read.
 * Order matters inside a case, because a wait lets a push or tap reach the nodes, and clearing the
 * recorded requests first keeps earlier traffic out of the checks.
 */
#include <optional>
#include <string>
#include <vector>

#include "base/count_down_manager.h"
#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/liekun/guild_liekun.h"
#include "features/social/guild/liekun/guild_liekun_page.h"
#include "features/social/guild/liekun/liekun_boss_list_view.h"
#include "features/social/guild/liekun/liekun_follow.h"
#include "features/social/guild/liekun/liekun_rules.h"
#include "features/social/guild/liekun/liekun_scene_logic.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/cross_server.h"
#include "protocol/game_enum.h"
#include "protocol/guild_activity.h"
#include "protocol/mainui.h"
#include "support/scene_fixture.h"
#include "ui/widgets/button.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"
#include "world/scene/move_to_pos_cache.h"

namespace corvanth {
namespace {

using LieKunRules::ZoneBoxes;

constexpr int kOwnGuild = 7;
constexpr int kGround = 6170;  // Zone 1's ground.
constexpr int kZone = 1;
// Zone 1's bosses, chief first, as the table lists them.
const std::vector<int> kZoneBosses = {33095, 33105, 33106, 33107, 33108};

// ---- The rules ----------------------------------------------------------------------------------

// Zone 0 is a box of 100 by 80 about (100, 100); zone 2 covers its upper right corner, zones 1 and
// 4 overlap each other.
ZoneBoxes Picker() {
  // No box is set for zone 3, so a result of 3 in the cases can come only from the previous choice
  // being kept.
  ZoneBoxes boxes;
  boxes[0] = Rect(50, 60, 100, 80);
  boxes[1] = Rect(200, 0, 60, 60);
  boxes[2] = Rect(130, 120, 60, 60);
  boxes[4] = Rect(230, 30, 60, 60);
  return boxes;
}

TEST(LieKunRules, ATouchPicksZeroInsideItsDiamondElseTheHighestZoneItHits) {
  struct Case {
    Vec2 point;
    std::optional<int> previous;
    std::optional<int> chosen;
  };
  // Zone 0's diamond has half-diagonals 50 and 40 about (100, 100), so a point is inside while
  // |dx|/50 + |dy|/40 stays within 1. For (115, 118) that is 0.30 + 0.45 = 0.75, inside. For (140,
  // 130) it is 0.80 + 0.75 = 1.55, outside, so zone 2's box, which starts at (130, 120), takes the
  // touch.
  for (const Case& c : {
           Case{{100, 100}, {}, 0},      // The diamond's middle.
           Case{{140, 130}, {}, 2},      // In zone 0's box, out of its diamond, in zone 2's box.
           Case{{135, 122}, 3, 2},       // The same corner.
           Case{{115, 118}, {}, 0},      // Inside the diamond where zone 2's box does not reach.
           Case{{150 - 1, 100}, {}, 0},  // On the diamond's right corner.
           Case{{55, 65}, 3, 3},         // A corner of zone 0's box that holds no diamond.
           Case{{240, 40}, {}, 4},       // Zones 1 and 4 overlap: the higher wins.
           Case{{500, 500}, 3, 3},       // Nothing hit: the choice stays.
       }) {
    // The boxes are rebuilt for each case, so the previous choice is the only state that a case
    // brings along.
    EXPECT_EQ(LieKunRules::PickZone(Picker(), c.point, c.previous), c.chosen)
        << c.point.x << "," << c.point.y;
  }
}

// The server's lists may be shorter than the zone's slots, and its slots out of range.
TEST(LieKunRules, APlaceTheListsLackHasNoTimeNoMonsterAndNoWalk) {
  // The two lists differ in length on purpose: three boss ids, the first of them 0, but only one
  // return time.
  const CrossLieKunInfo info{.boss_id = {0, 33105, 33106}, .boss_next_flush_timestamp = {500}};
  CrossLieKunZoneRow zone{.zone = 1, .boss_ids = {33095, 33105, 33106, 33107, 33108}};
  zone.boss_pos = {"140,152", "35,125", "51, 66", "oops", ""};
  EXPECT_EQ(LieKunRules::FlushTimeAt(info, 0), 500);
  // A return missing from the list reads as 0, the same value as a boss with no return pending.
  EXPECT_EQ(LieKunRules::FlushTimeAt(info, 1), 0);
  EXPECT_EQ(LieKunRules::MonsterAt(info, 0, &zone), 33095);  // 0 names the zone's chief.
  // With an id of 0 and no zone row there is no chief to fall back on, so the result is empty
  // rather than monster 0.
  EXPECT_EQ(LieKunRules::MonsterAt(info, 0, nullptr), std::nullopt);
  EXPECT_EQ(LieKunRules::MonsterAt(info, 2, nullptr), 33106);
  // The zone row does have a fourth boss, 33107, yet it is not used: the row stands in for an id
  // of 0, not for an entry the server left out.
  EXPECT_EQ(LieKunRules::MonsterAt(info, 3, &zone), std::nullopt);
  // Slots here count from 1 while FlushTimeAt and MonsterAt count from 0, so slot 2 reads the
  // second position, "35,125". Slot 3 shows that a space after the comma is accepted.
  EXPECT_EQ(LieKunRules::BossTile(zone, 2), (TilePos{35, 125}));
  EXPECT_EQ(LieKunRules::BossTile(zone, 3), (TilePos{51, 66}));
  // Slots 0 and -1 lie below the first, 6 lies past the last of five, and slot 4 holds text that
  // is no pair of numbers.
  for (const int slot : {0, 4, 5, 6, -1})
    EXPECT_EQ(LieKunRules::BossTile(zone, slot), std::nullopt);
}

// ---- The client ---------------------------------------------------------------------------------

GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }
GuildData& Data() { return Ctrl().Data(); }
LieKunFollow& Follow() { return Ctrl().LieKun().Follow(); }

// A member of guild 7, first in a field of the home server.
class GuildLieKunTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    // The guild id is set both on the role and in the guild data, so the two agree whichever of
    // them a feature reads.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    Data().GUILDVO.guild_id = kOwnGuild;
  }

  void OpenPage() {
    Ctrl().Open(GuildViewIndex::LK);
    Wait(0.5);
  }

  GuildLieKunPage* Page() {
    return Ctrl().GetGuildView().FindPage<GuildLieKunPage>(GuildViewIndex::LK);
  }

  // A touch that comes down and lifts on the middle of a zone's picture.
  void TouchZone(int zone) {
    // A failed assertion leaves only this helper, not the calling test, which then goes on without
    // the touch.
    const Node* picture = FindNode(Format("img_liekun_%d", zone));
    ASSERT_NE(picture, nullptr);
    const Vec2 at = picture->BoundsOnScreen().Center();
    Play(Format("tap %d %d", static_cast<int>(at.x), static_cast<int>(at.y)));
  }

  // Whole seconds on the server's clock, so a time built from it can be off by up to a second
  // against a running countdown.
  static int64_t Now() { return TimeCtrl::GetServerSeconds(); }

  // Returns are absolute server times in seconds, chief first, not delays; callers add the delay
  // to Now(). The list may be shorter than the bosses.
  void PushGround(std::vector<int64_t> returns, int main_alive = 1,
                  std::vector<int> bosses = kZoneBosses) {
    Push(SCCrossLieKunFBSceneInfo{.zone = kZone,
                                  .is_main_live_flag = main_alive,
                                  .boss_id = std::move(bosses),
                                  .guild_id = {kOwnGuild, 0, 0, 0, 0},
                                  .boss_next_flush_timestamp = std::move(returns)});
  }

  // Null when the current scene runs another logic, so tests assert on it before using it.
  static LieKunSceneLogic* Logic() {
    return dynamic_cast<LieKunSceneLogic*>(&Scene::Instance().GetSceneLogic());
  }
};

TEST_F(GuildLieKunTest, ARowReadsMinutesAndSecondsOrWhetherItsBossIsUp) {
  // 3725 seconds are 62 minutes and 5 seconds; taken within the hour, that leaves 2 minutes.
  EXPECT_EQ(LieKunRules::MinutesAndSeconds(3725), "02:05");  // 1:02:05: the hour is left out.
  EXPECT_EQ(LieKunRules::MinutesAndSeconds(59), "00:59");
  EXPECT_EQ(LieKunRules::MinutesAndSeconds(0.4), "00:01");  // A second begun counts.
  EXPECT_EQ(LieKunRules::MinutesAndSeconds(-3), "00:00");
  struct Case {
    double remaining;
    int slot;
    int main_alive;
    std::string text;
    bool red;
  };
  // Once the time has run out, slot 1 follows the chief's alive flag: 0 reads as died, 1 as
  // refreshed. Slot 2 reads as refreshed even with the flag at 0, since the flag speaks for the
  // chief alone. Red covers both a running countdown and a dead chief.
  for (const Case& c :
       {Case{125, 1, 0, "02:05", true}, Case{0, 1, 0, Lang("Boss", "BossDied"), true},
        Case{-4, 1, 1, Lang("Boss", "BossRefresh"), false},
        Case{0, 2, 0, Lang("Boss", "BossRefresh"), false}}) {
    const LieKunRules::RowTime time = LieKunRules::TimeOfRow(c.remaining, c.slot, c.main_alive);
    EXPECT_EQ(time.text, c.text) << c.remaining << " " << c.slot;
    EXPECT_EQ(time.pending || time.died, c.red) << c.remaining << " " << c.slot;
  }
}

TEST_F(GuildLieKunTest, ThePageCountsTheHuntersOfEachZoneAndWhetherTheMainZoneIsOpen) {
  Sent().Clear();
  OpenPage();
  ASSERT_EQ(Sent().Count<CSCrossLieKunFBReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCrossLieKunFBReq>()->type,
            CROSS_LIEKUNFB_REQ_TYPE::LIEKUNFB_TYPE_GET_PLAYER_INFO);
  EXPECT_EQ(Sent().Last<CSCrossLieKunFBReq>()->param2, kOwnGuild);
  // Before the server answers, each zone shows a count of zero and the limit label is up.
  for (int zone = 0; zone < 5; ++zone) {
    EXPECT_EQ(TextOf(Format("lbl_people_num_%d", zone)), Lang("Guild", "PeopleNum", 0));
  }
  EXPECT_TRUE(IsShown("lbl_limit"));

  // A list shorter than the zones leaves the rest at none.
  Push(SCCrossLieKunFBPlayerInfo{.is_enter_main_zone = 1, .role_num = {12, 3, 8}});
  Wait(0.2);
  // The counts are indexed by zone: 12, 3 and 8 belong to zones 0, 1 and 2, so zone 4 falls past
  // the end and reads zero.
  EXPECT_EQ(TextOf("lbl_people_num_0"), Lang("Guild", "PeopleNum", 12));
  EXPECT_EQ(TextOf("lbl_people_num_2"), Lang("Guild", "PeopleNum", 8));
  EXPECT_EQ(TextOf("lbl_people_num_4"), Lang("Guild", "PeopleNum", 0));
  EXPECT_FALSE(IsShown("lbl_limit"));
  EXPECT_EQ(FindNode("liekun_bg_1")->Rotation(), -180);
  EXPECT_EQ(FindNode("liekun_bg_2")->Rotation(), 0);
}

TEST_F(GuildLieKunTest, TheHopNeedsAChosenZoneAndAsksForIt) {
  OpenPage();
  EXPECT_FALSE(dynamic_cast<PushButton*>(FindNode("btn_goto_liekun"))->IsEnabled());
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::KF_LIEKUN, ACTIVITY_STATUS::OPEN);
  // The button's state is worked out when the page flushes, so the page is flushed after the
  // activity opens and before the button is checked.
  Ctrl().GuildViewFlush(GuildViewIndex::LK);
  Wait(0.2);
  ASSERT_TRUE(dynamic_cast<PushButton*>(FindNode("btn_goto_liekun"))->IsEnabled());

  // No zone is chosen yet, so this tap brings the message and no request. The count of exactly one
  // request further down would be 2 if it had sent one.
  Tap("btn_goto_liekun");
  EXPECT_TRUE(Shows(Lang("Guild", "ChooseZone")));
  TouchZone(3);
  EXPECT_EQ(Page()->SelectedZone(), 3);
  TouchZone(0);  // The diamond sits over the other zones' corners.
  EXPECT_EQ(Page()->SelectedZone(), 0);
  Play("tap 5 5");  // Outside every zone: the choice stays.
  EXPECT_EQ(Page()->SelectedZone(), 0);

  Tap("btn_goto_liekun");
  ASSERT_EQ(Sent().Count<CSCrossStartReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, ACTIVITY_TYPE::KF_LIEKUN);
  // Zone 0 is a real choice and travels as 0, so a chosen zero must stay distinct from no choice
  // at all.
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->param, 0);
}

// Entering forces guild mode for the stay and builds the panel; leaving gives the old mode back.
TEST_F(GuildLieKunTest, TheGroundImposesGuildModeAndItsPanelForTheStay) {
  // The starting mode differs from guild mode, so the kept mode and the one restored on leaving
  // can be told apart from the imposed one.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  Sent().Clear();
  EnterScene(kGround, {120, 80});
  ASSERT_NE(Logic(), nullptr);
  EXPECT_EQ(Logic()->KeptMode(), GameEnum::ATTACK_MODE_ALL);
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_BANGPAI);
  EXPECT_TRUE(Follow().IsBuilt());
  EXPECT_EQ(Follow().ShownPage(), LieKunFollow::kBossPage);

  // Cleared so that the last mode request read below can only come from leaving the ground.
  Sent().Clear();
  EnterScene();
  EXPECT_FALSE(Follow().IsBuilt());
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_ALL);
}

// With nothing targeted, automatic battle turns on the nearest role of another guild, passing by
// a nearer member of its own.
TEST_F(GuildLieKunTest, AutomaticBattleTurnsOnANearbyRoleOfAnotherGuild) {
  EnterScene(kGround, {120, 80});
  // Guild mode is set on the role directly, so the case does not hang on a server answer to the
  // mode request.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_BANGPAI);
  // The guild mate stands one tile from the role and the rival four, so a choice by distance alone
  // would pick the wrong one.
  SCVisibleObjEnterRole friendly = PlayerAt(5, {121, 80});
  friendly.guild_id = kOwnGuild;
  SCVisibleObjEnterRole rival = PlayerAt(6, {124, 80});
  rival.guild_id = kOwnGuild + 1;
  Push(friendly);
  Push(rival);
  Wait(0.2);
  HudLink::SetTargetObj(nullptr);
  // The role fights in role mode from then on; what it strikes with is the frame's affair.
  bool turned_on_roles = false;
  const Token heard = GlobalEventSystem::Bind(
      SceneEventType::GUAI_JI_CHANGE,
      [&](GUAI_JI_TYPE, GUAI_JI_TYPE now) { turned_on_roles |= now == GUAI_JI_TYPE::ROLE; });
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Wait(0.3);
  EXPECT_EQ(HudLink::GetTargetObj(), GetScene().GetObjectByObjId(6));
  EXPECT_TRUE(turned_on_roles);
}

TEST_F(GuildLieKunTest, TheChiefsReturnIsCountedDownFromThirtySecondsAndNotRestarted) {
  EnterScene(kGround, {120, 80});
  ASSERT_NE(Logic(), nullptr);
  const SceneCountDownBadge& badge = Logic()->Badge();
  // 31 seconds is just beyond the threshold, so neither the badge nor the countdown may start; 30
  // is the first value that starts both.
  PushGround({Now() + 31});
  EXPECT_FALSE(badge.IsShown());
  EXPECT_FALSE(CountDownManager::HasCountDown(LieKunSceneLogic::kBossFlushKey));

  PushGround({Now() + 30});
  EXPECT_TRUE(badge.IsShown());
  Wait(3);
  const double left = CountDownManager::GetRemainTime(LieKunSceneLogic::kBossFlushKey);
  EXPECT_NEAR(left, 27, 1);
  // About 27 seconds are left here, so a restart would drop the count to 25, well outside the 0.2
  // tolerance. Staying near the old value proves that the running countdown was kept.
  PushGround({Now() + 25});
  EXPECT_NEAR(CountDownManager::GetRemainTime(LieKunSceneLogic::kBossFlushKey), left, 0.2);
  // Longer than the roughly 27 seconds left, so the countdown ends by itself, and both the badge
  // and its key must be gone.
  Wait(28);
  EXPECT_FALSE(badge.IsShown());
  EXPECT_FALSE(CountDownManager::HasCountDown(LieKunSceneLogic::kBossFlushKey));
  PushGround({});  // No returns at all: nothing to count.
  EXPECT_FALSE(badge.IsShown());
}

TEST_F(GuildLieKunTest, BossRowsCountDownTheirOwnReturnAndATapWalksToTheBossOfTheSlot) {
  EnterScene(kGround, {120, 80});
  // Row 1 has no return and a dead chief, so it reads as died. Row 3's 3725 seconds lose their
  // hour and show the same 02:05 as row 2's 125. Row 4 has no entry, which counts as 0 and reads
  // as refreshed.
  PushGround({0, Now() + 125, Now() + 3725}, /*main_alive=*/0);
  Wait(0.2);
  EXPECT_EQ(TextOf("ph_boss_list_1/lbl_boss_time"), Lang("Boss", "BossDied"));
  EXPECT_EQ(TextOf("ph_boss_list_2/lbl_boss_time"), "02:05");
  EXPECT_EQ(TextOf("ph_boss_list_3/lbl_boss_time"), "02:05");
  EXPECT_EQ(TextOf("ph_boss_list_4/lbl_boss_time"), Lang("Boss", "BossRefresh"));
  EXPECT_NE(TextOf("ph_boss_list_2/lbl_boss_name").find(" Lv.535"), std::string::npos);
  Wait(2);
  // About 2.2 seconds on, 125 has fallen to about 122.8, which shows as 02:03 because a second
  // begun counts.
  EXPECT_EQ(TextOf("ph_boss_list_2/lbl_boss_time"), "02:03");
  EXPECT_EQ(TextOf("ph_boss_list_3/lbl_boss_time"), "02:03");

  Tap("ph_boss_list_3");
  const MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  EXPECT_EQ(cache.target_obj_type, SceneObjType::Monster);
  // Row 3 is the third id pushed, 33106, and the tile comes from the same slot of the zone's
  // table.
  EXPECT_EQ(cache.target_cfg_id, 33106);
  EXPECT_EQ(cache.Tile(), (TilePos{51, 66}));

  // A sixth boss has no slot to walk to: the target is set, the role stays.
  std::vector<int> six = kZoneBosses;
  six.push_back(33116);
  PushGround({}, 1, six);
  Wait(0.2);
  Node* sixth = FindNode("ph_boss_list_6");
  ASSERT_NE(sixth, nullptr);
  sixth->Click();
  EXPECT_EQ(cache.target_cfg_id, 33116);
  // The cache still held (51, 66) from the earlier tap, so the tile has to be cleared, or the role
  // would walk to the wrong boss.
  EXPECT_FALSE(cache.HasTile());
}

TEST_F(GuildLieKunTest, ThePanelIsBuiltOnceFoldsAndALaterPressTakesOverTheSlide) {
  EnterScene(kGround, {120, 80});
  ASSERT_TRUE(Follow().IsBuilt());
  const MainuiMultiLayout* panel = Follow().Panel();
  const float rest = panel->Position().x;
  // Moves off the default page first, so that a rebuild by the second open would show as a jump
  // back to the boss page.
  Follow().OnClickBarBtn(LieKunFollow::kTipPage);
  Ctrl().OpenLieKunFollow();  // Built already: nothing changes.
  EXPECT_EQ(Follow().Panel(), panel);
  EXPECT_EQ(Follow().ShownPage(), LieKunFollow::kTipPage);
  EXPECT_TRUE(IsShown("layout_lk_tip_page"));

  // The second press comes 0.1 seconds into the slide and reverses it. The panel must end exactly
  // at its resting place, with no offset left over from the broken-off slide.
  Tap("btn_lk_fold");
  Wait(0.1);
  Tap("btn_lk_fold");
  Wait(0.5);
  EXPECT_FALSE(Follow().IsFolded());
  EXPECT_FLOAT_EQ(Follow().Panel()->Position().x, rest);
  Tap("btn_lk_fold");
  Wait(0.5);
  EXPECT_FLOAT_EQ(Follow().Panel()->Position().x, rest + LieKunFollow::kFoldedX);

  // The panel is folded and on the tip page at this point, so reopening must reset both.
  Ctrl().CloseLieKunFollow();
  Ctrl().OpenLieKunFollow();
  EXPECT_EQ(Follow().ShownPage(), LieKunFollow::kBossPage);
  EXPECT_FALSE(Follow().IsFolded());
}

TEST_F(GuildLieKunTest, TheBossListShowsTheChosenBossesDropsOrItsFigures) {
  // The table is written before the view is opened, so the rows are built from these two bosses.
  // They keep the table's order, 33114 before 33113, and are not sorted by id.
  WriteContent("scripts/config/auto_new/cross_liekun_auto.json", R"({
    "cross_boss_information": [
      {"boss_id": 33114, "name": "Rune Mage", "big_icon": 1025, "view_resouce": 1025,
       "drop_item_list": "22611|29500"},
      {"boss_id": 33113, "name": "Gold Shield", "big_icon": 1013, "view_resouce": 1013,
       "drop_item_list": "23292|23292|23292|23292|23292|23292"}]})");
  LieKunBossListView& view = Ctrl().LieKun().BossListView();
  view.Open();
  Wait(0.5);
  EXPECT_EQ(view.SelectedRow(), 1);
  EXPECT_FALSE(view.ShowsInfo());
  // A gift shows what it holds first; the cells past the list stay empty.
  const BaseCell* gift = view.DropCell(1);
  ASSERT_NE(gift, nullptr);
  ASSERT_TRUE(gift->HasData());
  EXPECT_EQ(gift->GetData().item_id, 29500);
  EXPECT_EQ(gift->GetData().num, 2);
  // The first boss lists two drops, so cell 6 exists but must hold nothing.
  const BaseCell* last = view.DropCell(6);
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->HasData());
  EXPECT_EQ(TextOf("ph_boss_list_1/lbl_boss_name"), "Rune Mage Lv.540");

  Tap("btn_boss_info");
  EXPECT_TRUE(view.ShowsInfo());
  EXPECT_NE(TextOf("ph_boss_attr_2/rich_attr").find(LangAt("Boss", "BossAttrName", "boss_fa_atk")),
            std::string::npos);
  // Choosing another row while the figures are shown must refresh them in place: the second figure
  // changes from one attack kind to the other.
  Tap("ph_boss_list_2");
  EXPECT_NE(TextOf("ph_boss_attr_2/rich_attr").find(LangAt("Boss", "BossAttrName", "boss_wu_atk")),
            std::string::npos);
}

}  // namespace
}  // namespace corvanth
