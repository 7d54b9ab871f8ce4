/*
 * Tests the pet dungeon in two layers: first the rules as plain functions over small tables, then
 * the hall's page and dialogs in a running client. The fixture pushes the server's messages
 * itself, so counts change only when a test sends a new record. Positions in the list count from 1
 * and levels from 0, which is why position 5 sends level 4. Buying runs from a button through the
 * shared dialog to a request, and the kind, the mode and the buys left decide whether that dialog
 * stays open.
 */
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/pet_dialogs.h"
#include "features/dungeons/hall/pet_fb_hall.h"
#include "features/dungeons/hall/pet_fb_rules.h"
#include "features/dungeons/hall/pet_page.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "protocol/fuben.h"
#include "support/client_fixture.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

using PetFbRules::BuyKind;

constexpr int kPetTab = TabIndex::TabOf(TabIndex::fubenpanel_pet);

// The index becomes the level, so the first row is level 0 at position 1.
std::vector<PetFbTable::Level> Levels(std::vector<int> role_levels) {
  std::vector<PetFbTable::Level> rows;
  for (size_t k = 0; k < role_levels.size(); ++k) {
    rows.push_back({.level = static_cast<int>(k), .role_level = role_levels[k]});
  }
  return rows;
}

// Stars by level from 0, read the way the hall reads them: position p holds level p - 1.
PetFbRules::StarsOfPosition StarsByLevel(std::optional<std::vector<int>> stars) {
  // Holds its own copy of the stars, so it stays valid after the argument is gone. Without a
  // record, or outside the list, it answers "unknown": with {3, 3, 2}, position 3 gives 2 and
  // position 4 gives nothing.
  return [stars](int position) -> std::optional<int> {
    if (!stars || position < 1 || position > static_cast<int>(stars->size())) return std::nullopt;
    return (*stars)[static_cast<size_t>(position - 1)];
  };
}

// The params are indexed by VIP level, starting at 0.
VipRightRow Row(std::vector<int> params) { return {.params = std::move(params)}; }

// The first level has no level before it, so the role level alone opens it: it is open without a
// record at 300 but closed at 90. In the second case the 2 stars of the third level keep the
// fourth closed.
TEST(PetFbRulesTest, ALevelOpensOnlyOnThreeStarsBeforeItAndTheRoleLevel) {
  const auto levels = Levels({100, 150, 200, 250});
  struct Case {
    std::optional<std::vector<int>> stars;
    int role_level;
    std::vector<bool> open;
  };
  const Case cases[] = {
      {std::nullopt, 300, {true, false, false, false}},  // No record yet.
      {std::vector<int>{3, 3, 2}, 300, {true, true, true, false}},
      {std::vector<int>{3, 3, 3}, 180, {true, true, false, false}},
      {std::vector<int>{3}, 90, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PetFbRules::OpenFlags(levels, StarsByLevel(c.stars), c.role_level), c.open)
        << "role level " << c.role_level;
  }
}

// A passed level n sits at position n + 1. Three stars and a sufficient role level move the choice
// on to n + 2: level 1 passed leads to position 3, which asks for role level 200, so a role of 180
// stays at 2.
TEST(PetFbRulesTest, TheDefaultLevelFollowsTheHighestPassedAndItsStars) {
  const auto levels = Levels({100, 150, 200, 250, 300, 350, 400});
  struct Case {
    int passed;
    std::vector<int> stars;
    int role_level;
    int position;
  };
  const Case cases[] = {
      {6, {3, 3, 3, 3, 3, 3, 3}, 500, 7},  // The last level is passed.
      {1, {3, 3}, 500, 3},                 // Three stars lead on.
      {1, {3, 2}, 500, 2},                 // Two stars keep the player there.
      {1, {3, 3}, 180, 2},                 // The role is too young for the next.
      {0, {}, 500, 1},                     // No stars known.
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PetFbRules::DefaultPosition(levels, c.passed, StarsByLevel(c.stars), c.role_level),
              c.position)
        << "passed " << c.passed;
  }
}

TEST(PetFbRulesTest, TheBuyLinesNameTheNextLevelThatBuysMore) {
  const VipRightRow pet = Row({0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4});
  struct Case {
    VipRightRow row;
    int vip;
    int used;
    PetFbRules::BuyLines lines;
  };
  // The buys left are the allowance at the role's VIP level less those used. The second line looks
  // for the first higher level with a larger allowance: from VIP 3 with 1 that is VIP 4 with 2. At
  // VIP 12, the highest, nothing follows, so it repeats the role's own level.
  const Case cases[] = {
      {pet, 1, 0, {.left = 1, .allowance = 1, .line2_allowance = 2, .next_vip = 4}},
      {pet, 3, 1, {.left = 0, .allowance = 1, .line2_allowance = 2, .next_vip = 4}},
      {pet, 12, 2, {.left = 2, .allowance = 4, .line2_allowance = 4, .next_vip = 12}},
      // Equal from the role's level up: the role's own count and one box.
      {Row({0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}),
       3,
       0,
       {.left = 2, .allowance = 2, .line2_allowance = 2, .next_vip = 3}},
  };
  for (const Case& c : cases) {
    const PetFbRules::BuyLines got = PetFbRules::ComputeBuyLines(c.row, c.vip, 12, c.used);
    EXPECT_EQ(got.left, c.lines.left) << "vip " << c.vip;
    EXPECT_EQ(got.allowance, c.lines.allowance) << "vip " << c.vip;
    EXPECT_EQ(got.line2_allowance, c.lines.line2_allowance) << "vip " << c.vip;
    EXPECT_EQ(got.next_vip, c.lines.next_vip) << "vip " << c.vip;
  }
}

// The buys left are counted before the buy, so 1 means this is the last: it is sent and the dialog
// closes. At 0 or below the dialog closes without sending. Buying once sends and closes even at 0,
// and the team equipment kind closes although 3 are left.
TEST(PetFbRulesTest, BuyingSendsAndClosesByKindModeAndBuysLeft) {
  struct Case {
    BuyKind kind;
    bool once;
    int buys_left;
    bool send;
    bool close;
  };
  const Case cases[] = {
      {BuyKind::kPet, false, 3, true, false},          {BuyKind::kPet, false, 2, true, false},
      {BuyKind::kPet, false, 1, true, true},           {BuyKind::kPet, false, 0, false, true},
      {BuyKind::kPet, false, -1, false, true},         {BuyKind::kPet, true, 0, true, true},
      {BuyKind::kHighTeamEquip, false, 3, true, true},
  };
  for (const Case& c : cases) {
    const PetFbRules::BuyStep step = PetFbRules::OnBuy(c.kind, c.once, c.buys_left);
    EXPECT_EQ(step.send, c.send) << "buys left " << c.buys_left << " once " << c.once;
    EXPECT_EQ(step.close, c.close) << "buys left " << c.buys_left << " once " << c.once;
  }
}

// The hall's frame, as far as the pet tab needs one: its pages are the registered ones.
class PetFbTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    // The role level counts in the open flags and the default position, so it is set before any
    // page is built.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
    Push(SCVipInfo{.vip_level = 7});  // Three pet buys a day.
    hall_ = std::make_unique<TabbedView>(
        ViewSettings{
            .name = "Hall", .view_name = std::string(GuideModuleName::FuBenPanel), .title = "Hall"},
        std::vector<TabSpec>{});
  }

  // Destroys the hall while the fixture's client is still there.
  void TearDown() override { hall_.reset(); }

  // A record given here arrives before the page is built; without one, the page is built knowing
  // no stars. Requests sent by the opening are dropped at the end.
  void OpenTab(std::optional<SCNewPetFbOtherInfo> record) {
    if (record) Push(*record);
    hall_->Open(kPetTab);
    Wait(0.5);
    Sent().Clear();
  }

  PetPage& Page() { return *hall_->FindPage<PetPage>(kPetTab); }
  PetFbHall& Pet() { return FuBenPanelCtrl::Instance().Pet(); }

  int PetRequests(int req_type) {
    int count = 0;
    for (const CSNewPetFbReq& req : Sent().All<CSNewPetFbReq>()) {
      count += req.req_type == req_type ? 1 : 0;
    }
    return count;
  }

  std::unique_ptr<TabbedView> hall_;
};

// Two free entries: with none used, two are left.
const SCNewPetFbOtherInfo kPassedFour{
    .pass_fb_max_level = 3, .day_times = 0, .buy_times = 0, .pass_petfb_star = {3, 3, 3, 3}};

// Levels 0 to 3 are passed with three stars, so the next, level 4, is chosen. Once both entries
// are used, the button shows a notice and does not offer the buy dialog.
TEST_F(PetFbTest, EnterSendsTheChosenLevelOrOnlyComplainsWithoutEntries) {
  OpenTab(kPassedFour);
  ASSERT_EQ(Page().SelectedPosition(), 5);
  Tap("btn_enter_tb");
  const auto enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->fb_type, FBCT_PETBEN);
  EXPECT_EQ(enter->param_1, 4);

  SCNewPetFbOtherInfo spent = kPassedFour;
  spent.day_times = 2;
  Push(spent);
  Step(2);
  // The first enter request would otherwise still be counted below.
  Sent().Clear();
  Tap("btn_enter_tb");
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  EXPECT_FALSE(Pet().BuyView().IsOpen());
  EXPECT_TRUE(Shows(Lang("FuBenPanel", "HaveNotEnterTimes")));
}

// Without a record only the first level is open. The late record updates the entry count, but the
// flags set at building time remain, so the choice can't move to 5.
TEST_F(PetFbTest, TheListKeepsTheOpenFlagsOfItsBuildingWhenTheRecordComesLate) {
  OpenTab(std::nullopt);
  Push(kPassedFour);
  Step(2);
  EXPECT_EQ(Page().SelectedPosition(), 1);  // Position 5 is still marked locked.
  EXPECT_TRUE(Shows("2/2"));
}

TEST_F(PetFbTest, TheDeepLevelsShowTheTopText) {
  SCNewPetFbOtherInfo all = kPassedFour;
  // Levels 0 to 5 are passed, which moves the choice to level 6 at position 7.
  all.pass_fb_max_level = 5;
  all.pass_petfb_star = {3, 3, 3, 3, 3, 3};
  OpenTab(all);
  ASSERT_EQ(Page().SelectedPosition(), 7);
  EXPECT_TRUE(Shows(Lang("FuBenPanel", "FbLevelMaxTips")));
}

TEST_F(PetFbTest, TheTabsBuyDialogStaysOpenUntilTheLastBuy) {
  OpenTab(kPassedFour);
  Tap("btn_add_pet");
  Step(2);
  ASSERT_TRUE(Pet().BuyView().IsOpen());
  SCNewPetFbOtherInfo record = kPassedFour;
  for (int buy = 1; buy <= 3; ++buy) {
    Tap("btn_buy_count");
    EXPECT_EQ(PetRequests(NEW_PETFB_REQ_TYPE_BUY_TIMES), buy);
    // Checked before the new record is pushed: the dialog decides from the count it already has.
    // The buys left before each tap are 3, 2 and 1, so the third tap closes it.
    EXPECT_EQ(Pet().BuyView().IsOpen(), buy < 3) << "after buy " << buy;
    // The test answers as the server would; without this the dialog would go on seeing three buys
    // left.
    record.buy_times = buy;
    Push(record);
    Step(2);
  }
}

// The sweep is not sent while entries are missing. The buy dialog opens in its one-buy mode and
// closes after a single buy, although VIP 7 allows three.
TEST_F(PetFbTest, ASweepWithoutEntriesBuysOnceFirst) {
  SCNewPetFbOtherInfo spent = kPassedFour;
  spent.day_times = 2;
  OpenTab(spent);
  Tap("btn_saodang");
  Step(2);
  ASSERT_TRUE(Pet().SaoDangView().IsOpen());
  Tap("btn_ok");
  Step(2);
  EXPECT_EQ(PetRequests(NEW_PETFB_REQ_TYPE_AUTO_FB), 0);
  ASSERT_TRUE(Pet().BuyView().IsOpen());
  Tap("btn_buy_count");
  EXPECT_EQ(PetRequests(NEW_PETFB_REQ_TYPE_BUY_TIMES), 1);
  EXPECT_FALSE(Pet().BuyView().IsOpen());

  // Two entries used against two free and one bought leave one, so the second tap on the sweep
  // dialog sends the request.
  spent.buy_times = 1;
  Push(spent);
  Step(2);
  Tap("btn_ok");
  const auto sweep = Sent().Last<CSNewPetFbReq>();
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->req_type, NEW_PETFB_REQ_TYPE_AUTO_FB);
  EXPECT_EQ(sweep->param_1, 4);
  Push(SCNewPetFbRewarInfo{.level = 4, .is_sweep_fb = 1, .is_pass = 1, .star_num = 3});
  Step(2);
  EXPECT_FALSE(Pet().SaoDangView().IsOpen());
}

// The level comes from the last reward message, not from a page: no tab is opened here, and the
// sweep asks for level 2 although the record would lead to level 4.
TEST_F(PetFbTest, AgainFromTheWinSweepsTheSameLevelOrBuysOnceFirst) {
  Push(SCNewPetFbRewarInfo{.level = 2, .is_sweep_fb = 1, .is_pass = 1, .star_num = 3});
  Push(kPassedFour);
  Pet().PetAgain();
  const auto sweep = Sent().Last<CSNewPetFbReq>();
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->req_type, NEW_PETFB_REQ_TYPE_AUTO_FB);
  EXPECT_EQ(sweep->param_1, 2);

  SCNewPetFbOtherInfo spent = kPassedFour;
  spent.day_times = 2;
  Push(spent);
  Sent().Clear();
  Pet().PetAgain();
  Step(2);
  EXPECT_EQ(Sent().Count<CSNewPetFbReq>(), 0);
  EXPECT_TRUE(Pet().BuyView().IsOpen());
  Tap("btn_buy_count");
  EXPECT_EQ(PetRequests(NEW_PETFB_REQ_TYPE_BUY_TIMES), 1);
  EXPECT_FALSE(Pet().BuyView().IsOpen());  // One buy, though two more are left.
}

// This kind takes its price and allowance from the overridden answer and sends a different request
// from the pet kind. It closes after one buy although the one-buy mode is off, and the dialog then
// forgets its kind.
TEST_F(PetFbTest, TheHighTeamEquipmentKindBuysOnceWithItsOwnPrice) {
  // The high team equipment model answers it in the game; the test gives facts of its own.
  Token answer = Pet().high_team_equip_buy.Override([] {
    return std::optional<HighTeamEquipBuyFacts>(HighTeamEquipBuyFacts{
        .price = 77, .row = Row({1, 5, 5, 5, 5, 5, 5, 5}), .bought_today = 1});
  });
  Push(kPassedFour);
  Pet().OpenPetBuy(false, BuyKind::kHighTeamEquip);
  Step(2);
  EXPECT_TRUE(Shows("77"));
  // At VIP 7 the row allows 5, and 1 was bought today, which leaves 4.
  EXPECT_TRUE(Shows("4"));
  Sent().Clear();
  Tap("btn_buy_count");
  const auto buy = Sent().Last<CSYuanGuFBReq>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->req_type, FB_HIGH_REQ_TYPE_BUY_TIMES);
  EXPECT_EQ(Sent().Count<CSNewPetFbReq>(), 0);
  EXPECT_FALSE(Pet().BuyView().IsOpen());
  EXPECT_FALSE(Pet().BuyView().Kind().has_value());
}

}  // namespace
}  // namespace corvanth
