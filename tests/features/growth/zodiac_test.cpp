#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "protocol/game_enum.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

// The shipped table: the Rat's star soul at level L holds 30 L attack; slot 1 costs one ore.
constexpr int kZodiacOre = 61660;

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
  EXPECT_EQ(Data().GetLevelByZodiacTypeAndIndex(1, 6), 0);
  Data().SetSCChineseZodiacEquipInfo({.zodiac_type = 0, .equip_type = 0, .equip_level = 9});
  EXPECT_EQ(Data().GetLevelByZodiacTypeAndIndex(1, 1), 9);
}

TEST_F(ZodiacTest, TheLotteryHistoryEscapesPlayersNames) {
  Push(SCChineseZodiacChouJiangRecordInfo{
      {{.role_name = "Evil{image;x}", .item_id = kZodiacOre, .num = 2}}});
  const std::string markup = Data().HistoryMarkup();
  EXPECT_EQ(markup.find("{image;x}"), std::string::npos);
  EXPECT_NE(markup.find("Zodiac Ore"), std::string::npos);
}

}  // namespace
}  // namespace corvanth
