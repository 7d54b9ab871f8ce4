/*
 * Checks the guild's boss and bonfire pages, the add-wood window, the beast's tiers and hud tip,
 * and the signals that war and realm pushes raise. A pushed message changes the guild data, the
 * activity registry or the tips, and the tests read those along with the drawn nodes and the log
 * of sent requests. The fixture stands a member of guild 7 in a scene and offers helpers that
 * build the pushes for bosses, gather objects and the bag. Costs, item ids and limits of the
 * bonfire come from its configuration and not from numbers written here. The last test runs
 * against the practice server instead, where console commands change the beast's state and the
 * test waits for the answer.
 */
#include <string>
#include <vector>

#include "engine/nodes/label.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/hud_tip.h"
#include "features/hud/mainui_icon.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/activity/guild_bonfire_way.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/window/guild_view.h"
#include "features/social/guild/window/guild_view_index.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "protocol/chat.h"
#include "protocol/day_counter.h"
#include "protocol/guild_activity.h"
#include "protocol/knapsack.h"
#include "protocol/scene.h"
#include "support/client_fixture.h"
#include "support/scene_fixture.h"
#include "ui/widgets/button.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;
constexpr int kBonfireObj = 501;
// A second gather object near the bonfire, there to show that its leaving does not disturb the
// window.
constexpr int kOtherGatherObj = 502;

GuildCtrl& Ctrl() { return GuildCtrl::Instance(); }
GuildData& Data() { return Ctrl().Data(); }
// Tests take the wood item, the cost and the limits from this row, so they keep in step with the
// table.
const GuildBonfireOtherRow& Bonfire() { return Data().GetBonfireOtherCfg(); }

// A member of guild 7 standing in a field, with the guild window's activity pages at hand.
class GuildActivityTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    SetPost(GUILD_POST::CHENG_YUAN);
    // The guild id is kept both here and in the role record, and the two must agree for the role
    // to pass as a member wherever it is read.
    Data().GUILDVO.guild_id = kOwnGuild;
  }

  // Sets both copies of the post, which the bonfire tests use to turn the member into the leader
  // or a deputy.
  static void SetPost(int post) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_post, post);
    Data().GUILDVO.guild_post = post;
  }

  // Clears the log after the page has settled, so requests sent by opening it do not count in the
  // checks that follow.
  void OpenAt(int tab) {
    Ctrl().Open(tab);
    Wait(0.5);
    Sent().Clear();
  }

  // Bosses by key; a killer of 0 leaves the boss alive.
  void KillBosses(const std::vector<int64_t>& killers, std::vector<int> rewards = {}) {
    std::vector<GuildBossEntry> list;
    for (const int64_t killer : killers) {
      list.push_back({.killer_roleid = killer, .killer_name = killer ? "Tobin Ash" : ""});
    }
    Push(SCGuildBossInfo{list});
    // The records match the bosses by index: 1 means the reward is taken, 0 that it is not. The
    // list may be shorter than that of the killers, or empty.
    Push(SCBossRewardInfo{std::move(rewards)});
  }

  static bool Sealed(int page) {
    // Pages are numbered from 1, one ahead of the boss index in the requests.
    return IsShown("ph_boss_grid_" + std::to_string(page) + "/img_boss_feng");
  }
  // Gives null when the node is missing or is not a push button, so assert on it before use.
  static PushButton* RewardButton(int page) {
    return dynamic_cast<PushButton*>(
        FindNode("ph_boss_grid_" + std::to_string(page) + "/btn_boss_reward"));
  }

  // The vigour travels in the push's param field. A gather_id of 0 means the configured bonfire;
  // any other value puts a different kind of object on the same tile.
  void BonfireAt(int obj_id, int vigour, int gather_id = 0) {
    const TilePos at{kMeadow.x + 2, kMeadow.y};
    Push(SCVisibleObjEnterGather{.obj_id = obj_id,
                                 .pos_x = at.x,
                                 .pos_y = at.y,
                                 .gather_id = gather_id ? gather_id : Bonfire().gathar_id,
                                 .param = vigour});
  }

  // Sends a whole bag with a single stack in it. HoldWood(0) still sends the stack, with a count
  // of 0.
  void HoldWood(int count) {
    Push(SCKnapsackInfoAck{40, 40, {{0, {.item_id = Bonfire().mucai_itemid, .num = count}}}});
  }

  // An icon that does not exist and one that is hidden both count as not shown.
  static bool TipShown(MAINUI_TIP_TYPE type) {
    const MainUiIcon* icon = hud::GetTipIcon(type);
    return icon && icon->IsVisible();
  }
  static bool BeastTipShown() { return TipShown(MAINUI_TIP_TYPE::XIONGSHOU); }

  static GuildBonfireWay& Way() { return Ctrl().Activities().BonfireWay(); }
};

// ---- The boss page ------------------------------------------------------------------------------

TEST_F(GuildActivityTest, TheNextBossIsTheFirstLivingOneAndTheOnesAfterItAreSealed) {
  KillBosses({3001, 3002, 0, 0, 0, 0, 0, 0, 0, 0});
  OpenAt(GuildViewIndex::BOSS);
  // This index counts from 1: bosses 1 and 2 are dead, so the first living one is 3.
  EXPECT_EQ(Data().GetNextBossIndex(), 3);
  EXPECT_NE(TextOf("ph_boss_grid_2/lbl_killer").find("Tobin Ash"), std::string::npos);
  EXPECT_TRUE(IsShown("ph_boss_grid_2/layout_yijisha"));
  EXPECT_FALSE(Sealed(2));
  EXPECT_FALSE(Sealed(3));
  EXPECT_TRUE(Sealed(4));
  EXPECT_FALSE(IsShown("ph_boss_grid_3/btn_boss_reward"));

  Tap("btn_boss_challenge");
  ASSERT_EQ(Sent().Count<CSGuildBossOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildBossOperate>()->oper_type, GUILD_BOSS_OPER_TYPE::GOTO_KILL);
  // The request counts from 0, so boss 3 goes out as 2.
  EXPECT_EQ(Sent().Last<CSGuildBossOperate>()->boss_index, 2);
  EXPECT_FALSE(Ctrl().GetGuildView().IsOpen());
}

// With no boss left alive, or none known yet, the row stays where it was and the challenge only
// says so.
TEST_F(GuildActivityTest, WithoutALivingBossTheRowStaysAndTheChallengeSendsNothing) {
  // The round without known bosses has to come first, since nothing in the loop takes the pushed
  // kills back.
  for (const bool any_known : {false, true}) {
    if (any_known) KillBosses(std::vector<int64_t>(10, 3001));
    OpenAt(GuildViewIndex::BOSS);
    EXPECT_EQ(Data().GetNextBossIndex(), -1);
    EXPECT_TRUE(IsShown("ph_boss_grid_1"));
    // Page 1 is sealed while no boss is known, and open once its boss is known to be dead.
    EXPECT_EQ(any_known, !Sealed(1));
    Tap("btn_boss_challenge");
    EXPECT_EQ(Sent().Count<CSGuildBossOperate>(), 0);
    EXPECT_TRUE(Shows(Lang("Guild", "NoBossTips")));
    // A refused challenge leaves the window open, so it is closed by hand before the next round.
    Ctrl().Close();
  }
}

TEST_F(GuildActivityTest, AKilledBossOffersItsRewardUntilTakenAndAgainWhenTheRecordSaysSo) {
  // Boss 1 is dead and its record is 1, so the button shows but is off and reads as taken.
  KillBosses({3001, 0, 0}, {1});
  OpenAt(GuildViewIndex::BOSS);
  ASSERT_NE(RewardButton(1), nullptr);
  EXPECT_FALSE(RewardButton(1)->IsEnabled());
  EXPECT_EQ(RewardButton(1)->ShownText(), Lang("Common", "YiLingQu"));

  Push(SCBossRewardInfo{{0}});
  // The push replaces only the reward records, the kills stay. The page is then told to redraw,
  // and the wait lets that happen before the button is read.
  Ctrl().GuildViewFlush(GuildViewIndex::BOSS);
  Wait(0.2);
  EXPECT_TRUE(RewardButton(1)->IsEnabled());
  EXPECT_EQ(RewardButton(1)->ShownText(), Lang("Guild", "BossRewardBtn"));
  Tap("ph_boss_grid_1/btn_boss_reward");
  ASSERT_EQ(Sent().Count<CSGuildBossOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildBossOperate>()->oper_type, GUILD_BOSS_OPER_TYPE::FETCH_REWARD);
  // Page 1 is boss index 0 in the request.
  EXPECT_EQ(Sent().Last<CSGuildBossOperate>()->boss_index, 0);
}

// ---- Tables -------------------------------------------------------------------------------------

// The bosses' sheet fills from its default row only what a row leaves out: key 0 is a value.
TEST_F(GuildActivityTest, TheBossRowsKeepTheirOwnZeroKeyAndTakeTheRestFromTheDefaultRow) {
  const auto table = ConfigManager::GetAutoConfig<GuildActiveTable>();
  ASSERT_TRUE(table);
  const std::vector<GuildBossRow>& rows = table->guild_boss;
  ASSERT_EQ(rows.size(), 10U);
  for (int row = 0; row < 10; ++row) EXPECT_EQ(rows[row].key, row);
  EXPECT_EQ(rows[2].member_gongxian, 100);
  EXPECT_EQ(rows[2].guild_level_limit, 1);
  EXPECT_EQ(rows[0].killer_gongxian, 20);
  // Boss ids run one ahead of the keys: key 0 has boss 1 and key 9 has boss 10. A key wrongly
  // filled from the default row would break the pairing.
  for (int row = 0; row < 10; ++row) EXPECT_EQ(rows[row].boss_id, row + 1) << "boss " << row;
}

TEST_F(GuildActivityTest, ABeastIsChosenAmongTheTiersTheWorldLevelReaches) {
  // Kept in a named token so that the override is still in force when the beast is looked up
  // below.
  const Token world = FightData::Instance().world_level.Override([] { return 52; });
  Data().SetGuildActiveDegree(250);
  const std::optional<XiongShouInfo> info = Data().GetXiongShouInfo();
  ASSERT_TRUE(info);
  // World level 52 gives key 8 at degree 250, while level 60 in the next test gives key 17 at only
  // 160: the world level narrows the tiers before the degree picks one.
  EXPECT_EQ(info->degree_config->key, 8);
  EXPECT_EQ(info->degree_config->boss_id, 32572);
  ASSERT_NE(info->boss_config, nullptr);
}

// The last tier the degree reaches can be called; short of every tier, the first one the world
// level opens shows, not callable; a world below every tier shows none.
TEST_F(GuildActivityTest, ABeastShortOfItsDegreeShowsTheFirstOpenTierUncallable) {
  // An empty key means that no beast is expected. The last case pairs world level 0 with a degree
  // of 500 to show that the degree cannot make up for the level.
  const struct {
    int world_level;
    int degree;
    std::optional<int> key;
    bool can_call;
  } cases[] = {{60, 160, 17, true}, {60, 90, 1, false}, {0, 500, std::nullopt, false}};
  for (const auto& c : cases) {
    const Token world = FightData::Instance().world_level.Override([&c] { return c.world_level; });
    Data().SetGuildActiveDegree(c.degree);
    const std::optional<XiongShouInfo> info = Data().GetXiongShouInfo();
    // Asserted so that the key is read below only when the case has one.
    ASSERT_EQ(info.has_value(), c.key.has_value()) << c.world_level << " " << c.degree;
    if (!info) continue;
    EXPECT_EQ(info->degree_config->key, *c.key) << c.degree;
    EXPECT_EQ(info->is_can_call, c.can_call) << c.degree;
  }
}

// ---- Activity pushes ----------------------------------------------------------------------------

TEST_F(GuildActivityTest, TheBonfirePushGivesItsStateAndSetsTheRegistryOnlyWhenItKnows) {
  namespace Status = GuildDataConst::BonfireStatus;
  const int64_t now = TimeCtrl::GetServerSeconds();
  struct Case {
    int open_times;
    int64_t finish;
    int status;
    ACTIVITY_STATUS activity;
  };
  const ActivityData& activities = ActivityData::Instance();
  // Starts from OPEN, so the CLOSE expected of the first push is a real change.
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::GUILD_BONFIRE, ACTIVITY_STATUS::OPEN);
  // The order counts, as each case starts from the registry the one before left. No opening gives
  // NotOpen, a finish ahead gives Open with the registry on standby, and a finish of 0 after an
  // opening gives Over. The last case changes nothing, so its CLOSE is the one left by the third.
  for (const Case& c : {Case{0, 0, Status::NotOpen, ACTIVITY_STATUS::CLOSE},
                        Case{1, now + 600, Status::Open, ACTIVITY_STATUS::STANDY},
                        Case{1, 0, Status::Over, ACTIVITY_STATUS::CLOSE},
                        // A finish already past, still named: the registry keeps what it had.
                        Case{1, now - 5, Status::NotOpen, ACTIVITY_STATUS::CLOSE}}) {
    Push(SCGuildBonfireStatus{.open_times = c.open_times, .finish_timestamp = c.finish});
    EXPECT_EQ(Data().GetGuildBonfireStatus(), c.status) << c.open_times << " " << c.finish;
    EXPECT_EQ(activities.GetActivityStatuByType(ACTIVITY_TYPE::GUILD_BONFIRE)->status, c.activity);
  }
  // In the last case "kept" and "closed" looked the same, since the registry already stood at
  // CLOSE. From OPEN, the same push tells the two apart.
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::GUILD_BONFIRE, ACTIVITY_STATUS::OPEN);
  // Whoever raised a bonfire tip, the next push takes it down.
  const Token tip = Hud::AddTip({.type = MAINUI_TIP_TYPE::BONFIRE});
  // Gives the hud time to build the icon; the assertion that follows makes sure there is a tip to
  // take down.
  Wait(0.1);
  ASSERT_TRUE(TipShown(MAINUI_TIP_TYPE::BONFIRE));
  Push(SCGuildBonfireStatus{.open_times = 1, .finish_timestamp = now - 5});
  EXPECT_EQ(activities.GetActivityStatuByType(ACTIVITY_TYPE::GUILD_BONFIRE)->status,
            ACTIVITY_STATUS::OPEN);
  Wait(0.1);
  EXPECT_FALSE(TipShown(MAINUI_TIP_TYPE::BONFIRE));
}

TEST_F(GuildActivityTest, ARunningBeastOpensItsActivityAndShowsItsTipOutsideTheStation) {
  const int64_t end = TimeCtrl::GetServerSeconds() + 900;
  // The finish lies 900 seconds ahead, so the beast counts as roaming.
  Push(SCGuildActiveDegreeInfo{.open_times = 1, .finish_timestamp = end, .active_degree = 250});
  EXPECT_TRUE(Data().IsXiongShouOpen());
  EXPECT_TRUE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::XIONGSHOU));
  EXPECT_TRUE(BeastTipShown());
  // The tip's route names the activity tab, which the window does not carry: it opens on a page
  // that it has instead of on an empty frame.
  Tap("tip_" + std::to_string(static_cast<int>(MAINUI_TIP_TYPE::XIONGSHOU)));
  Wait(0.5);
  ASSERT_TRUE(Ctrl().GetGuildView().IsOpen());
  EXPECT_EQ(Ctrl().GetGuildView().GetShowIndex(), GuildViewIndex::XX);
  EXPECT_TRUE(IsShown("GuildView/lbl_gk_name"));
  EXPECT_TRUE(BeastTipShown());  // A tap leads to the beast; only its end takes the tip down.

  // A finish of 0 after an opening is the end of the beast, by the same reading as for the
  // bonfire.
  Push(SCGuildActiveDegreeInfo{.open_times = 1, .finish_timestamp = 0, .active_degree = 250});
  EXPECT_EQ(Data().GetXiongShouStatus(), 1);  // Over.
  EXPECT_FALSE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::XIONGSHOU));
  EXPECT_FALSE(BeastTipShown());

  // In the guild's station the beast is at hand: the activity opens, but no tip points to it.
  constexpr int kStation = 7004;
  // The tip was already down from the beast's end, so the push below must not raise it again. The
  // scene type is asserted first, because the missing tip proves something only inside the
  // station.
  EnterScene(kStation);
  ASSERT_EQ(GetScene().GetSceneType(), SceneType::GuildStation);
  Push(SCGuildActiveDegreeInfo{.open_times = 1, .finish_timestamp = end, .active_degree = 250});
  EXPECT_TRUE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::XIONGSHOU));
  EXPECT_FALSE(BeastTipShown());
}

TEST_F(GuildActivityTest, AHuntingGroundNoticeNamesItsBossAndGoesOnlyFromAGuild) {
  struct Case {
    // Zone and boss type together choose the text. Type 0 has its own in each zone, Text1 and
    // Text3, while type 1 uses Text2 in both.
    int zone;
    int boss_type;
    std::string_view key;
  };
  for (const Case& c :
       {Case{0, 0, "LieKunBossBeenKilleedText1"}, Case{0, 1, "LieKunBossBeenKilleedText2"},
        Case{1, 0, "LieKunBossBeenKilleedText3"}, Case{1, 1, "LieKunBossBeenKilleedText2"}}) {
    // Cleared in each round so that the count of one belongs to this notice alone.
    Sent().Clear();
    Push(SCCrossLieKunFBGuildMsgInfo{.zone = c.zone, .boss_type = c.boss_type, .pos_x = 12});
    ASSERT_EQ(Sent().Count<CSChannelChatReq>(), 1) << c.key;
    const CSChannelChatReq chat = *Sent().Last<CSChannelChatReq>();
    EXPECT_EQ(chat.channel_type, CHANNEL_TYPE::GUILD);
    // The text is built here with an empty fill-in, so past that point it differs from the message
    // sent. Only the first 12 bytes are compared.
    const std::string before = Lang("Guild", c.key, "").substr(0, 12);
    EXPECT_EQ(chat.content.substr(0, before.size()), before) << c.key;
  }
  // Only the role record loses its guild, GUILDVO still says 7. The notice is held back by the
  // role record.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  Sent().Clear();
  Push(SCCrossLieKunFBGuildMsgInfo{});
  EXPECT_EQ(Sent().Count<CSChannelChatReq>(), 0);
}

// The war hall and the end ranking hear of the war; the secret realm's pushes count only inside it.
TEST_F(GuildActivityTest, WarPushesReachTheirListenersAndRealmPushesOutsideTheRealmAreDropped) {
  GuildActivities& activities = Ctrl().Activities();
  int rankings_wanted = 0;
  std::vector<int64_t> ranked;
  int guard_places = 0;
  int realm_infos = 0;
  // Locals are destroyed in reverse order, so the tokens go before the counters that their
  // callbacks write to.
  const Token a = activities.guild_war_ranking_wanted.Connect([&] { ++rankings_wanted; });
  const Token b = activities.battle_ended.Connect([&](const SCGuildBattleEndRankInfo& info) {
    for (const GuildBattleEndRankEntry& entry : info.rank_list) ranked.push_back(entry.user_id);
  });
  const Token c = activities.guard_pos_arrived.Connect([&](int, int) { ++guard_places; });
  const Token d = activities.mijing_info_arrived.Connect([&](const auto&) { ++realm_infos; });

  Push(SCGuildBattleMatchInfo{.guild_fight_state = GUILD_BATTLE_STATE_TYPE_FIRST_FIGHT_ON});
  // The pairings of a war still being fought ask for nothing; only the end state below asks for
  // the ranking, and once.
  EXPECT_EQ(rankings_wanted, 0);
  Push(SCGuildBattleMatchInfo{.guild_fight_state = GUILD_BATTLE_STATE_TYPE_ACTIVITY_END});
  EXPECT_EQ(rankings_wanted, 1);
  EXPECT_EQ(Data().GetGuildBattleFightState(), GUILD_BATTLE_STATE_TYPE_ACTIVITY_END);
  Push(SCGuildBattleEndRankInfo{.rank_list = {{.user_id = 11}, {.user_id = 12}}, .is_win = 1});
  EXPECT_EQ(ranked, (std::vector<int64_t>{11, 12}));

  // The role stands in an ordinary scene, so this push and the next must neither raise their
  // signals nor leave realm data behind.
  Push(SCGuildFBGuardPos{.pos_x = 3, .pos_y = 4});
  Push(SCGuildFBInfo{.is_finish = 1});
  EXPECT_EQ(guard_places, 0);
  EXPECT_EQ(realm_infos, 0);
  EXPECT_FALSE(activities.GetGuildMiJingSceneInfo());
  // Unlike the two before it, the pass result is kept even outside the realm.
  Push(SCGuildFBPassInfo{.is_pass = 1});
  EXPECT_TRUE(Data().GetGuildFbIsPass());
}

// One without a guild is shown the list of guilds instead.
TEST_F(GuildActivityTest, TheForbiddenGroundsRouteTakesOnlyAGuildMemberIn) {
  // A member goes straight in: the request is sent and no window opens.
  Play("route guild_jiu_she_dao_fb");
  EXPECT_EQ(Sent().Count<CSJiuSheDaoFBEnterReq>(), 1);
  EXPECT_FALSE(GuildCtrl::Instance().GetGuildView().IsOpen());
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  Play("route guild_jiu_she_dao_fb\nwait 0.5");
  // The log is not cleared in between, so the one request is still the member's and the second try
  // added none.
  EXPECT_EQ(Sent().Count<CSJiuSheDaoFBEnterReq>(), 1);
  ASSERT_TRUE(GuildCtrl::Instance().GetGuildView().IsOpen());
  EXPECT_EQ(GuildCtrl::Instance().GetGuildView().GetShowIndex(), GuildViewIndex::XM);
}

// ---- The bonfire page ---------------------------------------------------------------------------

// A plain member's request goes unasked, and the server turns it down; the leader is asked first.
TEST_F(GuildActivityTest, OnlyTheLeaderIsAskedBeforeTheBonfireIsLit) {
  // With no opening and no finish given, the fire counts as not lit, so the button offers to light
  // it.
  Push(SCGuildBonfireStatus{});
  OpenAt(GuildViewIndex::BONFIRE);
  Tap("btn_open_bonfire");
  EXPECT_EQ(Sent().Count<CSGuildBonfireStartReq>(), 1);
  EXPECT_FALSE(IsShown("Alert"));

  SetPost(GUILD_POST::TUANGZHANG);
  // Cleared so that the 0 below shows the question holding the request back until it is confirmed.
  Sent().Clear();
  Tap("btn_open_bonfire");
  EXPECT_EQ(Sent().Count<CSGuildBonfireStartReq>(), 0);
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSGuildBonfireStartReq>(), 1);
}

TEST_F(GuildActivityTest, TheBonfireButtonFollowsTheFireAndTheFundsAgainstItsCost) {
  // One short of the cost, the nearest amount that must still turn the tip red.
  Data().GUILDVO.guild_money = Bonfire().guildexp_cost - 1;
  SetPost(GUILD_POST::FU_TUANGZHANG);
  Push(SCGuildBonfireStatus{.open_times = 1,
                            .finish_timestamp = TimeCtrl::GetServerSeconds() + 600});
  OpenAt(GuildViewIndex::BONFIRE);
  const auto* tips = dynamic_cast<Label*>(FindNode("text_bonfire_tips"));
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->Style().color, COLOR3B::RED);
  // While the fire burns the button leads to it, so the missing funds do not stand in the way.
  EXPECT_EQ(TextOf("btn_open_bonfire"), Lang("Guild", "GoToGuildBonfire"));
  Tap("btn_open_bonfire");
  EXPECT_EQ(Sent().Count<CSGuildBonfireGotoReq>(), 1);

  // Pushed with the page still open. It redraws on its own here, without the explicit flush that
  // the boss page was given.
  Push(SCGuildBonfireStatus{.open_times = 1, .finish_timestamp = 0});
  Wait(0.2);
  EXPECT_EQ(TextOf("btn_open_bonfire"), Lang("Guild", "MiJingEnd"));
  Sent().Clear();
  Tap("btn_open_bonfire");
  // The sum is 0 only if neither request went out: a fire that is over can be neither visited nor
  // lit again.
  EXPECT_EQ(Sent().Count<CSGuildBonfireGotoReq>() + Sent().Count<CSGuildBonfireStartReq>(), 0);
}

// ---- The add-wood window ------------------------------------------------------------------------

TEST_F(GuildActivityTest, WoodIsOfferedUpToWhatTheBagHoldsAndNotAtFullVigour) {
  // Wood is in the bag, so it is the full vigour that turns the first tap down.
  BonfireAt(kBonfireObj, Bonfire().max_wangshengdu);
  HoldWood(7);
  Ctrl().Activities().OpenBonfireSelectView(GetScene().GetObjectByObjId(kBonfireObj));
  Wait(0.3);
  Tap("btn_bonfire_left");
  EXPECT_TRUE(Shows(Lang("Guild", "CurWangShengDuHasMax")));
  EXPECT_FALSE(IsShown("NumKeypad"));

  // Lowers the vigour of the same object while the window is open, so the next refusal can only
  // come from the empty bag.
  Push(SCGatherChange{.obj_id = kBonfireObj, .gather_id = Bonfire().gathar_id, .param = 100});
  HoldWood(0);
  Tap("btn_bonfire_left");
  EXPECT_TRUE(Shows(Lang("Guild", "NoMuCai")));
  EXPECT_FALSE(IsShown("NumKeypad"));

  HoldWood(7);
  Tap("btn_bonfire_left");
  // The keypad starts at the number held. Typing 9 asks for more than that whether it replaces the
  // 7 or follows it, and the request still carries 7.
  EXPECT_EQ(TextOf("NumKeypad/lbl_number"), "7");
  for (const char* key : {"btn_num_9", "btn_ok"}) Tap(std::string("NumKeypad/") + key);
  ASSERT_EQ(Sent().Count<CSGuildBonfireAddMucaiReq>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildBonfireAddMucaiReq>()->mucai_num, 7);  // At most what is held.
}

TEST_F(GuildActivityTest, TheWindowFollowsItsBonfireAndItsOwnDayCounters) {
  BonfireAt(kBonfireObj, 5000);
  // Kind 128 instead of the configured bonfire, with its own object id.
  BonfireAt(kOtherGatherObj, 0, 128);
  Ctrl().Activities().OpenBonfireSelectView(GetScene().GetObjectByObjId(kBonfireObj));
  Wait(0.3);
  // The expected label: 4 gathered out of the most the table allows. The counter is pushed after
  // the window has opened, so the label has to follow it live.
  const std::string gathered = Lang("Guild", "GatherBonfire", 4, Bonfire().gathar_max);
  Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_BONFIRE_TOTAl, .day_counter_value = 4});
  Wait(0.2);
  EXPECT_EQ(TextOf("text_right"), gathered);

  Tap("btn_bonfire_right");
  ASSERT_EQ(Sent().Count<CSStartGatherReq>(), 1);
  // With two gather objects in view, the request must name the one the window was opened for.
  // Gathering leaves the window open.
  EXPECT_EQ(Sent().Last<CSStartGatherReq>()->gather_obj_id, kBonfireObj);
  EXPECT_TRUE(Way().IsOpen());

  // Any object's leaving reaches the window, which must compare the id: it stays for 502 and
  // closes for 501.
  Push(SCVisibleObjLeave{.obj_id = kOtherGatherObj});
  Wait(0.2);
  EXPECT_TRUE(Way().IsOpen());
  Push(SCVisibleObjLeave{.obj_id = kBonfireObj});
  Wait(0.2);
  EXPECT_FALSE(Way().IsOpen());
}

// Against the practice server: the veteran's day at the party arrives with the beast's state, and
// the console lets the beast roam and ends it.
class GuildActivityPracticeTest : public PracticeTest {};

// Does the work of the fixture's BeastTipShown, which the practice test cannot reach because it
// derives from another fixture.
bool BeastTip() {
  const MainUiIcon* icon = hud::GetTipIcon(MAINUI_TIP_TYPE::XIONGSHOU);
  return icon && icon->IsVisible();
}

TEST_F(GuildActivityPracticeTest, TheBeastRoamsOnlyWhenCalledAndThePartyIsTold) {
  Play("enter veteran");
  // The count arrives with the veteran's day, so waiting for it makes sure that the status of 0
  // below is read after the server's data came in.
  ASSERT_TRUE(WaitFor([] { return Data().GUARD_INFO_VO.gather_count > 0; }, 5));
  EXPECT_EQ(Data().GetXiongShouStatus(), 0);
  EXPECT_FALSE(BeastTip());

  Play("/gm guildbeast:call");
  // Only the state is waited for. The registry and the tip are read right after it, so the push
  // has to set all three together.
  ASSERT_TRUE(WaitFor([] { return Data().IsXiongShouOpen(); }, 5));
  EXPECT_TRUE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::XIONGSHOU));
  EXPECT_TRUE(BeastTip());

  Play("/gm guildbeast:over");
  // Waits for status 1, and not merely for the beast to be closed, since a beast not yet called,
  // at status 0, is closed too.
  ASSERT_TRUE(WaitFor([] { return Data().GetXiongShouStatus() == 1; }, 5));
  EXPECT_FALSE(BeastTip());
}

}  // namespace
}  // namespace corvanth
