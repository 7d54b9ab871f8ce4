#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "engine/sound/sound_device.h"
#include "features/commerce/recharge/recharge_data.h"
#include "features/commerce/recharge/recharge_reward_ctrl.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/common/items/base_cell.h"
#include "framework/audio/audio_manager.h"
#include "framework/tables/config_manager.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/vip/money_path.h"
#include "protocol/recharge_reward.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Data = RechargeRewardData;

constexpr std::string_view kFirst = "RechargeRewardView";
constexpr std::string_view kDaily = "RechargeRewardDailyView";
constexpr std::string_view kAgain = "RechargeRewardAgainView";
constexpr std::string_view kThird = "RechargeRewardThirdView";
constexpr std::string_view kTotal = "TotalRechargeRewardView";
constexpr uint32_t kTierOneClaimed = 1u << 1;
constexpr uint32_t kTiersOneTwoClaimed = (1u << 1) | (1u << 2);
constexpr uint32_t kAllTiersClaimed = (1u << 1) | (1u << 2) | (1u << 3);

class RechargeRewardWindowsTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran");
    ASSERT_TRUE(WaitFor([] { return Data::HasRecord(); }, 10));
  }

  static RechargeRewardCtrl& Ctrl() { return RechargeRewardCtrl::Instance(); }
  static SCChongZhiInfo Record() { return *MoneyPath::Record(); }
  static int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

  void Open(const Seam<void()>& window, std::string_view name) {
    window();
    ASSERT_TRUE(WaitFor([&] { return IsShown(Format("%s/btn_close_window", name)); }, 5));
    Wait(0.2);
  }
  void Close(std::string_view name) {
    Tap(Format("%s/btn_close_window", name));
    Wait(0.2);
  }

  // The caption picture's name on the window's button, and whether the button takes taps.
  static std::string Caption(std::string_view window, std::string_view button) {
    return PictureName(Format("%s/%s/img_btn_name", window, button));
  }
  // The picture's own name, without its folder and ending.
  static std::string PictureName(std::string_view path) {
    const auto* picture = dynamic_cast<const Sprite*>(FindNode(path));
    if (!picture) return "<not shown>";
    const std::string& file = picture->PicturePath();
    const size_t slash = file.rfind('/');
    return file.substr(slash + 1, file.size() - slash - 1 - std::string_view(".png").size());
  }
  static bool Pressable(std::string_view window, std::string_view button) {
    const Node* node = FindNode(Format("%s/%s", window, button));
    return node && node->IsTouchEnabled();
  }
  // The tiers whose red dot shows, from 1.
  static std::vector<int> Dots(std::string_view window, std::string_view dot_format) {
    std::vector<int> lit;
    for (int tier = 1; tier <= 3; ++tier) {
      if (IsShown(Format("%s/%s", window, Format(dot_format, tier)))) lit.push_back(tier);
    }
    return lit;
  }
  static int ShownFirstTier() {
    for (int tier = 1; tier <= 3; ++tier) {
      if (IsShown(Format("%s/layout_recharge_%d", kFirst, tier))) return tier;
    }
    return 0;
  }
  static const BaseCell* CellIn(std::string_view path) {
    const Node* holder = FindNode(path);
    if (!holder) return nullptr;
    for (const auto& child : holder->Children()) {
      if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) return cell;
    }
    return nullptr;
  }
  static int SelectedDailyTier() {
    for (int tier = 1; tier <= 3; ++tier) {
      const auto* toggle = dynamic_cast<const ToggleButton*>(
          FindNode(Format("%s/toggle_daily_tier_%d", kDaily, tier)));
      if (toggle && toggle->IsOn()) return tier;
    }
    return 0;
  }
};

// Which tier a record turns the first top-up window to, and what its button and dots say. The
// veteran's server record is replaced by each case's.
TEST_F(RechargeRewardWindowsTest, TheFirstTopUpWindowShowsTheLowestUnclaimedTierAndItsState) {
  const struct {
    int64_t history;
    uint32_t claimed;
    int tier;
    std::string_view caption;
    std::vector<int> dots;
  } cases[] = {
      {0, 0, 1, "chongzhi", {}},
      {60, 0, 1, "img_lingqu", {1}},
      {980, kTierOneClaimed, 2, "img_lingqu", {2}},
      {60, kTierOneClaimed, 2, "chongzhi", {}},  // Reached tier 1 only, and claimed it.
      {6480, kTiersOneTwoClaimed, 3, "img_lingqu", {3}},
      {6480, kAllTiersClaimed, 3, "btn_name_ylq", {}},  // The tier last shown stays.
  };
  Open(Ctrl().windows.open_first_recharge, kFirst);
  for (const auto& c : cases) {
    SCChongZhiInfo record = Record();
    record.history_recharge = c.history;
    record.special_first_chongzhi_fetch_reward_flag = c.claimed;
    Push(record);
    Wait(0.1);
    SCOPED_TRACE(Format("history %d, claimed %d", c.history, c.claimed));
    EXPECT_EQ(ShownFirstTier(), c.tier);
    EXPECT_EQ(Caption(kFirst, "layout_recharge_some"), c.caption);
    EXPECT_EQ(Pressable(kFirst, "layout_recharge_some"), c.caption != "btn_name_ylq");
    EXPECT_EQ(Dots(kFirst, "img_remind_bg%d"), c.dots);
  }
}

// Each tier marks its own cells not for sale; only tier 1's second reward carries a star; a
// tier's showcase is made once however often the player switches back to it.
TEST_F(RechargeRewardWindowsTest, EachTierMarksItsCellsAndMakesItsShowcaseOnce) {
  Open(Ctrl().windows.open_first_recharge, kFirst);
  const auto marked = [] {
    std::vector<int> cells;
    for (int cell = 1; cell <= 6; ++cell) {
      if (IsShown(Format("%s/ph_item_%d/img_notsell", kFirst, cell))) cells.push_back(cell);
    }
    return cells;
  };
  const auto showcases = [](std::string_view placeholder) {
    const Node* holder = FindNode(Format("%s/%s", kFirst, placeholder));
    return holder ? holder->Children().size() : 0;
  };
  const struct {
    int tier;
    std::vector<int> marked;
    int star_level;
    std::string_view showcase;
  } tiers[] = {{1, {1, 2, 3}, 1, "ph_anim_tianming"},
               {2, {1, 2, 3, 4}, 0, "ph_anim_jcw"},
               {3, {1, 2, 3}, 0, "ph_anim_mount"},
               {1, {1, 2, 3}, 1, "ph_anim_tianming"},
               {2, {1, 2, 3, 4}, 0, "ph_anim_paper"}};
  for (const auto& t : tiers) {
    SCOPED_TRACE(Format("tier %d", t.tier));
    Tap(Format("%s/toggle_tab_btn%d", kFirst, t.tier));
    Wait(0.1);
    ASSERT_EQ(ShownFirstTier(), t.tier);
    EXPECT_EQ(marked(), t.marked);
    const BaseCell* second = CellIn(Format("%s/ph_item_2", kFirst));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetData().param.star_level, t.star_level);
    EXPECT_EQ(showcases(t.showcase), 1u);
  }
}

// A tap on another tier holds until the next record; a tier that a link asked for holds through
// every record until the window closes, and the next plain opening chooses again.
TEST_F(RechargeRewardWindowsTest,
       ATierTheLinkAskedForStaysUntilCloseAndATappedOneUntilTheNextRecord) {
  Open(Ctrl().windows.open_first_recharge, kFirst);
  ASSERT_EQ(ShownFirstTier(), 2);  // The veteran has claimed the first tier.
  Tap(Format("%s/toggle_tab_btn3", kFirst));
  EXPECT_EQ(ShownFirstTier(), 3);
  Push(Record());
  Wait(0.1);
  EXPECT_EQ(ShownFirstTier(), 2);
  Close(kFirst);

  Ctrl().Open({.open_param = "3"});
  ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/btn_close_window", kFirst)); }, 5));
  Wait(0.2);
  for (int record = 0; record < 2; ++record) {
    Push(Record());
    Wait(0.1);
    EXPECT_EQ(ShownFirstTier(), 3);
  }
  Close(kFirst);
  Open(Ctrl().windows.open_first_recharge, kFirst);
  EXPECT_EQ(ShownFirstTier(), 2);
}

// Recharged past tier 1: the window shows a claim as made only once the server's record says so.
// A claim that the server refuses changes nothing; one that it pays turns the window to the next
// tier. Claiming the last tier takes the icon away.
TEST_F(RechargeRewardWindowsTest, AClaimShowsOnlyWithTheServersRecordAndTheIconGoesAfterTheLast) {
  ASSERT_TRUE(IsShown("btn_firstCharge"));
  EXPECT_EQ(Remind::Instance().GetRemidNum("first_charge_reward"), 1);
  Tap("btn_firstCharge");
  ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/btn_close_window", kFirst)); }, 5));
  Wait(0.2);
  ASSERT_EQ(ShownFirstTier(), 2);

  // A record that says tier 1 waits, which the server has long paid: it refuses the claim.
  const SCChongZhiInfo server_record = Record();
  SCChongZhiInfo stale = server_record;
  stale.special_first_chongzhi_fetch_reward_flag = 0;
  Push(stale);
  Wait(0.1);
  ASSERT_EQ(ShownFirstTier(), 1);
  Sent().Clear();
  Tap(Format("%s/layout_recharge_some", kFirst));
  const auto refused = Sent().Last<CSChongzhiFetchReward>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->type, RECHARGEREWARD_REQ_TYPE::FIRST_RECHARGE);
  EXPECT_EQ(refused->param, 1);
  Wait(1);
  EXPECT_EQ(ShownFirstTier(), 1);
  EXPECT_EQ(Caption(kFirst, "layout_recharge_some"), "img_lingqu");

  Push(server_record);
  Wait(0.1);
  ASSERT_EQ(ShownFirstTier(), 2);
  const std::vector<ItemDataWrapper> rewards = Data::GetFirstRechargeRewardData(2);
  ASSERT_EQ(rewards.size(), 6u);
  const int64_t held = Held(rewards.front().item_id);
  const auto* first_cell = CellIn(Format("%s/ph_item_1", kFirst));
  ASSERT_TRUE(first_cell);
  EXPECT_EQ(first_cell->GetData().item_id, rewards.front().item_id);
  Tap(Format("%s/layout_recharge_some", kFirst));
  ASSERT_TRUE(WaitFor([] { return Data::IsFirstRechargeFetched(2); }, 10));
  Wait(0.2);
  EXPECT_EQ(Held(rewards.front().item_id), held + rewards.front().num);
  EXPECT_EQ(ShownFirstTier(), 3);
  EXPECT_EQ(Dots(kFirst, "img_remind_bg%d"), std::vector<int>{3});
  SaveShot("first_recharge_tier_3");

  Tap(Format("%s/layout_recharge_some", kFirst));
  ASSERT_TRUE(WaitFor([] { return Data::IsFirstRechargeFetched(3); }, 10));
  Wait(0.5);
  EXPECT_EQ(Remind::Instance().GetRemidNum("first_charge_reward"), 0);
  EXPECT_EQ(Caption(kFirst, "layout_recharge_some"), "btn_name_ylq");
  Close(kFirst);
  EXPECT_FALSE(IsShown("btn_firstCharge"));
}

// Each record lights the first-recharge and daily icons' attention effect while a reward waits on
// them; opening the window puts it out until the next record.
TEST_F(RechargeRewardWindowsTest, TheRechargeIconsCallForAttentionUntilTheirWindowOpens) {
  SCChongZhiInfo record = Record();
  record.today_recharge = 680;
  record.daily_total_recharge_fetch_reward_flag = 0;
  Push(record);
  Wait(0.2);
  const struct {
    std::string_view icon;
    std::string_view window;
  } icons[] = {{"btn_firstCharge", kFirst}, {"btn_daily_recharge", kDaily}};
  const std::string_view shots[][2] = {{"first_recharge_icon_before", "first_recharge_icon_after"},
                                       {"daily_recharge_icon_before", "daily_recharge_icon_after"}};
  for (size_t i = 0; i < std::size(icons); ++i) {
    const auto& icon = icons[i];
    SCOPED_TRACE(icon.icon);
    ASSERT_TRUE(IsShown(icon.icon));
    EXPECT_TRUE(IsShown(Format("%s/effect_attention", icon.icon)));
    SaveShot(shots[i][0]);
    Tap(icon.icon);
    ASSERT_TRUE(WaitFor([&] { return IsShown(Format("%s/btn_close_window", icon.window)); }, 5));
    Wait(0.2);
    Close(icon.window);
    EXPECT_FALSE(IsShown(Format("%s/effect_attention", icon.icon)));
    SaveShot(shots[i][1]);
  }
  Push(record);
  Wait(0.2);
  EXPECT_TRUE(IsShown("btn_firstCharge/effect_attention"));
  EXPECT_TRUE(IsShown("btn_daily_recharge/effect_attention"));
  // Nothing waits: no effect.
  record.daily_total_recharge_fetch_reward_flag = 0b111;
  record.daily_total_recharge_total_day_fetch_reward_flag = 0xFFFF;
  record.special_first_chongzhi_fetch_reward_flag = (1u << 1) | (1u << 2) | (1u << 3);
  Push(record);
  Wait(0.2);
  EXPECT_FALSE(IsShown("btn_daily_recharge/effect_attention"));
}

// Reaching level 30 or 52 hangs the first-recharge hint below its icon two seconds later, for ten
// seconds, while the highest tier is not topped up; opening the window takes it down.
TEST_F(RechargeRewardWindowsTest, LevelThirtyOrFiftyTwoHangsTheFirstTopUpHintForTenSeconds) {
  constexpr std::string_view kHint = "layout_first_recharge_tips";
  SCChongZhiInfo record = Record();
  record.history_recharge = 0;
  Push(record);
  Wait(0.2);
  ASSERT_TRUE(IsShown("btn_firstCharge"));
  const auto reach = [this](int level) {
    Play(Format("/gm setrolelevel:%d", level));
    ASSERT_TRUE(WaitFor([level] { return RoleData::Level() == level; }, 5));
  };
  reach(31);
  Wait(3);
  EXPECT_FALSE(IsShown(kHint)) << "not at other levels";
  reach(30);
  Wait(1.5);
  EXPECT_FALSE(IsShown(kHint)) << "two seconds after the level";
  Wait(1);
  EXPECT_TRUE(IsShown(kHint));
  SaveShot("first_recharge_hint");
  Wait(8);
  EXPECT_TRUE(IsShown(kHint));
  Wait(2.5);
  EXPECT_FALSE(IsShown(kHint));
  reach(52);
  Wait(2.5);
  EXPECT_TRUE(IsShown(kHint));
  Tap("btn_firstCharge");
  ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/btn_close_window", kFirst)); }, 5));
  EXPECT_FALSE(IsShown(kHint));
  reach(30);
  Wait(2.5);
  EXPECT_FALSE(IsShown(kHint)) << "not while the window is open";
  Close(kFirst);
  // Topped up to the highest tier: no hint.
  record.history_recharge = Data::GetFirstRechargeMaxNeedGold().value_or(0);
  Push(record);
  reach(52);
  Wait(2.5);
  EXPECT_FALSE(IsShown(kHint));
}

// The double top-up hint hangs by the top-up icon for ten seconds, once at a time, while the
// second listed tier still gives its first bonus, and not once that bonus is taken.
TEST_F(RechargeRewardWindowsTest, TheDoubleTopUpHintStandsWhileTheSecondTiersBonusIsOpen) {
  constexpr std::string_view kHint = "layout_double_recharge_tips";
  const std::vector<RechargeEntry> entries = RechargeData::Instance().GetShowList();
  ASSERT_GE(entries.size(), 2U);
  const int second_bit = *RechargeData::Instance().PlaceOf(entries[1].id) - 1;
  SCChongZhiInfo record = Record();
  record.reward_flag = 0;
  Push(record);
  Wait(0.2);
  ASSERT_TRUE(IsShown("btn_recharge"));
  Ctrl().FlushDoubleRechargeTipsVisible();
  Wait(0.2);
  EXPECT_TRUE(IsShown(kHint));
  SaveShot("double_recharge_hint");
  Wait(5);
  Ctrl().FlushDoubleRechargeTipsVisible();
  Wait(5.2);
  EXPECT_FALSE(IsShown(kHint)) << "a second call while one is up hangs no other";
  EXPECT_FALSE(IsShown(kHint));
  EXPECT_FALSE(Ctrl().IsDoubleRechargeTipUp());

  record.reward_flag = 1u << second_bit;
  Push(record);
  Wait(0.2);
  Ctrl().FlushDoubleRechargeTipsVisible();
  Wait(0.2);
  EXPECT_FALSE(IsShown(kHint)) << "the second tier's bonus is taken";
}

// The daily tiers: a record selects the lowest tier to claim, or keeps the selection while none
// is; the dots mark each tier to claim.
TEST_F(RechargeRewardWindowsTest, TheDailyWindowSelectsTheLowestTierToClaimOrKeepsItsOwn) {
  const struct {
    int64_t today;
    uint32_t claimed;
    int tap;  // A tier tapped before the record, or 0.
    int selected;
    std::string_view caption;
    std::vector<int> dots;
  } cases[] = {
      {0, 0, 0, 1, "btn_name_cdxq", {}},
      {680, 0, 3, 1, "btn_name_lqjl", {1, 2}},
      {680, 0b001, 0, 2, "btn_name_lqjl", {2}},
      {680, 0b011, 0, 2, "btn_name_ylq", {}},   // Nothing to claim: the selection stays.
      {680, 0b011, 3, 3, "btn_name_cdxq", {}},  // And so does the player's own.
      {1980, 0b011, 1, 3, "btn_name_lqjl", {3}},
  };
  Open(Ctrl().windows.open_daily_recharge, kDaily);
  for (const auto& c : cases) {
    if (c.tap) Tap(Format("%s/toggle_daily_tier_%d", kDaily, c.tap));
    SCChongZhiInfo record = Record();
    record.today_recharge = c.today;
    record.daily_total_recharge_fetch_reward_flag = c.claimed;
    Push(record);
    Wait(0.1);
    SCOPED_TRACE(Format("today %d, claimed %d, tapped %d", c.today, c.claimed, c.tap));
    EXPECT_EQ(SelectedDailyTier(), c.selected);
    EXPECT_EQ(Caption(kDaily, "layout_recharge_some"), c.caption);
    EXPECT_EQ(Dots(kDaily, "img_daily_remind_%d"), c.dots);
  }
}

// A band without its third tier: that tier is out of reach whatever was topped up, so its button
// sends the player to top up and claims nothing.
TEST_F(RechargeRewardWindowsTest, ADailyTierWithoutARowOffersTheTopUpAndClaimsNothing) {
  WriteContent("scripts/config/auto_new/daily_total_recharge_auto.json", R"({
    "daily_total_recharge_reward": [
      {"role_level": 1, "seq": 0, "need_recharge_gold": 60},
      {"role_level": 1, "seq": 1, "need_recharge_gold": 680},
      {"role_level": 99999, "seq": 0}],
    "total_recharge_day_reward": []})");
  ConfigManager::Instance().ReloadAutoLogicConfig("daily_total_recharge_auto");
  SCChongZhiInfo record = Record();
  record.today_recharge = 1'000'000;
  record.daily_total_recharge_fetch_reward_flag = 0b011;
  Push(record);
  Open(Ctrl().windows.open_daily_recharge, kDaily);
  Tap(Format("%s/toggle_daily_tier_3", kDaily));
  EXPECT_EQ(Caption(kDaily, "layout_recharge_some"), "btn_name_cdxq");
  EXPECT_TRUE(Pressable(kDaily, "layout_recharge_some"));
  EXPECT_TRUE(Dots(kDaily, "img_daily_remind_%d").empty());
  Sent().Clear();
  Tap(Format("%s/layout_recharge_some", kDaily));
  EXPECT_EQ(Sent().Count<CSChongzhiFetchReward>(), 0);
  EXPECT_TRUE(WaitFor([] { return IsShown("RechargeView/btn_close_window"); }, 5));
}

// The days' rewards follow the role's band: a level that moves the band redraws each entry, and
// leaves the tier that the player looks at.
TEST_F(RechargeRewardWindowsTest, TheDaysRewardsRedrawWhenTheLevelMovesTheBand) {
  constexpr int kLowBandItem = 26361;
  constexpr int kHighBandItem = 26363;
  WriteContent("scripts/config/auto_new/daily_total_recharge_auto.json",
               Format(R"({
    "daily_total_recharge_reward": [
      {"role_level": 1, "seq": 0, "need_recharge_gold": 60},
      {"role_level": 1, "seq": 1, "need_recharge_gold": 680},
      {"role_level": 1, "seq": 2, "need_recharge_gold": 1980},
      {"role_level": 100, "seq": 0, "need_recharge_gold": 60},
      {"role_level": 100, "seq": 1, "need_recharge_gold": 680},
      {"role_level": 100, "seq": 2, "need_recharge_gold": 1980},
      {"role_level": 99999, "seq": 0}],
    "total_recharge_day_reward": [
      {"role_level": 1, "total_recharge_day": 2, "reward_item": {"item_id": %d, "num": 1}},
      {"role_level": 1, "total_recharge_day": 3, "reward_item": {"item_id": %d, "num": 2}},
      {"role_level": 100, "total_recharge_day": 2, "reward_item": {"item_id": %d, "num": 7}},
      {"role_level": 100, "total_recharge_day": 3, "reward_item": {"item_id": %d, "num": 8}},
      {"role_level": 99999, "total_recharge_day": 2}]})",
                      kLowBandItem, kLowBandItem, kHighBandItem, kHighBandItem));
  ConfigManager::Instance().ReloadAutoLogicConfig("daily_total_recharge_auto");
  Play("/gm setrolelevel:99");
  ASSERT_TRUE(WaitFor([] { return RoleData::Level() == 99; }, 10));
  SCChongZhiInfo record = Record();
  record.today_recharge = 60;
  record.daily_total_recharge_fetch_reward_flag = 0;
  Push(record);
  Open(Ctrl().windows.open_daily_recharge, kDaily);
  const auto entry = [](int row) {
    const BaseCell* cell = CellIn(Format("%s/ph_daily_list_%d/ph_cell_reward", kDaily, row));
    return cell ? std::pair(cell->GetData().item_id, cell->GetData().num)
                : std::pair(0, int64_t{0});
  };
  EXPECT_EQ(entry(1), std::pair(kLowBandItem, int64_t{1}));
  Tap(Format("%s/toggle_daily_tier_3", kDaily));

  Play("/gm setrolelevel:100");
  ASSERT_TRUE(WaitFor([] { return RoleData::Level() == 100; }, 10));
  Wait(0.2);
  EXPECT_EQ(entry(1), std::pair(kHighBandItem, int64_t{7}));
  EXPECT_EQ(entry(2), std::pair(kHighBandItem, int64_t{8}));
  EXPECT_EQ(SelectedDailyTier(), 3);
}

// Claiming a day's reward and a daily tier from the window, each paid once by the server.
TEST_F(RechargeRewardWindowsTest, ADailyTierAndADaysRewardAreClaimedFromTheWindow) {
  Play("/gm addchongzhi:60");
  ASSERT_TRUE(WaitFor([] { return Record().today_recharge >= 60; }, 10));
  Open(Ctrl().windows.open_daily_recharge, kDaily);
  ASSERT_EQ(Caption(kDaily, "layout_recharge_some"), "btn_name_lqjl");
  Tap(Format("%s/layout_recharge_some", kDaily));
  ASSERT_TRUE(WaitFor([] { return Data::GetTotalRechargeFetchRewardFlag(0); }, 10));
  Wait(0.2);
  EXPECT_EQ(Caption(kDaily, "layout_recharge_some"), "btn_name_ylq");
  EXPECT_FALSE(Pressable(kDaily, "layout_recharge_some"));

  // The veteran has claimed the first day's reward; the list brings the second to the top.
  const std::string second = Format("%s/ph_daily_list_2/btn_fetch_daily", kDaily);
  ASSERT_THAT(TextOf(second), testing::Not(testing::HasSubstr("Claimed")));
  const int item = Data::GetDailyTotalRechargeRightReward()[1].reward_item.item_id;
  const int64_t held = Held(item);
  Tap(second);
  ASSERT_TRUE(WaitFor([] { return Data::GetTotalRechargeTotalDayFetchRewardFlag(1); }, 10));
  Wait(0.5);
  EXPECT_THAT(TextOf(second), testing::HasSubstr("Claimed"));
  EXPECT_FALSE(dynamic_cast<const PushButton&>(*FindNode(second)).IsEnabled());
  EXPECT_EQ(Held(item), held + Data::GetDailyTotalRechargeRightReward()[1].reward_item.num);
  SaveShot("daily_recharge_claimed");
}

// The repeat and third windows follow their state: 0 sends the player to top up, 1 claims, 2 is
// greyed; their gift fills the cells, the first three marked as sold nowhere.
TEST_F(RechargeRewardWindowsTest, TheRepeatAndThirdWindowsFollowTheirStates) {
  const struct {
    const Seam<void()>& window;
    std::string_view name;
    int SCChongZhiInfo::*state;
    int is_third;
  } windows[] = {
      {Ctrl().windows.open_again_recharge, kAgain, &SCChongZhiInfo::zai_chongzhi_fetch_reward_flag,
       0},
      {Ctrl().windows.open_third_recharge, kThird, &SCChongZhiInfo::third_chongzhi_reward_flag, 1},
  };
  const struct {
    int state;
    std::string_view caption;
  } states[] = {{0, "btn_name_cdxq"}, {1, "btn_name_lqjl"}, {2, "btn_name_ylq"}};
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    Open(window.window, window.name);
    const BaseCell* first = CellIn(Format("%s/ph_item_1", window.name));
    ASSERT_TRUE(first);
    EXPECT_GT(first->GetData().item_id, 0);
    EXPECT_TRUE(IsShown(Format("%s/ph_item_1/img_notsell", window.name)));
    for (const auto& s : states) {
      SCChongZhiInfo record = Record();
      record.*window.state = s.state;
      Push(record);
      Wait(0.1);
      EXPECT_EQ(Caption(window.name, "layout_recharge_some"), s.caption) << s.state;
      EXPECT_EQ(Pressable(window.name, "layout_recharge_some"), s.state != 2);
      if (s.state == 1) {
        Sent().Clear();
        Tap(Format("%s/layout_recharge_some", window.name));
        const auto claim = Sent().Last<CSZaiChongzhiFetchReward>();
        ASSERT_TRUE(claim);
        EXPECT_EQ(claim->is_third, window.is_third);
      }
    }
    Close(window.name);
  }
  Open(Ctrl().windows.open_again_recharge, kAgain);
  SCChongZhiInfo record = Record();
  record.zai_chongzhi_fetch_reward_flag = 0;
  Push(record);
  Tap(Format("%s/layout_recharge_some", kAgain));
  EXPECT_TRUE(WaitFor([] { return IsShown("RechargeView/btn_close_window"); }, 5));
}

// The repeat and third windows open and close in silence; the first top-up window, as framed
// windows do, sounds. The sound's long interval is reset before each opening.
TEST_F(RechargeRewardWindowsTest, OnlyTheRepeatAndThirdWindowsOpenWithoutTheWindowSound) {
  std::vector<std::string> played;
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&](const std::string& path) { played.push_back(path); });
  const auto window_sounds = [&] {
    return std::ranges::count_if(played, [](const std::string& path) {
      return path.find("open_close_ui") != std::string::npos;
    });
  };
  const struct {
    const Seam<void()>& window;
    std::string_view name;
    long sounds;  // On opening and on closing.
  } windows[] = {
      {Ctrl().windows.open_again_recharge, kAgain, 0},
      {Ctrl().windows.open_third_recharge, kThird, 0},
      {Ctrl().windows.open_first_recharge, kFirst, 2},
  };
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    played.clear();
    AudioManager::Instance().ClearAllEffect();
    Open(window.window, window.name);
    AudioManager::Instance().ClearAllEffect();
    Close(window.name);
    EXPECT_EQ(window_sounds(), window.sounds);
  }
}

// The repeat reward in play: a top-up past its total lights the icon's dot, a claim from the
// window pays the gift once, and the icon goes.
TEST_F(RechargeRewardWindowsTest, TheRepeatRewardIsClaimedOnceFromItsIconAndTheIconGoes) {
  ASSERT_TRUE(IsShown("btn_rechargeagain"));
  Play("/gm addchongzhi:60000");
  ASSERT_TRUE(WaitFor([] { return Data::AgainState() == Data::kClaimable; }, 10));
  Wait(0.2);
  EXPECT_EQ(Remind::Instance().GetRemidNum("again_recharge_reward"), 1);
  Tap("btn_rechargeagain");
  ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/btn_close_window", kAgain)); }, 5));
  Wait(0.2);
  const int gift = ConfigManager::GetAutoConfig<RechargeRewardSheets>()
                       ->other.front()
                       .zai_chongzhi_reward_item.item_id;
  const int64_t held = Held(gift);
  Tap(Format("%s/layout_recharge_some", kAgain));
  ASSERT_TRUE(WaitFor([] { return Data::AgainState() == Data::kClaimed; }, 10));
  Wait(0.5);
  EXPECT_EQ(Held(gift), held + 1);
  EXPECT_EQ(Remind::Instance().GetRemidNum("again_recharge_reward"), 0);
  EXPECT_EQ(Caption(kAgain, "layout_recharge_some"), "btn_name_ylq");
  Close(kAgain);
  EXPECT_FALSE(IsShown("btn_rechargeagain"));
}

// The weekday stages: each record turns to the first stage not claimed, the arrows stop at the
// ends, and a page out of reach sends the player to top up.
TEST_F(RechargeRewardWindowsTest, TheStagesWindowTurnsToTheFirstUnclaimedStage) {
  // The page shows which stage it is by its amount picture alone.
  const auto page = [] { return PictureName(Format("%s/img_goldnum_bg", kTotal)); };
  const struct {
    int64_t total;
    uint32_t claimed;
    std::string_view page;
    std::string_view caption;
    bool left;
    bool right;
  } cases[] = {
      {0, 0, "gold_num_bg1", "btn_name_cdxq", false, true},
      {5000, 0b0011, "gold_num_bg3", "btn_name_lqjl", true, true},
      {20000, 0b1111, "gold_num_bg1", "btn_name_ylq", false, true},
      {1200, 0, "gold_num_bg1", "btn_name_lqjl", false, true},
  };
  Open(Ctrl().windows.open_total_recharge, kTotal);
  for (const auto& c : cases) {
    SCChongZhiInfo record = Record();
    record.diff_wd_chongzhi_value = c.total;
    record.daily_total_chongzhi_fetch_reward_flag = c.claimed;
    Push(record);
    Wait(0.1);
    SCOPED_TRACE(Format("total %d, claimed %d", c.total, c.claimed));
    EXPECT_EQ(page(), c.page);
    EXPECT_EQ(Caption(kTotal, "layout_recharge"), c.caption);
    EXPECT_EQ(IsShown(Format("%s/btn_left_page", kTotal)), c.left);
    EXPECT_EQ(IsShown(Format("%s/btn_right_page", kTotal)), c.right);
  }
  // Between the second and third stages' needs: turning right twice reaches a page to top up for.
  Tap(Format("%s/btn_right_page", kTotal));
  Tap(Format("%s/btn_right_page", kTotal));
  EXPECT_EQ(page(), "gold_num_bg3");
  EXPECT_EQ(Caption(kTotal, "layout_recharge"), "btn_name_cdxq");
  Tap(Format("%s/btn_right_page", kTotal));
  EXPECT_EQ(page(), "gold_num_bg4");
  EXPECT_FALSE(IsShown(Format("%s/btn_right_page", kTotal)));
  Sent().Clear();
  Tap(Format("%s/layout_recharge", kTotal));
  EXPECT_EQ(Sent().Count<CSChongzhiFetchReward>(), 0);
  EXPECT_TRUE(WaitFor([] { return IsShown("RechargeView/btn_close_window"); }, 5));
}

// A weekday stage claimed from its page in play.
TEST_F(RechargeRewardWindowsTest, AWeekdayStageIsClaimedFromItsPage) {
  Play("/gm addchongzhi:1000");
  ASSERT_TRUE(WaitFor([] { return Data::GetTotalRecharge() >= 1000; }, 10));
  Tap("btn_totalrecharge");
  ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/btn_close_window", kTotal)); }, 5));
  Wait(0.2);
  ASSERT_EQ(Caption(kTotal, "layout_recharge"), "btn_name_lqjl");
  Tap(Format("%s/layout_recharge", kTotal));
  ASSERT_TRUE(WaitFor([] { return HasBit(Data::GetRechargeFetchFlag(), 0); }, 10));
  Wait(0.2);
  // On to the second stage, which 1000 reaches too.
  EXPECT_EQ(PictureName(Format("%s/img_goldnum_bg", kTotal)), "gold_num_bg2");
  EXPECT_FALSE(FindNode(Format("%s/lbl_stage", kTotal))) << "no figure beside the picture";
  EXPECT_EQ(Caption(kTotal, "layout_recharge"), "btn_name_lqjl");
  SaveShot("total_recharge_stage_2");
}

// A role short of the top first-recharge tier is pointed to its icon on reaching level 30 or 52,
// or on entering at one of them, two seconds later and for ten; opening the window takes the hint
// down.
TEST_F(PracticeTest, TheFirstRechargeHintComesAtLevelsThirtyAndFiftyTwo) {
  constexpr std::string_view kHint = "layout_first_recharge_tips";
  Play("enter hint_newcomer\n/gm jumptotrunk:999\nuntil WelcomeView\nkey back\nuntil btn_head");
  ASSERT_LT(RechargeData::Instance().GetHistoryRecharge(), *Data::GetFirstRechargeMaxNeedGold());
  Play("/gm setrolelevel:30");
  Wait(1.5);
  EXPECT_FALSE(IsShown(kHint));
  Wait(1);
  EXPECT_TRUE(IsShown(kHint));
  SaveShot("first_recharge_hint");
  Wait(10);
  EXPECT_FALSE(IsShown(kHint));
  Play("/gm setrolelevel:31");
  Wait(3);
  EXPECT_FALSE(IsShown(kHint));
  Play("/gm setrolelevel:52");
  Wait(2.5);
  EXPECT_TRUE(IsShown(kHint));
  RechargeRewardCtrl::Instance().Open();
  EXPECT_FALSE(IsShown(kHint));

  // Entering the game at level 52 brings it two seconds after the HUD opens.
  StartClient();
  Play("enter hint_newcomer\nuntil btn_head");
  ASSERT_EQ(RoleData::Level(), 52);
  EXPECT_TRUE(WaitFor([&] { return IsShown(kHint); }, 4));
}

}  // namespace
}  // namespace corvanth
