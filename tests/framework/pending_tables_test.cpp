/*
 * Reads configuration tables through ConfigManager and compares chosen rows, counts and
 * cross-references with the values expected of them. The two Read helpers fetch a table by its
 * type or by a given name, and the tests work on the references that they return. Much of the
 * checking concerns default rows: a field that a row leaves out takes the sheet's default, while a
 * stated value, zero included, stands. The last test turns to damaged sheets, where a row that
 * fails its check is dropped with a message and its sound neighbour is kept.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "features/dungeons/mijing/mijing_data.h"
#include "features/dungeons/team_tower/team_climb_tower_data.h"
#include "framework/tables/combine_activity_table.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/daily_fb_table.h"
#include "framework/tables/pending/camp_war_tables.h"
#include "framework/tables/pending/cross_battle_tables.h"
#include "framework/tables/pending/cross_leisure_tables.h"
#include "framework/tables/pending/cross_rank_tables.h"
#include "framework/tables/pending/daily_field_tables.h"
#include "framework/tables/pending/dungeon_tables.h"
#include "framework/tables/pending/older_combine_tables.h"
#include "framework/tables/pending/task_goal_tables.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// The tables that no feature reads yet, read as they ship or from their sample sheets.
class PendingTablesTest : public TableTest {
 protected:
  // Serves types that bring their own table name, which is why nothing but the type is passed. The
  // result is dereferenced at once, so the table has to be there by the time a test asks for it.
  template <NamedTable T>
  static const T& Read() {
    return *ConfigManager::GetAutoConfig<T>();
  }
  // Needed where one row layout is served under several names, as with the variants in
  // kCrossRandActivityTables: the type alone could not tell which of them is meant.
  template <typename T>
  static const T& Read(const TableName& name) {
    return *ConfigManager::GetConfig<T>(name);
  }
};

TEST_F(PendingTablesTest, TheDailyFieldEventsTakeTheirWeekdaysAndTiersFromTheDefaultRows) {
  const BattlefieldTable& zhuxie = Read<BattlefieldTable>();
  EXPECT_EQ(zhuxie.other.ct_res_id, 101);
  EXPECT_EQ(std::ranges::count(zhuxie.other.content, '>'), 4) << "four numbered rules";
  ASSERT_EQ(zhuxie.task_list.size(), 5U);
  // Ids count from 1 and rows from 0, so the task at row 3 below is task 4. A row that was dropped
  // or moved would break this numbering, even if the count still came out right.
  for (size_t k = 0; k < zhuxie.task_list.size(); ++k) {
    EXPECT_EQ(zhuxie.task_list[k].task_id, static_cast<int>(k) + 1);
  }
  const BattlefieldTaskRow& kill_players = zhuxie.task_list[3];
  EXPECT_EQ(kill_players.task_type, BattlefieldTaskRow::kKillPlayers);
  EXPECT_EQ(kill_players.reward_item1.item_id, 27423);
  // A reward place with no item reads as id 0. This task fills the first place alone, while the
  // fifth task also has an item in its third.
  EXPECT_EQ(kill_players.reward_item2.item_id, 0);
  EXPECT_EQ(kill_players.reward_item3.item_id, 0);
  EXPECT_EQ(zhuxie.task_list[4].world_min_level, 101);
  EXPECT_EQ(zhuxie.task_list[4].reward_item3.item_id, 27419);

  const MoShenTable& moshen = Read<MoShenTable>();
  ASSERT_EQ(moshen.moshen_jianglin.size(), 7U);
  // One base reward a day, in a three-day cycle from Sunday.
  for (size_t day = 0; day < moshen.moshen_jianglin.size(); ++day) {
    const MoShenDayRow& row = moshen.moshen_jianglin[day];
    EXPECT_EQ(row.tm_wday, static_cast<int>(day));
    // The three remainders exclude one another, so exactly one of the three fields is 1 on a given
    // day. Sunday, day 0, gives (1, 0, 0), Monday gives (0, 1, 0) and Tuesday (0, 0, 1). Seven
    // days do not divide by three, so Saturday, day 6, has remainder 0 and pays the same as the
    // Sunday that follows it.
    EXPECT_EQ(std::tuple(row.base_tongbi, row.base_xianhun, row.base_yuanli),
              std::tuple(day % 3 == 0, day % 3 == 1, day % 3 == 2))
        << day;
  }
  const MoShenDayRow& sunday = moshen.moshen_jianglin[0];
  EXPECT_EQ(sunday.tm_wday, 0);
  EXPECT_EQ(std::tuple(sunday.base_tongbi, sunday.base_xianhun, sunday.base_yuanli),
            std::tuple(1, 0, 0));
  EXPECT_EQ(std::tuple(sunday.scene_id, sunday.pos_x, sunday.pos_y), std::tuple(104, 138, 149));
  EXPECT_EQ(moshen.moshen_jianglin[1].tm_wday, 1);
  EXPECT_EQ(moshen.moshen_jianglin[1].base_xianhun, 1);

  ASSERT_EQ(moshen.moshen_jianglin_boss.size(), 7U);
  // The bosses turn in the same three-day cycle as the base rewards, each day starting ten ids
  // above the one before until the cycle restarts on Wednesday.
  constexpr int kFirstBossOfDay[] = {31201, 31211, 31221, 31201, 31211, 31221, 31201};
  for (size_t day = 0; day < moshen.moshen_jianglin_boss.size(); ++day) {
    const MoShenBossRow& row = moshen.moshen_jianglin_boss[day];
    EXPECT_EQ(row.tm_wday, static_cast<int>(day));
    EXPECT_THAT(row.world_levels, ElementsAre(40, 50, 55, 60, 65, 70));
    EXPECT_EQ(row.boss_ids[0], kFirstBossOfDay[day]) << day;
    // The six ids match the six world levels place by place. The first and the last are checked,
    // five apart: on Sunday that is 31201 for level 40 and 31206 for level 70.
    EXPECT_EQ(row.boss_ids[5], kFirstBossOfDay[day] + 5) << day;
  }
  EXPECT_EQ(moshen.moshen_jianglin_boss[0].boss_ids[5], 31206);
  EXPECT_EQ(moshen.moshen_jianglin_boss[1].tm_wday, 1);
  EXPECT_EQ(moshen.moshen_jianglin_boss[1].boss_ids[0], 31211);
}

TEST_F(PendingTablesTest, TheLeisureEventsFillWhatARowLeavesOutButNotWhatItStates) {
  const FunnyFarmTable& farm = Read<FunnyFarmTable>();
  ASSERT_EQ(farm.plant.size(), 6U);
  EXPECT_EQ(farm.plant[1].type, 1);
  // The second row is used here because its type equals its index, as the fifth row's does below,
  // so a shifted sheet would show up in both.
  EXPECT_EQ(farm.plant[1].gather_id_harvest, 214);
  EXPECT_EQ(farm.plant[4].name, "Wheat");
  EXPECT_EQ(farm.plant[4].type, 4);
  EXPECT_EQ(farm.plant[4].score, 1400) << "what the row states stands";
  EXPECT_EQ(farm.other.double_score_begin_time, 1400);
  EXPECT_EQ(std::tuple(farm.other.content, farm.other.ct_res_id, farm.other.tip_res_id),
            std::tuple(std::string(), 101, 101))
      << "the rules text ships empty";
  ASSERT_EQ(farm.soil.size(), 112U);
  EXPECT_EQ(std::pair(farm.soil[9].pos_x, farm.soil[9].pos_y), std::pair(84, 119));
  EXPECT_EQ(std::pair(farm.soil[83].pos_x, farm.soil[83].pos_y), std::pair(38, 44));
  // The running number equals the row index over the whole sheet, so the positions checked above
  // at rows 9 and 83 belong to the plots numbered 9 and 83.
  for (size_t seq = 0; seq < farm.soil.size(); ++seq) {
    EXPECT_EQ(farm.soil[seq].seq, static_cast<int>(seq));
  }

  const PastureTable& pasture = Read<PastureTable>();
  ASSERT_EQ(pasture.fence.size(), 4U);
  EXPECT_EQ(pasture.fence[0].x1, 40);
  EXPECT_EQ(pasture.fence[0].y2, 180);
  EXPECT_EQ(pasture.skill[1].index, 1);
  EXPECT_EQ(pasture.skill[2].skill_id, 252);
  // Neighbouring rows differ in this flag, 0 here and 1 in the next, so the pair shows that the
  // value is read for each row and not shared by the sheet.
  EXPECT_EQ(pasture.skill[2].is_need_target, 0);
  EXPECT_EQ(pasture.skill[3].is_need_target, 1);

  const DancingPartyTable& party = Read<DancingPartyTable>();
  ASSERT_EQ(party.song_cfg.size(), 11U) << "the chart's first eleven beats";
  EXPECT_EQ(party.song_cfg[2].type, 3) << "from the default row";
  EXPECT_EQ(party.song_cfg.front().time_ms, 442);
  EXPECT_EQ(party.song_cfg.back().time_ms, 1090);
  for (size_t k = 0; k < party.song_cfg.size(); ++k) {
    const DancingSongRow& beat = party.song_cfg[k];
    EXPECT_EQ(beat.song_id, 1);
    // The total is tied to the beat's own time: the first beat gives 442 + 300 = 742 and the last
    // 1090 + 300 = 1390. Both lie below the default of 1516, so a beat that wrongly fell back on
    // the default row could not pass.
    EXPECT_EQ(beat.total_time_ms, beat.time_ms + 300) << "never the default row's 1516";
    // Beats have to rise strictly, so two beats at the same moment fail as well. The first one has
    // no predecessor to compare with.
    if (k > 0) EXPECT_GT(beat.time_ms, party.song_cfg[k - 1].time_ms);
  }
  EXPECT_EQ(party.other.scene_id, 6125);
  EXPECT_EQ(party.other.answer_count, 20);
  EXPECT_EQ(party.time_rank_reward[0].reward_score, 1000);
  EXPECT_EQ(party.time_rank_reward[2].reward_score, 600);
  EXPECT_EQ(party.time_rank_reward[4].reward_item.item_id, 22000);
}

// The sheets of empty rows are read whole, so their counts reach whoever asks the store.
TEST_F(PendingTablesTest, TheLeisureEventsServeTheirEmptySheetsByCount) {
  const DancingPartyTable& party = Read<DancingPartyTable>();
  const PastureTable& pasture = Read<PastureTable>();
  // The rows carry nothing to compare, so their number is the whole of what can be checked. A
  // reader that skipped empty rows would give zero here instead of 16 and 7.
  EXPECT_EQ(std::tuple(party.exp_cfg.size(), party.activity_open_time.size()), std::tuple(16U, 7U));
  EXPECT_EQ(std::tuple(pasture.monster_info.size(), pasture.create_pos.size(),
                       pasture.activity_open_time.size()),
            std::tuple(5U, 40U, 1U));
}

TEST_F(PendingTablesTest, AMazeLayerThatStatesNoDoorKeepsItsZeros) {
  const MiGongXianFuTable& maze = Read<MiGongXianFuTable>();
  ASSERT_EQ(maze.layer_list.size(), 21U);
  const MiGongLayerRow& second = maze.layer_list[1];
  // Layers count from 0, so the second row is layer 1. It has every door, which sets it against
  // the two rows below, where all but the first door are missing.
  EXPECT_EQ(std::tuple(second.mode, second.layer, second.scene_id), std::tuple(0, 1, 802));
  for (int door = 0; door < MiGongLayerRow::kDoors; ++door) EXPECT_TRUE(second.HasDoor(door));
  // These two rows leave out every door but the first. HasDoor has to answer false for the others,
  // which it could not do if a default row filled them with the doors of an ordinary layer.
  for (const MiGongLayerRow* boss_layer : {&maze.layer_list[5], &maze.layer_list[6]}) {
    EXPECT_TRUE(boss_layer->HasDoor(0));
    for (int door = 1; door < MiGongLayerRow::kDoors; ++door) {
      EXPECT_FALSE(boss_layer->HasDoor(door)) << boss_layer->layer << " " << door;
    }
  }
  EXPECT_EQ(maze.mode_list[1].mode, 1);

  const TowerDefendTable& tower = Read<TowerDefendTable>();
  ASSERT_EQ(tower.wave_list.size(), 15U);
  const TowerDefendWaveRow& last = tower.wave_list[9];
  // The tenth wave has a single monster, in the second of the three places. The zeros on either
  // side are real values, in contrast to rows 4 and 7, where all three places are filled.
  EXPECT_THAT(last.monster_counts, ElementsAre(0, 1, 0));
  EXPECT_EQ(last.next_wave_s, 99999);
  EXPECT_THAT(tower.wave_list[4].monster_counts, ElementsAre(1, 1, 1));
  EXPECT_THAT(tower.wave_list[7].monster_counts, ElementsAre(2, 1, 2));
  EXPECT_EQ(tower.wave_list[1].wave, 1) << "from the default row";
  // Row 10 already belongs to level 1, so the sheet holds more than one level in a single list,
  // and a row index is not a wave number beyond the first level.
  EXPECT_EQ(std::pair(tower.wave_list[10].level, tower.wave_list[10].wave_level), std::pair(1, 40));
  EXPECT_EQ(Read<CrossMessBattleTable>().other.is_open, 1);
  EXPECT_EQ(Read<CrossNightFightTable>().other.is_open, 1);
  const std::vector<CrossWeekRewardRow>& week = Read<CrossRankWeekRewardTable>().reward;
  ASSERT_EQ(week.size(), 10U);
  // Row 1 reads its rank from the default row and row 7 has rank 7, so the index and the rank
  // agree at both places.
  EXPECT_EQ(week[1].rank_idx, 1) << "from the default row";
  EXPECT_EQ(week[7].rank_idx, 7);
  EXPECT_EQ(week[7].reward_item.item_id, 22000);
}

// Both full variants read one ladder, though each default row fills different places.
TEST_F(PendingTablesTest, TheRankingVariantsReadOneLadderFromTheirOwnDefaults) {
  // One expected place, shared by both rankings. The total is a single field because recharge and
  // consumption ask for the same one, while the joining and the placing rewards have item ids of
  // their own in each ranking.
  struct Place {
    int rank;
    int64_t person_chongzhi, total;
    int recharge_join, recharge_place;
    int consume_join, consume_place;
  };
  // Ranks 7 to 9 are not listed: rank 6 and rank 10 stand for the ends of the band that the show
  // sheet writes as 6-10. Ranks 4 and 5 share their values but are both listed, as each has a row
  // of its own in the full sheets.
  const Place ladder[] = {
      {1, 10000, 80000, 29051, 29061, 29056, 29066}, {2, 9000, 70000, 29052, 29062, 29057, 29067},
      {3, 8000, 60000, 29053, 29063, 29058, 29068},  {4, 6000, 40000, 29054, 29064, 29059, 29069},
      {5, 6000, 40000, 29054, 29064, 29059, 29069},  {6, 4000, 20000, 29055, 29065, 29060, 29070},
      {10, 4000, 20000, 29055, 29065, 29060, 29070},
  };
  // The expected values are the same for both variants, so a field that one sheet's default row
  // fills and the other states in full has to come out alike. SCOPED_TRACE adds the variant,
  // counted from 1, and the rank to a failure, as the line number alone would not tell them apart.
  for (size_t variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant + 1);
    const auto& table = Read<CrossRandActivityTable>(kCrossRandActivityTables[variant]);
    ASSERT_EQ(table.chongzhi_rank.size(), 10U);
    ASSERT_EQ(table.consume_rank.size(), 10U);
    for (const Place& place : ladder) {
      SCOPED_TRACE(place.rank);
      // Ranks count from 1 and rows from 0, so rank 10 is found at row 9. The two size checks
      // above make that index valid.
      const CrossChongzhiRankRow& recharge = table.chongzhi_rank[place.rank - 1];
      EXPECT_EQ(recharge.rank, place.rank);
      EXPECT_EQ(recharge.need_person_chongzhi, place.person_chongzhi);
      EXPECT_EQ(recharge.need_total_chongzhi, place.total);
      EXPECT_EQ(recharge.join_reward_item.item_id, place.recharge_join);
      EXPECT_EQ(recharge.person_reward_item.item_id, place.recharge_place);
      const CrossConsumeRankRow& consume = table.consume_rank[place.rank - 1];
      EXPECT_EQ(consume.rank, place.rank);
      // Here the personal requirement is a text, not a number as in the recharge ranking. It
      // begins with the id of the item that the same place rewards: rank 1 expects 29066:1:1, and
      // rank 10 expects 29070:1:1.
      EXPECT_EQ(consume.need_person_consume, std::to_string(place.consume_place) + ":1:1");
      EXPECT_EQ(consume.need_total_consume, place.total);
      EXPECT_EQ(consume.join_reward_item.item_id, place.consume_join);
      EXPECT_EQ(consume.person_reward_item.item_id, place.consume_place);
    }
    std::vector<std::string> places;
    // The show sheet folds the ten ranks into five rows. Places gives a lone number when a row
    // covers one rank and a range when it covers more.
    for (const CrossRankShowRow& row : table.consume_rank_show) places.push_back(row.Places());
    EXPECT_THAT(places, ElementsAre("1", "2", "3", "4-5", "6-10"));
    EXPECT_EQ(table.chongzhi_rank_show[0].person_reward_item.item_id, 29061);
    // From here the index is that of a band and not of a rank: row 4 is the band 6-10, which needs
    // 20000, and row 3 below is the band 4-5 with the joining item 29059.
    EXPECT_EQ(table.chongzhi_rank_show[4].need_total_chongzhi, 20000);
    EXPECT_EQ(table.consume_rank_show[3].join_reward_item.item_id, 29059);
    EXPECT_EQ(table.dingji_wedding.wedding_reward_item.at(0).item_id, 22000);
  }
  // Outside the loop, since these are the values in which the two variants are not compared alike.
  // The first lists two activities and the second just one, so the type is looked up at a
  // different index in each.
  const auto& first = Read<CrossRandActivityTable>(kCrossRandActivityTables[0]);
  const auto& second = Read<CrossRandActivityTable>(kCrossRandActivityTables[1]);
  EXPECT_EQ(first.other.consume_rank_need_min_num, 10000);
  EXPECT_EQ(second.other.chongzhi_rank_need_min_num, 1000);
  ASSERT_EQ(first.activity_info.size(), 2U);
  EXPECT_EQ(first.activity_info[1].type, 4002);
  ASSERT_EQ(second.activity_info.size(), 1U);
  EXPECT_EQ(second.activity_info[0].type, 4000);
}

TEST_F(PendingTablesTest, TheReducedVariantKeepsItsEmptyPlaceRewardsEmpty) {
  const auto& third = Read<CrossRandActivityTable>(kCrossRandActivityTables[2]);
  EXPECT_EQ(third.other.test, 500);
  ASSERT_EQ(third.chongzhi_rank.size(), 10U);
  // This ladder differs from that of the full variants: the first two ranks stand alone, and from
  // the third on the totals fall in pairs, 40000 for ranks 3 and 4 down to 10000 for ranks 9 and
  // 10.
  const int64_t totals[] = {80000, 70000, 40000, 40000, 30000, 30000, 20000, 20000, 10000, 10000};
  for (int rank = 1; rank <= 10; ++rank) {
    SCOPED_TRACE(rank);
    const CrossChongzhiRankRow& row = third.chongzhi_rank[rank - 1];
    EXPECT_EQ(row.rank, rank);
    EXPECT_EQ(row.need_total_chongzhi, totals[rank - 1]);
    EXPECT_EQ(row.join_reward_item.item_id, 22000);
    // Ranks 1 to 3 have a personal reward. From rank 4 the id has to be 0, so a default item must
    // not slip in where the row has an empty reward, although the joining reward above is present
    // at every rank.
    EXPECT_EQ(row.person_reward_item.item_id, rank <= 3 ? 22000 : 0);
  }
}

TEST_F(PendingTablesTest, BothOpeningCalendarsStartTheRechargeRankingOnOneDay) {
  // Pairs the index of a calendar with its closing day, the one field in which the two are
  // expected to differ.
  const std::pair<size_t, const char*> ends[] = {{0, "2016_10_27"}, {1, "2016_10_25"}};
  for (const auto& [variant, end] : ends) {
    const auto& open = Read<CrossRandOpenTable>(kCrossRandOpenTables[variant]);
    ASSERT_EQ(open.act_open_cfg.size(), 1U);
    EXPECT_EQ(open.act_open_cfg[0].activity_type, 4000);
    EXPECT_EQ(open.act_open_cfg[0].begin_time, "2016_10_20");
    EXPECT_EQ(open.act_open_cfg[0].end_time, end);
  }
}

TEST_F(PendingTablesTest, CampRowsReadTheirDefaultsAndAZeroSideStaysZero) {
  const CampBossTable& bosses = Read<CampBossTable>();
  const CampBossRankRow& first = bosses.rank_reward[0];
  // The wide integers are written out because the tuple compares field by field: the literals then
  // have a 64-bit type like the amounts they are held against.
  EXPECT_EQ(std::tuple(first.rank, first.bind_coin, first.item1.num),
            std::tuple(1, int64_t{1000000}, int64_t{20}));
  const CampBossRow& fourth = bosses.boss[3];
  EXPECT_EQ(std::tuple(fourth.boss_id, fourth.camp, fourth.boss_x, fourth.boss_y),
            std::tuple(13, 2, 70, 92));
  ASSERT_EQ(bosses.boss.size(), 9U);
  for (size_t k = 0; k < bosses.boss.size(); ++k) {
    EXPECT_EQ(bosses.boss[k].boss_id, 10 + static_cast<int>(k));
    // The whole-number division groups the rows by three: rows 0 to 2 give camp 1, row 3 gives
    // camp 2 and row 8 gives camp 3. With ids from 10 this makes the fourth boss number 13 of camp
    // 2, as checked above.
    EXPECT_EQ(bosses.boss[k].camp, 1 + static_cast<int>(k) / 3) << "three bosses a camp";
  }
  ASSERT_EQ(bosses.rank_reward.size(), 5U);
  EXPECT_EQ(bosses.rank_reward[4].item1.item_id, 22000);

  const CampDefendTable& defend = Read<CampDefendTable>();
  EXPECT_EQ(defend.rank[3].rank, 4);
  EXPECT_EQ(defend.rank[3].reward_per, 8500);
  ASSERT_EQ(defend.win_reward.size(), 24U);
  // Rows 11 and 12 lie on either side of the change from one to zero. The zero is the telling
  // case: a reader that took zero for a missing value would put the default in its place.
  EXPECT_EQ(defend.win_reward[11].is_gongfang, 1);
  EXPECT_EQ(defend.win_reward[12].is_gongfang, 0) << "a zero that a row states stays zero";
  EXPECT_EQ(defend.win_reward[12].bind_coin, 100000);
  EXPECT_EQ(defend.win_reward[23].item.num, 11);
  ASSERT_EQ(defend.join_reward.size(), 12U);
  EXPECT_EQ(defend.join_reward[5].exp, 62208);
  EXPECT_EQ(defend.hurt_base_reward[11].role_level, 1201);

  const CampTable& camp = Read<CampTable>();
  // Drops gathers the row's drop fields into one list of four ids and keeps their order, which the
  // check on the front element below relies on.
  EXPECT_THAT(camp.normalduobao[0].Drops(), ElementsAre(90207, 65533, 90346, 90246));
  EXPECT_EQ(camp.normalduobao[1].sceneid, 452);
  EXPECT_EQ(camp.normalduobao[1].boss_res_id, 1047) << "from the default row";
  EXPECT_EQ(camp.normalduobao[3].Drops().front(), 90219) << "from the default row";
  ASSERT_EQ(camp.normalduobao.size(), 12U);
  EXPECT_EQ(camp.normalduobao[9].limit_level, 901);
  // The last two rows both belong to camp 2, so the camp cannot be worked out from whether the row
  // number is odd or even.
  EXPECT_EQ(std::tuple(camp.normalduobao[10].camp, camp.normalduobao[11].camp), std::tuple(2, 2));

  const GongChengZhanTable& siege = Read<GongChengZhanTable>();
  EXPECT_EQ(siege.other.block_area, "81:54@89:65@123:48@114:38");
  ASSERT_EQ(siege.weapon.size(), 18U);
  ASSERT_EQ(siege.skill.size(), 12U);
  // A strike's effect is the skill row that its first parameter names.
  const GongChengZhanWeaponRow& weak_point = siege.weapon[7];
  EXPECT_EQ(weak_point.type, GongChengZhanWeaponRow::kStrike);
  // The parameter is used directly as a zero-based row index, so it has to be from 0 to 11 for a
  // sheet of twelve skills. A negative value would turn into a huge index through the cast.
  const GongChengZhanSkillRow& skill = siege.skill[static_cast<size_t>(weak_point.param1)];
  EXPECT_EQ(std::tuple(skill.param_a, skill.param_b, skill.param_c), std::tuple(50, 20, 5));
  EXPECT_EQ(siege.weapon[0].type, GongChengZhanWeaponRow::kBossForm);
  EXPECT_EQ(siege.kill_reward.size(), 5U);
  // The last row's rank is 11 and is checked through back, which does not depend on how many rows
  // come before it.
  EXPECT_EQ(siege.rank_reward.back().rank, 11);
}

TEST_F(PendingTablesTest, DungeonTablesOfBothFoldersAreServedUnderTheirOwnNames) {
  const NewEquipFbTable& equip = Read<NewEquipFbTable>();
  ASSERT_EQ(equip.levelcfg.size(), 10U);
  EXPECT_EQ(equip.levelcfg[2].boss_id, 26502);
  EXPECT_EQ(equip.levelcfg[9].star3_combat, 13000);
  EXPECT_EQ(equip.levelcfg[9].times, 99);
  EXPECT_EQ(equip.levelcfg[0].chapter_name, "First Steps Abroad");
  const TeamFbTable& team = Read<TeamFbTable>();
  // The location is compared as a whole text, so it pins both the folder and the file name under
  // which this table is looked up.
  EXPECT_EQ(TeamFbTable::kTable.Location(), "scripts/config/auto/teamfbconfig.xml_auto");
  EXPECT_EQ(team.reward[1].open_reward.at(0).item_id, 28105);
  EXPECT_EQ(team.monster_cfg.size(), 8U);

  const ExerciseRoomTable& room = Read<ExerciseRoomTable>();
  ASSERT_EQ(room.exercise_room_cfg.size(), 6U);
  EXPECT_EQ(room.exercise_room_cfg[2].boss_appear_s, 270);
  // The third row differs from this one, 270 against 120, which shows that the default fills a gap
  // without overwriting what another row states.
  EXPECT_EQ(room.exercise_room_cfg[5].boss_appear_s, 120) << "from the default row";
  EXPECT_EQ(room.exercise_room_cfg[0].low_level, 70);
  EXPECT_EQ(room.reward_cfg[1].drop_id, 1683);

  const ExpFbTable& exp = Read<ExpFbTable>();
  ASSERT_EQ(exp.clear_cd.size(), 10U);
  EXPECT_EQ(exp.clear_cd[0].buy_times, 1);
  EXPECT_EQ(exp.clear_cd[2].clear_cd_gold, 20);
  // The price climbs with the purchases and has levelled off at 50 by the last three rows. The row
  // number goes into the message because the loop hides which of them failed.
  for (const size_t row : {7, 8, 9}) EXPECT_EQ(exp.clear_cd[row].clear_cd_gold, 50) << row;
  EXPECT_EQ(exp.other.cd, 1200);
  // ExpFbConfigTable is a different table from the ExpFbTable read above, in spite of the similar
  // name. Its prizes are a list, and at throws on an empty one where plain indexing would read
  // past its end.
  EXPECT_EQ(Read<ExpFbConfigTable>().levelcfg[1].reward_item_3_star.at(0).num, 10);
  EXPECT_EQ(Read<ExpFbConfigTable>().levelcfg[4].boss_id, 25010);

  // The daily dungeons' pop-up and the climbing tower for teams read their shipped rows.
  const std::vector<DailyFbRow>& daily = Read<DailyFbConfigTable>().dailyfb;
  ASSERT_EQ(daily.size(), 4U);
  EXPECT_EQ(daily[3].dailyfb_type, kDailyFbJade);
  EXPECT_EQ(std::pair(daily[0].rewart_1_star, daily[0].rewart_2_star), std::pair(3, 1));
  // Rows leave out what the sheet's default row gives: the vault's name, price and empty drops,
  // the court's third drop and background, the trial's kind and picture.
  EXPECT_EQ(std::tuple(daily[1].fb_name, daily[1].cost_gold, daily[1].drop_item_1),
            std::tuple("Golden Vault", 100, DailyFbRow::kNoDrop));
  // The raw field keeps the marker kNoDrop, while Drops always has four places and gives zero in
  // each when nothing drops.
  EXPECT_EQ(daily[1].Drops(), (std::array<int, 4>{}));
  EXPECT_EQ(std::pair(daily[3].drop_item_3, daily[3].bg_res), std::pair(27599, 3));
  EXPECT_EQ(std::pair(daily[0].dailyfb_type, daily[0].res), std::pair(0, 11));
  for (const DailyFbRow& row : daily) EXPECT_EQ(row.role_level, 130) << row.fb_name;
  const MultiChallengeTable& tower = Read<MultiChallengeTable>();
  EXPECT_EQ(tower.other.auto_item_id, 22000);
  EXPECT_EQ(tower.levelcfg[0].scene_id, 6105);
  // Row 5 is read below, so a shorter sheet has to stop the test here. That row opens layer 2, and
  // its rank starts again at 1, so a rank means something only together with its layer.
  ASSERT_GT(tower.rank_reward.size(), 5U);
  EXPECT_EQ(std::pair(tower.rank_reward[0].layer, tower.rank_reward[0].rank), std::pair(1, 1));
  EXPECT_EQ(std::pair(tower.rank_reward[5].layer, tower.rank_reward[5].rank), std::pair(2, 1));
}

// The celebration's twins read the same rows, each making up for its own default rows; only the
// consumption sheet's default prize differs. The older table of the same name keeps its own
// sub-activity numbers, and a ranking row names no fourth prize.
TEST_F(PendingTablesTest, TheCelebrationsTwinsAgreeAndTheOlderTableStandsApart) {
  const CombineActivityTable& plain = Read<CombineActivityTable>();
  const CombineActivityIosTable& ios = Read<CombineActivityIosTable>();
  ASSERT_EQ(ios.recharge_chou.size(), 8U);
  for (size_t row = 0; row < plain.recharge_chou.size(); ++row) {
    // The two tables are compared with each other, not with fixed ids, so the loop holds whatever
    // the prizes are. The fixed id that follows guards against both being wrong in the same way.
    EXPECT_EQ(ios.recharge_chou[row].reward_item.item_id,
              plain.recharge_chou[row].reward_item.item_id)
        << row;
  }
  EXPECT_EQ(ios.recharge_chou[0].reward_item.item_id, 26364);
  EXPECT_EQ(ios.collect_word[1].reward_item.item_id, 26323);
  // Looks for the tier with sequence number 3, whose prize comes from the sheet's default row. It
  // searches by number and not by position, and gives 0 when there is no such tier, so a missing
  // row shows up as a wrong id.
  const auto default_prize = [](const std::vector<CombineRewardRow>& tiers) {
    const auto bare = std::ranges::find_if(tiers, [](const auto& row) { return row.seq == 3; });
    return bare == tiers.end() ? 0 : bare->reward_item.at(0).item_id;
  };
  EXPECT_EQ(default_prize(plain.total_consume), 28854);
  // One above the id expected of the plain table. If both read the same default row, one of these
  // two checks would have to fail.
  EXPECT_EQ(default_prize(ios.total_consume), 28855);

  const OlderCombineActivityTable& older = Read<OlderCombineActivityTable>();
  ASSERT_EQ(older.activity_time.size(), 13U);
  // The number of a sub-activity, its name and its days are taken from this older table alone;
  // they say nothing about the two celebration tables above.
  EXPECT_EQ(std::tuple(older.activity_time[1].name, older.activity_time[1].begin_day,
                       older.activity_time[1].end_day),
            std::tuple("Lucky Wheel", 3, 4));
  ASSERT_EQ(older.rank_reward.size(), 3U);
  EXPECT_EQ(older.rank_reward[1].rank_limit, 8888);
  EXPECT_EQ(older.rank_reward[2].reward_item_3->item_id, 29520);
  EXPECT_EQ(older.rank_reward[0].reward_item_1->is_bind, 0);
}

TEST_F(PendingTablesTest, TaskRowsReadTheirDefaultsAndExperiencePast32Bits) {
  const HusongTable& escort = Read<HusongTable>();
  // This list is keyed by colour, so at takes the colour itself and not a row index. Colour 5 is
  // valid although there are just five entries.
  const HusongGradeRow& first = escort.task_reward_factor_list.at(1);
  EXPECT_EQ(std::tuple(first.task_color, first.Name(), first.coin_factor, first.exp_factor),
            std::tuple(1, "1", 1, 1));
  struct Grade {
    int color, coin, exp, refresh_items;
  };
  const Grade grades[] = {
      {1, 1, 1, 0}, {2, 100, 100, 1}, {3, 150, 150, 1}, {4, 200, 200, 2}, {5, 300, 250, 2}};
  ASSERT_EQ(escort.task_reward_factor_list.size(), 5U);
  ASSERT_EQ(escort.task_color_flush_prob.size(), 5U);
  for (const Grade& grade : grades) {
    SCOPED_TRACE(grade.color);
    const HusongGradeRow& row = escort.task_reward_factor_list.at(grade.color);
    EXPECT_EQ(std::tuple(row.task_color, row.coin_factor, row.exp_factor),
              std::tuple(grade.color, grade.coin, grade.exp));
    // The refresh sheet is a plain list, so the same colour needs one taken off: colour 3 is key 3
    // in the grades and row 2 here.
    const HusongFlushRow& flush = escort.task_color_flush_prob[grade.color - 1];
    EXPECT_EQ(std::pair(flush.task_color, flush.need_flush_item_num),
              std::pair(grade.color, grade.refresh_items));
  }
  // The first grade's name is the bare text 1, seen above, while this one has a proper name. Name
  // has to cope with both kinds.
  EXPECT_EQ(escort.task_reward_factor_list.at(2).Name(), "Ling'er");
  ASSERT_EQ(escort.buy_times_cfg.size(), 2U);
  EXPECT_EQ(escort.buy_times_cfg[1].gold_cost, 100);
  EXPECT_EQ(escort.task_reward_list.size(), 16U);
  EXPECT_EQ(escort.task_reward_list.at(64).commit_exp, 4925760);
  // The amount lies far beyond 4294967295, the most that 32 unsigned bits can hold. A narrower
  // field anywhere on the way from the sheet would cut it, so this row is the one that proves the
  // width.
  EXPECT_EQ(escort.task_reward_list.at(516).commit_exp, int64_t{57316000000});
  EXPECT_EQ(escort.task_reward_list.at(516).commit_bind_coin, 500000);
  // The rewards are keyed by level with wide gaps, 16 entries reaching past 512, so a level is
  // looked up by its key and not by counting rows. For level 1 the band begins and ends at the key
  // itself.
  const HusongLevelRewardRow& level_one = escort.task_reward_list.at(1);
  EXPECT_EQ(
      std::tuple(level_one.min_limit_level, level_one.max_limit_level, level_one.commit_bind_coin),
      std::tuple(1, 1, int64_t{500000}));
  EXPECT_EQ(escort.task_reward_list.at(512).commit_exp, int64_t{55252000000});
  EXPECT_EQ(escort.task_color_flush_prob[0].task_color, 1);
  EXPECT_EQ(escort.task_color_flush_prob[0].need_flush_item_num, 0);

  const CishaTaskTable& cisha = Read<CishaTaskTable>();
  const CishaTaskRow& task = cisha.task_cfg[0];
  EXPECT_EQ(task.task_id, 30000);
  // The three flags stand for camps 1 to 3, so CanAccept has to take one off before it looks. Camp
  // 1 finds the 0 and is refused, and camp 3 finds a 1. Camp 4 has no flag and gets a plain
  // refusal.
  EXPECT_THAT(task.camp_can_accept, ElementsAre(0, 1, 1));
  EXPECT_FALSE(task.CanAccept(1));
  EXPECT_TRUE(task.CanAccept(3));
  EXPECT_FALSE(task.CanAccept(4));
  EXPECT_EQ(std::pair(cisha.reward[0].level, cisha.reward[0].exp), std::pair(1, int64_t{12000}));

  EXPECT_EQ(Read<JilianTable>().reward[0].super_exp, 1880);
}

// Nine tasks, each camp barred from three; experience by level in bands up to 53, then rising at
// every level, the refining's super experience a quarter above the common.
TEST_F(PendingTablesTest, TheAssassinationAndRefiningShipEveryLevel) {
  const CishaTaskTable& cisha = Read<CishaTaskTable>();
  ASSERT_EQ(cisha.task_cfg.size(), 9U);
  for (int camp = 1; camp <= CishaTaskRow::kCamps; ++camp) {
    std::vector<int> barred;
    for (const CishaTaskRow& task : cisha.task_cfg) {
      if (!task.CanAccept(camp)) barred.push_back(task.task_id);
    }
    // The barred tasks come in runs of three: camp 1 is kept from 30000 to 30002, camp 2 from
    // 30003 to 30005 and camp 3 from 30006 to 30008. Together they cover all nine tasks, so each
    // is closed to exactly one camp.
    const int first = 30000 + 3 * (camp - 1);
    EXPECT_THAT(barred, ElementsAre(first, first + 1, first + 2)) << camp;
  }
  EXPECT_EQ(cisha.other.can_commit_times, 3);

  const JilianTable& refining = Read<JilianTable>();
  ASSERT_EQ(cisha.reward.size(), 100U);
  ASSERT_EQ(refining.reward.size(), 100U);
  struct Band {
    int level;
    int64_t exp, common, super;
  };
  // Levels 39 and 40 lie on either side of a step, from 12000 to 50000, and 53 and 54 do the same
  // where the bands end. Each level is compared in both tables, as they are expected to step
  // together.
  for (const Band& band : {Band{39, 12000, 1500, 1880}, Band{40, 50000, 6300, 7880},
                           Band{48, 80000, 9900, 12380}, Band{51, 110000, 13800, 17260},
                           Band{53, 130000, 16200, 20260}, Band{54, 152000, 18900, 23640}}) {
    SCOPED_TRACE(band.level);
    // Levels count from 1, so level 54 is at row 53. The level field is checked first, to show
    // that the row really is the one meant.
    const auto at = static_cast<size_t>(band.level - 1);
    EXPECT_EQ(cisha.reward[at].level, band.level);
    EXPECT_EQ(cisha.reward[at].exp, band.exp);
    EXPECT_EQ(std::pair(refining.reward[at].common_exp, refining.reward[at].super_exp),
              std::pair(band.common, band.super));
  }
  for (const auto& [level, exp] :
       {std::pair(60, 444000), std::pair(70, 2328000), std::pair(80, 5336000),
        std::pair(90, 8678000), std::pair(100, 13142000)}) {
    EXPECT_EQ(cisha.reward[static_cast<size_t>(level - 1)].exp, exp) << level;
  }
  EXPECT_EQ(refining.reward[99].common_exp, 1642800);
  EXPECT_EQ(refining.reward[99].super_exp, 2053500);
  // Row 54 is level 55, the first to be compared with level 54 below it. Starting lower would run
  // into the bands, where neighbouring levels may have equal experience and a strict rise would
  // fail.
  for (size_t row = 54; row < 100; ++row) {
    EXPECT_GT(cisha.reward[row].exp, cisha.reward[row - 1].exp) << row + 1;
    EXPECT_GT(refining.reward[row].common_exp, refining.reward[row - 1].common_exp) << row + 1;
  }
  for (const LevelExpRow& row : refining.reward) {
    // Worked out in floating point, since whole-number division would give 1 for every row. The
    // small margin above 1.25 is needed: 1880 / 1500 is about 1.2533 at level 39, while 2053500 /
    // 1642800 at level 100 is exactly 1.25.
    const double ratio = static_cast<double>(row.super_exp) / static_cast<double>(row.common_exp);
    EXPECT_TRUE(ratio >= 1.25 && ratio <= 1.254) << row.level << ": " << ratio;
  }
}

// Every goal loads, each at its place in its chapter: those of features that the game has not got
// open no window, and each chapter rewards its own bound item.
TEST_F(PendingTablesTest, SevenChaptersOfThreeGoalsEachRewardingItsOwnItem) {
  const RoleGoalTable& goals = Read<RoleGoalTable>();
  ASSERT_EQ(goals.goal.size(), 21U);
  std::vector<int> without_window;
  for (const auto& [id, goal] : goals.goal) {
    SCOPED_TRACE(id);
    EXPECT_EQ(goal.role_goal_id, id);
    // The id follows from chapter and section, both counted from 0. With three goals to a chapter,
    // goal 7 is section 1 of chapter 2, since 2 * 3 + 1 = 7. This keeps two goals from claiming
    // the same place.
    EXPECT_EQ(goal.belong_chapter * RoleGoalRow::kSections + goal.belong_section, id);
    // The description has to contain the opening of a colour mark, so a text that lost its markup
    // on the way fails here with the text in the message.
    EXPECT_NE(goal.desc.find("{wordcolor;ffff00;"), std::string::npos) << goal.desc;
    if (goal.open_panel_name.empty()) without_window.push_back(id);
  }
  // ElementsAre compares the order too, so this relies on the goals being walked by rising id.
  EXPECT_THAT(without_window, ElementsAre(10, 12, 18));
  // A target is a window name and a tab name joined by a hash sign.
  EXPECT_EQ(goals.goal.at(7).open_panel_name, "jingmai#meridian_gengu");
  EXPECT_EQ(goals.goal.at(13).open_panel_name, "role_view#role_wing");
  EXPECT_EQ(goals.goal.at(13).param, 31);
  ASSERT_EQ(goals.reward.size(), 7U);
  for (int chapter = 0; chapter < 7; ++chapter) {
    const RoleGoalChapterRow& reward = goals.reward[static_cast<size_t>(chapter)];
    EXPECT_EQ(reward.belong_chapter, chapter);
    EXPECT_FALSE(reward.chapter_name.empty());
    const ItemDataWrapper& item = reward.reward_item;
    // One bound item for each chapter, with the ids in step: chapter 0 gives 28350 and chapter 6
    // gives 28356. The index equals the chapter, which the check above makes sure of.
    EXPECT_EQ(std::tuple(item.item_id, item.num, item.is_bind),
              std::tuple(28350 + chapter, int64_t{1}, 1));
  }
}

// Every title level needs more points than the one below and shows its own picture.
TEST_F(PendingTablesTest, TheTwentyFiveTitlesClimbByPointsWithAPictureEach) {
  const std::vector<AchievementTitleRow>& titles = Read<AchievementTitleTable>().title;
  ASSERT_EQ(titles.size(), 25U);
  for (size_t i = 0; i < titles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(titles[i].level, static_cast<int>(i) + 1);
    // Pictures are numbered from 10000 while levels begin at 1, so level 1 shows 10000 and level
    // 25 shows 10024. Fixing the number for each level also rules out a picture used twice.
    EXPECT_EQ(titles[i].res_id, 10000 + static_cast<int>(i));
    EXPECT_FALSE(titles[i].name.empty());
    // The lowest title has none below it, and without this guard the unsigned i - 1 would wrap
    // round to a huge index.
    if (i > 0) {
      EXPECT_GT(titles[i].chengjiu, titles[i - 1].chengjiu);
      EXPECT_GT(titles[i].maxhp, titles[i - 1].maxhp);
    }
  }
  const AchievementTitleRow& first = titles.front();
  EXPECT_EQ(std::tuple(first.chengjiu, first.gongji, first.fangyu, first.maxhp, first.shanbi),
            std::tuple(int64_t{11000}, 12, 3, 586, 18));
  const AchievementTitleRow& last = titles.back();
  EXPECT_EQ(std::tuple(last.chengjiu, last.gongji, last.fangyu, last.maxhp, last.shanbi),
            std::tuple(int64_t{5522000}, 2659, 712, 131955, 4085));
}

// Each case writes a sheet of one sound row and one that its check refuses.
TEST_F(PendingTablesTest, ARowThatFailsItsCheckIsLeftOutAndNamed) {
  // A case gives the table, the damaged sheet as JSON, the complaint expected, a way to count the
  // rows that were kept and the count itself. The lambda puts off the read until the damaged sheet
  // can be in place. A complaint begins with where the row stands: a zero-based index for lists,
  // as in fence[1], and the key after a dot for keyed sheets, as in goal.1. In each case the first
  // row passes and the second is refused, so one row is left.
  const DamagedSheet cases[] = {
      {BattlefieldTable::kTable,
       R"({"task_list": [{"task_id": 1, "task_type": 1, "param_max_value": 4},
                         {"task_id": 2, "task_type": 9, "param_max_value": 4}]})",
       "task_list[1]: task_type: 9 is not within 1 to 4",
       [] { return Read<BattlefieldTable>().task_list.size(); }, 1},
      {MoShenTable::kTable,
       R"({"moshen_jianglin": [{"tm_wday": 3, "base_yuanli": 1},
                               {"tm_wday": 4, "base_yuanli": 1, "base_tongbi": 1}]})",
       "moshen_jianglin[1]: it pays no one base reward",
       [] { return Read<MoShenTable>().moshen_jianglin.size(); }, 1},
      {PastureTable::kTable,
       R"({"fence": [{"x1": 1, "x2": 2, "y1": 1, "y2": 2}, {"x1": 9, "x2": 2, "y1": 1, "y2": 2}]})",
       "fence[1]: the x band runs from 9 down to 2",
       [] { return Read<PastureTable>().fence.size(); }, 1},
      {MiGongXianFuTable::kTable, R"({"layer_list": [{"layer": 6}, {"layer": 7}]})",
       "layer_list[1]: layer: 7 is not within 0 to 6",
       [] { return Read<MiGongXianFuTable>().layer_list.size(); }, 1},
      {kCrossRandOpenTables[1],
       R"({"act_open_cfg": [{"begin_time": "2016_10_20", "end_time": "2016_10_25"},
                            {"begin_time": "2016_10_20", "end_time": "2016_10_02"}]})",
       "act_open_cfg[1]: it ends on 2016_10_02, before it begins",
       [] { return Read<CrossRandOpenTable>(kCrossRandOpenTables[1]).act_open_cfg.size(); }, 1},
      {CampBossTable::kTable, R"({"boss": [{"camp": 3}, {"camp": 4}]})",
       "boss[1]: camp: 4 is not within 1 to 3", [] { return Read<CampBossTable>().boss.size(); },
       1},
      {ExerciseRoomTable::kTable,
       R"({"exercise_room_cfg": [{"low_level": 1, "high_level": 2, "exercise_type": 2},
                                 {"low_level": 1, "high_level": 2, "exercise_type": 3}]})",
       "exercise_room_cfg[1]: exercise_type: 3 is not within 1 to 2",
       [] { return Read<ExerciseRoomTable>().exercise_room_cfg.size(); }, 1},
      {ExpFbConfigTable::kTable,
       R"({"levelcfg": [{"sec_1_star": 9, "sec_2_star": 8, "sec_3_star": 7},
                        {"sec_1_star": 9, "sec_2_star": 8, "sec_3_star": 70}]})",
       "levelcfg[1]: the star times 9, 8, 70 do not fall",
       [] { return Read<ExpFbConfigTable>().levelcfg.size(); }, 1},
      {HusongTable::kTable,
       R"({"task_reward_list": {"7": {"min_limit_level": 7, "max_limit_level": 7},
                                "8": {"min_limit_level": 9, "max_limit_level": 8}}})",
       "task_reward_list.8: the level band runs from 9 down to 8",
       [] { return Read<HusongTable>().task_reward_list.size(); }, 1},
      {RoleGoalTable::kTable,
       R"({"goal": {"0": {"open_panel_name": "equipment#equipment_strength"},
                    "1": {"open_panel_name": "no_such_window"}}})",
       "goal.1: \"no_such_window\" opens no known window",
       [] { return Read<RoleGoalTable>().goal.size(); }, 1},
      {RoleGoalTable::kTable,
       R"({"goal": {"0": {"open_panel_name": "marry"},
                    "1": {"open_panel_name": "equipment#no_such_tab"}}})",
       "goal.1: \"equipment#no_such_tab\" opens no known window",
       [] { return Read<RoleGoalTable>().goal.size(); }, 1},
      {MultiChallengeTable::kTable, R"({"rank_reward": [{"layer": 1, "rank": 1}, {"layer": 1}]})",
       "rank_reward[1]: layer 1, rank 0: both count from 1",
       [] { return Read<MultiChallengeTable>().rank_reward.size(); }, 1},
      {DailyFbConfigTable::kTable, R"({"dailyfb": [{"dailyfb_type": 3}, {"dailyfb_type": 4}]})",
       "dailyfb[1]: dailyfb_type 4 is no daily dungeon",
       [] { return Read<DailyFbConfigTable>().dailyfb.size(); }, 1},
      {DailyFbConfigTable::kTable,
       R"({"dailyfb": [{"dailyfb_type": 0, "rewart_1_star": 3}, {"rewart_2_star": 4}]})",
       "dailyfb[1]: a grade of 4 stars", [] { return Read<DailyFbConfigTable>().dailyfb.size(); },
       1},
      {MiJingTable::kTable,
       R"({"sweep_cfg": [{"module_type": 1, "open_panel_name": "manytowerfb"},
                         {"module_type": 2, "open_panel_name": "no_such_window"}]})",
       "sweep_cfg[1]: \"no_such_window\" opens no known window",
       [] { return Read<MiJingTable>().sweep_cfg.size(); }, 1},
      {MiJingTable::kTable,
       R"({"sweep_cfg": [{"module_type": 19, "caozuo_type": 1},
                         {"module_type": 20, "caozuo_type": 1}]})",
       "sweep_cfg[1]: module_type: 20 is not within 0 to 19",
       [] { return Read<MiJingTable>().sweep_cfg.size(); }, 1},
      {MiJingTable::kTable,
       R"({"sweep_cfg": [{"caozuo_type": 2, "open_panel_name": 3078},
                         {"caozuo_type": 2, "open_panel_name": "farm"}]})",
       "sweep_cfg[1]: \"farm\" is no activity type",
       [] { return Read<MiJingTable>().sweep_cfg.size(); }, 1},
      {MiJingTable::kTable,
       R"({"sweep_cfg": [{"caozuo_type": 1, "open_time": 0},
                         {"caozuo_type": 1, "open_time": [9]}]})",
       "sweep_cfg[1]: open_panel_name and open_time are texts or whole numbers",
       [] { return Read<MiJingTable>().sweep_cfg.size(); }, 1},
  };
  // Several sound rows sit right at a limit: module type 19 passes and 20 is refused, and camp 3
  // passes where 4 does not. A field left out is checked by what it reads as, so a ranking row
  // without a rank is refused for rank 0. What a target may be depends on the row's other fields:
  // with caozuo_type 2 the number 3078 passes as an activity type and the text farm does not.
  ExpectLeftOut(cases);
}

}  // namespace
}  // namespace corvanth
