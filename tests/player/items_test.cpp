/*
 * Covers the player's items from the server's message to what the player sees. Pushed messages
 * fill the knapsack, storage and worn models, whose listeners report each change, and the bag
 * controller turns gains and uses into flying icons, questions and requests to the server. Other
 * tests read the item tables directly, some after replacing table files and reloading them. The
 * last one plays as the veteran, putting on a better weapon and waiting for the role's power to
 * rise.
 */
#include "base/maths.h"
#include "base/status.h"
#include "engine/resources/resource_mgr.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/tables/pending/camp_war_tables.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_ctrl.h"
#include "player/settings/setting_ctrl.h"
#include "protocol/knapsack.h"
#include "protocol/role_vo.h"
#include "support/client_fixture.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

using enum PUT_REASON_TYPE;
using testing::ElementsAre;

constexpr int kPouch = 22000;
constexpr int kWhetstone = 26100;
constexpr int kPurpleSword = 5120;
constexpr int kRedSword = 5122;
constexpr int kRedFlute = 5222;
// Knapsack and storage share one run of indexes. The storage begins at MAX_BAG_COUNT, so index
// kStorage + 1 is storage grid 1.
constexpr int kStorage = COMMON_CONSTS::MAX_BAG_COUNT;

// Gives each test a role of profession 1 and a listener that records item changes in heard_. Tests
// add their own listeners and overrides to scope_.
class ItemsTest : public ClientTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, because the lines after it already use the models.
    ClientTest::SetUp();
    RoleData::Instance().role_vo.prof = 1;
    scope_ += Items().NotifyDataChangeCallBack(
        [this](const ItemChange& change) { heard_.push_back(change); });
  }

  static ItemData& Items() { return ItemData::Instance(); }
  static EquipData& Worn() { return EquipData::Instance(); }

  // Sends one grid's new content as a server message, so that the real handler runs. The reason
  // decides what follows the change, such as a late notice, a flying icon or the disposal of
  // picked-up equipment; the default asks for none of these.
  void Put(int index, int item_id, int64_t num, PUT_REASON_TYPE reason = PUT_REASON_NO_NOTICE) {
    Push(SCKnapsackItemChange{
        {.index = index, .item_id = item_id, .num = num, .reason_type = reason}});
  }

  static std::vector<int> Ids(const std::vector<ItemDataWrapper>& items) {
    std::vector<int> ids;
    for (const ItemDataWrapper& item : items) ids.push_back(item.item_id);
    return ids;
  }

  std::vector<ItemChange> heard_;
  // Declared after heard_ and so destroyed before it, as the item listener held here writes to
  // that vector.
  Scope scope_;
};

// The two knapsack stacks give 3 + 4 = 7 pouches and leave 10 - 2 = 8 grids free. The 50 in
// storage and the 9 at index -1 stay out of the count.
TEST_F(ItemsTest, CountsCoverTheKnapsackAndNotTheStorage) {
  Push(SCKnapsackInfoAck{
      10,
      10,
      {{0, {kPouch, 3, 1}}, {4, {kPouch, 4}}, {kStorage + 1, {kPouch, 50}}, {-1, {kPouch, 9}}}});
  EXPECT_EQ(Items().GetItemNumInBagById(kPouch), 7);
  EXPECT_EQ(Items().GetItemNumInBagById(kPouch, 1), 3);
  EXPECT_EQ(Items().GetEmptyNum(), 8);
  EXPECT_EQ(Items().GetBagMaxIndex(), 4);
  EXPECT_EQ(Items().GetStorgeItemDataList().at(1).num, 50);
  // Five pouches are gathered grid by grid, 3 from grid 0 and 2 from grid 4. Eight are more than
  // the knapsack holds, so there is no result at all rather than a partial one.
  EXPECT_EQ(Items().GetContinueUseItem(kPouch, 5)->back().num, 2);
  EXPECT_FALSE(Items().GetContinueUseItem(kPouch, 8));
  // A full list replaces the contents without reporting its items one by one as changes.
  EXPECT_TRUE(heard_.empty());
}

TEST_F(ItemsTest, ACountOfZeroRemovesAndNeverAdds) {
  // Emptying a grid or part that holds nothing neither creates an entry nor tells the listeners.
  Put(2, kPouch, 0);
  Push(SCEquipChange{{.item_id = kRedSword, .num = 0, .index = 5}});
  EXPECT_EQ(Items().GetBagItemNum(), 0);
  EXPECT_EQ(Worn().GetDataCount(), 0);
  EXPECT_TRUE(heard_.empty());

  Put(2, kPouch, 5);
  // The removal arrives with item id 0, so the id and the old count that listeners get must be
  // taken from the grid before it is cleared.
  Put(2, 0, 0);
  EXPECT_EQ(heard_.back().reason, GameEnum::DATALIST_CHANGE_REASON_REMOVE);
  EXPECT_EQ(heard_.back().item_id, kPouch);
  EXPECT_EQ(heard_.back().old_num, 5);
}

TEST_F(ItemsTest, ParametersStayWithTheirOwnItem) {
  Push(SCKnapsackItemChangeParam{
      {.item_id = kRedSword, .num = 1, .param = ItemParamData{.star_level = 3}}});
  // A plain change carries no parameters. The same item id in the grid keeps its star level of 3,
  // while another id must start from 0 and not inherit it.
  Put(0, kRedSword, 1);
  EXPECT_EQ(Items().GetGridData(0)->param.star_level, 3);
  Put(0, kPurpleSword, 1);
  EXPECT_EQ(Items().GetGridData(0)->param.star_level, 0);
}

TEST_F(ItemsTest, PrizesOfADrawAreAnnouncedLate) {
  Put(0, kPouch, 1, PUT_REASON_TOUCH_GOLD_REWARD);
  Put(1, kWhetstone, 2, PUT_REASON_LUCKYROLL);
  EXPECT_TRUE(heard_.empty());
  // Releases just the notices held for this reason. The touch-gold prize stays held until its own
  // delay has run out during the wait below.
  Items().HandleDelayNoticeNow(PUT_REASON_LUCKYROLL);
  Step(2);
  EXPECT_EQ(heard_.size(), 1u);
  EXPECT_TRUE(Shows("Rough Whetstone"));
  Wait(3.1);
  EXPECT_EQ(heard_.size(), 2u);

  // With the animation skipped there is nothing to wait for, so this gain is reported at once as
  // the third.
  Items().SetSkipsAnimation(PUT_REASON_LUCKYROLL, true);
  Put(1, kWhetstone, 3, PUT_REASON_LUCKYROLL);
  EXPECT_EQ(heard_.size(), 3u);
}

TEST_F(ItemsTest, GainsFlyToTheBagButOnlyPastTheNoviceLevels) {
  // The flight needs a node to end at, and the UI root stands in for the bag button.
  scope_ += BagCtrl::Instance().Flights().bag_button.Override(
      [] { return &HandleRenderUnit().UiRoot(); });
  Put(0, kPouch, 1, PUT_REASON_REWARD);
  Wait(0.3);
  EXPECT_FALSE(IsShown("flying_item"));
  // The threshold is inclusive: a role exactly at XIN_SHOU_LEVEL already sees the icon. It is
  // looked for in mid-flight after 0.3 s and must be gone one second later.
  RoleData::Instance().role_vo.level = COMMON_CONSTS::XIN_SHOU_LEVEL;
  Put(0, kPouch, 2, PUT_REASON_REWARD);
  Wait(0.3);
  EXPECT_TRUE(IsShown("flying_item"));
  Wait(1);
  EXPECT_FALSE(IsShown("flying_item"));
}

// The icons fly over the windows, on the layer of the system's effects.
TEST_F(ItemsTest, GainsFlyOverAnOpenWindow) {
  scope_ += BagCtrl::Instance().Flights().bag_button.Override(
      [] { return &HandleRenderUnit().UiRoot(); });
  RoleData::Instance().role_vo.level = COMMON_CONSTS::XIN_SHOU_LEVEL;
  Play("route bag_view\nuntil RoleBagView");
  Put(0, kPouch, 1, PUT_REASON_REWARD);
  Wait(0.3);
  const Node* icon = FindNode("flying_item");
  const Node* window = FindNode("RoleBagView");
  // Stops the test here if either node is absent, because both are dereferenced below.
  ASSERT_TRUE(icon && window);
  EXPECT_GT(icon->ZOrder(), window->ZOrder());
  EXPECT_EQ(icon->ZOrder(), COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
}

TEST_F(ItemsTest, TheBagIsNearlyFullWithThreeFreeGrids) {
  std::vector<bool> told;
  scope_ += GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_NEARLY_FULL,
                                    [&](bool is_full) { told.push_back(is_full); });
  // Of 4 grids the first pouch leaves 3 free and the second 2, yet the event comes once, as it
  // reports a change of state and not each gain. Growing to 6 grids leaves 6 - 2 = 4 free and
  // takes the state back.
  Push(SCKnapsackInfoAck{.max_knapsack_valid_num = 4});
  Put(0, kPouch, 1);
  Put(1, kPouch, 1);
  Push(SCKnapsackMaxGridNum{6});
  EXPECT_THAT(told, ElementsAre(true, false));
}

TEST_F(ItemsTest, APricedUseWaitsForAYesAndForTheSameItem) {
  constexpr int kChest = 28003;
  Put(0, kChest, 3);
  BagCtrl::Instance().UseItem(0, 1);
  // The second request takes the place of the first while the question is open. One yes therefore
  // sends one use, with a count of 3.
  BagCtrl::Instance().UseItem(0, 3);
  Wait(0.5);
  EXPECT_TRUE(Shows("60 gold"));
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);
  Tap("btn_ok");
  ASSERT_EQ(Sent().Count<CSUseItem>(), 1);
  EXPECT_EQ(Sent().Last<CSUseItem>()->num, 3);

  BagCtrl::Instance().UseItem(0, 1);
  // The grid changes hands while the question is open. The answer is checked against the item it
  // was asked about, so the yes must not use up the pouches that now lie in grid 0.
  Put(0, kPouch, 9);
  Tap("btn_ok");
  EXPECT_EQ(Sent().Count<CSUseItem>(), 1);
}

// The server's confirmation, not the request, shows the name and starts the cooldown. Equipment is
// confirmed in the same way but is not named.
TEST_F(ItemsTest, AUseIsNamedForConsumablesAndGiftsAndStartsTheItemsCooldown) {
  constexpr int kHerb = 22001;  // Cools down in group 1 for 10 s.
  constexpr int kCrate = 28001;
  std::vector<int> cooled;
  scope_ += Items().NotifyColddownChangeCallBack([&](int group) { cooled.push_back(group); });
  const struct {
    int item_id;
    std::string_view name;
    bool is_named;
  } kCases[] = {{kHerb, "Healing Herb", true},
                {kCrate, "Armoury Crate", true},
                {kPurpleSword, "Noble Jadewind Sword", false}};
  double herb_used_at = 0;
  for (const auto& use : kCases) {
    // Read right before the push, since the waits for later items move the clock on and the end
    // time is compared with the moment the herb was used.
    if (use.item_id == kHerb) herb_used_at = Status::NowTime();
    Push(SCUseItemSuc{use.item_id});
    const std::string name(use.name);
    // For the sword the wait runs its full 2 seconds and must come back false, which also catches
    // a name that shows up late.
    EXPECT_EQ(WaitFor([&] { return Shows(name); }, 2), use.is_named) << name;
  }
  // An id without an item is passed over and starts no cooldown.
  Push(SCUseItemSuc{1});
  EXPECT_THAT(cooled, ElementsAre(1));
  EXPECT_DOUBLE_EQ(Items().GetColddownEndTime(1), herb_used_at + 10);
}

TEST_F(ItemsTest, OnlyPickedUpEquipmentIsGotRidOfAndOnlyWhenAsked) {
  constexpr int kGreenAmulet = 11001;
  constexpr int kGreenSword = 5100;
  std::vector<int> smelted;
  // Records the grid instead of smelting, so the test sees which pieces were handed over.
  scope_ += BagCtrl::Instance().PickUp().smelt_if_spare.Override(
      [&](const ItemDataWrapper& item) { smelted.push_back(item.index); });
  for (const bool on : {false, true}) {
    SettingCtrl::Instance().ChangeGuaJiSetting(GUAJI_SETTING_TYPE::GUAJI_BREAK, on);
    SettingCtrl::Instance().ChangeGuaJiSetting(GUAJI_SETTING_TYPE::GUAJI_TREASURE, on);
    // The second round uses grids 10 to 13, so its pieces land in empty grids and an index in the
    // results tells which round it came from.
    const int first = on ? 10 : 0;
    Put(first, kGreenSword, 1, PUT_REASON_PICK);
    Put(first + 1, kGreenAmulet, 1, PUT_REASON_PICK);
    Put(first + 2, kGreenSword, 1, PUT_REASON_REWARD);
    Put(first + 3, kPouch, 1, PUT_REASON_PICK);
  }
  // With the settings on, the picked-up sword in grid 10 goes to smelting and the amulet in grid
  // 11 is discarded. The sword from a reward and the pouch, which is no equipment, stay.
  EXPECT_THAT(smelted, ElementsAre(10));
  ASSERT_EQ(Sent().Count<CSDiscardItem>(), 1);
  EXPECT_EQ(Sent().Last<CSDiscardItem>()->index, 11);
}

TEST_F(ItemsTest, GiftsHoldOnlyTheOwnProfessionsPieces) {
  // The last digit is the base profession and the tens are the transfers, so 22 must be reduced to
  // 2 before a gift's pieces are matched with it.
  RoleData::Instance().role_vo.prof = 22;
  EXPECT_THAT(Ids(ItemData::GetItemListInGift(28001)), ElementsAre(5208, kWhetstone));
  const GiftConfig gift = ItemData::GetGiftConfig(28555).value();
  EXPECT_THAT(Ids(gift.item_data), ElementsAre(22738, 5234, 26363, 26354));
  // Parameters given in the gift's row stay with their own piece, here the second one, after the
  // filtering.
  EXPECT_EQ(gift.item_data[1].param.star_level, 2);
  EXPECT_FALSE(ItemData::GetGiftConfig(kPouch));
}

TEST_F(ItemsTest, EquipmentIsComparedWithWhatIsWorn) {
  const ItemDataWrapper plain{
      .item_id = kPurpleSword, .num = 1, .index = GameEnum::EQUIP_INDEX_WUQI};
  // With nothing worn at the part a piece counts as better; an equal one does not, so the same
  // sword fails once it is worn.
  EXPECT_TRUE(Worn().GetIsBetterEquip(plain));
  Push(SCEquipChange{plain});
  EXPECT_FALSE(Worn().GetIsBetterEquip(plain));
  EXPECT_FALSE(Worn().GetIsBetterEquip({kPouch}));

  ItemDataWrapper legendary = plain;
  // Holds two usable kinds, 5 and 3, among two that must be dropped, 0 and -4. The resulting list
  // has two entries and starts with attribute type 3, so it does not follow the order given here.
  legendary.param.xianpin_type_list = {5, 0, 3, -4};
  // The whole gain in capability is the single score entry for attribute type 3.
  EXPECT_EQ(EquipData::GetEquipCapability(legendary) - EquipData::GetEquipCapability(plain),
            EquipData::GetEquipRandAttrScoreCfg(3, 4)->by_attr_type[3]);
  const LegendAttrs attrs = EquipData::GetLegendAttri(legendary);
  ASSERT_EQ(attrs.list.size(), 2u);
  EXPECT_EQ(attrs.list[0].attr_type, 3);
  EXPECT_EQ(attrs.star_count, 1);

  Put(0, kRedFlute, 1);
  EXPECT_FALSE(EquipData::IsHaveBetterEquipToUse(plain));
  // The search goes beyond the knapsack: this sword lies in the first storage grid and is found
  // there, while the red flute in grid 0 was not offered.
  Put(kStorage, kRedSword, 1);
  EXPECT_EQ(EquipData::IsHaveBetterEquipToUse(plain), Items().GetGridData(kStorage));
}

// The worn model reports what left or came at a part. A piece that replaces another is kept whole,
// nothing of the old one's parameters merged in, and emptying a part that holds nothing is no news.
TEST_F(ItemsTest, AWornChangeReportsWhatLeftOrCame) {
  std::vector<EquipChange> heard;
  scope_ +=
      Worn().NotifyDataChangeCallBack([&](const EquipChange& change) { heard.push_back(change); });
  constexpr int kWeapon = GameEnum::EQUIP_INDEX_WUQI;
  ItemDataWrapper forged{.item_id = kPurpleSword, .num = 1, .index = kWeapon};
  // Set so that a merge would show: if the new sword took over the old parameters, its level would
  // read 7 instead of 0.
  forged.param.strengthen_level = 7;
  Worn().ChangeDataInGrid(forged);
  Worn().ChangeDataInGrid({.item_id = kRedSword, .num = 1, .index = kWeapon});
  EXPECT_EQ(Worn().GetGridData(kWeapon)->param.strengthen_level, 0);
  Worn().ChangeDataInGrid({.item_id = 0, .num = 0, .index = kWeapon});
  EXPECT_FALSE(Worn().GetGridData(kWeapon));
  Worn().ChangeDataInGrid({.item_id = 0, .num = 0, .index = kWeapon});

  using enum EquipChangeReason;
  // The removal names the red sword although its message carries item id 0, so the id has to come
  // from the piece that left. The second emptying adds no fourth entry.
  const std::tuple<int, int, EquipChangeReason> expected[] = {{kPurpleSword, kWeapon, kAdded},
                                                              {kRedSword, kWeapon, kChanged},
                                                              {kRedSword, kWeapon, kRemoved}};
  // Has to hold before the loop, which uses one index for both lists.
  ASSERT_EQ(heard.size(), std::size(expected));
  for (size_t each = 0; each < heard.size(); ++each) {
    EXPECT_EQ(std::tuple(heard[each].item_id, heard[each].index, heard[each].reason),
              expected[each])
        << "change " << each;
  }
  EXPECT_EQ(Worn().GetExpXiaoGuiAddition(), 0) << "no imp is worn";
}

TEST_F(ItemsTest, EverySubTypeFindsItsPart) {
  using namespace GameEnum;
  // Some sub-types have a part with a number of its own, some use their own number as the part,
  // and those that are not worn on the role give -1.
  const std::pair<int, int> parts[] = {{EQUIP_TYPE_TOUKUI, 0},
                                       {EQUIP_TYPE_WUQI, 5},
                                       {EQUIP_TYPE_XIANZHUO, 9},
                                       {EQUIP_TYPE_HUFU, EQUIP_INDEX_HUFU},
                                       {EQUIP_TYPE_HUNJIE, EQUIP_INDEX_HUNJIE},
                                       {EQUIP_TYPE_XIAOGUI, EQUIP_TYPE_XIAOGUI},
                                       {E_TYPE_ZHUANSHENG_3, E_TYPE_ZHUANSHENG_3},
                                       {E_TYPE_SHITU_YIFU, E_INDEX_SHITU_YIFU},
                                       {EQUIP_TYPE_JINGLING, -1},
                                       {E_TYPE_MOUNT_1, -1}};
  for (const auto& [sub_type, part] : parts) {
    EXPECT_EQ(EquipData::GetEquipIndexByType(sub_type), part) << sub_type;
  }
  // Back from a part only for the fourteen of the main grid.
  EXPECT_EQ(EquipData::GetEquipTypeByIndex(EQUIP_INDEX_DIAOZHUI), EQUIP_TYPE_DIAOZHUI);
  // This part exists but lies outside the main grid, so there is no way back from it.
  EXPECT_EQ(EquipData::GetEquipTypeByIndex(EQUIP_INDEX_HUNJIE), -1);
  EXPECT_EQ(EquipData::GetEquipTypeByIndex(-1), -1);
}

// A preview carries every legendary kind its part can roll, and the lucky mark unless it is asked
// away; a piece that rolls none, and anything that is no equipment, shows plain.
TEST_F(ItemsTest, APreviewShowsTheBestAPieceCanBe) {
  constexpr int kArmour = 1100;
  constexpr int kImp = 10100;
  const ItemDataWrapper pouch = EquipData::GetItemMaxAttr(kPouch);
  EXPECT_EQ(std::tuple(pouch.item_id, pouch.num, pouch.has_param), std::tuple(kPouch, 0, 0));
  // The second argument asks the lucky mark away and leaves the legendary kinds as they are. Which
  // kinds these are depends on the part: 1 to 6 for the sword, 7 to 12 for the armour.
  const ItemDataWrapper sword = EquipData::GetItemMaxAttr(kPurpleSword, true);
  EXPECT_THAT(sword.param.xianpin_type_list, ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(sword.param.has_lucky, 0);
  const ItemDataWrapper armour = EquipData::GetItemMaxAttr(kArmour);
  EXPECT_THAT(armour.param.xianpin_type_list, ElementsAre(7, 8, 9, 10, 11, 12));
  EXPECT_EQ(armour.param.has_lucky, 1);
  const ItemDataWrapper imp = EquipData::GetItemMaxAttr(kImp);
  // An imp is still marked as having parameters, unlike the pouch, though it has no kinds to list.
  EXPECT_EQ(imp.has_param, 1);
  EXPECT_TRUE(imp.param.xianpin_type_list.empty());
  EXPECT_EQ(imp.param.has_lucky, 0);
}

TEST_F(ItemsTest, HighOrdersNeedTheLevelAndTheTransfers) {
  RoleVo& role = RoleData::Instance().role_vo;
  role.level = 400;
  EXPECT_TRUE(EquipData::CheckCanUseEquip(400, 5));
  EXPECT_FALSE(EquipData::CheckCanUseEquip(401, 5));
  // The level is enough, but order 12 also asks for transfers, which profession 1 has not made.
  // Profession 41 has made four and passes at the same level.
  EXPECT_FALSE(EquipData::CheckCanUseEquip(400, 12));
  role.prof = 41;
  EXPECT_TRUE(EquipData::CheckCanUseEquip(400, 12));
}

// The tables are tried in a fixed order, so an id that two of them hold is the earlier one's, and
// an id that only the chest shop's top level holds is a virtual item.
TEST_F(ItemsTest, AnIdInTwoTablesIsTheEarlierTablesAndTheChestShopComesLast) {
  constexpr int kChestToken = 77001;
  WriteContent("scripts/config/auto_new/item/gift_auto.json",
               R"({"22000": {"name": "Shadow Pouch"}, "77001": {"name": "Shadow Token"}})");
  WriteContent("scripts/config/auto_new/item/virtual_auto.json",
               R"({"22000": {"name": "Virtual Pouch"}})");
  WriteContent("scripts/config/auto_new/chestshop_auto.json",
               R"({"77001": {"name": "Chest Token"}, "77002": {"name": "Chest Key"},
                   "item_list": {"43": {"seq": 43, "item_id": 26218, "is_zhengui": 1}}})");
  // The written files take effect with the reload; the lookups below read the reloaded tables.
  ConfigManager::Instance().ReloadAll();

  const struct {
    int item_id;
    std::string_view name;
    int big_type;
  } kCases[] = {{kPouch, "Pouch of Coins", GameEnum::ITEM_BIGTYPE_EXPENSE},
                {kChestToken, "Shadow Token", GameEnum::ITEM_BIGTYPE_GIF},
                {77002, "Chest Key", GameEnum::ITEM_BIGTYPE_VIRTUAL}};
  for (const auto& item : kCases) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    ASSERT_TRUE(config) << item.item_id;
    EXPECT_EQ(std::tuple(std::string_view(config->name), config->big_type),
              std::tuple(item.name, item.big_type));
  }
  EXPECT_FALSE(ItemData::GetItemConfig(43)) << "a sub-table's key is no item";
  EXPECT_EQ(ItemData::GetItemAllConfig().size(), 5u) << "the chest shop is no item table";
}

TEST_F(ItemsTest, TheCatalogueIsWhole) {
  for (const ItemTable* table : ItemData::GetItemAllConfig()) {
    EXPECT_FALSE(table->rows.empty());
    for (const auto& [id, item] : table->rows) {
      // Compares addresses, not contents: if an earlier table held the same id, the lookup would
      // return that table's row and not this one.
      EXPECT_EQ(ItemData::GetItemConfig(id), &item) << id << " is in two tables";
      EXPECT_TRUE(ResourceMgr::Instance().HasPicture(ResPath::GetItem(item.icon_id))) << id;
      for (const int content : item.item_ids) EXPECT_TRUE(ItemData::GetItemConfig(content)) << id;
    }
  }
  // An id without a row falls back to a printable name and a plain colour, so that a text can
  // still be built. Making an item from the missing row gives nothing.
  EXPECT_EQ(ItemData::GetItemName(1), "error");
  EXPECT_EQ(ItemData::GetItemColor(1), COLOR3B::WHITE);
  EXPECT_FALSE(ItemData::CreateItemBaseVo(ItemData::GetItemConfig(1)));
  EXPECT_EQ(ItemData::CreateItemBaseVo(ItemData::GetItemConfig(kPouch))->item_id, kPouch);
  EXPECT_EQ(ItemData::GetItemColoredName(kPouch, 20),
            HtmlTool::GetHtml(ItemData::GetItemName(kPouch), ItemData::GetItemColor(kPouch), 20));
  using enum ADVANCEDDATATYPE;
  EXPECT_EQ(ItemData::GetIsJinjieEquip(GameEnum::E_TYPE_WING_1), VIEW_TYPE_WING);
  EXPECT_EQ(ItemData::GetIsJinjieEquip(GameEnum::E_TYPE_LINGYI_1), VIEW_TYPE_LINGYI);
  // The flag chooses between two readings of the same sub-type, wing by default and fabao without
  // it.
  EXPECT_EQ(ItemData::GetIsJinjieEquip(GameEnum::E_TYPE_WING_1, false), VIEW_TYPE_FABAO);
  EXPECT_FALSE(ItemData::GetIsJinjieEquip(GameEnum::JINJIE_TYPE_MAX + 1));
  EXPECT_TRUE(ItemData::IsCompose(26091));
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(3), 30);
}

// The camp grottoes' drop lists are read before any window shows them: every id must be an item,
// or its cell would stay empty.
TEST_F(ItemsTest, EveryGrottoDropIsAKnownItem) {
  const Table<CampTable> camp;
  // An empty table would let the loops below pass without checking a single drop.
  ASSERT_FALSE(camp->normalduobao.empty());
  for (const CampCaveRow& cave : camp->normalduobao) {
    for (const int item_id : cave.Drops()) {
      EXPECT_NE(ItemData::GetItemConfig(item_id), nullptr) << cave.sceneid << ": " << item_id;
    }
  }
}

TEST_F(ItemsTest, AQualityRisesAgainstTheFirstQualityAndNeverAgainstNone) {
  WriteContent("scripts/config/auto_new/equipforge_auto.json", R"({"up_quality": [
      {"quality": 1, "attr_percent": 0}, {"quality": 3, "attr_percent": 130}]})");
  ConfigManager::Instance().ReloadAll();
  // The plain percentage needs just its own row and is still given. The rise is measured against
  // quality 1, whose 0 cannot be divided by, so it has no value.
  EXPECT_EQ(ItemData::GetEquipQualityPercent(3), 130);
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(3), std::nullopt);

  WriteContent("scripts/config/auto_new/equipforge_auto.json", R"({"up_quality": [
      {"quality": 1, "attr_percent": 100}, {"quality": 3, "attr_percent": 129}]})");
  ConfigManager::Instance().ReloadAll();
  // 29 percent more, not 28.999... floored to 28.
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(3), 29);
  // Quality 2 has no row, so there is no rise to give, not even one of 0.
  EXPECT_EQ(ItemData::GetEquipQualityAddPercent(2), std::nullopt);
}

using ItemsPracticeTest = PracticeTest;

TEST_F(ItemsPracticeTest, TheVeteranWearsABetterWeaponAndGrowsStronger) {
  Play("enter veteran");
  // The full record may already have come on entering; it is requested only if it has not.
  if (!RoleData::Instance().RoleInfoIsOk()) RoleCtrl::Instance().SendReqAllInfo();
  ASSERT_TRUE(WaitFor([] { return EquipData::Instance().GetDataCount() > 0; }));
  // Copied before the weapon is used, because the answers update the role's record in place.
  const int64_t power = RoleData::Vo().capability;
  const int64_t attack = RoleData::Vo().gong_ji;
  EXPECT_EQ(RoleCtrl::CheckRoleEquipRemind(), 1);

  BagCtrl::Instance().UseItem(0);
  // Waits for the server's new figures, since sending the request changes none of them by itself.
  // The reminder must be gone by then too.
  ASSERT_TRUE(WaitFor([&] { return RoleData::Vo().capability > power; }));
  EXPECT_GT(RoleData::Vo().gong_ji, attack);
  EXPECT_EQ(RoleCtrl::CheckRoleEquipRemind(), 0);
}

}  // namespace
}  // namespace corvanth
