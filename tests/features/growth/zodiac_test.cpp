/*
 * Feeds the zodiac model server messages and checks what it derives from them: star-soul rows, red
 * dots, tiers, attribute sums, power, draw prizes and the lottery's history. Most tests build a
 * uniform state with Zodiac(), change a sign or two, hand it to the model that the achievement
 * controller holds and read the getters back. Signs count from 0 in zodiac_level_list and in the
 * equipment change message, but from 1 in the maps and the star-soul getters, so each test has to
 * mind the base. The popup test instead plays a veteran role by script and reads the windows'
 * texts.
 */
#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "protocol/game_enum.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

// The shipped table: the Rat's star soul at level L holds 30 L attack; slot 1 costs one ore.
constexpr int kZodiacOre = 61660;

// Gives every sign the same levels. Sign levels go in by position from 0, star souls and equipment
// by key from 1, and slot 1 is the one slot named for each sign.
SCChineseZodiacAllInfo Zodiac(int sign_level, int star_soul, int slot_level) {
  SCChineseZodiacAllInfo info;
  for (int index = 1; index <= ZodiacState::kSigns; ++index) {
    info.zodiac_level_list.push_back(sign_level);
    info.xinghun_level_list[index] = star_soul;
    info.chinesezodiac_equip_list[index][1] = slot_level;
  }
  return info;
}

class ZodiacTest : public ItemTest {
 protected:
  static ZodiacState& Data() { return AchievementCtrl::Instance().Zodiac(); }
};

TEST_F(ZodiacTest, AStarSoulLevelReadsItsOwnSignsRowsOnly) {
  struct Case {
    int level;
    bool found;
    int64_t adds;  // Attack that reaching the level adds.
  };
  // A level adds its row less the row before: 12 * 30 - 11 * 30 = 30. Level 0 has a row but adds
  // nothing, while 13 and -1 have no row and still give zero attributes.
  for (const Case& c : {Case{0, true, 0}, Case{1, true, 30}, Case{12, true, 30}, Case{13, false, 0},
                        Case{-1, false, 0}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Data().GetStarSoulCfgByIndexAndLevel(1, c.level) != nullptr, c.found);
    EXPECT_EQ(Data().GetStarSoulCurLevelAttr(1, c.level).gong_ji, c.adds);
  }
  // Level 0 of the Ox is its own row, not the Rat's last.
  EXPECT_EQ(Data().GetStarSoulCfgByIndexAndLevel(2, 0)->seq, 1);
  EXPECT_EQ(Data().GetStarSoulCfgByIndexAndLevel(0, 3), nullptr);
}

TEST_F(ZodiacTest, TheEquipmentDotCountsOnlySlotsBelowTheTop) {
  // Ore for five steps stays in the bag throughout, so the levels alone decide the dot: a slot at
  // its top needs none, and a sign at level 0 lights nothing.
  Deal({{0, {.item_id = kZodiacOre, .num = 5}}});
  struct Case {
    int sign_level;
    int slot_level;
    int dot;
  };
  for (const Case& c :
       {Case{1, 3, 1}, Case{1, GameEnum::SHENGXIAO_EQUIP_MAX_LEVEL, 0}, Case{0, 3, 0}}) {
    Data().SetSCChineseZodiacInfo(Zodiac(c.sign_level, 0, c.slot_level));
    EXPECT_EQ(Data().GetShengXiaoEquipRemind(), c.dot) << c.slot_level;
  }
  // A change for a slot the full state did not name is left out.
  Data().SetSCChineseZodiacEquipInfo({.zodiac_type = 0, .equip_type = 5, .equip_level = 9});
  // The message counts from 0 and this getter from 1, so equip_type 5 is slot 6. Its level stays
  // 0, yet the message is still kept as the last change.
  EXPECT_EQ(Data().GetLevelByZodiacTypeAndIndex(1, 6), 0);
  EXPECT_EQ(Data().LastEquipChange().equip_type, 5);
  Data().SetSCChineseZodiacEquipInfo({.zodiac_type = 0, .equip_type = 0, .equip_level = 9});
  EXPECT_EQ(Data().GetLevelByZodiacTypeAndIndex(1, 1), 9);
}

TEST(ZodiacThresholds, TheWalkGivesTheTierReachedAndTheNext) {
  const std::vector<ZodiacThresholdRow> rows = {{.level = 1}, {.level = 5}, {.level = 10}};
  struct Case {
    int value;
    ZodiacTier tier;
  };
  // A tier is the threshold reached and the next one. A value equal to a threshold has reached it,
  // 0 stands for none reached, and from the last threshold on both numbers are the last.
  for (const Case& c : {Case{7, {5, 10}}, Case{0, {0, 1}}, Case{12, {10, 10}}, Case{10, {10, 10}},
                        Case{1, {1, 5}}}) {
    EXPECT_EQ(WalkThresholds(rows, c.value), c.tier) << c.value;
  }
  EXPECT_EQ(WalkThresholds({}, 7), (ZodiacTier{0, 0}));
}

// Shipped suits at sign levels 1, 3, 5 ...; star-soul extras at 1, 3, 6 ...
TEST_F(ZodiacTest, SuitsAndExtrasFollowTheLowestSign) {
  SCChineseZodiacAllInfo info = Zodiac(4, 7, 0);
  // Position 5 is the sixth sign, since this list starts at 0; key 12 below is the twelfth.
  info.zodiac_level_list[5] = 3;  // The lowest sign decides the suit.
  info.xinghun_level_list[12] = 2;
  Data().SetSCChineseZodiacInfo(info);
  EXPECT_EQ(Data().GetUpCapShengXiaoLevel(), (ZodiacTier{3, 5}));
  // The lowest star soul is 2, which lies between the extras at 1 and 3.
  EXPECT_EQ(Data().GetStarSoulExtraLevel(), (ZodiacTier{1, 3}));
  EXPECT_EQ(Data().GetCurLevelAttr(3).gong_ji, Data().GetTotalLevelCfgByLevel(3)->gongji);
  // The lookup wants the exact level: 4 lies between the rows 3 and 5 and finds neither.
  EXPECT_EQ(Data().GetTotalLevelCfgByLevel(4), nullptr);
  // Signs: one level's worth times each sign's level.
  int64_t attack = 0;
  for (int seq = 0; seq < ZodiacState::kSigns; ++seq) {
    attack += Data().GetSingleShengXiaoAttr(seq).gong_ji * info.zodiac_level_list[seq];
  }
  EXPECT_EQ(Data().GetAllSingleAttr().gong_ji, attack);
  // Star souls hold their row's value; the extra of the tier reached comes on top.
  const int64_t souls = Data().GetAllStarSoulAttr().gong_ji;
  EXPECT_EQ(Data().GetAllStarSoulAttrAndExtraAttr().gong_ji,
            souls + Data().GetStarSoulExtraAttrByLevel(1)->gongji);
  EXPECT_EQ(Data().GetAllActivationStarSoulAttr(1).gong_ji, 7 * 30);
}

// A message that leaves a list out keeps the lowest levels of the last one, and a star-soul dot
// only looks at the signs the server listed.
TEST_F(ZodiacTest, AMessageWithoutAListKeepsTheLowestLevelsAndLightsNoStarSoul) {
  // Before the first message there is no list of star souls, so the dot is dark.
  EXPECT_EQ(Data().GetShengXiaoStarSoulRemind(), 0);
  Data().SetSCChineseZodiacInfo(Zodiac(4, 7, 0));
  SCChineseZodiacAllInfo bare;
  Data().SetSCChineseZodiacInfo(bare);
  EXPECT_EQ(Data().GetTotalLevel(), 4);
  EXPECT_EQ(Data().GetStarSoulAverageLevel(), 7);
  const ZodiacStarSoulRow* step = Data().GetStarSoulCfgByIndexAndLevel(1, 0);
  ASSERT_NE(step, nullptr);
  // Plenty of the material for a first step, so that only the server's list can keep the dot dark.
  Deal({{0, {.item_id = step->consume_stuff_id, .num = 99}}});
  EXPECT_EQ(Data().GetShengXiaoStarSoulRemind(), 0);
  // One listed sign is enough. At level 0 it can take the step that the bag pays for; at the
  // highest level, below, no step is left.
  bare.xinghun_level_list[2] = 0;
  Data().SetSCChineseZodiacInfo(bare);
  EXPECT_EQ(Data().GetShengXiaoStarSoulRemind(), 1);
  bare.xinghun_level_list[2] = ZodiacState::kMaxStarSoul;
  Data().SetSCChineseZodiacInfo(bare);
  EXPECT_EQ(Data().GetShengXiaoStarSoulRemind(), 0);
}

TEST_F(ZodiacTest, TheHighestStarSoulSeenOnlyRises) {
  // The second message lowers the current level from 6 to 2, and the highest seen must not follow
  // it down.
  Data().SetSCChineseZodiacInfo(Zodiac(1, 6, 0));
  Data().SetSCChineseZodiacInfo(Zodiac(1, 2, 0));
  EXPECT_EQ(Data().GetStarSoulLevelByIndex(3), 2);
  EXPECT_EQ(Data().GetHistoryHighestLevel(3), 6);
  EXPECT_EQ(Data().GetHistoryHighestLevel(13), 0);
}

TEST_F(ZodiacTest, EquipmentPowerCountsEverySlotAtItsLevel) {
  Data().SetSCChineseZodiacInfo(Zodiac(1, 0, 3));
  const Attribute one = CommonDataManager::GetAttributteByClass(Data().EquipRow(1));
  // The gain from level 3 to 4 is the difference of two whole powers, not the power of one row, so
  // any rounding in GetCapability falls the same way on both sides.
  const int64_t step = CommonDataManager::GetCapability(CommonDataManager::MulAttribute(one, 4)) -
                       CommonDataManager::GetCapability(CommonDataManager::MulAttribute(one, 3));
  // A row worth nothing would let the next check pass as 0 == 0.
  EXPECT_GT(step, 0);
  EXPECT_EQ(Data().GetNextLevelAddCapacityByZodiacAndIndex(1, 1), step);
  // One slot at level 3 on each sign makes 3 * kSigns rows in all.
  EXPECT_EQ(Data().GetTotalCap(), CommonDataManager::GetCapability(CommonDataManager::MulAttribute(
                                      one, 3 * ZodiacState::kSigns)));
}

// Entry 0 drawn three times and entry 2 once, in the order 2, 0, 0, 0: the prizes follow the sheet.
TEST_F(ZodiacTest, TheDrawsPrizesFollowTheSheetAndRepeat) {
  // 99 matches no entry of the sheet and gives no prize, so five results make four prizes.
  Push(SCChineseZodiacChouJiangResultInfo{{2, 0, 99, 0, 0}});
  const std::vector<ItemDataWrapper> prizes = Data().GetChouJiangInfo();
  ASSERT_EQ(prizes.size(), 4u);
  const auto& sheet = Data().Rows().choujiangcfg;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(prizes[i], sheet[0].reward_item) << i;
  EXPECT_EQ(prizes[3], sheet[2].reward_item);
  ASSERT_NE(Data().GetRewardList(1), nullptr);
  EXPECT_TRUE(Data().IsRarePrize(Data().GetRewardList(1)->rare_item_id));
  EXPECT_EQ(Data().GetRewardList(13), nullptr);
}

TEST_F(ZodiacTest, TheLotteryHistoryEscapesPlayersNames) {
  // The history is markup, so a name with braces must not come through as a tag. The item's own
  // name still has to be there.
  Push(SCChineseZodiacChouJiangRecordInfo{
      {{.role_name = "Evil{image;x}", .item_id = kZodiacOre, .num = 2}}});
  const std::string markup = Data().HistoryMarkup();
  EXPECT_EQ(markup.find("{image;x}"), std::string::npos);
  EXPECT_NE(markup.find("Zodiac Ore"), std::string::npos);
}

// The veteran's signs: the lowest at 3, the lowest star soul at 0, the Rat's star soul at 12.
class ZodiacPopupTest : public PracticeTest {};

TEST_F(ZodiacPopupTest, EachPopupOpensByTapsAndShowsTheVeteransState) {
  Play("enter veteran\nwait 1\nroute achievement#shengxiao_attr\nuntil AchievementView/btn_suit");
  Tap("AchievementView/btn_suit");
  Play("until TaoZhuang_Effect_Tip/rich_cur");
  // The lowest sign is at 3, which is itself a suit level; the next suit is at 5.
  EXPECT_NE(TextOf("TaoZhuang_Effect_Tip/rich_cur").find("Lv. 3"), std::string::npos);
  EXPECT_NE(TextOf("TaoZhuang_Effect_Tip/rich_next").find("3 of 5"), std::string::npos);
  SaveShot("zodiac_suit_tip");
  // The tap in the corner closes the popup, and the script then waits for the button it covered.
  Play("tap 20 20\nuntil AchievementView/btn_attr");
  Tap("AchievementView/btn_attr");
  Play("until ShengXiaoAttrView/lbl_equip_power");
  EXPECT_NE(TextOf("ShengXiaoAttrView/lbl_equip_power"), "Equipment power: 0");
  SaveShot("zodiac_attr_view");

  Play("tap 20 20\nroute achievement#shengxiao_xinghun\nuntil AchievementView/btn_total");
  Tap("AchievementView/btn_total");
  Play("until StarSoulTotalAttrTip/rich_extra");
  // With the lowest star soul at 0 no extra is reached, and the first one stands at level 1.
  EXPECT_NE(TextOf("StarSoulTotalAttrTip/rich_extra").find("No extra"), std::string::npos);
  EXPECT_NE(TextOf("StarSoulTotalAttrTip/rich_extra_next").find("0 of 1"), std::string::npos);
  SaveShot("zodiac_starsoul_total");
  Play("tap 20 20\nuntil AchievementView/ph_starsoul_list_1/btn_detail");
  Tap("AchievementView/ph_starsoul_list_1/btn_detail");
  Play("until StarSoulTipView/lbl_level 12/12");
  EXPECT_EQ(TextOf("StarSoulTipView/lbl_history"), "Highest reached: 12");
  SaveShot("zodiac_starsoul_tip");

  // A draw opens the bag with its prizes.
  Play("tap 20 20\nroute achievement#shengxiao_xunbao\nuntil AchievementView/btn_draw_ten");
  Tap("AchievementView/btn_draw_ten");
  Play("until ShengXiaoXunBaoBag/lbl_title Prizes won: 10");
  SaveShot("zodiac_xunbao_bag");
  Tap("ShengXiaoXunBaoBag/btn_ok");
  EXPECT_FALSE(IsShown("ShengXiaoXunBaoBag/lbl_title"));
}

}  // namespace
}  // namespace corvanth
