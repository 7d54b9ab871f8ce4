/*
 * Drives the medicine shop window through a running client, checking who may open it and how the
 * bag beside its goods behaves. The tests deal or put item stacks into numbered bag cells, open
 * the window, then tap cells and page dots by node path. They judge the result by which nodes are
 * shown and by the requests recorded in Sent(). Cell numbers start at 0 and run on across pages,
 * so a test turns to a cell's page before tapping it.
 */
#include "base/status.h"
#include "features/commerce/drugstore/drugstore_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using enum PUT_REASON_TYPE;

constexpr int kBagKey = COMMON_CONSTS::OpenBagItemId;
constexpr int kHerb = 22001;   // Cools down in group 1.
constexpr int kTonic = 22005;  // Cools down in group 2.
constexpr int kWhetstone = 26100;

class DrugstoreTest : public ItemTest {
 protected:
  void SetUp() override {
    // Written before the base SetUp so that the table is in place for whatever that loads. The
    // herb and the tonic need different colddown_id values, or the cool-down test could not tell
    // their groups apart.
    WriteContent("scripts/config/auto_new/item/expense_auto.json", R"({
      "default_table": {"use_type": 2, "client_colddown": 30},
      "22001": {"name": "Herb", "colddown_id": 1}, "22005": {"name": "Tonic", "colddown_id": 2}})");
    ItemTest::SetUp();
  }

  void OpenShop() {
    DrugstoreCtrl::Instance().Open(true);
    Wait(1);
  }
};

TEST_F(DrugstoreTest, OnlyAVipOrAVisitorOfTheApothecaryGetsTheCounter) {
  struct Case {
    int vip;
    std::optional<int> from_npc;
    bool opens;
  };
  for (const auto& [vip, from_npc, opens] :
       {Case{0, std::nullopt, false}, Case{0, 10302, true}, Case{1, std::nullopt, true}}) {
    RoleData::Instance().role_vo.vip_level = vip;
    (void)FunOpen::Instance().OpenViewByName(GuideModuleName::Drugstore, {},
                                             {.from_npc_id = from_npc});
    Wait(0.5);
    EXPECT_EQ(IsShown("Drugstore"), opens) << vip;
    EXPECT_EQ(Shows("Travel to the apothecary"), !opens) << vip;
    // Closes whatever this case opened, so the next case doesn't find it still on screen.
    Play("key escape\nwait 0.5");
  }
}

TEST_F(DrugstoreTest, TheBagBesideTheMedicinesTipsOpensCellsAndSorts) {
  Deal({{0, {kBagKey, 9}}, {3, {kWhetstone, 5}}});
  OpenShop();
  const std::vector<std::string> titles = TitlePictures("Drugstore");
  EXPECT_NE(std::ranges::find(titles, "res/xui/trade/t_yaodian.png"), titles.end());
  EXPECT_TRUE(IsShown("Drugstore/page_dot_5"));
  EXPECT_FALSE(IsShown("Drugstore/page_dot_6"));

  Tap("Drugstore/ph_bag_grid_3");
  EXPECT_TRUE(IsShown("ItemTip"));
  // Cell 5 was dealt nothing but is already open, so the tap brings up neither a tip nor an offer
  // to unlock.
  Play("key escape\nwait 0.3\ntap Drugstore/ph_bag_grid_5\nwait 0.3");
  EXPECT_FALSE(IsShown("Alert") || IsShown("ItemTip"));

  Play("tap Drugstore/page_dot_3\nwait 1");
  EXPECT_FALSE(IsShown("Drugstore/ph_bag_grid_39/img_lock"));
  EXPECT_TRUE(IsShown("Drugstore/ph_bag_grid_40/img_lock"));
  // Cell 40 is the first locked one, so tapping 46 asks for every cell from 40 to 46: 46 - 40 + 1
  // = 7.
  Tap("Drugstore/ph_bag_grid_46");
  EXPECT_THAT(TextOf("Alert"), HasSubstr("for 9 ×"));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSKnapsackStorageExtendGridNum>()->extend_num, 7);

  Play("tap Drugstore/page_dot_5\nwait 1");
  EXPECT_TRUE(IsShown("Drugstore/ph_bag_grid_99"));
  Tap("Drugstore/btn_cleanup");
  EXPECT_EQ(Sent().Count<CSKnapsackStoragePutInOrder>(), 1);
}

TEST_F(DrugstoreTest, TurningAPageUnmarksOnlyTheStacksOfThePageLeft) {
  OpenShop();
  Put(0, {kWhetstone, 3}, PUT_REASON_PICK);
  // These 2 herbs are all the role holds, so the stack is marked new; the next 2 make the total 4,
  // and that stack stays unmarked.
  Put(25, {kHerb, 2}, PUT_REASON_PICK);
  Put(30, {kHerb, 2}, PUT_REASON_PICK);  // Not the role's whole count of herbs.
  Wait(0.5);
  EXPECT_TRUE(IsShown("Drugstore/ph_bag_grid_0/img_new"));

  Play("tap Drugstore/page_dot_2\nwait 1");
  // Leaving page 1 must not clear this mark, as cell 25 is on the page just entered.
  EXPECT_TRUE(IsShown("Drugstore/ph_bag_grid_25/img_new"));
  EXPECT_FALSE(IsShown("Drugstore/ph_bag_grid_30/img_new"));
  Play("tap Drugstore/page_dot_1\nwait 1");
  EXPECT_FALSE(IsShown("Drugstore/ph_bag_grid_0/img_new"));
}

TEST_F(DrugstoreTest, AWholeCoolDownListShadesEachConsumableByItsOwnGroup) {
  Deal({{0, {kHerb, 5}}, {1, {kTonic, 5}}, {2, {kWhetstone, 5}}});
  OpenShop();
  // The list names group 1 alone, so the tonic in group 2 stays unshaded until its own update
  // below.
  ItemData::Instance().SetColddownInfoList({{1, TimeCtrl::GetServerTime() + 20}});
  Wait(0.5);
  EXPECT_TRUE(IsShown("Drugstore/ph_bag_grid_0/img_cool_down"));
  EXPECT_FALSE(IsShown("Drugstore/ph_bag_grid_1/img_cool_down"));
  EXPECT_FALSE(IsShown("Drugstore/ph_bag_grid_2/img_cool_down"));

  ItemData::Instance().SetColddownInfo(2, Status::NowTime() + 20);
  Wait(0.5);
  EXPECT_TRUE(IsShown("Drugstore/ph_bag_grid_1/img_cool_down"));
}

}  // namespace
}  // namespace corvanth
