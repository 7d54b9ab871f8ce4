/*
 * Checks that the spirit pond, friend blessing and friend invitation tables load with the expected
 * numbers, and that a row outside its bounds is dropped while its neighbours stay. The first two
 * tests fetch a table through Get and compare its row counts and chosen rows, so a change to the
 * table data has to be matched here. The last test gives small damaged sheets to ExpectLeftOut,
 * each with the message it should cause and a way to count the rows that remain.
 */
#include <gmock/gmock.h>

#include "features/social/friend_bless/friend_tables.h"
#include "features/social/spirit_pond/spirit_pond_tables.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

using SocialTablesTest = TableTest;

TEST_F(SocialTablesTest, FishTellTheirOwnZerosFromTheDefaults) {
  const auto pond = Get<SpiritPondTable>();
  EXPECT_DOUBLE_EQ(pond->other.bullet_scale, 1.2);
  EXPECT_EQ(pond->other.guard_fish_last_time_s, 43200);
  // The size is asserted, not merely expected, because the rows are indexed below and a shorter
  // list would be read past its end.
  ASSERT_EQ(pond->fish_type.size(), 5U);
  const FishTypeRow& second = pond->fish_type[1];
  EXPECT_EQ(second.fish_kind, 2);
  EXPECT_EQ(second.coin_price, 1000);
  // Comparing the sum covers both gold prices at once: this fish is bought with coins.
  EXPECT_EQ(second.gold_price + second.bind_gold_price, 0);
  EXPECT_EQ(second.need_pool_level, 1);
  EXPECT_EQ(second.eff_id, 2);
  EXPECT_DOUBLE_EQ(second.eff_rate, 0.3);
  const FishTypeRow& first = pond->fish_type[0];
  EXPECT_EQ(first.fish_type, 1);
  EXPECT_EQ(first.fish_id, 26433);
  EXPECT_EQ(first.max_level, 0) << "written 0, not the default 10";
  EXPECT_EQ(first.raise_exp, 0);
  ASSERT_EQ(pond->role_level_base_reward.size(), 17U);
  EXPECT_EQ(pond->role_level_base_reward[1].index, 1);
  EXPECT_EQ(pond->role_level_base_reward[16].role_level, 1000);
  ASSERT_EQ(pond->pool_level.size(), 10U);
  EXPECT_EQ(pond->pool_level[0].level, 1);
  EXPECT_EQ(pond->pool_level[9].max_exp, 0);
}

TEST_F(SocialTablesTest, BlessingsAndInvitationsReadTheirEmptyAndShortRows) {
  const auto bless = Get<FriendBlessTable>();
  EXPECT_EQ(bless->other.max_rolelevel_limit, 200);
  ASSERT_EQ(bless->friendbless_exp.size(), 151U);
  // There is one row for each level from 50 to 200, which makes 151, so row 150 holds level 200.
  // Checking both ends catches a row lost or added at either one.
  for (const size_t row : {size_t{0}, size_t{150}}) {
    EXPECT_EQ(bless->friendbless_exp[row].role_level, row == 0 ? 50 : 200);
    EXPECT_EQ(bless->friendbless_exp[row].bless_reward_exp, 20000);
    EXPECT_EQ(bless->friendbless_exp[row].be_bless_reward_exp, 50000);
  }
  ASSERT_EQ(bless->friendbless.size(), 57U);
  EXPECT_EQ(bless->friendbless[29].role_level, 119);
  EXPECT_EQ(bless->friendbless[30].role_level, 122);
  EXPECT_EQ(bless->friendbless[31].role_level, 125);
  const FriendGiftRow& gift = bless->gift[0];
  EXPECT_EQ(gift.id, 1);
  EXPECT_EQ(gift.gift_cost_coin, 10000);
  EXPECT_EQ(gift.gift_cost_gold, 0);
  EXPECT_EQ(gift.gift.item_id, 22000);

  const auto invite = Get<FriendInviteTable>();
  EXPECT_EQ(invite->other.invite_num, 20);
  ASSERT_EQ(invite->friendinvite.size(), 10U);
  const FriendInviteRow& fifth = invite->friendinvite[4];
  // The index counts from 0 and so equals the row's position: the fifth row has index 4.
  EXPECT_EQ(fifth.index, 4);
  EXPECT_EQ(fifth.role_level, 250);
  EXPECT_EQ(fifth.need_num, 1);
  EXPECT_EQ(fifth.reward_item.item_id, 26347);
  EXPECT_EQ(fifth.reward_item.num, 1);
  EXPECT_EQ(fifth.reward_item.is_bind, 1);
  EXPECT_EQ(invite->friendinvite[1].index, 1);
}

TEST_F(SocialTablesTest, ARowOutsideItsBoundsIsLeftOut) {
  // The four counters call Get when they are run, not here, so they count the rows of whichever
  // table is loaded at that moment.
  const auto fish = [] { return Get<SpiritPondTable>()->fish_type.size(); };
  const auto pools = [] { return Get<SpiritPondTable>()->pool_level.size(); };
  const auto gifts = [] { return Get<FriendBlessTable>()->gift.size(); };
  const auto steps = [] { return Get<FriendInviteTable>()->friendinvite.size(); };
  // A case gives the table, the damaged sheet, the message, the counter and the rows left. In the
  // first, kind 4 is refused and kind 3, the upper bound itself, stays, so 1 row is left.
  const DamagedSheet cases[] = {
      {SpiritPondTable::kTable,
       R"({"fish_type": [{"fish_type": 1, "fish_kind": 4, "need_pool_level": 1},
           {"fish_type": 2, "fish_kind": 3, "need_pool_level": 1}]})",
       "fish_kind: 4 is not within 1 to 3", fish, 1},
      {SpiritPondTable::kTable,
       R"({"fish_type": [{"fish_type": 1, "fish_kind": 1, "need_pool_level": 1,
           "coin_price": -1}]})",
       "coin_price: -1 is below 0", fish, 0},
      {SpiritPondTable::kTable, R"({"pool_level": [{"level": 0, "max_exp": 5}, {"level": 1}]})",
       "level: 0 is below 1", pools, 1},
      {FriendBlessTable::kTable,
       R"({"gift": [{"id": 1, "gift": {"item_id": 22000, "num": 1}}, {"id": 2, "gift": {}}]})",
       "gift: gives no item", gifts, 1},
      {FriendInviteTable::kTable,
       R"({"friendinvite": [{"index": 0, "need_num": 0, "reward_item": {"item_id": 9, "num": 1}}]})",
       "need_num: 0 is below 1", steps, 0},
  };
  ExpectLeftOut(cases);
}

}  // namespace
}  // namespace corvanth
