#include "protocol/talent.h"
#include "engine/nodes/sprite.h"
#include "features/character/talents/talent_data.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/shop/shop_data.h"
#include "protocol/game_enum.h"
#include "protocol/knapsack.h"
#include "protocol/shop.h"
#include "protocol/task.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kResetItem = 26918;

class TalentTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
    Play("route role_view#role_talent");
    Push(SCRoleTelentInfo{.talent_level_list = {{5, 0, 0, 1}, {}, {}, {}}, .talent_point = 2});
    Sent().Clear();
  }

  void GiveResetItem(int num = 1) {
    SCKnapsackItemChange change;
    change.item_id = kResetItem;
    change.num = num;
    Push(change);
  }

  int Resets() {
    return static_cast<int>(std::ranges::count(Sent().All<CSRoleTelentOperate>(),
                                               ROLE_TALENT_OPERATE_TYPE_RESET,
                                               &CSRoleTelentOperate::opera_type));
  }
};

// The talents are asked for at each opening of the character window, whatever its tab, and not
// again when the talent tab is shown.
TEST_F(TalentTest, TheTalentsAreAskedForAtEachOpeningOfTheWindowOnly) {
  const auto asks = [this] {
    return std::ranges::count(Sent().All<CSRoleTelentOperate>(), ROLE_TALENT_OPERATE_TYPE_INFO,
                              &CSRoleTelentOperate::opera_type);
  };
  Play("route role_view");
  EXPECT_EQ(asks(), 1);
  Play("tap \"Skills\"\ntap \"Talents\"\nuntil btn_role_talent_uplevel");
  EXPECT_EQ(asks(), 1);
}

TEST_F(TalentTest, DescribesATalentByHowFarItIsRaised) {
  EXPECT_EQ(TextOf("layout_effect_1"), "Fully raised, 5/5 Attack +200.");
  EXPECT_FALSE(IsShown("layout_effect_2"));

  // Not yet raised: what the top level brings, and what the first does.
  Tap("ph_tree_1/\"0/5\"");
  EXPECT_EQ(TextOf("lbl_talent_skill_level"), "0/5");
  EXPECT_EQ(TextOf("layout_effect_1"), "Fully raised, 5/5 Added damage +75.");
  EXPECT_EQ(TextOf("layout_effect_2"), "Next level Added damage +15.");

  Tap("ph_tree_1/\"1/5\"");
  EXPECT_EQ(TextOf("layout_effect_1"), "Now Armour piercing +18.");
  EXPECT_EQ(TextOf("layout_effect_2"), "Next level Armour piercing +36.");
  EXPECT_EQ(TextOf("rich_open_condition_1"), "Attack talents: 6/5");
  EXPECT_EQ(TextOf("rich_open_condition_2"), "Keen Edge: 5/1");
  SaveShot("talent_conditions");

  Tap("btn_role_talent_uplevel");
  EXPECT_EQ(Sent().Last<CSRoleTelentOperate>()->param_1, 104);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::role_transfer), 1);
}

// A category's row carries the levels raised in its trees as a bare count on its badge.
TEST_F(TalentTest, ATalentNeededAloneStandsOnTheSecondConditionLine) {
  const auto conditions_of = [](int talent_id) {
    return TalentData::Instance().ConditionsOf(*TalentData::Instance().FindTalent(talent_id));
  };
  const auto hit = conditions_of(102);  // Needs only the talent before it.
  EXPECT_FALSE(hit[0]);
  ASSERT_TRUE(hit[1]);
  EXPECT_EQ(hit[1]->current, 5);
  EXPECT_EQ(hit[1]->required, 1);
  const auto piercing = conditions_of(104);  // Needs its tree and a talent.
  ASSERT_TRUE(piercing[0] && piercing[1]);
  EXPECT_EQ(piercing[0]->required, 5);
  EXPECT_FALSE(conditions_of(101)[0] || conditions_of(101)[1]);
}

TEST_F(TalentTest, EachCategoryCountsTheLevelsOfItsTrees) {
  Step(2);
  EXPECT_EQ(TextOf("ph_role_talent_list_1/lbl_act_talent_count"), "6");
  EXPECT_EQ(TextOf("ph_role_talent_list_2/lbl_act_talent_count"), "0");
  // The chosen category lies on the lit row, and the chosen talent in the cell's frame.
  const auto picture = [](std::string_view path) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(path));
    return sprite ? sprite->PicturePath() : "<not shown>";
  };
  EXPECT_EQ(picture("ph_role_talent_list_1/img_select"), ResPath::GetRole("role_talent_item_bg_1"));
  EXPECT_FALSE(IsShown("ph_role_talent_list_2/img_select"));
  EXPECT_EQ(picture("ph_tree_1_1/img_select"), ResPath::GetCommon("cell_select_bg"));
  EXPECT_FALSE(IsShown("ph_tree_1_2/img_select"));
  SaveShot("talents");
}

TEST_F(TalentTest, MasteryIsListedOnceItsTaskIsDone) {
  EXPECT_FALSE(Shows("Mastery"));
  Push(SCTaskListAck{.completed_ids = {150}});
  Tap("\"Companion\"");
  EXPECT_TRUE(Shows("Mastery"));
}

TEST_F(TalentTest, AResetBuysItsItemFirst) {
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, ShopData::GetItemGold(kResetItem));
  Play("tap btn_role_talent_again\ntap Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSShopBuy>()->item_id, kResetItem);
  EXPECT_EQ(Resets(), 0);
  GiveResetItem();
  EXPECT_EQ(Resets(), 1);
}

// Too little gold: the shop refuses, and an item that comes anyway resets nothing. Nor does one
// that comes long after a purchase the shop never answered.
TEST_F(TalentTest, ARefusedPurchaseResetsNothingLater) {
  const int64_t price = ShopData::GetItemGold(kResetItem);
  ASSERT_GT(price, 0);
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, price - 1);
  Play("tap btn_role_talent_again\ntap Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSShopBuy>(), 1);
  GiveResetItem();
  EXPECT_EQ(Resets(), 0);

  GiveResetItem(0);
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, price);
  Play("tap btn_role_talent_again\ntap Alert/btn_ok\nwait 5");
  GiveResetItem();
  EXPECT_EQ(Resets(), 0);
}

}  // namespace
}  // namespace corvanth
