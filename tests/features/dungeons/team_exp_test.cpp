/*
 * Checks the team experience dungeon from its entry tab to its result panels. Plain rule functions
 * are tested first on literal values; the other tests run a client, set up data or push server
 * messages, tap nodes by path, then read the shown nodes and the messages sent back. Bag,
 * counters, enter type and team live in singletons, so each test sets what it depends on before it
 * opens a view. Tests inside the dungeon enter the scene first and push the run's state
 * afterwards.
 */
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/scene_of_type_fixture.h"
#include "features/dungeons/team_exp/team_exp_buy.h"
#include "features/dungeons/team_exp/team_exp_dialogs.h"
#include "features/dungeons/team_exp/team_exp_fb_info_view.h"
#include "features/dungeons/team_exp/team_exp_results.h"
#include "features/dungeons/team_exp/wujinjitan_ctrl.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/constants/colors.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/society/team_finder_seams.h"
#include "player/unlock/fun_open.h"
#include "protocol/day_counter.h"
#include "protocol/fight.h"
#include "protocol/fuben.h"
#include "protocol/role.h"
#include "protocol/shop.h"
#include "protocol/society.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "ui/text/rich_text.h"
#include "ui/windows/tabbed_view.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

constexpr int kExpTab = TabIndex::TabOf(TabIndex::fubenpanel_exp);
// From the table: two free entries a day, the sigil and its price.
constexpr int kFreeEntries = 2;
// The stronger-inspiration config near the end names this same number as its pass_item_id, so the
// two have to change together.
constexpr int kTicket = 26450;
constexpr int64_t kTicketGold = 30;
// The VIP table lets level 6 buy two entries a day and level 12 four, as many as the levels above
// it up to 24, the highest.
constexpr int kVipTwoBuys = 6;
constexpr int kTopVip = 24;

WujinjitanCtrl& TeamExp() { return WujinjitanCtrl::Instance(); }
FuBenPanelData& Hall() { return FuBenPanelCtrl::Instance().Data(); }

// Writes the three counters straight into the data, with no day-counter message. Tests about how a
// dialog reacts to the server push that message instead. Entries left follow as the free ones plus
// bought plus tickets minus used.
void SetCounters(int bought, int tickets, int used) {
  WuJinJiTanData& data = TeamExp().Data();
  data.SetTeamFbBuyTimes(bought);
  data.SetTeamExpUseTicketTimes(tickets);
  data.SetTeamExpFbEnterTimes(used);
}

// Stacks take consecutive slots from 0, and the slot number is stored twice, as the grid's key and
// in the item's own index, so the two agree.
void FillBag(std::vector<std::pair<int, int>> stacks) {
  ItemGrids grids;
  int index = 0;
  for (const auto& [item_id, num] : stacks) {
    grids[index] = {.item_id = item_id, .num = num, .index = index};
    ++index;
  }
  ItemData::Instance().SetDataList(grids);
}

EffectInfo Effect(int client_type) {
  EffectInfo effect;
  effect.client_effect_type = client_type;
  return effect;
}

TEST(TeamExpRulesTest, EntriesLeftCountTicketsButTheTotalLeavesThemOut) {
  // Left is 2 + 1 + 1 - 3 = 1, while the total is 2 + 1 = 3 because the ticket is left out.
  const TeamExpEntries entries{.free = 2, .bought = 1, .tickets = 1, .used = 3};
  EXPECT_EQ(entries.Left(), 1);
  EXPECT_EQ(entries.Total(), 3);
  // More used than granted gives a negative number, 2 - 5 = -3, and no clamp to zero. The tab
  // relies on this when it shows "-1/2".
  EXPECT_EQ((TeamExpEntries{.free = 2, .used = 5}).Left(), -3);
}

TEST(TeamExpRulesTest, ThePotionBonusIsTheLastPotionsOfTheList) {
  using namespace EFFECT_CLIENT_TYPE;
  struct Case {
    std::vector<int> effects;
    int64_t bonus;
  };
  // The bonuses are neither added nor compared: potion 1 then 3 gives 200, but 3 then 1 gives 50,
  // since the later one wins. An effect that is no experience potion is skipped and does not reset
  // the bonus, so potion 2 followed by a stun still gives 100.
  const Case cases[] = {{{}, 0},
                        {{ECT_ITEM_EXP1}, 50},
                        {{ECT_ITEM_EXP2}, 100},
                        {{ECT_ITEM_EXP1, ECT_ITEM_EXP3}, 200},
                        {{ECT_ITEM_EXP3, ECT_ITEM_EXP1}, 50},
                        {{ECT_ITEM_EXP2, ECT_SKILL_STUN}, 100},
                        {{ECT_SKILL_STUN}, 0}};
  for (const Case& c : cases) {
    std::vector<EffectInfo> effects;
    for (const int type : c.effects) effects.push_back(Effect(type));
    EXPECT_EQ(MedicineBonus(effects), c.bonus) << c.effects.size() << " effects";
  }
}

TEST(TeamExpRulesTest, ThePotionListShowsTheStrongerPotionsOnlyWhenHeldLargestFirst) {
  const auto held = [](std::vector<int> ids) {
    // The ids are captured by value because the returned function is used after this lambda's
    // parameter is gone.
    return [ids](int item_id) { return std::count(ids.begin(), ids.end(), item_id) ? 1 : 0; };
  };
  // The weakest potion, 22011, is listed even when the bag holds none, so the list is never empty
  // in these cases. Holding only 22012 therefore still gives two rows, with 22012 first.
  const std::vector<MedicineItem> none{{22011, 0.5}};
  EXPECT_EQ(MedicineList(held({})), none);
  const std::vector<MedicineItem> middle{{22012, 1}, {22011, 0.5}};
  EXPECT_EQ(MedicineList(held({22012})), middle);
  const std::vector<MedicineItem> all{{22013, 2}, {22012, 1}, {22011, 0.5}};
  EXPECT_EQ(MedicineList(held({22011, 22012, 22013})), all);
}

// Fixture for the tab and its dialogs outside the dungeon. It starts a client with a level 400
// role at VIP 6, so unless a test pushes another VIP level, two entries a day may be bought.
class TeamExpTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
    Push(SCVipInfo{.vip_level = kVipTwoBuys});
    // The view's name becomes the first part of the node paths, which is why the tests look for
    // "Hall/btn_matching" and the like.
    hall_ = std::make_unique<TabbedView>(
        ViewSettings{
            .name = "Hall", .view_name = std::string(GuideModuleName::FuBenPanel), .title = "Hall"},
        std::vector<TabSpec>{});
  }

  void TearDown() override { hall_.reset(); }

  // Opens the tab and lets it settle, then forgets the messages sent so far, so that a later check
  // of Sent() sees only what the test's own taps caused. Tests call it again after changing
  // counters or bag, to have the tab show the new data.
  void OpenTab() {
    hall_->Open(kExpTab);
    hall_->Flush(kExpTab);
    Wait(0.5);
    Sent().Clear();
  }

  // For nodes that must exist and be labels: the result of the search is dereferenced unchecked,
  // and the cast to a reference throws std::bad_cast for another node type.
  static const Label& LabelAt(std::string_view path) {
    return dynamic_cast<const Label&>(*FindNode(path));
  }

  std::unique_ptr<TabbedView> hall_;
};

TEST_F(TeamExpTest, TheTabCountsTheDaysEntriesAndOffersBuysOnlyWhenNoneIsLeft) {
  struct Case {
    int bought, tickets, used;
    std::string count;
    bool green;
    bool buy_effect;
  };
  // At VIP 6 two entries may be bought a day.
  const Case cases[] = {{1, 1, 3, "1/3", true, false},
                        {0, 0, 3, "-1/2", false, true},
                        {2, 0, 4, "0/4", false, false}};
  FillBag({{kTicket, 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    SetCounters(c.bought, c.tickets, c.used);
    OpenTab();
    EXPECT_EQ(TextOf("Hall/lbl_fb_count"), c.count);
    EXPECT_EQ(LabelAt("Hall/lbl_fb_count").Style().color, c.green ? COLOR3B::GREEN : COLOR3B::RED);
    EXPECT_EQ(IsShown("Hall/img_exp_remind"), c.green);
    EXPECT_EQ(IsShown("Hall/img_buy_count_effect"), c.buy_effect);
    // One sigil held against the one an entry needs; the bag is the same in all three cases, so
    // this text must not follow the counters.
    EXPECT_EQ(TextOf("Hall/lbl_tickets"), "1/1");
  }
  EXPECT_EQ(dynamic_cast<const RichText&>(*FindNode("Hall/rich_fuben_desc")).Style().size, 22);
}

TEST_F(TeamExpTest, WithoutEntriesTheEnterButtonBuysWhileTheVipAllowsAndThenRefuses) {
  FillBag({{kTicket, 1}});
  // Both free entries are used and nothing is bought, so none is left but VIP 6 still allows two
  // buys: the enter button leads to the buy dialog.
  SetCounters(0, 0, kFreeEntries);
  OpenTab();
  Tap("Hall/btn_alone_onter");
  Wait(0.5);
  EXPECT_TRUE(IsShown("TeamExpBuy"));
  TeamExp().OpenTeamExpBuyView(FBCT_WUJINJITAN);
  Tap("TeamExpBuy/btn_cancel");
  // Two bought and four used leave none again, 2 + 2 - 4 = 0, but now the VIP allowance is spent
  // too, so the same tap gives only a message.
  SetCounters(2, 0, kFreeEntries + 2);
  OpenTab();
  Tap("Hall/btn_alone_onter");
  Wait(0.5);
  EXPECT_FALSE(IsShown("TeamExpBuy"));
  EXPECT_TRUE(Shows(Lang("FuBenPanel", "HaveNotEnterTimes")));
  EXPECT_FALSE(Sent().Last<CSEnterFB>());
  // The buy button opens it all the same.
  Tap("Hall/btn_buy_count");
  Wait(0.5);
  EXPECT_TRUE(IsShown("TeamExpBuy"));
}

TEST_F(TeamExpTest, AnEntryWithoutASigilSellsOneWithWhicheverGoldTheRoleCanPay) {
  struct Case {
    int64_t bind_gold;
    int pays_bound;
  };
  SetCounters(0, 0, 0);
  // The two cases sit on either side of the price: 29 bound gold cannot pay 30, so plain gold is
  // used, while exactly 30 is enough for bound gold to be taken.
  for (const Case c : {Case{kTicketGold - 1, 0}, Case{kTicketGold, 1}}) {
    SCOPED_TRACE(c.bind_gold);
    FillBag({});
    // Plain gold covers the price in both cases, so the bound amount alone decides which kind
    // pays.
    Push(SCMoneyChange{.gold = 500, .bind_gold = c.bind_gold});
    OpenTab();
    Tap("Hall/btn_alone_onter");
    Wait(0.5);
    ASSERT_TRUE(IsShown("Alert"));
    EXPECT_TRUE(Shows(Lang("Common", "Hint")));
    Tap("Alert/btn_ok");
    const auto buy = Sent().Last<CSShopBuy>();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->item_id, kTicket);
    EXPECT_EQ(buy->item_num, 1);
    EXPECT_EQ(buy->is_use_bind_gold, c.pays_bound);
    EXPECT_FALSE(Sent().Last<CSEnterFB>()) << "the player taps again once the sigil is bought";
  }
}

TEST_F(TeamExpTest, AnAloneEntryIsConfirmedAndMarksTheRunSolo) {
  FillBag({{kTicket, 2}});
  SetCounters(0, 0, 0);
  // Starts from the opposite value, so that the check for ALONE at the end proves the entry stored
  // it.
  Hall().SetEnterType(FUBEN_ENTER_TYPE::TEAM);
  OpenTab();
  Tap("Hall/btn_alone_onter");
  Wait(0.5);
  EXPECT_FALSE(Sent().Last<CSEnterFB>());
  EXPECT_TRUE(Shows(Lang("FuBenPanel", "AloneEnter")));
  Tap("Alert/btn_ok");
  const auto enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->fb_type, FBCT_WUJINJITAN);
  EXPECT_EQ(enter->param_1, static_cast<int>(FUBEN_ENTER_TYPE::ALONE));
  EXPECT_EQ(Hall().GetEnterType(), FUBEN_ENTER_TYPE::ALONE);
}

// While a tutorial leads the player, one tap on the alone button enters, with no dialog between.
TEST_F(TeamExpTest, ATutorialsTapEntersAloneAtOnce) {
  // Static, because the guide is handed over as a pointer to this row. Its step names the panel
  // and the alone button, which is what ties the tutorial to the tap below.
  static const GuideRow kAloneGuide{
      .id = 991,
      .guide_main_module = std::string(GuideModuleName::FuBenPanel),
      .step_list = {GuideStep{.module_name = std::string(GuideModuleName::FuBenPanel),
                              .ui_name = "btn_alone_onter"}}};
  FillBag({{kTicket, 1}});
  SetCounters(0, 0, 0);
  Hall().SetEnterType(FUBEN_ENTER_TYPE::TEAM);
  FunctionGuide::Instance().SetCurrentGuideCfg(&kAloneGuide);
  ASSERT_TRUE(FunctionGuide::Instance().GetIsGuideing());
  OpenTab();
  Tap("Hall/btn_alone_onter");
  Wait(0.2);
  // Taken off before the checks, since a failing ASSERT_TRUE below returns from the test and would
  // skip it.
  FunctionGuide::Instance().SetCurrentGuideCfg(nullptr);
  EXPECT_FALSE(IsShown("Alert"));
  const auto enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->fb_type, FBCT_WUJINJITAN);
  EXPECT_EQ(enter->param_1, static_cast<int>(FUBEN_ENTER_TYPE::ALONE));
  EXPECT_EQ(Hall().GetEnterType(), FUBEN_ENTER_TYPE::ALONE);
}

TEST_F(TeamExpTest, FindingATeamAsksTheTeamFinderForTheDungeonsGoal) {
  // Declared before the token, so it is destroyed after it; the replacement function writes to it
  // by reference.
  std::vector<TeamFinderGoal> asked;
  const Token finder =
      TeamFinderSeams::Instance().open_team_finder.Override([&asked](const TeamFinderGoal& goal) {
        asked.push_back(goal);
        return true;
      });
  OpenTab();
  Tap("Hall/btn_matching");
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0].team_type, TeamDataConst::GoalType::TeamExpFb);
  EXPECT_EQ(asked[0].fb_mode, 0);
  // The matching button asks for a match at once. The team entry uses the same goal but leaves
  // this flag off.
  EXPECT_TRUE(asked[0].is_match);
}

// The tab's team entry, which only the console's route reaches: a missing sigil is sold for gold
// alone, a player outside a team is sent to the finder to form one, a team of one is asked, and a
// larger team goes in at once, without marking the run as the team's or a solo one.
TEST_F(TeamExpTest, TheTeamEntrySellsTheSigilForGoldAndChecksTheTeamBeforeEntering) {
  FunOpen::Instance().ForceOpenFunByName(FunName::FuBenPanel);
  std::vector<TeamFinderGoal> asked;
  const Token finder =
      TeamFinderSeams::Instance().open_team_finder.Override([&asked](const TeamFinderGoal& goal) {
        asked.push_back(goal);
        return true;
      });
  const auto set_team = [](int members) {
    // The team index is 1 even for no members. With an empty list the entry still treats the
    // player as outside a team, so the member list decides and not the index.
    SCTeamInfo team{.team_index = 1};
    for (int k = 0; k < members; ++k) team.team_member_list.push_back({.role_id = k + 1});
    SocietyData::Instance().SetTeamInfo(team);
  };
  const auto team_entry = [this] {
    // Each attempt starts with an empty list of sent messages, so an entry found later belongs to
    // this attempt and not to the one before.
    Sent().Clear();
    Play("route team_exp_team_enter");
    Wait(0.5);
  };
  SetCounters(0, 0, 0);

  FillBag({});
  Push(SCMoneyChange{.gold = 500, .bind_gold = 500});
  team_entry();
  ASSERT_TRUE(IsShown("Alert"));
  EXPECT_TRUE(Shows(Lang("Common", "Hint")));
  Tap("Alert/btn_ok");
  const auto buy = Sent().Last<CSShopBuy>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->item_id, kTicket);
  EXPECT_EQ(buy->is_use_bind_gold, 0) << "bound gold would do, but the team entry pays gold";
  EXPECT_FALSE(Sent().Last<CSEnterFB>());

  FillBag({{kTicket, 1}});
  set_team(0);
  team_entry();
  EXPECT_TRUE(Shows(Lang("NewTeam", "NoInTeamTip")));
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(asked[0].team_type, TeamDataConst::GoalType::TeamExpFb);
  EXPECT_FALSE(asked[0].is_match);
  EXPECT_FALSE(Sent().Last<CSEnterFB>());

  Hall().SetEnterType(FUBEN_ENTER_TYPE::ALONE);
  // A team of one gets a question first and enters only after OK; a team of two sends the entry
  // straight from the route.
  for (const int members : {1, 2}) {
    SCOPED_TRACE(members);
    set_team(members);
    team_entry();
    if (members == 1) {
      EXPECT_TRUE(Shows(Lang("NewTeam", "EnterTip")));
      EXPECT_FALSE(Sent().Last<CSEnterFB>()) << "not before the answer";
      Tap("Alert/btn_ok");
    }
    const auto enter = Sent().Last<CSEnterFB>();
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->fb_type, FBCT_WUJINJITAN);
    EXPECT_EQ(enter->param_1, static_cast<int>(FUBEN_ENTER_TYPE::TEAM));
    EXPECT_EQ(enter->param_2, 0);
    // The message says TEAM while the stored type keeps the ALONE set before the loop, so a team
    // entry must not be assumed to have updated the panel's data.
    EXPECT_EQ(Hall().GetEnterType(), FUBEN_ENTER_TYPE::ALONE) << "the team entry stores nothing";
  }
}

// ---- Buy-entries dialog ---------------------------------------------------------------------

TEST_F(TeamExpTest, TheBuyDialogClosesItselfOnlyWhenItsCounterLeavesNoBuy) {
  SetCounters(0, 0, 0);
  TeamExp().OpenTeamExpBuyView(FBCT_WUJINJITAN);
  Wait(0.5);
  Tap("TeamExpBuy/btn_buy");
  const auto buy = Sent().Last<CSWuJinJiTanReq>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->req_type, TEAM_EXP_TYPE::BUY_ENTER_COUNT);
  // The tap only sends a request; the count changes when the server's counter arrives. One of two
  // buys used leaves the dialog open, and the second closes it.
  Push(SCDayCounterItemInfo{DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES, 1});
  EXPECT_TRUE(IsShown("TeamExpBuy"));
  EXPECT_EQ(TeamExp().Data().GetTeamFbBuyTimes(), 1);
  Push(SCDayCounterItemInfo{DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES, 2});
  EXPECT_FALSE(IsShown("TeamExpBuy"));
  // Opened with nothing left, it stays: only the counter's word closes it.
  TeamExp().OpenTeamExpBuyView(FBCT_WUJINJITAN);
  Wait(0.5);
  EXPECT_TRUE(IsShown("TeamExpBuy"));
  EXPECT_EQ(TextOf("TeamExpBuy/rich_now_can_buy"),
            "You may buy 0 more today (2 a day at your VIP level)");
  // Another day counter arriving while no buy is left must not close the dialog either: only the
  // buy counter's id does.
  Push(SCDayCounterItemInfo{DAYCOUNT_ID_TEAM_WUJINJITAN_OPEN_TIMES, 1});
  EXPECT_TRUE(IsShown("TeamExpBuy"));
}

// The day's full list, as at a new day, redraws an open dialog with what it now allows.
TEST_F(TeamExpTest, TheDaysFullListRedrawsTheOpenBuyDialog) {
  SetCounters(2, 0, 0);
  TeamExp().OpenTeamExpBuyView(FBCT_WUJINJITAN);
  Wait(0.5);
  ASSERT_EQ(TextOf("TeamExpBuy/rich_now_can_buy"),
            "You may buy 0 more today (2 a day at your VIP level)");
  // The list is indexed by counter id, so it needs one more element than the id to make that id
  // the last valid place.
  std::vector<int> counters(DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES + 1, 0);
  counters[DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES] = 1;
  Push(SCDayCounterInfo{counters});
  Wait(0.1);
  // The allowance stays 2 and the bought count drops from 2 to 1, so 2 - 1 = 1 is left. The dialog
  // is not reopened in between.
  EXPECT_EQ(TextOf("TeamExpBuy/rich_now_can_buy"),
            "You may buy 1 more today (2 a day at your VIP level)");
}

TEST_F(TeamExpTest, TheBuyDialogShowsOtherKindsButBuysOnlyForItsOwn) {
  TeamExp().OpenTeamExpBuyView(FBCT_TAFANG);
  Wait(0.5);
  Sent().Clear();
  Tap("TeamExpBuy/btn_buy");
  EXPECT_FALSE(Sent().Last<CSWuJinJiTanReq>());
  EXPECT_EQ(TextOf("TeamExpBuy/rich_buy_desc"), "One entry costs 50 gold")
      << "the price of a team experience entry, whatever the kind";
  for (const auto& [line, size] : {std::pair{"TeamExpBuy/rich_buy_desc", 22},
                                   {"TeamExpBuy/rich_now_can_buy", 20},
                                   {"TeamExpBuy/rich_next_can_buy", 20}}) {
    // The pointer form of the cast gives null for a missing node or another type, so the ASSERT_NE
    // below can name the path that failed.
    const auto* rich = dynamic_cast<const RichText*>(FindNode(line));
    ASSERT_NE(rich, nullptr) << line;
    EXPECT_EQ(rich->Style().size, size) << line;
    EXPECT_EQ(rich->Style().color, COLOR3B::DEEP_BROWN) << line;
  }
  // A kind without an allowance of its own gives zeros, which callers can read without a separate
  // check.
  const TeamExpBuyCounts none = TeamExpBuy::CountsOf(FBCT_STORYFB, TeamExp().Data());
  EXPECT_EQ(none.allowance, 0);
  EXPECT_EQ(none.next_level, 0);
}

TEST_F(TeamExpTest, TheTopVipLevelStandsAloneWithoutANextLevel) {
  Push(SCVipInfo{.vip_level = kTopVip});
  TeamExp().OpenTeamExpBuyView(FBCT_WUJINJITAN);
  Wait(0.5);
  EXPECT_FALSE(IsShown("TeamExpBuy/layout_next_vip"));
  EXPECT_FALSE(IsShown("TeamExpBuy/img_arrow"));
  Push(SCVipInfo{.vip_level = kVipTwoBuys});
  TeamExp().OpenTeamExpBuyView(FBCT_WUJINJITAN);
  Wait(0.5);
  EXPECT_TRUE(IsShown("TeamExpBuy/layout_next_vip"));
  EXPECT_EQ(TeamExpBuy::CountsOf(FBCT_WUJINJITAN, TeamExp().Data()).next_level, 7);
  EXPECT_TRUE(IsShown("TeamExpBuy/ph_now_num")) << "a level without a name shows its digits";
  EXPECT_FALSE(IsShown("TeamExpBuy/img_now_title"));
}

TEST_F(TeamExpTest, ANamedVipLevelShowsItsTitlePictureInPlaceOfTheDigits) {
  constexpr int kNamedVip = 10;
  Push(SCVipInfo{.vip_level = kNamedVip});
  TeamExp().OpenTeamExpBuyView(FBCT_WUJINJITAN);
  Wait(0.5);
  const auto* title = dynamic_cast<const Sprite*>(FindNode("TeamExpBuy/img_now_title"));
  ASSERT_NE(title, nullptr);
  // Only the picture's name is compared, as a part of the path, so its folder and extension may
  // change without breaking the test.
  EXPECT_NE(title->PicturePath().find("vip_icon_10"), std::string::npos) << title->PicturePath();
  EXPECT_FALSE(IsShown("TeamExpBuy/ph_now_num"));
  EXPECT_FALSE(IsShown("TeamExpBuy/img_vip_now"));
}

TEST_F(TeamExpTest, TheVipAllowanceClampsItsLevelAndFindsTheFirstLevelThatBuys) {
  using Answer = std::optional<VipLevelAllowance>;
  // Without the flag the level is only clamped: 40 becomes 24 with four buys, and 0 stays 0 with
  // none. With it the search goes up from the given level to the first one that buys: 0 leads to
  // level 1 with one buy, while 5 already buys two and is returned itself.
  EXPECT_EQ(WuJinJiTanData::GetTeamFbAllBuyTimes(40, false), (Answer{{kTopVip, 4}}));
  EXPECT_EQ(WuJinJiTanData::GetTeamFbAllBuyTimes(0, false), (Answer{{0, 0}}));
  EXPECT_EQ(WuJinJiTanData::GetTeamFbAllBuyTimes(0, true), (Answer{{1, 1}}));
  EXPECT_EQ(WuJinJiTanData::GetTeamFbAllBuyTimes(5, true), (Answer{{5, 2}}));
}

TEST_F(TeamExpTest, TheMonstersLevelTakesTheRolesOwnOutsideATeamAndTheAverageInOne) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 301);
  const WuJinJiTanData& data = TeamExp().Data();
  EXPECT_EQ(data.GetTeamExpFbMonsterLevel(), 310) << "the row of 300, the highest that 301 reaches";
  // The levels add up to 260 + 281 + 300 = 841, and a third of that is 280.33, floored to 280. The
  // role's own 301 plays no part now, and the extra experience uses the floored average, 280 * 800
  // = 224000.
  Push(SCTeamInfo{.team_index = 1,
                  .team_member_list = {{.role_id = 1, .level = 260},
                                       {.role_id = 2, .level = 281},
                                       {.role_id = 3, .level = 300}}});
  EXPECT_EQ(data.GetTeamExpFbMonsterLevel(), 290) << "the average 280, floored";
  EXPECT_EQ(data.GetTeamExpFbExtraExp(), 280 * 800);
  // An empty team message puts the role outside a team again, so that its own level counts in the
  // next checks.
  Push(SCTeamInfo{});
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 100);
  EXPECT_EQ(data.GetTeamExpFbMonsterLevel(), 0) << "below the first row there is none";
  EXPECT_EQ(data.GetTeamExpFbExtraExp(), 0);
}

// The lose panel's coin is the run's own, not the wave record's, which has none.
TEST_F(TeamExpTest, TheLosePanelShowsTheRunsExperienceAndCoin) {
  TeamExp().OpenTeamExpLoserView({.get_exp = 2'500'000, .get_coin = 4321});
  Wait(0.5);
  // The coin is shown as plain digits, while experience goes through ConverExp, so the expected
  // text is built with the same function.
  EXPECT_EQ(TextOf("TeamExpFuBenLoseView/lbl_coin"), "4321");
  EXPECT_EQ(TextOf("TeamExpFuBenLoseView/lbl_exp"), CommonDataManager::ConverExp(2'500'000));
}

// Outside the dungeon, so that only the dialog's own rule closes it.
TEST_F(TeamExpTest, TheInspirationTurnsToTheKindLeftAndClosesItselfOnlyOnce) {
  const auto push_counts = [this](int gold, int coin) {
    Push(SCWuJinJiTanRoleInfo{.data = {.gold_guwu_count = gold, .coin_guwu_count = coin}});
    Push(SCWuJinJiTanAllInfo{.data = {.curr_wave_index = 2}});
    Wait(0.5);
  };
  TeamExp().OpenTeamExpCheerView();
  Wait(0.5);
  Tap("TeamFuBenCheerView/btn_gold_cheer");
  EXPECT_TRUE(IsShown("TeamFuBenCheerView/img_gold_flag"));
  // Gold is used up at five but coin is not, so the choice must move from gold, tapped just
  // before, to coin. The confirm below then has to send is_gold as 0.
  push_counts(5, 2);
  EXPECT_TRUE(IsShown("TeamFuBenCheerView/img_coin_flag"));
  EXPECT_FALSE(IsShown("TeamFuBenCheerView/img_gold_flag"));
  Tap("TeamFuBenCheerView/btn_confirm");
  const auto cheer = Sent().Last<CSFbGuwu>();
  ASSERT_TRUE(cheer);
  EXPECT_EQ(cheer->is_gold, 0);
  push_counts(5, 5);
  EXPECT_FALSE(IsShown("TeamFuBenCheerView"));
  // The counts are already full at this second opening, and the same message that closed the
  // dialog before now leaves it open.
  TeamExp().OpenTeamExpCheerView();
  push_counts(5, 5);
  EXPECT_TRUE(IsShown("TeamFuBenCheerView")) << "the second time it stays";
}

// ---- Inside the dungeon -----------------------------------------------------------------------

class TeamExpSceneTest : public SceneOfTypeTest {
 protected:
  // Every line of the block stands on its plate, some way in from the plate's edges.
  static void ExpectWordsInsideThePlate(std::string_view block) {
    constexpr float kMargin = 6;
    const Node& node = *FindNode(Format("TeamExpFbInfoView/%s", block));
    // The first child of a block is taken as its plate, so a block needs its background as its
    // first child for this check to mean anything.
    const Rect plate = node.Children().front()->BoundsOnScreen();
    // The lambda takes itself as a parameter because it cannot call itself by name, and it states
    // its return type because a recursive call needs the type before it could be deduced. It
    // reaches labels at any depth.
    const auto walk = [&](const Node& parent, const auto& self) -> void {
      for (const auto& child : parent.Children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) {
          const Rect words = label->BoundsOnScreen();
          // The margin applies to the left and right edges only; upwards and downwards the words
          // may touch the plate's edge.
          EXPECT_GE(words.x, plate.x + kMargin) << block << ": " << label->Text();
          EXPECT_LE(words.Right(), plate.Right() - kMargin) << block << ": " << label->Text();
          EXPECT_GE(words.y, plate.y) << block << ": " << label->Text();
          EXPECT_LE(words.Top(), plate.Top()) << block << ": " << label->Text();
        }
        self(*child, self);
      }
    };
    walk(node, walk);
  }
  // Pushes the role's part of the run and then the shared wave state. The times are counted from
  // the current server time: by default the preparation ended five seconds ago, and the run ends
  // in ten minutes.
  void PushRun(int wave, int gold, int coin, int64_t prepare_left = -5) {
    const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
    Push(SCWuJinJiTanRoleInfo{.data = {.kill_monster_count = 12,
                                       .fetch_exp = 250000,
                                       .gold_guwu_count = gold,
                                       .coin_guwu_count = coin}});
    Push(SCWuJinJiTanAllInfo{.data = {.curr_wave_index = wave,
                                      .prepare_end_timestamp = now + prepare_left,
                                      .finish_timestamp = now + 600}});
  }
};

TEST_F(TeamExpSceneTest, ThePanelComesWithTheDungeonAndAnAloneRunIsATeamsAgainAfterIt) {
  Hall().SetEnterType(FUBEN_ENTER_TYPE::ALONE);
  EnterSceneOfType(SceneType::Wujinjitan);
  Wait(0.5);
  ASSERT_TRUE(IsShown("TeamExpFbInfoView"));
  PushRun(3, 0, 0);
  EXPECT_EQ(TextOf("TeamExpFbInfoView/lbl_wave"), "3" + Lang("FuBen", "TeamExpWave", 10));
  EXPECT_EQ(TextOf("TeamExpFbInfoView/lbl_kill"), "12");
  EXPECT_EQ(TextOf("TeamExpFbInfoView/lbl_team_add"), "0%") << "a solo run has no team bonus";
  for (const char* block : {"layout_team_exp_info", "layout_bonus"}) {
    ExpectWordsInsideThePlate(block);
  }
  // Going to another scene ends the run: the panel goes away and the solo mark is put back to
  // TEAM, so a later run does not inherit it.
  EnterScene();
  Wait(0.5);
  EXPECT_FALSE(IsShown("TeamExpFbInfoView"));
  EXPECT_EQ(Hall().GetEnterType(), FUBEN_ENTER_TYPE::TEAM);
}

TEST_F(TeamExpSceneTest, ATeamRunCountsFifteenForEachMemberAtHand) {
  // Fixes the number of members at hand at two, which gives 2 * 15 = 30 percent.
  const Token members = TeamFinderSeams::Instance().team_members_here.Override([] { return 2; });
  Hall().SetEnterType(FUBEN_ENTER_TYPE::TEAM);
  EnterSceneOfType(SceneType::Wujinjitan);
  PushRun(1, 0, 0);
  EXPECT_EQ(TextOf("TeamExpFbInfoView/lbl_team_add"), "30%");
}

TEST_F(TeamExpSceneTest, AFullDamageBonusClosesTheInspirationAndRefusesMore) {
  EnterSceneOfType(SceneType::Wujinjitan);
  PushRun(1, 0, 0);
  Tap("TeamExpFbInfoView/btn_inspire");
  Wait(0.5);
  ASSERT_TRUE(IsShown("TeamFuBenCheerView"));
  // Ten inspirations of ten percent each.
  PushRun(2, 5, 5);
  EXPECT_EQ(TextOf("TeamExpFbInfoView/lbl_hurt_add"), "100%");
  EXPECT_FALSE(IsShown("TeamFuBenCheerView"));
  Tap("TeamExpFbInfoView/btn_inspire");
  Wait(0.5);
  EXPECT_FALSE(IsShown("TeamFuBenCheerView"));
  EXPECT_TRUE(Shows(Lang("FuBenPanel", "TeamExpFbAddHurt")));
}

TEST_F(TeamExpSceneTest, TappedIconsFallStillAndShakeAgainAtTheNextEntry) {
  EnterSceneOfType(SceneType::Wujinjitan);
  PushRun(1, 0, 0);
  ASSERT_TRUE(IsShown("TeamExpFbInfoView/layout_medicine_bubble"));
  Tap("TeamExpFbInfoView/btn_efficiency");
  Wait(0.5);
  EXPECT_FALSE(IsShown("TeamExpFbInfoView/layout_medicine_bubble"));
  // The tap quiets only its own icon; the inspiration's bubble stays until that icon is tapped.
  EXPECT_TRUE(IsShown("TeamExpFbInfoView/layout_guwu_bubble"));
  EnterScene();
  EnterSceneOfType(SceneType::Wujinjitan);
  Wait(0.5);
  EXPECT_TRUE(IsShown("TeamExpFbInfoView/layout_medicine_bubble"));
}

TEST_F(TeamExpSceneTest, ThePreparationCountsDownOnlyWhileTheFirstWaveWaits) {
  EnterSceneOfType(SceneType::Wujinjitan);
  // Wave 0 with four seconds left is the waiting state. The five-second wait passes the end of the
  // preparation, and the countdown must go although no further message arrives.
  PushRun(0, 0, 0, 4);
  EXPECT_TRUE(IsShown("TeamExpFbInfoView/layout_tower_end_time"));
  Wait(5);
  EXPECT_FALSE(IsShown("TeamExpFbInfoView/layout_tower_end_time"));
}

TEST_F(TeamExpSceneTest, AClearedRunShowsTheWinAfterItsDelayAndAShortOneNoLose) {
  EnterSceneOfType(SceneType::Wujinjitan);
  Push(SCWuJinJiTanRoleInfo{.data = {.fetch_exp = 420000, .is_leave_fb = 1, .is_pass = 1}});
  // The two waits bracket the delay: nothing is shown at 1.2 seconds, and the win panel stands by
  // 1.7.
  Wait(1.2);
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
  Wait(0.5);
  ASSERT_TRUE(IsShown("FuBenCommonWinView"));
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips1_value"), CommonDataManager::ConverExp(420000));
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips2_value"), "0");
  Tap("FuBenCommonWinView/btn_close_window");
  // A run ended short has its account from the wave record, and no lose panel besides.
  Push(SCWuJinJiTanRoleInfo{.data = {.is_leave_fb = 1, .is_pass = 0}});
  // As long as both waits above together, so a panel coming with the same delay would have
  // appeared by now.
  Wait(1.7);
  EXPECT_FALSE(IsShown("FuBenLoseView"));
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
}

// An altar whose inspirations give thirty percent each, so that four of them pass a hundred.
class TeamExpStrongInspireTest : public TeamExpSceneTest {
 protected:
  void SetUp() override {
    // Written before the base SetUp runs, so that the changed altar table is already in place when
    // the test's client is set up.
    WriteContent("scripts/config/auto_new/wujinjitan_cfg_auto.json",
                 R"({"other": [{"everyday_times": 2, "pass_item_id": 26450, "wave": 10,)"
                 R"( "guwu_add_per": 30, "coin_guwu_cost": 200000, "gold_guwu_cost": 10}]})");
    TeamExpSceneTest::SetUp();
  }
};

// Past a hundred percent the inspiration is refused, but only a bonus of exactly a hundred closes
// an open inspiration dialog.
TEST_F(TeamExpStrongInspireTest, ABonusPastAHundredRefusesMoreButLeavesTheOpenDialog) {
  EnterSceneOfType(SceneType::Wujinjitan);
  PushRun(1, 0, 0);
  Tap("TeamExpFbInfoView/btn_inspire");
  Wait(0.5);
  ASSERT_TRUE(IsShown("TeamFuBenCheerView"));
  // Two and two make 4 * 30 = 120 percent. Steps of thirty pass from 90 to 120 and never meet 100,
  // so the closing rule does not apply, while the refusal at the button still does.
  PushRun(2, 2, 2);
  EXPECT_EQ(TextOf("TeamExpFbInfoView/lbl_hurt_add"), "120%");
  EXPECT_TRUE(IsShown("TeamFuBenCheerView"));
  // The dialog is closed by hand first, so that the check after the next tap shows the refusal and
  // not a dialog left open.
  Tap("TeamFuBenCheerView/btn_cancel");
  Tap("TeamExpFbInfoView/btn_inspire");
  Wait(0.5);
  EXPECT_FALSE(IsShown("TeamFuBenCheerView"));
  EXPECT_TRUE(Shows(Lang("FuBenPanel", "TeamExpFbAddHurt")));
}

}  // namespace
}  // namespace corvanth
