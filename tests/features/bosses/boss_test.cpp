/*
 * Checks how the boss model stores and orders what the server sends, and how the controller and
 * the scene logics act on it. The model tests push messages into a bare client and read BossData;
 * the controller tests enter scenes and look at the follow list, tombstones, targets and sent
 * requests; the last test plays against a practice server. Model, HUD and scene are reached
 * through singletons, so what one step stores is seen by the next, and some cases restart the
 * client or leave the scene first. A chosen boss is set before its ground is entered, because the
 * ground's list, tombstones and walk are checked right after the entry.
 */
#include "protocol/boss.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/nodes/sprite.h"
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/boss_scene_logics.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "features/hud/map/map_seams.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/boss_cross.h"
#include "protocol/day_counter.h"
#include "protocol/fight.h"
#include "protocol/fuben.h"
#include "protocol/knapsack.h"
#include "protocol/scene.h"
#include "protocol/scene_type.h"
#include "protocol/skill.h"
#include "protocol/vip.h"
#include "support/scene_fixture.h"
#include "world/logic/logic_seams.h"
#include "world/objects/boss_stone_obj.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

// Of the content: the first world boss stands in the first world-boss ground, two dabao bosses on
// each cavern layer.
using ::testing::HasSubstr;

constexpr int kWorldGround = 300;
constexpr int kWorldBoss = 3001;
constexpr int kOtherWorldBoss = 3002;  // In ground 301.
constexpr int kDabaoLayerOne[] = {3101, 3102};
constexpr int kDabaoLayerTwo[] = {3103, 3104};
constexpr int kVipBoss = 3201;
constexpr int kOuterVale = 2200;  // The first of the ancient grounds.

BossCtrl& Ctrl() { return BossCtrl::Instance(); }
BossData& Model() { return BossCtrl::Instance().Data(); }

// A return time other than 0 is what makes the record dead, even one long past: the status test
// below uses 700. No kill is added to kill_vo, which grows by the death message.
BossRefreshInfo Dead(int boss_id, int64_t next_refresh_time, std::string killer = "Ash") {
  return {.boss_id = boss_id, .next_refresh_time = next_refresh_time, .last_killer_name = killer};
}

// The return time stays 0, which the model reads as standing.
BossRefreshInfo Alive(int boss_id) { return {.boss_id = boss_id}; }

// Cut to whole seconds, so a remaining time derived from it can fall short by up to one second
// against the running clock.
int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }

using BossModelTest = ClientTest;

TEST_F(BossModelTest, LayeredListsStoreOnlyTheLayersTheMessageHoldsAndClaims) {
  struct Case {
    int layer_count;
    std::vector<BossLayerRecords> layers;
    std::vector<int> stored;
  };
  const std::vector<Case> cases = {
      // Claims five layers and holds one: the one is stored, nothing is read beyond it.
      {5, {{{Alive(kDabaoLayerOne[0])}}}, {kDabaoLayerOne[0]}},
      // Claims one and holds two: the second is not taken.
      {1, {{{Alive(kDabaoLayerOne[1])}}, {{Alive(kDabaoLayerTwo[0])}}}, {kDabaoLayerOne[1]}},
      {-3, {{{Alive(kDabaoLayerTwo[1])}}}, {}},
  };
  for (const Case& c : cases) {
    // The model keeps records by boss id, so without a fresh client the bosses stored by an
    // earlier case would turn up in the next one's list.
    StartClient();
    Push(SCDongKuBossAllInfo{
        .enter_times = 2, .layer_count = c.layer_count, .all_boss_list = c.layers});
    // The same layers go through a second message with its own count. If either handler took a
    // layer beyond the smaller of claim and content, its boss would show up in the list below.
    Push(SCVipBossAllInfo{.layer_count = c.layer_count, .all_boss_list = c.layers});
    std::vector<int> stored;
    for (const int boss_id :
         {kDabaoLayerOne[0], kDabaoLayerOne[1], kDabaoLayerTwo[0], kDabaoLayerTwo[1]}) {
      if (Model().GetBossRefreshInfoByBossId(boss_id)) stored.push_back(boss_id);
    }
    EXPECT_EQ(stored, c.stored) << c.layer_count;
    // The entry count is taken even when the layer count is unusable, as in the case of -3.
    EXPECT_EQ(Model().GetDabaoEnterTimes(), 2);
  }
}

TEST_F(BossModelTest, ALaterRecordReplacesTheEarlierWholeAndOthersStay) {
  Push(SCWorldBossInfo{.tire_value = 1,
                       .boss_list = {Dead(kWorldBoss, 500, "Ash"), Dead(kOtherWorldBoss, 700)}});
  Push(SCWorldBossInfo{.tire_value = 2, .boss_list = {Alive(kWorldBoss)}});
  const BossRefreshInfo* first = Model().GetBossRefreshInfoByBossId(kWorldBoss);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->next_refresh_time, 0);
  EXPECT_EQ(first->last_killer_name, "");  // Replaced, not merged.
  // The second message does not mention this boss, so its record has to outlive the update; a
  // message adds or replaces records but does not clear the store.
  EXPECT_EQ(Model().GetBossRefreshInfoByBossId(kOtherWorldBoss)->next_refresh_time, 700);
  EXPECT_EQ(Model().GetWorldBossTire().first, 2);
  // The status is taken once, when the list is first built.
  const std::vector<BossListRow>& list = Model().GetWorldBossList();
  EXPECT_EQ(list[0].status, 1);
  EXPECT_EQ(list[1].status, 0);
  Push(SCWorldBossInfo{.boss_list = {Dead(kWorldBoss, 900)}});
  // The row still says 1 though the boss has just died, while the lookup by id reads the current
  // record and answers 0. Code that needs the present state has to use the lookup and not the row.
  EXPECT_EQ(Model().GetWorldBossList()[0].status, 1);
  EXPECT_EQ(Model().GetBossStatusByBossId(kWorldBoss), 0);
}

TEST_F(BossModelTest, TheTireIsUnknownUntilTheServerSays) {
  EXPECT_FALSE(Model().GetWorldBossTire().first);
  Push(SCWorldBossInfo{.tire_value = 0});
  EXPECT_EQ(Model().GetWorldBossTire().first, 0);
}

// The lists no tab shows: a refresh list is nothing until its message, then soonest first and
// only bosses with a monster row; dabao map pages keep only non-empty lists.
TEST_F(BossModelTest, SideListsAreAbsentUntilSentThenSortedAndCounted) {
  constexpr int kHare = 1001;
  constexpr int kBoar = 1002;
  constexpr int kNoMonster = 999'999;
  using Getter = std::optional<std::vector<BossRefreshTime>> (BossData::*)() const;
  using Setter = void (BossData::*)(std::vector<BossRefreshInfo>);
  // A setter is paired with the getter of the same list, so one loop can put the four lists
  // through the same checks.
  const std::pair<Setter, Getter> lists[] = {
      {&BossData::SetBossCampRefreshInfo, &BossData::GetBossCampRefreshInfo},
      {&BossData::SetBossShituRefreshInfo, &BossData::GetBossShituRefreshInfo},
      {&BossData::SetXianTongRefreshInfo, &BossData::GetBossXianTongRefreshInfo},
      {&BossData::SetManHuangRefreshInfo, &BossData::GetBossManHuangRefreshInfo}};
  for (const auto& [set, get] : lists) {
    // Because the lists are filled one after another, this also shows that filling an earlier list
    // did not fill this one.
    EXPECT_FALSE((Model().*get)());
    (Model().*set)({Dead(kHare, Now() + 90), Dead(kNoMonster, Now() + 5), Dead(kBoar, Now() + 30)});
    const auto times = (Model().*get)();
    ASSERT_TRUE(times);
    ASSERT_EQ(times->size(), 2U);
    EXPECT_EQ((*times)[0].name, "Bristleback Boar");
    // The getter gives seconds left, not a timestamp. Of the times 90, 5 and 30, the 5 is dropped
    // with its unknown monster, and the rest come out as 30 and 90.
    EXPECT_EQ((*times)[0].time, 30);
    EXPECT_EQ((*times)[1].time, 90);
  }
  for (const auto& [set, get] : lists) EXPECT_TRUE((Model().*get)()) << "each list keeps its own";

  // A page that has not been recorded answers -1, which differs from 0, a recorded page without a
  // standing boss.
  EXPECT_EQ(Model().GetRecordDabaoRemainBossNumByPage(1), -1);
  Model().SetDabaoMapBossInfo({});
  EXPECT_FALSE(Model().HaveBossList());
  Model().SetDabaoMapBossInfo({Alive(kHare), Dead(kBoar, Now() + 30), Alive(kBoar)});
  // The empty list took no page, so this one became page 1. Entries are counted one by one: the
  // hare and the second boar stand, the first boar is dead, which makes 2 although the boar is
  // named twice.
  EXPECT_EQ(Model().GetRecordDabaoRemainBossNumByPage(1), 2);
  EXPECT_TRUE(Model().GetDabaoMapCurBossListByPage(2).empty());

  EXPECT_EQ(Model().GetRecordCurLayerBossNum(), 0);
  Model().SetRecordCurLayerBossInfo({Alive(kHare), Dead(kBoar, Now() + 30)});
  EXPECT_EQ(Model().GetRecordCurLayerBossNum(), 1);
}

TEST_F(BossModelTest, AKillIsAppendedOnlyToABossTheModelKnows) {
  Push(SCWorldBossInfo{.boss_list = {Alive(kWorldBoss)}});
  Push(SCWorldBossOnDie{.boss_id = kWorldBoss,
                        .next_refresh_time = 800,
                        .kill_boss_time = 710,
                        .killer_uid = 9,
                        .killer_name = "<b>Ash</b>"});
  // A death of a boss without a record must not create one, so the lookup at the end still finds
  // nothing.
  Push(SCWorldBossOnDie{.boss_id = kOtherWorldBoss, .next_refresh_time = 800});
  const BossRefreshInfo* record = Model().GetBossRefreshInfoByBossId(kWorldBoss);
  ASSERT_EQ(record->kill_vo.size(), 1u);
  EXPECT_EQ(record->next_refresh_time, 800);
  // The name is stored exactly as it was sent, markup included. Whoever shows it has to escape it.
  EXPECT_EQ(record->kill_vo[0].last_killer_name, "<b>Ash</b>");
  EXPECT_EQ(record->kill_vo[0].kill_boss_time, 710);
  EXPECT_EQ(Model().GetBossRefreshInfoByBossId(kOtherWorldBoss), nullptr);
}

TEST_F(BossModelTest, DabaoEntriesLeftFollowTheVipLevel) {
  // The content: 3 entries a day; from VIP 4, VIP - 3 more, up to VIP 12.
  struct Case {
    int vip;
    int left;
  };
  Push(SCDongKuBossAllInfo{.enter_times = 1});
  // One entry is already used. VIP 6 gives 3 + (6 - 3) - 1 = 5, and VIP 15 is held at 12, which
  // gives 3 + 9 - 1 = 11. VIP 3 and 4 sit on either side of the first step.
  for (const Case c : {Case{0, 2}, Case{3, 2}, Case{4, 3}, Case{6, 5}, Case{15, 11}}) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, c.vip);
    EXPECT_EQ(Model().GetDaBaoBossRemainEnterTimes(), c.left) << "VIP " << c.vip;
  }
}

TEST_F(BossModelTest, TheIndexKnowsEveryKindByItsLayer) {
  const BossListRow* world = Model().GetBossInfoByBossId(kWorldBoss);
  const BossListRow* dabao = Model().GetBossInfoByBossId(kDabaoLayerTwo[1]);
  const BossListRow* vip = Model().GetBossInfoByBossId(kVipBoss);
  // All three rows are read through pointers below, so the test has to stop here if one is
  // missing.
  ASSERT_TRUE(world && dabao && vip);
  EXPECT_EQ(world->boss_type, BossType::WORLD_BOSS);
  EXPECT_EQ(dabao->boss_type, BossType::DABAO_BOSS);
  EXPECT_EQ(dabao->layer, 2);
  EXPECT_EQ(vip->boss_type, BossType::VIP_BOSS);
  EXPECT_EQ(vip->layer, 1);
  EXPECT_EQ(world->drop_item_list.size(), 3u);
  EXPECT_EQ(world->boss_name, "Ashmaw the Cinder Wolf");
  EXPECT_EQ(Model().GetBossInfoByBossId(1), nullptr);
  EXPECT_EQ(Model().GetDabaoBossMaxAngry(kDabaoLayerTwo[0]), 40);
}

TEST_F(BossModelTest, TheMapCutOutStopsAtTheLowerLeftCorner) {
  // A point right beside the corner, so the lower bounds would be the first to go below 0. They
  // stay at 0, and the first piece is the one at the corner itself.
  const BossMapImage corner = BossData::GetMapImage(0, 1, 1);
  EXPECT_EQ(corner.min_cull_x, 0);
  EXPECT_EQ(corner.min_cull_y, 0);
  ASSERT_FALSE(corner.map_list.empty());
  EXPECT_EQ(corner.map_list.front(), std::make_pair(0, 0));
  // A scale of 0 is read as 1, not divided by.
  EXPECT_EQ(BossData::GetMapImage(0, 1, 1, 0).map_list, corner.map_list);
}

// A forenotice names its boss's ground by a number of its own.
TEST(BossKindTest, EachForenoticeKindNamesItsGround) {
  using enum SceneType;
  // The numbers run from 0 to 5. The values just outside, -1 and 6, must give no ground at all
  // rather than the nearest one.
  const std::pair<int, std::optional<SceneType>> cases[] = {
      {0, WorldBoss}, {1, DABAO_BOSS},   {2, VIP_BOSS},      {3, KF_BOSS},
      {4, SG_BOSS},   {5, SHENGYU_BOSS}, {-1, std::nullopt}, {6, std::nullopt}};
  for (const auto& [kind, ground] : cases) {
    EXPECT_EQ(BossData::GetSceneTypeOfKind(kind), ground) << kind;
  }
}

TEST(BossSorterTest, EachSorterOrdersByItsKeysAndDirections) {
  struct Rec {
    int a = 0;
    int b = 0;
    int c = 0;
  };
  const std::vector<Rec> rows = {{2, 1, 0}, {1, 1, 0}, {1, 2, 1}, {1, 2, 0}};
  // Works on a copy so that the sorters all start from the same rows. The sort is stable, so rows
  // that a sorter holds equal keep their given order, and the expected lists can be exact.
  const auto order = [&](auto less) {
    std::vector<Rec> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), less);
    std::vector<std::tuple<int, int, int>> keys;
    for (const Rec& r : sorted) keys.emplace_back(r.a, r.b, r.c);
    return keys;
  };
  using K = std::vector<std::tuple<int, int, int>>;
  // Despite its name, this one puts both keys in rising order. The two rows with a = 1 and b = 2
  // are equal to it and stay as they were given, c = 1 before c = 0.
  EXPECT_EQ(order(BossData::KeyDownSort(&Rec::a, &Rec::b)),
            (K{{1, 1, 0}, {1, 2, 1}, {1, 2, 0}, {2, 1, 0}}));
  // With a single key the larger value comes first. With two keys, checked next, the first one
  // rises and the second one falls, so the direction of a key depends on how many are passed.
  EXPECT_EQ(order(BossData::CanKillKeySort(&Rec::a)),
            (K{{2, 1, 0}, {1, 1, 0}, {1, 2, 1}, {1, 2, 0}}));
  EXPECT_EQ(order(BossData::CanKillKeySort(&Rec::a, &Rec::b)),
            (K{{1, 2, 1}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}}));
  EXPECT_EQ(order(BossData::CommonSorters(&Rec::a, &Rec::b, &Rec::c)),
            (K{{1, 1, 0}, {1, 2, 0}, {1, 2, 1}, {2, 1, 0}}));
}

TEST_F(BossModelTest, CrossServerFollowWordsAreReadOnlyAsFarAsTheyCame) {
  EXPECT_EQ(Model().GetCrossBossIsConcern(1, 1), 0);
  EXPECT_FALSE(Model().GetCrossBossTire());
  // Two words where five layers are known: the rest read as none followed.
  Push(SCCrossBossPlayerInfo{.left_can_kill_boss_num = 2, .concern_flag = {0b100, 0b1}});
  // The layer picks the word and the boss picks the bit, both counted from 1: 0b100 in the first
  // word follows boss 3 of layer 1, and 0b1 in the second follows boss 1 of layer 2.
  EXPECT_EQ(Model().GetCrossBossIsConcern(1, 3), 1);
  EXPECT_EQ(Model().GetCrossBossIsConcern(1, 1), 0);
  EXPECT_EQ(Model().GetCrossBossIsConcern(2, 1), 1);
  EXPECT_EQ(Model().GetCrossBossIsConcern(5, 1), 0);
  // A layer or a boss number out of range is answered as not followed instead of being read past
  // the end of the data.
  EXPECT_EQ(Model().GetCrossBossIsConcern(6, 1), 0);
  EXPECT_EQ(Model().GetCrossBossIsConcern(1, 33), 0);
  // The day's number is the grounds' own.
  EXPECT_EQ(Model().GetCrossBossTire(),
            std::make_pair(2, Model().GetCrossOtherCfg().daily_boss_num));
  // Clearing bit 0 and setting bit 3 turns the second word from 0b1 into 0b1000. The first word
  // must stay untouched, which the last check confirms.
  Model().SetCrossBossConcernBit(2, 1, false);
  Model().SetCrossBossConcernBit(2, 4, true);
  EXPECT_EQ(Model().GetCrossBossIsConcern(2, 1), 0);
  EXPECT_EQ(Model().GetCrossBossIsConcern(2, 4), 1);
  EXPECT_EQ(Model().GetCrossBossIsConcern(1, 3), 1);
}

TEST_F(BossModelTest, CountsThatClaimMoreThanTheMessageHoldsAreNotBelieved) {
  Push(SCCrossBossBossKillRecord{
      .record_count = 4,
      .killer_record_list = {{.uuid = 7, .killer_name = "Ash", .dead_timestamp = 100}}});
  ASSERT_EQ(Model().GetCrossBossBossKillRecord().size(), 1u);
  // The record changes its field names on the way in: uuid is read back as last_killer_uid, and
  // dead_timestamp as kill_boss_time.
  EXPECT_EQ(Model().GetCrossBossBossKillRecord()[0].last_killer_uid, 7);
  EXPECT_EQ(Model().GetCrossBossBossKillRecord()[0].kill_boss_time, 100);

  Push(SCShangGuBossAllInfo{
      .tire_value = 1, .enter_times = 2, .layer_count = 9, .layer_list = {{{Alive(kWorldBoss)}}}});
  EXPECT_NE(Model().GetBossRefreshInfoByBossId(kWorldBoss), nullptr);
  EXPECT_EQ(Model().GetSgEnterTimes(), 2);

  Push(SCShangGuBossSceneOtherInfo{
      .layer_info_list = {{.gold_monster_num = 3, .max_boss_num = 1, .min_boss_num = 2}}});
  EXPECT_EQ(Model().GetShangGuBossSceneOtherInfo(1, MonsterType::Monster), 3);
  EXPECT_EQ(Model().GetShangGuBossSceneOtherInfo(1, MonsterType::Gather), 3);
  // Layers count from 1 here. Layer 2 was not sent and layer 0 does not exist, and both answer 0.
  EXPECT_EQ(Model().GetShangGuBossSceneOtherInfo(2, MonsterType::Monster), 0);
  EXPECT_EQ(Model().GetShangGuBossSceneOtherInfo(0, MonsterType::Monster), 0);
}

// ---- The controller ----

TEST_F(BossModelTest, ReviveWearinessShowsAmongTheBuffsUntilItEnds) {
  // The list is collected afresh on each call, because a buff is not kept by the HUD but offered
  // by its handlers whenever they are asked.
  const auto buffs = [] {
    std::vector<HudBuff> list;
    Hud::Instance().buffs.CallAll(list);
    return list;
  };
  // Other features may offer buffs as well, so the test compares with this count and not with a
  // fixed one.
  const size_t before = buffs().size();
  Push(SCWorldBossReliveTire{.relive_times = 2, .tire_end_time = Now() + 60});
  ASSERT_EQ(buffs().size(), before + 1);
  EXPECT_EQ(buffs().back().client_effect_type, EFFECT_CLIENT_TYPE::ECT_WORLDBOSS_RELIVE_TIRE);
  EXPECT_THAT(buffs().back().desc, HasSubstr("Weariness"));
  // One second of tolerance, since the end time was built from a clock cut to whole seconds.
  EXPECT_NEAR(buffs().back().cd_time, 60, 1);
  Wait(61);
  EXPECT_EQ(buffs().size(), before);
  // The end time lies ahead again, yet with no revives counted there is nothing to show. Both
  // conditions have to hold.
  Push(SCWorldBossReliveTire{.relive_times = 0, .tire_end_time = Now() + 60});
  EXPECT_EQ(buffs().size(), before);
}

TEST_F(BossModelTest, APersonalBossRunTellsTheModelWhetherTheBossFell) {
  EXPECT_FALSE(Model().GetKillBossSucc());
  const int scene_type = static_cast<int>(SceneType::PERSON_BOSS);
  Push(SCFBSceneLogicInfo{.scene_type = scene_type, .is_pass = 1});
  EXPECT_TRUE(Model().GetKillBossSucc());
  // The result of a later run replaces the earlier one, so a success must not stick once a run
  // reports no pass.
  Push(SCFBSceneLogicInfo{.scene_type = scene_type, .is_pass = 0});
  EXPECT_FALSE(Model().GetKillBossSucc());
}

TEST_F(BossModelTest, ThePersonalDotNeedsAnEntryLeftAndTwoPasses) {
  Push(SCVipInfo{.vip_level = 6});  // Three personal entries a day.
  struct Case {
    int used;
    int passes;
    int dot;
  };
  // With three entries a day, the first case lacks a pass, the second has no entry left and the
  // third has used more than allowed. In the last, one entry and exactly two passes are enough for
  // the dot.
  for (const Case c : {Case{0, 1, 0}, Case{3, 5, 0}, Case{4, 5, 0}, Case{2, 2, 1}}) {
    Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_PERSON_BOSS_ENTER_TIMES,
                              .day_counter_value = c.used});
    std::map<int, ItemDataWrapper> grids;
    if (c.passes > 0) grids[0] = {.item_id = BossData::kPersonBossItem, .num = c.passes};
    Push(SCKnapsackInfoAck{40, 40, grids});
    EXPECT_EQ(Model().GetPersonBossRemindNum(), c.dot) << c.used << " used, " << c.passes;
  }
}

// Both keys fall: the later time first, then the larger index. The three items at time 50 arrive
// as 1, 4, 3, so neither their arrival order nor its reverse would pass for the expected 4, 3, 1.
TEST_F(BossModelTest, DropNewsIsNewestFirstAndTheLargerIndexFirstAtOneTime) {
  Push(SCWorldBossDropHistory{.history_list = {{.index = 1, .pickup_timestamp = 50},
                                               {.index = 2, .pickup_timestamp = 90},
                                               {.index = 4, .pickup_timestamp = 50},
                                               {.index = 3, .pickup_timestamp = 50}}});
  std::vector<std::pair<int64_t, int>> order;
  for (const BossDropHistoryItem& item : Model().GetNewsList()) {
    order.emplace_back(item.pickup_timestamp, item.index);
  }
  EXPECT_EQ(order, (std::vector<std::pair<int64_t, int>>{{90, 2}, {50, 4}, {50, 3}, {50, 1}}));
}

using BossCtrlTest = SceneTest;

TEST_F(BossCtrlTest, WorldReadyAsksEveryListInOrder) {
  EnterScene();
  const std::vector<CSVipBossEnterReq> vip = Sent().All<CSVipBossEnterReq>();
  // The loop below indexes six requests, so a wrong number has to stop the test here.
  ASSERT_EQ(vip.size(), 6u);
  for (int layer = 1; layer <= 6; ++layer) {
    EXPECT_EQ(vip[layer - 1].opera_type, BossReqType::SINGLELAYERINFO);
    EXPECT_EQ(vip[layer - 1].param1, layer);
  }
  EXPECT_EQ(Sent().Last<CSWorldBossReq>()->opera_type, BossReqType::ALLINFO);
  EXPECT_EQ(Sent().Last<CSDongKuBossEnterReq>()->opera_type, BossReqType::ALLINFO);
  ASSERT_TRUE(Sent().Last<CSShangGuBossEnterReq>());
  EXPECT_EQ(Sent().Last<CSShangGuBossEnterReq>()->opera_type, SgReqType::ALLINFO);
  // The world, cavern and ancient lists go first, then the VIP halls.
  const std::vector<MessageType> types = Sent().Types();
  // Gives the place of the first message of a type in the order of sending. A type that was not
  // sent would give the number of messages, behind all the others.
  const auto first = [&types](MessageType type) {
    return std::ranges::find(types, type) - types.begin();
  };
  EXPECT_LT(first(CSWorldBossReq::kType), first(CSDongKuBossEnterReq::kType));
  EXPECT_LT(first(CSDongKuBossEnterReq::kType), first(CSShangGuBossEnterReq::kType));
  EXPECT_LT(first(CSShangGuBossEnterReq::kType), first(CSVipBossEnterReq::kType));
}

TEST_F(BossCtrlTest, FollowingIsMarkedOnlyWhenItsRequestGoesOut) {
  Push(SCWorldBossInfo{.boss_list = {Alive(kWorldBoss)}});
  // The first layer is left empty, so the boss belongs to the second one, and its layer number has
  // to appear in the request.
  Push(SCDongKuBossAllInfo{.layer_count = 2, .all_boss_list = {{}, {{Alive(kDabaoLayerTwo[0])}}}});
  Sent().Clear();
  Ctrl().SendConcern(*Model().GetBossInfoByBossId(kWorldBoss), true);
  Ctrl().SendConcern(*Model().GetBossInfoByBossId(kDabaoLayerTwo[0]), true);
  ASSERT_EQ(Sent().Count<CSWorldBossReq>(), 1);
  EXPECT_EQ(Sent().Last<CSWorldBossReq>()->opera_type, BossReqType::CONCERN);
  EXPECT_EQ(Sent().Last<CSWorldBossReq>()->param1, kWorldBoss);
  EXPECT_EQ(Sent().Last<CSWorldBossReq>()->param2, 1);
  // The two requests carry their parameters differently: the world one has the boss and then the
  // flag, the cavern one has the layer and then the boss.
  const CSDongKuBossEnterReq dabao = *Sent().Last<CSDongKuBossEnterReq>();
  EXPECT_EQ(dabao.opera_type, BossReqType::OTHER_CONCERN);
  EXPECT_EQ(dabao.param1, 2);
  EXPECT_EQ(dabao.param2, kDabaoLayerTwo[0]);
  // No answer has been pushed since the requests went out, so these marks were set by SendConcern
  // itself.
  EXPECT_EQ(Model().GetBossRefreshInfoByBossId(kWorldBoss)->is_concern, 1);
  EXPECT_EQ(Model().GetBossRefreshInfoByBossId(kDabaoLayerTwo[0])->is_concern, 1);
}

TEST_F(BossCtrlTest, BossHomeScenesAskTheWorldListOnEntering) {
  EnterScene();
  Sent().Clear();
  EnterScene(103, {20, 20});
  // An ordinary scene must ask nothing. That also leaves the count at 0, so the request seen after
  // the next entry belongs to that entry.
  EXPECT_EQ(Sent().Count<CSWorldBossReq>(), 0);
  EnterScene(305, {20, 46});
  EXPECT_GE(Sent().Count<CSWorldBossReq>(), 1);
  EXPECT_EQ(Sent().Last<CSWorldBossReq>()->opera_type, BossReqType::ALLINFO);
}

// What an open-world boss ground says when it is entered, whichever logic the scene runs.
TEST_F(BossCtrlTest, ABossHuntsGroundClosesTheHallAndTheBossWindow) {
  EnterScene();
  ActHallCtrl::Instance().Open();
  BossCtrl::Instance().Open();
  Wait(0.5);
  ASSERT_TRUE(IsShown("ActHallView"));
  ASSERT_TRUE(IsShown("BossView"));
  // The signal is raised directly, without a change of scene, so the windows can only have been
  // closed by those who listen to it.
  LogicSeams::Instance().boss_ground_entered.Emit();
  Wait(0.5);
  EXPECT_FALSE(IsShown("ActHallView"));
  EXPECT_FALSE(IsShown("BossView"));
}

TEST_F(BossCtrlTest, AWorldBossGroundShowsItsBossesAndATombstoneForTheDeadOne) {
  EnterScene();
  const int64_t back = Now() + 90;
  Push(SCWorldBossInfo{.boss_list = {Dead(kWorldBoss, back)}});
  // The choice is made before entering, because the walk to the boss checked below is already set
  // up when the entry is done.
  Model().SetCurSelectBossID(0, 1, kWorldBoss);
  EnterScene(kWorldGround, {20, 46});
  ASSERT_TRUE(Ctrl().IsFollowListShown());
  ASSERT_EQ(Ctrl().GetFollowList().size(), 1u);
  EXPECT_EQ(Ctrl().GetFollowList()[0].boss_id(), kWorldBoss);
  EXPECT_EQ(TextOf("BossFollow/lbl_boss_name"), "Ashmaw the Cinder Wolf Lv.60");
  const auto* title = dynamic_cast<const Sprite*>(FindNode("BossFollow/img_follow_title"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->PicturePath(), "res/xui/mainui/word_boss_follow_select.png");
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_cfg_id, kWorldBoss);
  ASSERT_EQ(GetScene().GetBossStoneList().size(), 1u);
  // The reference is kept on purpose: after the second death it is read again, which shows that
  // the same stone was updated and not replaced by a new one.
  auto& stone = static_cast<BossStoneObj&>(*GetScene().GetBossStoneList().begin());
  EXPECT_EQ(stone.GetVo().live_time, back);
  Step(60);  // let the task list beneath finish fading out
  SaveShot("boss_follow");

  // A second death in the ground moves the tombstone, and asks the list again.
  Sent().Clear();
  Push(SCWorldBossOnDie{.boss_id = kWorldBoss, .next_refresh_time = back + 300});
  EXPECT_EQ(GetScene().GetBossStoneList().size(), 1u);
  EXPECT_EQ(stone.GetVo().live_time, back + 300);
  EXPECT_EQ(Sent().Count<CSWorldBossReq>(), 1);

  // Leaving gives the task list back; outside, a death asks nothing.
  EnterScene(103, {20, 20});
  EXPECT_FALSE(Ctrl().IsFollowListShown());
  Sent().Clear();
  Push(SCWorldBossOnDie{.boss_id = kWorldBoss, .next_refresh_time = Now() + 400});
  EXPECT_EQ(Sent().Count<CSWorldBossReq>(), 0);
}

// The ground's list of bosses is shown all the same; it does not depend on any of them being dead.
TEST_F(BossCtrlTest, AnAliveBossGetsNoTombstone) {
  EnterScene();
  Push(SCWorldBossInfo{.boss_list = {Alive(kWorldBoss)}});
  EnterScene(kWorldGround, {20, 46});
  EXPECT_TRUE(Ctrl().IsFollowListShown());
  EXPECT_EQ(GetScene().GetBossStoneList().size(), 0u);
}

// The ancient grounds' bosses are not in the home grounds' index: a death there still raises a
// tombstone where the boss stood.
TEST_F(BossCtrlTest, AnAncientBossThatFallsInItsGroundGetsATombstone) {
  constexpr int kAncientBoss = 3436;  // Of the first ancient layer, scene 2200.
  EnterScene();
  Push(SCShangGuBossLayerInfo{.boss_info_list = {Alive(kAncientBoss)}});
  EnterScene(2200, {30, 30});
  // Nothing is raised on entry, as the boss is alive, so the stone found later must come from the
  // death message.
  EXPECT_EQ(GetScene().GetBossStoneList().size(), 0u);
  const int64_t back = Now() + 90;
  // The message type is the one used for world bosses, though the boss belongs to an ancient
  // ground.
  Push(SCWorldBossOnDie{.boss_id = kAncientBoss, .next_refresh_time = back});
  ASSERT_EQ(GetScene().GetBossStoneList().size(), 1u);
  auto& stone = static_cast<BossStoneObj&>(*GetScene().GetBossStoneList().begin());
  EXPECT_EQ(stone.GetVo().boss_id, kAncientBoss);
  EXPECT_EQ(stone.GetVo().live_time, back);
}

// The tombstones of an ancient ground are those of the chosen layer's whole list, the hidden
// boss's among them; a ground entered without a chosen layer raises none.
TEST_F(BossCtrlTest, AnAncientGroundRaisesTheTombstonesOfTheChosenLayer) {
  constexpr int kInnerLayer = 2;  // The second list: scene 2201.
  constexpr int kInnerBoss = 3438;
  constexpr int kHiddenBoss = 3435;
  EnterScene();
  const int64_t back = Now() + 90;
  Push(SCShangGuBossLayerInfo{.boss_info_list = {Dead(kInnerBoss, back), Dead(kHiddenBoss, back)}});
  // The layer given here decides which list the ground takes on entry. The chosen boss itself does
  // not narrow it, so the stone of the hidden boss is raised too.
  Model().SetCurSelectBossID(BossViewIndex::SGBOSS, kInnerLayer, kInnerBoss);
  EnterScene(2201, {30, 30});
  // Gathered in a set, because the order in which the stones were raised does not matter.
  std::set<int> stones;
  for (SceneObj& stone : GetScene().GetBossStoneList()) {
    stones.insert(static_cast<BossStoneObj&>(stone).GetVo().boss_id);
  }
  EXPECT_EQ(stones, (std::set<int>{kInnerBoss, kHiddenBoss}));

  EnterScene(103, {20, 20});
  // Only the choice is dropped. Both deaths are still in the model, so the lack of stones after
  // the second entry is due to the missing layer.
  Model().SetCurSelectBossID(-1, -1, -1);
  EnterScene(2201, {30, 30});
  EXPECT_EQ(GetScene().GetBossStoneList().size(), 0u);
}

TEST_F(BossCtrlTest, ACallBossTitleWaitsForItsRoleAndTheNewestWordWins) {
  constexpr int kLate = 40;
  constexpr int kLeft = 41;
  EnterScene();
  // None of these roles is in the scene yet, so the words have to wait. For the first role the
  // later word, which takes the title away, replaces the earlier one.
  Push(SCBossOwnerChangeInfo{.user_id = kLate, .is_show_title = 1});
  Push(SCBossOwnerChangeInfo{.user_id = kLate, .is_show_title = 0});
  Push(SCBossOwnerChangeInfo{.user_id = kLeft, .is_show_title = 1});
  Wait(1.5);
  Push(PlayerAt(kLate, {42, 32}));
  Wait(1.5);
  EXPECT_FALSE(Ctrl().HasCallBossTitle(kLate));  // The older word did not come back.

  Push(SCBossOwnerChangeInfo{.user_id = kLate, .is_show_title = 1});
  // The role is present by now, so the title is there at once, without any wait.
  EXPECT_TRUE(Ctrl().HasCallBossTitle(kLate));

  // The wait for a role ends with its scene: another role may take its id there.
  EnterScene(103, {20, 20});
  Push(PlayerAt(kLeft, {22, 20}));
  Wait(1.5);
  EXPECT_FALSE(Ctrl().HasCallBossTitle(kLeft));
}

TEST_F(BossCtrlTest, ATiredRoleLetsGoOfABossButFightsOn) {
  constexpr int kBossObj = 30;
  constexpr int kWolfObj = 31;
  struct Case {
    int tire;
    int target;
    bool kept;
  };
  // The content allows five world bosses a day.
  for (const Case c :
       {Case{4, kBossObj, true}, Case{5, kBossObj, false}, Case{5, kWolfObj, true}}) {
    EnterScene(kWorldGround, {20, 46});
    Push(SCWorldBossInfo{.tire_value = c.tire});
    Push(MonsterAt(kBossObj, {24, 46}, kWorldBoss));
    Push(MonsterAt(kWolfObj, {22, 46}));
    // The target is set by hand first, so that the following update has something to keep or to
    // let go.
    hud::SetTargetObj(GetScene().GetObjectByObjId(c.target));
    GetScene().GetSceneLogic().GuaiJiMonsterUpdate(0, 0.1);
    EXPECT_EQ(MainuiData::GetTargetObj() != nullptr, c.kept) << c.tire << " " << c.target;
    // The message belongs to letting go: it must appear in the second case and be absent in the
    // other two.
    EXPECT_EQ(Shows("Come back tomorrow"), !c.kept);
    // Gives the message time to go. The third case expects none and would otherwise still see the
    // one from the second.
    Wait(5);
  }
}

// At the guild's own boss every player is a friend whatever the attack mode, and automatic battle
// lets go of a player; the tests that come before the players' own (shadows) keep their answers.
TEST_F(BossCtrlTest, AtTheGuildBossNoPlayerIsAnEnemyInAnyMode) {
  constexpr int kMember = 40;
  constexpr int kShadow = 41;
  constexpr int kBossObj = 42;
  EnterScene(kWorldGround, {20, 46});
  Push(PlayerAt(kMember, {22, 46}));
  Push(PlayerAt(kShadow, {23, 46}));
  Push(MonsterAt(kBossObj, {24, 46}));
  // Sets this player apart as a shadow, which the logic judges before its rule for players
  // applies.
  GetScene().GetRoleByObjId(kShadow)->GetVo().is_shadow = 1;
  // The logic is built and asked directly, while the scene that supplies the objects stays an
  // ordinary world-boss ground.
  const GuildBossSceneLogic logic;
  const Role& member = *GetScene().GetRoleByObjId(kMember);
  for (const int mode :
       {GameEnum::ATTACK_MODE_PEACE, GameEnum::ATTACK_MODE_GUILD, GameEnum::ATTACK_MODE_ALL}) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, mode);
    const Verdict verdict = logic.IsEnemy(member, Hero());
    EXPECT_FALSE(verdict.yes) << mode;
    EXPECT_EQ(verdict.reason, Lang("Fight", "Side")) << mode;
  }
  // The loop has left the attack mode at ATTACK_MODE_ALL, and these answers are given under it.
  EXPECT_TRUE(logic.IsEnemy(*GetScene().GetRoleByObjId(kShadow), Hero()).yes);
  EXPECT_TRUE(logic.IsEnemy(*GetScene().GetObjectByObjId(kBossObj), Hero()).yes);
  EXPECT_FALSE(logic.IsGuiJiMonsterEnemy(member));
  EXPECT_TRUE(logic.IsGuiJiMonsterEnemy(*GetScene().GetObjectByObjId(kBossObj)));
}

// With nothing targeted, a player anywhere within the selection reach is taken before the boss.
TEST_F(BossCtrlTest, AContestedGroundTakesAnEnemyPlayerInReachBeforeItsBoss) {
  constexpr int kVipGround = 321;
  constexpr int kRival = 50;
  constexpr int kBossObj = 51;
  constexpr TilePos kEntry{20, 46};
  // At 12 tiles the rival is within reach and at 31 he is not. The boss stands 4 tiles away in
  // both cases, so choosing by distance alone would take it each time.
  for (const auto& [tiles_away, is_taken] : {std::pair{12, true}, std::pair{31, false}}) {
    SCOPED_TRACE(tiles_away);
    EnterScene(kVipGround, kEntry);
    // In this mode another player counts as an enemy; without that the rival would not be a
    // candidate at all.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
    Push(PlayerAt(kRival, {kEntry.x + tiles_away, kEntry.y}));
    Push(MonsterAt(kBossObj, {kEntry.x + 4, kEntry.y}, kWorldBoss));
    hud::SetTargetObj(nullptr);
    GetScene().GetSceneLogic().GuaiJiMonsterUpdate(0, 0.1);
    const SceneObj* rival = GetScene().GetObjectByObjId(kRival);
    EXPECT_EQ(MainuiData::GetTargetObj() == rival, is_taken);
  }
}

// The lower ring of the rift lists its chosen layer: the crystal, the elite monster and the two
// bosses, of which the second lies dead.
TEST_F(BossCtrlTest, ACrossServerGroundListsItsChosenLayerAndTombstonesItsDeadBoss) {
  constexpr int kLowerRing = 1450;
  constexpr int kWarden = 3411;
  constexpr int kSecondBoss = 3412;
  const int64_t back = Now() + 90;
  EnterScene();
  // The warden stands by is_exist. The second boss is left without it and gets a return time
  // instead, which makes it the one to bury and to count down.
  Push(SCCrossBossSceneInfo{.layer = 1,
                            .boss_list = {{.boss_id = kWarden, .is_exist = 1},
                                          {.boss_id = kSecondBoss, .next_flush_time = back}}});
  Model().SetCurSelectBossID(BossViewIndex::KFBoss, 1, kWarden);
  EnterScene(kLowerRing, {20, 46});
  ASSERT_TRUE(Ctrl().IsFollowListShown());
  std::vector<int> listed;
  for (const BossListRow& entry : Ctrl().GetFollowList()) listed.push_back(entry.boss_id());
  EXPECT_EQ(listed, (std::vector<int>{126, 3430, kWarden, kSecondBoss}));
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_cfg_id, kWarden);
  ASSERT_EQ(GetScene().GetBossStoneList().size(), 1u);
  auto& stone = static_cast<BossStoneObj&>(*GetScene().GetBossStoneList().begin());
  EXPECT_EQ(stone.GetVo().boss_id, kSecondBoss);
  EXPECT_EQ(stone.GetVo().live_time, back);
  // The dead boss counts down to its return; the others stand.
  const std::string listed_words = TextOf("BossFollow");
  const std::string standing = Lang("Boss", "Refreshed");
  // Counts how often the word for standing occurs in the whole text of the list: once each for the
  // crystal, the elite monster and the warden, but not for the dead boss.
  int stand = 0;
  for (size_t at = listed_words.find(standing); at != std::string::npos;
       at = listed_words.find(standing, at + 1)) {
    ++stand;
  }
  EXPECT_EQ(stand, 3) << listed_words;
  // The map marks the layer's two bosses, not its crystal or its elite monster.
  std::vector<MapMarker> markers;
  MapSeams::Instance().markers.CallAll(kLowerRing, markers);
  std::vector<TilePos> marked;
  for (const MapMarker& marker : markers) marked.push_back(marker.tile);
  EXPECT_EQ(marked, (std::vector<TilePos>{{60, 40}, {90, 70}}));
  SaveShot("boss_cross_follow");

  // A later word from the ground moves the tombstone rather than raising another.
  Push(SCCrossBossSceneInfo{.layer = 1,
                            .boss_list = {{.boss_id = kSecondBoss, .next_flush_time = back + 60}}});
  EXPECT_EQ(GetScene().GetBossStoneList().size(), 1u);
  // Read through the reference taken before the message, so it is the first stone that carries the
  // new time.
  EXPECT_EQ(stone.GetVo().live_time, back + 60);

  // Without a chosen layer there is nothing to list and no tombstone, but the chosen boss is still
  // walked to.
  EnterScene();
  // The layer is -1 while the boss stays chosen. The list and the stones follow the layer, but the
  // walk follows the boss.
  Model().SetCurSelectBossID(BossViewIndex::KFBoss, -1, kWarden);
  EnterScene(kLowerRing, {20, 46});
  EXPECT_FALSE(Ctrl().IsFollowListShown());
  EXPECT_EQ(GetScene().GetBossStoneList().size(), 0u);
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_cfg_id, kWarden);
}

// Where bosses are fought over, the role walks towards a monster out of view each time it stands,
// with none of the usual pause between such walks, but only towards one nearer than 20 tiles.
TEST_F(BossCtrlTest, ContestedGroundsWalkToNearUnseenMonstersWithoutAPause) {
  constexpr int kVipGround = 321;
  constexpr TilePos kEntry{20, 46};
  struct Case {
    int scene_id;
    int tiles_away;
    bool walks;
  };
  // The world ground is tried on both sides of the 20-tile limit, at 15 and at 25. The other two
  // grounds show that the walk is not peculiar to one kind.
  for (const Case c : {Case{kWorldGround, 15, true}, Case{kWorldGround, 25, false},
                       Case{kVipGround, 15, true}, Case{kOuterVale, 15, true}}) {
    SCOPED_TRACE(testing::Message() << c.scene_id << " " << c.tiles_away);
    EnterScene(c.scene_id, kEntry);
    Push(SCSkillListInfoAck{.default_skill_index = 0,
                            .skill_list = {{0, {.index = 0, .skill_id = 1, .level = 1}}}});
    // The monster is known from this position message alone and is not placed in the scene, which
    // is what makes it out of view.
    SCAllObjMoveInfo unseen;
    unseen.obj_move_info_list.push_back({.obj_id = 900,
                                         .obj_type = SceneObjType::Monster,
                                         .type_special_id = 1002,
                                         .pos_x = static_cast<double>(kEntry.x + c.tiles_away),
                                         .pos_y = static_cast<double>(kEntry.y)});
    Push(unseen);
    BaseSceneLogic& logic = GetScene().GetSceneLogic();
    const double now = 100;
    // The second round comes half a second after the first. The role is made to stand before each
    // update, so it has to set out anew, and a pause between walks would show up as no movement.
    for (const double later : {0.0, 0.5}) {
      Hero().DoStand();
      logic.GuaiJiMonsterUpdate(now + later, 0.1);
      EXPECT_EQ(Hero().IsMove(), c.walks) << later << " s on";
    }
    Hero().DoStand();
  }
}

// In the ancient grounds the chosen boss is fought first, though another boss stands nearer.
TEST_F(BossCtrlTest, TheAncientGroundsTakeTheChosenBossBeforeANearerOne) {
  constexpr int kNearObj = 30;
  constexpr int kChosenObj = 31;
  constexpr int kNearBoss = 3436;
  constexpr int kFarBoss = 3437;
  constexpr TilePos kEntry{30, 30};
  struct Case {
    int chosen;
    int target;
  };
  // The chosen boss stands 7 tiles away and the other 3. With a choice the farther one is taken,
  // and with -1 the nearer one.
  for (const Case c : {Case{kFarBoss, kChosenObj}, Case{-1, kNearObj}}) {
    SCOPED_TRACE(c.chosen);
    Model().SetCurSelectBossID(BossViewIndex::SGBOSS, 0, c.chosen);
    EnterScene(kOuterVale, kEntry);
    Push(SCSkillListInfoAck{.default_skill_index = 0,
                            .skill_list = {{0, {.index = 0, .skill_id = 1, .level = 1}}}});
    Push(MonsterAt(kNearObj, {kEntry.x + 3, kEntry.y}, kNearBoss));
    Push(MonsterAt(kChosenObj, {kEntry.x + 7, kEntry.y}, kFarBoss));
    hud::SetTargetObj(nullptr);
    // Automatic battle is switched on and left to run for a moment, so the target comes from the
    // scene's own updates and not from a direct call.
    GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
    Wait(0.3);
    const SceneObj* target = MainuiData::GetTargetObj();
    EXPECT_EQ(target ? target->GetObjId() : 0, c.target);
    // Leaves the ground so that the next case enters it anew, with its own choice and without the
    // monsters placed here.
    EnterScene();
  }
}

// The world's grounds ask where everything is every three seconds and show no end count-down; the
// ancient grounds ask once, and count down to the dungeon's end as a dungeon does.
TEST_F(BossCtrlTest, GroundsAskForUnseenObjectsAndCountDownAsTheirKindDoes) {
  std::vector<double> end_times;
  // The end is put 600 seconds ahead, so a ground that counts down has a time to show. The second
  // override collects what would go to the HUD, and an empty list then means that no count-down
  // was started.
  const Token leave_time = LogicSeams::Instance().dungeon_leave_time.Override(
      [] { return std::optional<double>(TimeCtrl::GetServerTime() + 600); });
  const Token end_time = HudLink::Instance().set_dungeon_end_time.Override(
      [&](double at) { end_times.push_back(at); });
  struct Case {
    int scene_id;
    int asks;
    bool counts_down;
  };
  // In the 10 seconds waited, asking on entry and then every three seconds gives the moments 0, 3,
  // 6 and 9, which makes four requests.
  for (const Case c : {Case{kWorldGround, 4, false}, Case{kOuterVale, 1, true}}) {
    SCOPED_TRACE(c.scene_id);
    EnterScene();
    // Cleared after the neutral scene is entered, so nothing noted while leaving the previous
    // ground is counted for the next one.
    end_times.clear();
    Sent().Clear();
    EnterScene(c.scene_id, {30, 30});
    Wait(10);
    EXPECT_EQ(Sent().Count<CSGetAllObjMoveInfoReq>(), c.asks);
    EXPECT_EQ(!end_times.empty(), c.counts_down);
  }
}

using BossGroundsAgainstServerTest = PracticeTest;

TEST_F(BossGroundsAgainstServerTest, ACavernEntryTakesItsPassAndAKillAngersTheRole) {
  constexpr int kPass = 26944;
  constexpr int kCavernLurker = 3101;
  Play("enter veteran");
  const auto passes = [] { return ItemData::Instance().GetItemNumInBagById(kPass); };
  const int64_t before = passes();
  // The entry costs one pass, so without any the rest of the test would have no meaning.
  ASSERT_GT(before, 0);
  boss::SendDongKuBossReq(BossReqType::ENTER, 1, kCavernLurker);
  Play("until lbl_map_name Glimmerdeep, Upper Caverns");
  // The list depends on answers from the server, so it is awaited for up to five seconds instead
  // of being expected at once.
  ASSERT_TRUE(WaitFor([&] { return Ctrl().IsFollowListShown(); }, 5));
  EXPECT_EQ(Ctrl().GetFollowList().size(), 2u);
  EXPECT_EQ(passes(), before - 1);
  EXPECT_EQ(Model().GetDabaoEnterTimes(), 1);

  Play("/gm killboss:");
  // The kill is carried out by the server, and the anger reaches the model with a later message.
  // Waiting for a value above 0 keeps the exact check below from reading it too early.
  ASSERT_TRUE(WaitFor([] { return Model().GetDabaoBossAngryValue().first > 0; }, 5));
  EXPECT_EQ(Model().GetDabaoBossAngryValue().first, 30);
  EXPECT_GT(Model().GetBossRefreshInfoByBossId(kCavernLurker)->next_refresh_time, 0);
}

}  // namespace
}  // namespace corvanth
