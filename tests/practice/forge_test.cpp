/*
 * Tests the forge from two sides. The first tests drive the client's window and compare what it
 * shows with the client's equipment data. The others send protocol messages to a practice server
 * through a bot, then compare its answers with the player state held on that server. Those checks
 * follow Send with no wait, so they count on the answer being there when Send returns.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "base/format.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/equipment_view.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/baptize_rows.h"
#include "protocol/equip.h"
#include "protocol/forge.h"
#include "protocol/game_enum.h"
#include "protocol/operate_result.h"
#include "protocol/role.h"
#include "support/client_fixture.h"
#include "support/pictures.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

// The veteran finds something to do on every forging tab of this window.
TEST_F(PracticeTest, TheVeteranEntersTheForgeWithEveryLineUnderWay) {
  Play("enter veteran\nroute equipment\nuntil EquipmentView/tabbar/tab_11 Strengthen");
  const EquipmentData& data = EquipmentData::Instance();
  EXPECT_EQ(data.GetTotalStrengthLevel(), 315);
  EXPECT_EQ(data.GetStrengthLevelByIndex(GameEnum::EQUIP_INDEX_WUQI), 33);
  EXPECT_EQ(data.GetTotalStoneLevel(), 190);
  for (int slot = 0; slot < kGemSlotCount; ++slot) {
    EXPECT_TRUE(data.IsLimitBaoShiOpen(GameEnum::EQUIP_INDEX_WUQI, slot)) << slot;
  }
  EXPECT_TRUE(data.GetEquipJinglianUpLevel(GameEnum::EQUIP_INDEX_WUQI));

  const Remind& remind = Remind::Instance();
  for (const std::string_view id : {RemindId::equipment_strength, RemindId::equipment_baoshi,
                                    RemindId::equipment_baoshi_jl, RemindId::equipment_upgrade}) {
    EXPECT_EQ(remind.GetRemidNum(id), 1) << id;
  }
  // The route has already opened the strengthening tab, so the loop leaves it out.
  for (const int tab : {EquipmentView::BS, EquipmentView::JL, EquipmentView::Upgrade}) {
    Tap(Format("EquipmentView/tabbar/tab_%d", tab));
    EXPECT_EQ(EquipmentCtrl::Instance().GetView().GetShowIndex(), tab);
  }
}

// On the inlay and refining tabs a filled slot is framed in its gem's quality colour; an empty
// one keeps the plain slot frame.
TEST_F(PracticeTest, AGemSlotIsFramedInItsGemsQualityColour) {
  Play("enter veteran\nroute equipment\nuntil EquipmentView/tabbar/tab_11 Strengthen");
  const EquipmentData& data = EquipmentData::Instance();
  for (const auto& [tab, cell_name] : {std::pair{EquipmentView::BS, "ph_slot_cell_%d"},
                                       std::pair{EquipmentView::JL, "ph_jl_slot_cell_%d"}}) {
    Tap(Format("EquipmentView/tabbar/tab_%d", tab));
    // The gem list belongs to the part selected at that moment, so it is fetched again after each
    // tab is tapped.
    const std::vector<StoneItem>* gems =
        data.GetStoneInfoListByIndex(data.GetSelectEquipBaoShiIndex());
    ASSERT_NE(gems, nullptr);
    int framed = 0;
    int plain = 0;
    for (int slot = 0; slot < kGemSlotCount; ++slot) {
      const std::vector<std::string> pictures =
          PicturesUnder(FindNode(Format("EquipmentView/" + std::string(cell_name), slot + 1)));
      // The list may be shorter than the slot count, and a slot past its end counts as empty, like
      // one with id 0. Node names count from 1, so slot 0 is drawn in ph_slot_cell_1.
      const int gem = slot < static_cast<int>(gems->size()) ? (*gems)[slot].item_id : 0;
      // A gem without a config row has no colour to compare, so it falls to the plain branch too.
      if (const ItemConfig* config = gem > 0 ? ItemData::GetItemConfig(gem) : nullptr) {
        EXPECT_THAT(pictures, testing::Contains(
                                  Format("res/xui/equipment/cell_quality_bg%d.png", config->color)))
            << tab << " slot " << slot;
        ++framed;
      } else {
        EXPECT_THAT(pictures,
                    testing::Contains(testing::MatchesRegex("res/xui/common/cell_1(07|12)\\.png")))
            << tab << " slot " << slot;
        ++plain;
      }
    }
    // Both sorts of slot must turn up on each tab, or one of the branches above would pass without
    // having run.
    EXPECT_GT(framed, 0) << tab;
    EXPECT_GT(plain, 0) << tab;
  }
}

}  // namespace
}  // namespace corvanth

namespace corvanth::practice {
namespace {

constexpr int kWeapon = GameEnum::EQUIP_INDEX_WUQI;
constexpr int kSapphire3 = 26613;
constexpr int kSapphire4 = 26614;
constexpr int kOpenSlot = 4;  // Open and empty on the veteran's weapon.
constexpr int kRefineDust = 26671;
// The veteran's pieces are of order 11, which strengthens to 55.
constexpr int kOrderElevenCap = 55;
// Worn parts 0 to 9 are compared with the forge's levels and gems; parts from 10 up are skipped.
constexpr int kForgeParts = 10;

// Logs a bot in as the veteran on a server of its own. The test framework builds a new fixture for
// each test, so gems, bag and balances changed by one test do not reach the next.
class PracticeForgeTest : public testing::Test {
 protected:
  void SetUp() override {
    bot_.emplace(*server_, "veteran");
    // Asks for the full state, since several tests read the strengthening, gem or re-roll message
    // before they send any request of their own.
    bot_->Send(CSAllInfoReq{});
  }

  // Returns the server's live player by reference, so state read through it after a request shows
  // the change.
  Player& Me() { return *server_->FindPlayer(bot_->GetRole().role_id); }
  int64_t Count(int item_id) { return Bag::Count(Me(), item_id); }
  // Sums both coin balances, so a test need not know which of them a cost was drawn from.
  int64_t Coin() {
    return Roles::Balance(Me(), Money::kCoin) + Roles::Balance(Me(), Money::kBindCoin);
  }
  // Reads the last gem message instead of the server's state, so a check on it also proves that
  // the change was sent. An empty slot gives 0; a missing part or slot throws.
  int WeaponGem(int slot) {
    return bot_->Last<SCStoneInfo>()->stone_infos.at(kWeapon).at(slot).item_id;
  }
  // Searches from the newest result back, so an earlier result of the same operation cannot hide
  // the latest. -1 means that none came, which differs from the 0 and 1 that the tests expect.
  int LastResult(MODULE_OPERATE_TYPE operate) {
    for (const SCOperateResult& result : bot_->All<SCOperateResult>() | std::views::reverse) {
      if (result.operate == operate) return result.result;
    }
    return -1;
  }

  // An inlay request names a bag grid, not an item, so tests look the grid up here first. If
  // several grids hold the item, the first one met is returned.
  std::optional<int> GridOf(int item_id) {
    for (const auto& [index, item] : Me().State<BagState>().grids) {
      if (item.item_id == item_id) return index;
    }
    return std::nullopt;
  }

  // Declared before bot_, which is built on it: members are destroyed in reverse order, so the bot
  // goes first.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
};

TEST_F(PracticeForgeTest, StrengtheningRisesThroughTheLevelsToTheCapOfTheOrder) {
  const int start = bot_->Last<SCEquipGridStrAllInfo>()->strength_level.at(kWeapon);
  const int64_t coin = Coin();
  int requests = 0;
  // The request has to come before the test of its result, hence do-while. The limit of 5000 stops
  // an endless run; the last result would then still be 1, and the check for 0 below would fail.
  do {
    bot_->Send(CSEquipGridStrOperaReq{.param_1 = kWeapon, .is_auto_uplevel = 1, .repeat_times = 1});
    ++requests;
  } while (LastResult(MODULE_OPERATE_TYPE::OP_EQUIP_STRENGTHEN_SUCC) == 1 && requests < 5000);

  const SCEquipGridStrAllInfo info = *bot_->Last<SCEquipGridStrAllInfo>();
  EXPECT_EQ(LastResult(MODULE_OPERATE_TYPE::OP_EQUIP_STRENGTHEN_SUCC), 0);
  EXPECT_EQ(info.strength_level.at(kWeapon), kOrderElevenCap);
  // A veteran already at the cap would be refused at once and prove nothing about the rise.
  EXPECT_GT(kOrderElevenCap, start);
  EXPECT_LT(Coin(), coin);
  // Each request's answer is kept, so the flag can be counted over the whole run; at least one
  // message must carry it.
  const auto crits = std::ranges::count(bot_->All<SCEquipGridStrAllInfo>(), true,
                                        &SCEquipGridStrAllInfo::is_baoji);
  EXPECT_GT(crits, 0);
}

TEST_F(PracticeForgeTest, AGemIsInlaidRaisedAndRemoved) {
  const std::optional<int> grid = GridOf(kSapphire3);
  ASSERT_TRUE(grid);
  const int64_t held = Count(kSapphire3);
  bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::INLAY, kWeapon, kOpenSlot, *grid});
  EXPECT_EQ(WeaponGem(kOpenSlot), kSapphire3);
  EXPECT_EQ(Count(kSapphire3), held - 1);

  bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::UP, kWeapon, kOpenSlot});
  EXPECT_EQ(WeaponGem(kOpenSlot), kSapphire4);
  // The gem in the slot is one of the three, so the raise takes two from the bag. With 5 held at
  // first, the inlay leaves 4 and the raise leaves 2.
  EXPECT_EQ(Count(kSapphire3), held - 3) << "three of a grade make the next";

  bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::UNINLAY, kWeapon, kOpenSlot});
  EXPECT_EQ(WeaponGem(kOpenSlot), 0);
  // The gem returns at its raised grade; the exact count of 1 relies on the bag having held none
  // of that grade before.
  EXPECT_EQ(Count(kSapphire4), 1);
}

// A gem set from a stack leaves no free grid, so the gem that the slot held needs room of its own.
TEST_F(PracticeForgeTest, AGemFromAStackIsNotSetWhileTheBagHasNoRoomForTheOldOne) {
  constexpr int kFiller = 512;
  Bag& bag = server_->Use<Bag>();
  const std::optional<int> grid = GridOf(kSapphire3);
  ASSERT_TRUE(grid);
  bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::INLAY, kWeapon, kOpenSlot, *grid});
  ASSERT_EQ(WeaponGem(kOpenSlot), kSapphire3);
  // Replaces whatever is left in the sapphire's grid, so that the old gem finds no stack of its
  // own grade to join.
  bag.SetGrid(Me(), *grid, {.item_id = kFiller, .num = 1});
  const int stack = Me().State<BagState>().bag_size - 1;
  bag.SetGrid(Me(), stack, {.item_id = kSapphire4, .num = 2});
  // Fills each empty grid below the last one, which holds the stack. Setting one gem of the two
  // then leaves its grid occupied.
  for (int index = 0; index < stack; ++index) {
    if (!Bag::Grid(Me(), index)) bag.SetGrid(Me(), index, {.item_id = kFiller, .num = 1});
  }
  ASSERT_EQ(Count(kSapphire3), 0);

  bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::INLAY, kWeapon, kOpenSlot, stack});
  EXPECT_EQ(WeaponGem(kOpenSlot), kSapphire3);
  EXPECT_EQ(Count(kSapphire4), 2);
  // With the stack's last gem the grid is free for the old one.
  bag.SetGrid(Me(), stack, {.item_id = kSapphire4, .num = 1});
  bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::INLAY, kWeapon, kOpenSlot, stack});
  EXPECT_EQ(WeaponGem(kOpenSlot), kSapphire4);
  EXPECT_EQ(Count(kSapphire3), 1);
}

// Offers the open slot the very gem that the first slot holds, so the kinds are sure to match. The
// refusal must leave the slot empty and the gem in its grid.
TEST_F(PracticeForgeTest, AGemOfAKindAlreadySetIsRefused) {
  constexpr int kEmerald6 = 26335;  // Set in the weapon's first slot.
  ASSERT_EQ(WeaponGem(0), kEmerald6);
  const std::optional<int> grid = GridOf(kEmerald6);
  ASSERT_TRUE(grid);
  bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::INLAY, kWeapon, kOpenSlot, *grid});
  EXPECT_EQ(WeaponGem(kOpenSlot), 0);
  EXPECT_EQ(Me().State<BagState>().grids.at(*grid).item_id, kEmerald6);
}

TEST_F(PracticeForgeTest, RefiningTakesOneStuffAndCarriesTheValueOver) {
  const int64_t dust = Count(kRefineDust);
  const int level = bot_->Last<SCStoneInfo>()->refine_level.at(kWeapon);
  // Each request costs one dust, so 40 requests cost 40. The level must rise somewhere in the run,
  // but no fixed number of refinings per level is assumed.
  constexpr int kRefinings = 40;
  for (int i = 0; i < kRefinings; ++i) {
    bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::STONE_REFINE_UPLEVEL, kWeapon, 0, 1, 1});
  }
  EXPECT_EQ(Count(kRefineDust), dust - kRefinings);
  EXPECT_GT(bot_->Last<SCStoneInfo>()->refine_level.at(kWeapon), level);
  EXPECT_EQ(LastResult(MODULE_OPERATE_TYPE::OP_BAOSHI_JL_AUTO_UPGRADE), 1);
}

// Past the day's free re-rolls, a re-roll takes the stuff its locks ask for, or the row's gold
// when the player chose to pay gold.
TEST_F(PracticeForgeTest, PastTheFreeRerollsTheStuffPaysOrTheGoldThePlayerChose) {
  constexpr int kRerollStuff = 26415;
  constexpr int kStuffUnlocked = 4;  // The cost row for no lock.
  constexpr int64_t kGoldUnlocked = 2000;
  constexpr int kFreeRerolls = 3;
  // The argument is the player's choice: 1 pays with gold, 0 with the stuff. Locks are left as
  // they are.
  const auto reroll = [this](int pays_gold) {
    bot_->Send(CSEquipBaptizeOperaReq{EQUIP_BAPTIZE_OPERA_TYPE_BEGIN_BAPTIZE, kWeapon, pays_gold});
  };
  const auto used = [this] { return bot_->Last<SCEquipBaptizeAllInfo>()->used_free_times; };
  // The costs of 4 stuff and 2000 gold hold for a part without locks, so a lock here would spoil
  // the sums below.
  ASSERT_EQ(bot_->Last<SCEquipBaptizeAllInfo>()->lock_flag.at(kWeapon), 0u);
  server_->Use<Bag>().GiveOrKeep(Me(), kRerollStuff, kStuffUnlocked);
  // Spends the free rolls that remain: with 1 already used, the loop runs twice. The choice of
  // gold is on, yet it must not matter while rolls are free.
  for (int roll = used(); roll < kFreeRerolls; ++roll) reroll(1);
  ASSERT_EQ(used(), kFreeRerolls);
  const int64_t stuff = Count(kRerollStuff);
  // Both balances are taken after the free rolls, so the differences below come from the two paid
  // rolls alone.
  const int64_t gold = Roles::Balance(Me(), Money::kGold);
  ASSERT_GE(stuff, kStuffUnlocked) << "the free rolls took nothing";

  reroll(0);
  EXPECT_EQ(Count(kRerollStuff), stuff - kStuffUnlocked);
  EXPECT_EQ(Roles::Balance(Me(), Money::kGold), gold);
  // Only gold moves this time: the stuff stays 4 below its start, where the roll before left it.
  reroll(1);
  EXPECT_EQ(Count(kRerollStuff), stuff - kStuffUnlocked);
  EXPECT_EQ(Roles::Balance(Me(), Money::kGold), gold - kGoldUnlocked);
}

TEST_F(PracticeForgeTest, AWornRingIsUpgradedForItsEmbers) {
  constexpr int kDragonRing = 8563;
  constexpr int kStarfallRing = 8569;
  constexpr int kEmber = 26674;
  constexpr int kEmbersNeeded = 11;
  // A reference to the live map, so the lookup after the request finds the upgraded ring under the
  // same part.
  const auto& worn = Me().State<BagState>().worn;
  const auto ring =
      std::ranges::find(worn, kDragonRing, [](const auto& part) { return part.second.item_id; });
  ASSERT_NE(ring, worn.end());
  // The part is copied out of the iterator, so the checks after the upgrade do not depend on the
  // iterator staying valid.
  const int part = ring->first;
  const int64_t embers = Count(kEmber);
  // With is_bag_index at 0, grid_index carries the worn part and not a bag grid.
  bot_->Send(CSSpecialEquipUpGradeReq{.grid_index = part, .is_bag_index = 0});
  EXPECT_EQ(worn.at(part).item_id, kStarfallRing);
  EXPECT_EQ(bot_->Last<SCEquipChange>()->equip_data.item_id, kStarfallRing);
  EXPECT_EQ(Count(kEmber), embers - kEmbersNeeded);
  EXPECT_TRUE(bot_->Last<SCSpecialEquipUpGradeInfo>());
}

// Whoever reads a worn piece (its tip, the power sum) finds its part's strengthening and gems on
// it: on entry, after each change at the forge, and on a piece put on later.
TEST_F(PracticeForgeTest, TheWornPiecesCarryTheirPartsStrengtheningAndGems) {
  const auto gems_of = [this](int part) {
    // The message is kept in a local so that it outlives the loop over its stones.
    const SCStoneInfo info = *bot_->Last<SCStoneInfo>();
    std::vector<ItemGemSlot> gems;
    for (const StoneItem& stone : info.stone_infos.at(part)) gems.push_back({stone.item_id});
    return gems;
  };
  const std::map<int, int> levels = bot_->Last<SCEquipGridStrAllInfo>()->strength_level;
  const SCEquipList worn_list = *bot_->Last<SCEquipList>();
  for (const auto& [part, piece] : worn_list.equip_list) {
    if (part >= kForgeParts) continue;
    SCOPED_TRACE(part);
    EXPECT_GT(piece.param.strengthen_level, 0);
    EXPECT_EQ(piece.param.strengthen_level, levels.at(part));
    EXPECT_EQ(piece.param.baoshi_t, gems_of(part));
  }

  int level = levels.at(kWeapon);
  // One request need not raise the level, so it is repeated until the level changes. A result
  // other than 1 ends the test at once.
  while (bot_->Last<SCEquipGridStrAllInfo>()->strength_level.at(kWeapon) == level) {
    bot_->Send(CSEquipGridStrOperaReq{.param_1 = kWeapon, .is_auto_uplevel = 1, .repeat_times = 1});
    ASSERT_EQ(LastResult(MODULE_OPERATE_TYPE::OP_EQUIP_STRENGTHEN_SUCC), 1);
  }
  // The level is read back, not taken to be one higher than before.
  level = bot_->Last<SCEquipGridStrAllInfo>()->strength_level.at(kWeapon);
  EXPECT_EQ(bot_->Last<SCEquipChange>()->equip_data.param.strengthen_level, level);

  const std::optional<int> grid = GridOf(kSapphire3);
  ASSERT_TRUE(grid);
  bot_->Send(CSStoneOperate{STONE_OPERA_TYPE::INLAY, kWeapon, kOpenSlot, *grid});
  EXPECT_EQ(bot_->Last<SCEquipChange>()->equip_data.param.baoshi_t, gems_of(kWeapon));
  EXPECT_EQ(bot_->Last<SCEquipChange>()->equip_data.param.baoshi_t.at(kOpenSlot).item_id,
            kSapphire3);

  // The spare weapon of the veteran's bag, of a higher order, has no strengthening of its own.
  const auto& grids = Me().State<BagState>().grids;
  // Integer division drops the last three digits of the id, as 8563 / 1000 gives 8, and what
  // remains is compared with the weapon's part. The star level then tells the spare from other
  // weapons.
  const auto spare = std::ranges::find_if(grids, [](const auto& entry) {
    return entry.second.item_id / 1000 == kWeapon && entry.second.param.star_level == 3;
  });
  ASSERT_NE(spare, grids.end());
  EXPECT_EQ(spare->second.param.strengthen_level, 0);
  // The id is copied because putting the piece on changes the grids, after which the iterator may
  // no longer be valid.
  const int spare_id = spare->second.item_id;
  bot_->Send(CSUseItem{.index = spare->first, .num = 1, .equip_index = kWeapon});
  const ItemDataWrapper& worn = Me().State<BagState>().worn.at(kWeapon);
  // Without this check the old weapon, still worn at the same level, would pass the next one.
  ASSERT_EQ(worn.item_id, spare_id);
  EXPECT_EQ(worn.param.strengthen_level, level);
  EXPECT_EQ(bot_->Last<SCEquipChange>()->equip_data.param.strengthen_level, level);
}

}  // namespace
}  // namespace corvanth::practice
