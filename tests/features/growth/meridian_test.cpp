#include <limits>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/count_down_manager.h"
#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/meridian_invite_view.h"
#include "features/growth/meridian/meridian_tips_view.h"
#include "features/growth/meridian/meridian_train_page.h"
#include "features/growth/meridian/meridian_view.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/society/lookup_seams.h"
#include "protocol/day_counter.h"
#include "protocol/guild.h"
#include "protocol/knapsack.h"
#include "protocol/role.h"
#include "protocol/society.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "ui/controls/alert.h"
#include "ui/controls/tabbar.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

class MeridianTest : public ClientTest {
 protected:
  static MeridianCtrl& Ctrl() { return MeridianCtrl::Instance(); }
  static const MeridianData& Data() { return Ctrl().GetData(); }

  void Train(std::vector<MentalityRecord> records, int curr = 0) {
    Push(SCJingmaiInfo{.curr_train_type = curr, .mentality_list = std::move(records)});
  }
  static std::vector<MentalityRecord> AllAt(int training, int root_bone) {
    return std::vector<MentalityRecord>(8, {training, root_bone, root_bone});
  }
  static const PushButton& GatherButton() {
    return *dynamic_cast<const PushButton*>(FindNode("MeridianView/btn_jz_jiqi"));
  }
};

TEST_F(MeridianTest, TitlesFollowKindFiveAndTheRootBoneTotal) {
  struct Case {
    int level;
    bool has_current;
    int next_level;  // Of the next training title; 0 for none.
  };
  for (const Case& c : {Case{9, false, 10}, Case{10, true, 20}, Case{30, true, 0}}) {
    const auto [current, next] = Data().GetMentalityTitle(c.level);
    EXPECT_EQ(current != nullptr, c.has_current) << c.level;
    EXPECT_EQ(next ? next->upgrade_level : 0, c.next_level) << c.level;
  }
  // A total equal to a row's level has reached that row.
  EXPECT_EQ(Data().GetGenGuTitle(40).first->title_name, "Iron Bones");
  EXPECT_EQ(Data().GetGenGuTitle(39).first, nullptr);
  EXPECT_EQ(Data().GetGenGuTitle(480).second, nullptr);
}

// Below level 10 there is only a next title, at the top only a current one; the panel takes the
// form's size, and its close button stands on the panel's top-right corner.
TEST_F(MeridianTest, TheTitleTipsShowTheSectionsThatTheTitlesCallFor) {
  struct Case {
    int level;
    bool current;
    bool next;
    float height;
  };
  for (const Case& c :
       {Case{5, false, true, 350}, Case{15, true, true, 680}, Case{30, true, false, 340}}) {
    SCOPED_TRACE(c.level);
    Train(AllAt(c.level, 0));
    Ctrl().Open(MeridianView::JM);
    Tap("MeridianView/layout_btn_xinfa");
    ASSERT_TRUE(WaitFor([] { return IsShown("MeridianTipsView"); }, 5));
    EXPECT_EQ(IsShown("MeridianTipsView/layout_cur_jingjie"), c.current);
    EXPECT_EQ(IsShown("MeridianTipsView/layout_next_jingjie"), c.next);
    const Node* panel = FindNode("MeridianTipsView/layout_meridian_tips");
    const Node* close = FindNode("MeridianTipsView/layout_meridian_tips/btn_close_window");
    ASSERT_TRUE(panel && close);
    EXPECT_EQ(panel->ContentSize(), (Size{396, c.height}));
    const Vec2 middle = close->BoundsInParent().Center();
    EXPECT_NEAR(middle.x, panel->ContentSize().width, 16);
    EXPECT_NEAR(middle.y, panel->ContentSize().height, 16);
    SaveShot(Format("meridian_titles_%d", c.level));
    Ctrl().GetTipsView().Close();
    Wait(0.3);
  }
}

TEST_F(MeridianTest, LevelsReadZeroUntilAllEightRecordsHaveCome) {
  Train({{4, 2, 2}});
  EXPECT_EQ(Data().GetMentalityLevel(1), 0);
  ASSERT_TRUE(Data().GetMentalityProperty());
  EXPECT_EQ(Data().GetMentalityProperty()->need_yuanli, 130);
  Train(AllAt(30, 0));
  EXPECT_EQ(Data().GetMentalityLevel(1), 30);
  EXPECT_TRUE(Data().IsJingMaiMaxLevel());
  EXPECT_EQ(Data().GetMentalityValue(1, true), Data().GetMentalityValue(1, false))
      << "the top level's next value is its own";
}

// One material in the bag lights every kind that stands at root bone 0 to 50, whether the whole
// bag comes after the world is ready or before it.
TEST_F(MeridianTest, TheRootBoneDotCountsTheKindsThatTheWholeBagCanRaise) {
  constexpr int kMaterial = 27491;
  const auto dot = [] { return Remind::Instance().GetRemidNum(RemindId::meridian_gengu); };
  std::vector<MentalityRecord> records = AllAt(3, 8);
  records[6].gengu_level = 50;
  records[7].gengu_level = 51;
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  Train(records);
  EXPECT_EQ(dot(), 0) << "no material yet";
  Push(SCKnapsackInfoAck{40, 40, {{0, {.item_id = kMaterial, .num = 1, .index = 0}}}});
  EXPECT_EQ(dot(), 7);
  Push(SCKnapsackInfoAck{40, 40, {}});
  EXPECT_EQ(dot(), 0);
  Push(SCKnapsackInfoAck{40, 40, {{3, {.item_id = kMaterial, .num = 2, .index = 3}}}});
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  EXPECT_EQ(dot(), 7) << "the bag of before the world was ready";
}

TEST_F(MeridianTest, ARootBoneHistoryOutsideTheKindsIsLoggedAndGivesNothing) {
  Train(AllAt(3, 4));
  EXPECT_EQ(Data().GetGenGuHistoryMaxLevel(8), 4);
  EXPECT_EQ(Data().GetGenGuHistoryMaxLevel(0), std::nullopt) << "no record, and nothing logged";
  for (const int kind : {-1, 9}) {
    const ExpectedLog logged("Index Out Of Bounds Exception");
    EXPECT_EQ(Data().GetGenGuHistoryMaxLevel(kind), std::nullopt) << kind;
  }
}

// The controller's model stays the one every reader reaches, and a stray second one says so.
TEST_F(MeridianTest, ASecondModelOrTitlePopUpIsLoggedAndTheControllersStaysTheOne) {
  Train(AllAt(3, 4));
  {
    const ExpectedLog logged(MeridianData::kSecondCopyLog);
    const MeridianData second;
    EXPECT_EQ(second.GetMentalityLevel(1), 0);
  }
  EXPECT_EQ(&MeridianData::Instance(), &Data());
  EXPECT_EQ(MeridianData::Instance().GetMentalityLevel(1), 3);
  {
    const ExpectedLog logged(MeridianTipsView::kSecondCopyLog);
    const MeridianTipsView second(Data());
  }
  EXPECT_EQ(&MeridianTipsView::Instance(), &Ctrl().GetTipsView());
}

TEST_F(MeridianTest, ThePoolDotNeedsAFifthOfAPositiveCapacity) {
  for (const auto& [pooled, dot] : {std::pair{1599, 0}, {1600, 1}, {8000, 1}}) {
    Push(SCJiezhenInfo{.total_jinghua = pooled});
    EXPECT_EQ(Data().RemindMeridianJieZhen(), dot) << pooled;
  }
}

TEST_F(MeridianTest, AnEmptyCapacityGivesNoDotAndAnEmptyBall) {
  WriteContent("scripts/config/auto_new/jingmaijiezhen_auto.json",
               R"({"other": [{"jinghua_limit": 0, "max_bless_times": 10}]})");
  Push(SCJiezhenInfo{.total_jinghua = 500});
  EXPECT_EQ(Data().PoolPercent(), 0);
  EXPECT_EQ(Data().RemindMeridianJieZhen(), 0);
}

// The training dot wants the price in hand and a cool-down that ended before now, not at now.
TEST_F(MeridianTest, TheTrainingDotWantsThePriceAndACoolDownStrictlyPast) {
  const int64_t now = TimeCtrl::GetServerSeconds();
  const struct {
    int64_t yuanli;
    int64_t cd_next_time;
    int dot;
  } cases[] = {{130, now - 1, 1}, {130, now, 0}, {129, now - 1, 0}, {130, now + 5, 0}};
  for (const auto& c : cases) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::yuanli, c.yuanli);
    Push(SCJingmaiInfo{.cd_next_time = c.cd_next_time, .mentality_list = AllAt(0, 0)});
    EXPECT_EQ(Data().RemindMeridianJingMai(), c.dot) << c.yuanli << " at " << c.cd_next_time - now;
  }
}

TEST_F(MeridianTest, TheGathersLeftNeverGoBelowNone) {
  for (const auto& [gathered, left] : {std::pair{0, 3}, {2, 1}, {3, 0}, {5, 0}}) {
    Push(SCDayCounterItemInfo{DAYCOUNT_ID_JINGHUA_GATHER_COUNT, gathered});
    EXPECT_EQ(Data().GetDayHasHsjhCount(), left) << gathered;
  }
}

// A day's blessings run out at the table's limit; a table that names none sets none.
TEST_F(MeridianTest, TheBlessingsRunOutAtTheTablesLimit) {
  Push(SCJiezhenInfo{.day_bless_times = 10});
  EXPECT_TRUE(Data().GetJiezhenIsMaxBlessTime());
  Push(SCJiezhenInfo{.day_bless_times = 9});
  EXPECT_FALSE(Data().GetJiezhenIsMaxBlessTime());
}

TEST_F(MeridianTest, ATableWithoutABlessingLimitNeverRunsOut) {
  WriteContent("scripts/config/auto_new/jingmaijiezhen_auto.json",
               R"({"other": [{"jinghua_limit": 8000}]})");
  Push(SCJiezhenInfo{.day_bless_times = 10});
  EXPECT_FALSE(Data().GetJiezhenIsMaxBlessTime());
}

TEST_F(MeridianTest, ATabThatNoPageClaimsOpensTheTraining) {
  Ctrl().Open(53);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jm_up"); }, 5));
  EXPECT_EQ(Ctrl().GetView().GetShowIndex(), MeridianView::JM);
}

// The window wears the HUD's meridian icon on its title plate, beside its title picture.
TEST_F(MeridianTest, TheWindowWearsTheMeridianIconOnItsTitlePlate) {
  Ctrl().Open(MeridianView::GG);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/img_top_icon"); }, 5));
  EXPECT_EQ(dynamic_cast<const Sprite&>(*FindNode("MeridianView/img_top_icon")).PicturePath(),
            "res/xui/mainui/btn_meridian_top.png");
}

TEST_F(MeridianTest, AnInvitationAsksWithTheInvitersNameEscapedAndAcceptsThatInviter) {
  Ctrl().OnInviteInfo({.invite_uid = 0, .invite_name = "Nobody"});
  Ctrl().JieZhenInviteHandler({.invite_uid = 42, .invite_name = "{wordcolor;ff0000;Evil}"});
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert"); }, 5));
  EXPECT_NE(TextOf("Alert").find("{wordcolor;ff0000;Evil}"), std::string::npos)
      << "the name shows as typed, not as markup";
  Sent().Clear();
  Tap("Alert/btn_ok");
  const auto accept = Sent().Last<CSJiezhenOperaReq>();
  ASSERT_TRUE(accept);
  EXPECT_EQ(accept->type, JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_ACCEPT_INVITE);
  EXPECT_EQ(accept->target_uid, 42);
}

TEST_F(MeridianTest, ARootBoneAttemptWithoutTheCharmBuysNoCharm) {
  MeridianCtrl::SendUpgradeMentalityGenguReq(
      {.type = 2, .is_auto_buy = 1, .use_protect_item = 0, .is_auto_buy_protect = 1});
  const auto sent = Sent().Last<CSJingmaiOperate>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->operate, JINGMAI_OPERATE::GENGU_UPLEVEL);
  EXPECT_EQ(sent->param1, 2);
  EXPECT_EQ(sent->param2, 1);
  EXPECT_EQ(sent->param4, 0);
}

// After a tab is shown, the quick-buy's first yes pays for the material and a later one for the
// charm; a kind at level 0 offers no charm at all.
TEST_F(MeridianTest, TheFirstAutoBuyGoesToTheMaterialAndALaterOneToTheCharm) {
  std::vector<MentalityRecord> records = AllAt(0, 0);
  records[1] = {0, 5, 5};
  Train(records);
  Ctrl().Open(MeridianView::GG);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_gengu_up"); }, 5));
  EXPECT_FALSE(IsShown("MeridianView/ph_gengu_xingyunfu")) << "no charm at level 0";
  EXPECT_FALSE(IsShown("MeridianView/btn_jia_gengu"));
  const auto refine = [this] {
    Sent().Clear();
    Tap("MeridianView/btn_gengu_up");
    const auto sent = Sent().Last<CSJingmaiOperate>();
    return sent ? std::tuple(sent->param1, sent->param2, sent->param3, sent->param4)
                : std::tuple(-1, -1, -1, -1);
  };
  EXPECT_EQ(refine(), std::tuple(0, 0, 0, 0));
  Tap("MeridianView/layout_gengu_2");
  Tap("MeridianView/btn_jia_gengu");
  EXPECT_FALSE(IsShown("MeridianView/btn_jia_gengu")) << "the charm is chosen";
  QuickBuy::SetAutoBuyFlag(true);
  EXPECT_EQ(refine(), std::tuple(1, 1, 1, 0)) << "the first yes buys the material";
  QuickBuy::SetAutoBuyFlag(true);
  EXPECT_EQ(refine(), std::tuple(1, 1, 1, 1)) << "a later one buys the charm";
  Tap("MeridianView/ph_gengu_xingyunfu");
  EXPECT_TRUE(IsShown("MeridianView/btn_jia_gengu")) << "a tap on the charm takes it off";
  EXPECT_FALSE(QuickBuy::GetAutoBuyFlag());
  EXPECT_EQ(refine(), std::tuple(1, 1, 0, 0));
}

// A reply for a member that has left the slot, or for another role, draws nothing.
TEST_F(MeridianTest, AFormationSlotDrawsOnlyTheMemberItAskedFor) {
  std::vector<std::function<void(const RoleVo&)>> asked;
  Token stand_in = LookupSeams::Instance().brow_role_info.Override(
      [&asked](int64_t, std::function<void(const RoleVo&)> on_record) {
        asked.push_back(std::move(on_record));
        return Token{};
      });
  Push(SCJiezhenInfo{.member_list = {{.friend_uid = 77, .seq = 0}, {}, {}}});
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jz_jiqi"); }, 5));
  ASSERT_FALSE(asked.empty());
  RoleVo other;
  other.role_id = 88;
  other.name = "Stranger";
  asked.back()(other);
  EXPECT_FALSE(Shows("Stranger"));
  RoleVo member;
  member.role_id = 77;
  member.name = "Willow";
  asked.back()(member);
  Wait(0.1);
  EXPECT_TRUE(Shows("Willow"));
}

// The blessings left, given and received, read as counts with the unit word, singular for one.
TEST_F(MeridianTest, TheBlessingsLeftReadAsCountsWithTheUnitWord) {
  const JieZhenOtherRow* cfg = Data().GetJingMaiJieZhenOtherCfg();
  ASSERT_NE(cfg, nullptr);
  ASSERT_GT(cfg->max_bless_times.value_or(0), 2);
  Push(SCJiezhenInfo{.day_bless_times = *cfg->max_bless_times - 1,
                     .day_bless_me_times = cfg->max_be_bless_times});
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jz_jiqi"); }, 5));
  EXPECT_EQ(TextOf("MeridianView/lbl_jiezhen_zhufu_num"), "1 time");
  EXPECT_EQ(TextOf("MeridianView/lbl_jiezhen_beizhufu_num"), "0 times");
  Push(SCJiezhenInfo{.day_bless_times = 1, .day_bless_me_times = 2});
  Wait(0.1);
  EXPECT_EQ(TextOf("MeridianView/lbl_jiezhen_zhufu_num"),
            Format("%d times", *cfg->max_bless_times - 1));
  EXPECT_EQ(TextOf("MeridianView/lbl_jiezhen_beizhufu_num"),
            Format("%d times", cfg->max_be_bless_times - 2));
  SaveShot("meridian_blessings");
}

// Settings with no daily limit to give, or counts past the limits, leave none to give, never fewer.
TEST_F(MeridianTest, TheBlessingsLeftNeverGoBelowNone) {
  WriteContent("scripts/config/auto_new/jingmaijiezhen_auto.json",
               R"({"other": [{"jinghua_limit": 8000, "max_be_bless_times": 10}]})");
  Push(SCJiezhenInfo{.day_bless_times = 3, .day_bless_me_times = 12});
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jz_jiqi"); }, 5));
  EXPECT_EQ(TextOf("MeridianView/lbl_jiezhen_zhufu_num"), "0 times");
  EXPECT_EQ(TextOf("MeridianView/lbl_jiezhen_beizhufu_num"), "0 times");
}

// A member's bless cool-down counts down under its slot, and ends with the slot's window at once,
// though the removed nodes linger until the frame ends.
TEST_F(MeridianTest, ABlessCoolDownCountsUnderItsSlotAndEndsWithTheWindow) {
  const auto cool_until = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 65;
  Push(SCJiezhenInfo{
      .member_list = {{.friend_uid = 77, .seq = 0, .cd_end_time = cool_until}, {}, {}}});
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor([] { return Shows("01:0"); }, 5));
  const auto counting = [] {
    for (int slot = 0; slot <= 4; ++slot) {
      if (CountDownManager::HasCountDown(Format("jiezhen_zhufu_countdown%d", slot))) return true;
    }
    return false;
  };
  ASSERT_TRUE(counting());
  // Closed, the next tick ends it; opened again, the redraw starts it anew.
  Ctrl().GetView().Close();
  Wait(1.5);
  EXPECT_FALSE(counting());
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor(counting, 5));
  FindNode("MeridianView")->RemoveFromParent();
  EXPECT_FALSE(counting());
}

// A running gathering counts down in hours, minutes and seconds under its own title; when it ends
// the timer clears and the title returns, while the day's one gathering keeps the button off.
TEST_F(MeridianTest, AGatheringCountsDownAndGivesTheTitleBackWhenItEnds) {
  const auto end = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3;
  Push(SCJiezhenInfo{.end_timestamp = end, .day_jiqi_count = 1});
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jz_jiqi"); }, 5));
  EXPECT_EQ(TextOf("MeridianView/btn_jz_jiqi"), "Gathering...");
  EXPECT_TRUE(TextOf("MeridianView/lbl_jz_timer").starts_with("Time left: 00:00:0"));
  EXPECT_FALSE(GatherButton().IsEnabled());
  Wait(4);
  EXPECT_EQ(TextOf("MeridianView/btn_jz_jiqi"), "Gather qi");
  EXPECT_EQ(TextOf("MeridianView/lbl_jz_timer"), "");
  EXPECT_FALSE(GatherButton().IsEnabled()) << "today's gathering is spent";
  EXPECT_FALSE(CountDownManager::HasCountDown("jiezhen_countdown"));
}

// Before any record the tab shows the player alone, an idle gather button and an empty pool.
TEST_F(MeridianTest, BeforeAnyRecordTheFormationIsThePlayerAloneWithAnEmptyPool) {
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jz_jiqi"); }, 5));
  EXPECT_EQ(TextOf("MeridianView/btn_jz_jiqi"), "Gather qi");
  EXPECT_TRUE(GatherButton().IsEnabled());
  EXPECT_EQ(TextOf("MeridianView/lbl_jz_timer"), "");
  EXPECT_EQ(TextOf("MeridianView/lbl_jz_jinghua_num"), "0/8000");
  EXPECT_EQ(TextOf("MeridianView/lbl_jiezhen_zhufu_num"), "10 times");
  EXPECT_TRUE(IsShown("MeridianView/ph_jz_itemrender_0/lbl_jz_name"));
  const auto member_controls = [](std::string_view slot) {
    const std::string path = Format("MeridianView/ph_jz_itemrender_%s/", slot);
    return std::tuple(IsShown(path + "btn_jz_add"), IsShown(path + "btn_jz_kick"),
                      IsShown(path + "btn_jz_zhufu"), IsShown(path + "lbl_jz_name"));
  };
  // Without an entry a slot has no seq to invite into; an empty entry offers its add button.
  for (const std::string_view slot : {"1", "2", "3"}) {
    EXPECT_EQ(member_controls(slot), std::tuple(false, false, false, false)) << slot;
  }
  Push(SCJiezhenInfo{.member_list = {{.seq = 0}, {.seq = 1}, {.seq = 2}}});
  Wait(0.1);
  for (const std::string_view slot : {"1", "2", "3"}) {
    EXPECT_EQ(member_controls(slot), std::tuple(true, false, false, false)) << slot;
  }
}

// The ripple rides the essence only while the pool is above 5 and below 97 percent full.
TEST_F(MeridianTest, TheRippleShowsOnlyBetweenFiveAndNinetySevenPercent) {
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jz_jiqi"); }, 5));
  for (const auto& [pooled, ripple] :
       {std::pair{400, false}, {401, true}, {7759, true}, {7760, false}, {9000, false}}) {
    Push(SCJiezhenInfo{.total_jinghua = pooled});
    Wait(0.1);
    EXPECT_EQ(IsShown("MeridianView/img_ball_ripple"), ripple) << pooled;
  }
}

// With the day's blessings all given, a member's slot keeps its kick button but shows neither a
// bless button nor its timer; an empty slot shows only its add button.
TEST_F(MeridianTest, WithTheBlessingsSpentAMembersSlotHasNoBlessButton) {
  const auto cool_until = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 30;
  Push(SCJiezhenInfo{
      .day_bless_times = 10,
      .member_list = {{.friend_uid = 77, .seq = 0, .cd_end_time = cool_until}, {.seq = 1}, {}}});
  Ctrl().Open(MeridianView::JZ);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jz_jiqi"); }, 5));
  constexpr std::string_view kMember = "MeridianView/ph_jz_itemrender_1/";
  EXPECT_TRUE(IsShown(std::string(kMember) + "btn_jz_kick"));
  EXPECT_FALSE(IsShown(std::string(kMember) + "btn_jz_zhufu"));
  EXPECT_FALSE(IsShown(std::string(kMember) + "lbl_zhufu_timer"));
  EXPECT_FALSE(IsShown(std::string(kMember) + "btn_jz_add"));
  EXPECT_TRUE(IsShown("MeridianView/ph_jz_itemrender_2/btn_jz_add"));
  EXPECT_FALSE(IsShown("MeridianView/ph_jz_itemrender_2/layout_jz_item_rate"));
}

// Every opening asks for fresh friends and the whole guild refresh; the guild toggle asks for the
// guild again and shows its list alone, and the list chosen last is the one a reopening shows.
TEST_F(MeridianTest, TheInviteViewAsksForItsListsAndKeepsTheListChosenLast) {
  constexpr std::string_view kView = "MeridianJieZhenInviteView/";
  const auto guild_kinds = [this] {
    std::vector<int> kinds;
    for (const CSGetGuildInfo& ask : Sent().All<CSGetGuildInfo>()) {
      kinds.push_back(ask.guild_info_type);
    }
    return kinds;
  };
  Sent().Clear();
  Ctrl().OpenJieZhenInviteView(2);
  Wait(0.5);
  EXPECT_TRUE(Sent().Last<CSFriendInfoReq>());
  EXPECT_GE(guild_kinds().size(), 3u) << "information, members and all guilds";
  Sent().Clear();
  Tap(std::string(kView) + "layout_btn_jiezhen_invite_bp");
  EXPECT_FALSE(guild_kinds().empty());
  EXPECT_FALSE(Sent().Last<CSFriendInfoReq>());
  EXPECT_TRUE(IsShown(std::string(kView) + "ph_jiezhen_invite_list_guild"));
  EXPECT_FALSE(IsShown(std::string(kView) + "ph_jiezhen_invite_list"));
  Ctrl().GetInviteView().Close();
  Wait(0.5);
  Ctrl().OpenJieZhenInviteView(1);
  Wait(0.5);
  EXPECT_TRUE(IsShown(std::string(kView) + "ph_jiezhen_invite_list_guild"));
  EXPECT_FALSE(IsShown(std::string(kView) + "ph_jiezhen_invite_list"));
}

// A hostile count names far more members than the list holds: the rows stop at the list's end,
// and only online strangers to the formation are offered, strongest first.
TEST_F(MeridianTest, GuildRowsStopAtTheListsLengthWhateverItsCount) {
  Push(SCGuildMemberList{
      .count = 500,
      .member_list = {{.uid = 901, .role_name = "Aster", .is_online = 1, .capability = 10},
                      {.uid = 902, .role_name = "Bramble", .is_online = 0},
                      {.uid = 903, .role_name = "Cedar", .is_online = 1, .capability = 90}}});
  const std::vector<JieZhenCandidate> rows = Ctrl().GetInviteView().FlushMemberListDatasource();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].role_name, "Cedar");
  EXPECT_EQ(rows[1].role_name, "Aster");
}

// The lights show the progress within the current ten levels in the tier's effect; a level-up of
// the chosen kind plays the success effect once, and its words read at 22 points.
TEST_F(MeridianTest, TheRootBoneLightsCountTheLevelsOfTheTierAndALevelUpShines) {
  const auto lights = [] {
    std::vector<AnimPath> lit;
    const Node* row = FindNode("MeridianView/layout_gengu_lights");
    if (!row) return lit;
    for (const auto& child : row->Children()) {
      const auto* glow = dynamic_cast<const AnimateSprite*>(child.get());
      if (glow && glow->IsVisible()) lit.push_back(glow->Path());
    }
    return lit;
  };
  const auto shines = [] {
    std::vector<const Node*> nodes{FindNode("MeridianView")};
    while (!nodes.empty()) {
      const Node* node = nodes.back();
      nodes.pop_back();
      if (!node) continue;
      const auto* effect = dynamic_cast<const AnimateSprite*>(node);
      if (effect && effect->IsPlaying() && effect->Path() == ResPath::GetEffectAnimPath(3006)) {
        return true;
      }
      for (const auto& child : node->Children()) nodes.push_back(child.get());
    }
    return false;
  };
  const auto kind_one_at = [this](int level) {
    std::vector<MentalityRecord> records = AllAt(0, 0);
    records[0] = {0, level, level};
    Train(records);
    Wait(0.1);
  };
  kind_one_at(23);
  Ctrl().Open(MeridianView::GG);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_gengu_up"); }, 5));
  EXPECT_EQ(lights(), std::vector<AnimPath>(3, ResPath::GetEffectAnimPath(10045)));
  EXPECT_FALSE(shines());
  kind_one_at(24);
  EXPECT_EQ(lights().size(), 4u);
  EXPECT_TRUE(shines()) << "one level up";
  kind_one_at(30);
  EXPECT_TRUE(lights().empty()) << "a new tier starts unlit";
  kind_one_at(50);
  EXPECT_EQ(lights(), std::vector<AnimPath>(10, ResPath::GetEffectAnimPath(10048)));
  for (const std::string_view text : {"rich_cur_prop", "rich_suc_per", "rich_gengu_tips"}) {
    const auto* rich = dynamic_cast<const RichText*>(FindNode("MeridianView/" + std::string(text)));
    ASSERT_NE(rich, nullptr) << text;
    EXPECT_FLOAT_EQ(rich->Style().size, 22) << text;
  }
}

// The bar holds the window's own training, root bone and formation only; the transformation,
// crystal and mitama pages that plug into the window have no tab there, and still open by index.
TEST_F(MeridianTest, TheBarHoldsTheWindowsOwnTabsAndThePluggedPagesOpenOffIt) {
  Ctrl().Open(MeridianView::JM);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jm_up"); }, 5));
  EXPECT_TRUE(IsShown("MeridianView/layout_bar/lbl_gold")) << "the window carries the gold bar";
  SaveShot("meridian_gold");
  const Tabbar& bar = *Ctrl().GetView().GetTabbar();
  for (const int tab : {MeridianView::JM, MeridianView::GG, MeridianView::JZ}) {
    EXPECT_NE(bar.GetToggleByIndex(tab), nullptr) << tab;
  }
  for (int tab = 40; tab <= 110; tab += 10) {
    EXPECT_EQ(bar.GetToggleByIndex(tab), nullptr) << tab << " has no entry on the bar";
    Ctrl().Open(tab);
    EXPECT_TRUE(WaitFor([tab] { return IsShown(Format("MeridianView/page_%d", tab)); }, 5)) << tab;
    EXPECT_EQ(Ctrl().GetView().GetShowIndex(), tab);
  }
  Tap(Format("MeridianView/tab_%d", MeridianView::GG));
  EXPECT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_gengu_up"); }, 5))
      << "a tab of the bar still leads back from an off-bar page";
}

// Each candidate reads its place in the list and its level as the role's level line.
TEST_F(MeridianTest, AnInviteRowReadsItsPlaceAndTheRoleLevelLine) {
  Push(SCFriendInfoAck{{{.user_id = 60, .gamename = "Pal", .level = 52, .is_online = true},
                        {.user_id = 61, .gamename = "Away", .level = 70, .is_online = false}}});
  Ctrl().OpenJieZhenInviteView(1);
  Wait(0.5);
  const std::string row = "MeridianJieZhenInviteView/ph_jiezhen_invite_list_1/";
  EXPECT_EQ(TextOf(row + "lbl_rank"), "1");
  EXPECT_EQ(TextOf(row + "lbl_name"), "Pal");
  EXPECT_EQ(TextOf(row + "lbl_level"), Lang("Common", "RoleLevel") + ":52");
  for (const std::string_view label : {"lbl_rank", "lbl_name", "lbl_level"}) {
    const auto* text = dynamic_cast<const Label*>(FindNode(row + std::string(label)));
    ASSERT_NE(text, nullptr) << label;
    EXPECT_GT(text->Style().outline, 0) << label << " is outlined";
  }
  EXPECT_FALSE(IsShown("MeridianJieZhenInviteView/ph_jiezhen_invite_list_2")) << "offline";
}

// Worth of one point (combat power): max_hp 0.5, gong_ji and fa_gong_ji 10, ming_zhong, shan_bi,
// bao_ji and jian_ren 5, fujia_shanghai 15.
TEST_F(MeridianTest, TheMeridianPowerLeavesOutTheRatesThatAMeridianCannotRaise) {
  EXPECT_EQ(MeridianData::GetCapacity(nullptr), 0);
  const Attribute record{.max_hp = 100,
                         .gong_ji = 10,
                         .ming_zhong = 20,
                         .shan_bi = 20,
                         .bao_ji = 50,
                         .jian_ren = 20,
                         .fujia_shanghai = 2,
                         .move_speed = 500};
  EXPECT_EQ(MeridianData::GetCapacity(&record), 50 + 100 + 30);
  EXPECT_EQ(CapabilityOf(record), 50 + 100 + 30 + 110 * 5) << "the full power counts them";
}

TEST_F(MeridianTest, TheRootBoneDifferenceIsThePowerThatTheAmountAddsToTheMainRole) {
  RoleData& role = RoleData::Instance();
  role.SetMainRoleVoValue(&RoleVo::max_hp, 1000);
  role.SetMainRoleVoValue(&RoleVo::gong_ji, 100);
  role.SetMainRoleVoValue(&RoleVo::shan_bi, 10);
  role.SetMainRoleVoValue(&RoleVo::bao_ji, 40);  // Not one of the eight: never counted.
  constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
  struct Case {
    int kind;
    int64_t amount;
    int64_t diff;
  };
  for (const Case& c : {Case{1, 100, 50},
                        {1, 3, 1},
                        {1, -200, -100},
                        {2, 3, 30},
                        {4, 2, 30},
                        {5, 1, 15},
                        {6, 4, 20},
                        {7, 1, 5},
                        {8, 1, 10},
                        {0, 100, 0},
                        {9, 100, 0},
                        {-1, 100, 0}}) {
    EXPECT_EQ(Data().GetGenguCapabilityDiff(c.kind, c.amount), c.diff)
        << c.kind << " + " << c.amount;
  }
  EXPECT_GT(Data().GetGenguCapabilityDiff(2, kHuge), 0) << "a sum past int64 is held, not wrapped";
}

// The record's difference is the power of the step above the highest level ever reached, which a
// hostile server's levels keep within the sheet. The shipped sheet's first rows: maxhp 0, 153,
// 315; gongji 0, 20, 42; fangyu 0, 16, 33.
TEST_F(MeridianTest, TheRootBoneRecordCarriesThePowerOfTheStepAboveTheHighestLevel) {
  constexpr int kPastTop = std::numeric_limits<int>::max();
  constexpr int64_t kAtTop = -1;  // The value at the sheet's top level.
  const int top = Data().GetGenguMaxLevel();
  ASSERT_GT(top, 2);
  struct Case {
    int kind;
    int level;
    int max_level;
    int64_t next_max_value;
    int64_t property_dif;
  };
  for (const Case& c : {Case{1, 0, 1, 315, 81},
                        {1, 1, 0, 153, 76},
                        {2, 0, 1, 42, 220},
                        {3, 0, 1, 33, 170},
                        {1, 0, top, kAtTop, 0},
                        {1, 0, kPastTop, kAtTop, 0},
                        {1, 0, -5, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.level << "/" << c.max_level);
    std::vector<MentalityRecord> records = AllAt(0, 0);
    records[c.kind - 1] = {0, c.level, c.max_level};
    Train(records);
    const std::optional<GenguProperty> property = Data().GetGenguProperty(c.kind);
    ASSERT_TRUE(property);
    const int64_t next_max =
        c.next_max_value == kAtTop ? Data().GetGenguValue(c.kind, top) : c.next_max_value;
    EXPECT_EQ(property->next_max_value, next_max);
    EXPECT_EQ(property->property_dif, c.property_dif);
  }
}

// A small sheet: training rows of levels 0 to 2 (the top), root-bone rows whose levels are out of
// row order.
constexpr std::string_view kSmallMentality = R"({
  "mentality_list": [
    {"mentality_level": 0, "need_yuanli": 100},
    {"mentality_level": 1, "need_yuanli": 200, "maxhp": 10, "mingzhong": 1, "shanbi": 2,
     "min_gongji": 3},
    {"mentality_level": 2, "need_yuanli": 300, "maxhp": 25, "mingzhong": 4, "shanbi": 6,
     "min_gongji": 9}],
  "gengu_list": [{"gengu_level": 0}, {"gengu_level": 7}, {"gengu_level": 3}]
})";

class MeridianSmallSheetTest : public MeridianTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/mentality_auto.json", kSmallMentality);
    MeridianTest::SetUp();
  }
};

std::vector<MentalityRecord> WithLevels(std::vector<int> training) {
  std::vector<MentalityRecord> records;
  for (int level : training) records.push_back({level, 0, 0});
  return records;
}

// Training each kind from the first given to the last once: the cost of each kind's current row,
// and what each kind below the top gains.
TEST_F(MeridianSmallSheetTest, TheTrainingPreviewSumsEachKindFromItsOwnLevel) {
  struct Case {
    std::vector<int> levels;
    int first_kind;
    int64_t need_yuanli;
    std::map<int, int64_t> attr_diff;
  };
  const std::vector<int> kLastAtTop{1, 1, 1, 1, 1, 1, 1, 2};
  for (const Case& c : {
           Case{kLastAtTop, 6, 200 + 200 + 300, {{6, 3}, {7, 4}}},
           Case{kLastAtTop, 8, 300, {}},
           Case{kLastAtTop,
                0,
                7 * 200 + 300,
                {{1, 15}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 3}, {7, 4}}},
           Case{kLastAtTop, 9, 0, {}},
           // A level past the sheet has no row: it costs and adds nothing.
           Case{{1, 1, 1, 1, 1, 1, 50, 0}, 6, 200 + 100, {{6, 3}, {8, 3}}},
       }) {
    SCOPED_TRACE(c.first_kind);
    Train(WithLevels(c.levels));
    const JingMaiAutoPreview preview = Data().GetJingMaiAutoData(c.first_kind);
    EXPECT_EQ(preview.need_yuanli, c.need_yuanli);
    EXPECT_EQ(preview.attr_diff, c.attr_diff);
  }
}

// The next kind wraps after kind 5, and a kind the server should never send starts again at 1;
// the difference compares the next kind's next value with the trained kind's value now.
TEST_F(MeridianSmallSheetTest, TheNextTrainingKindWrapsAfterKindFive) {
  struct Case {
    int curr;
    int next_kind;
    int64_t diff;
  };
  for (const Case& c : {Case{0, 1, 25 - 10}, Case{3, 4, 0}, Case{4, 5, 0}, Case{5, 1, 25 - 1},
                        Case{7, 1, 25 - 3}, Case{-3, 1, 25}, Case{1'000'000, 1, 25}}) {
    Train(AllAt(1, 0), c.curr);
    EXPECT_EQ(Data().GetNextMentalityTrainType(), c.next_kind) << c.curr;
    EXPECT_EQ(Data().GetMentalityNextValueDiff(), c.diff) << c.curr;
  }
}

TEST_F(MeridianSmallSheetTest, RootBoneBoundsComeFromTheRowsAndTheRecords) {
  EXPECT_EQ(Data().GetMaxLevelOfGengGuCfg(), 7) << "the largest level, not the last row's";
  EXPECT_EQ(Data().GetGenguMaxLevel(), 2);
  struct Case {
    std::vector<MentalityRecord> records;
    int lowest;
  };
  for (const Case& c :
       {Case{{}, 0}, Case{{{0, 2, 2}, {0, 1, 2}, {0, 5, 5}}, 1}, Case{{{0, 6, 6}, {0, 9, 9}}, 2}}) {
    Train(c.records);
    EXPECT_EQ(Data().GetMinGenguLevel(), c.lowest) << c.records.size();
  }
  Train(WithLevels({4, 0, 7}));
  EXPECT_EQ(Data().GetMentalityLevelList(), (std::map<int, int>{{1, 4}, {2, 0}, {3, 7}}));
  EXPECT_EQ(Data().GetMentalityList().size(), 3U);
}

// Cultivation pills of the shipped sheet: slot 0 adds max_hp 260 and fang_yu 18, slot 2 fang_yu
// 14 and jian_ren 9; the mount's pills never count here.
TEST_F(MeridianTest, CultivationPillsAddTheirSlotsTimesTheirCounts) {
  MeridianData& data = Ctrl().GetData();
  EXPECT_EQ(data.GetShuXingdanAttr().max_hp, 0) << "nothing used yet";
  data.SetMeridianShuXingDan({2, 0, 1});
  EXPECT_EQ(data.GetAttrDanList(), (std::vector<int>{2, 0, 1}));
  const Attribute pills = data.GetShuXingdanAttr();
  EXPECT_EQ(pills.max_hp, 2 * 260);
  EXPECT_EQ(pills.fang_yu, 2 * 18 + 14);
  EXPECT_EQ(pills.jian_ren, 9);
  EXPECT_EQ(pills.shan_bi, 0);
  data.SetMeridianShuXingDan({});
  EXPECT_EQ(data.GetShuXingdanAttr().fang_yu, 0);
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// The training button trains, clears the cool-down once or for good, or trains in one go, by the
// state the last redraw saw; nothing that costs is sent before the player confirms.
TEST_F(MeridianTest, TheTrainingButtonFollowsTheCoolDownAndTheTickedBox) {
  const auto cool_until = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 600;
  struct Case {
    std::string name;
    int level;
    int64_t cd_next_time;
    int is_clear_cd;
    bool ticked;
    std::string caption;
    std::optional<JINGMAI_OPERATE> sent;
    std::string asked;  // The price the confirm names, when one opens.
  };
  const std::vector<Case> cases = {
      {"a fresh meridian trains", 0, 0, 0, false, Lang("Meridian", "YJXL"), JINGMAI_OPERATE::TRAIN,
       ""},
      {"a cool-down on a row without one does not block", 0, cool_until, 0, false,
       Lang("Meridian", "YJXL"), JINGMAI_OPERATE::TRAIN, ""},
      {"a cool-down offers one clearing", 12, cool_until, 0, false, Lang("Meridian", "LJLQ"),
       std::nullopt, "10 gold"},
      {"the ticked box offers the removal for good", 12, cool_until, 0, true,
       Lang("Meridian", "LJLQ"), std::nullopt, "300 gold"},
      {"the removal owned trains in one go", 12, cool_until, 1, false, "",
       JINGMAI_OPERATE::KEY_TRAIN, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Push(SCJingmaiInfo{.cd_next_time = c.cd_next_time,
                       .is_clear_cd = c.is_clear_cd,
                       .mentality_list = AllAt(c.level, 0)});
    Ctrl().Open(MeridianView::JM);
    ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jm_up"); }, 5));
    if (c.ticked) Tap("MeridianView/btn_jm_bg_checkbox");
    if (!c.caption.empty()) EXPECT_EQ(TextOf("MeridianView/btn_jm_up"), c.caption);
    EXPECT_EQ(IsShown("MeridianView/layout_gengu_cd"), c.is_clear_cd == 0);
    Sent().Clear();
    Tap("MeridianView/btn_jm_up");
    Wait(0.3);
    const auto sent = Sent().Last<CSJingmaiOperate>();
    EXPECT_EQ(sent ? std::optional(sent->operate) : std::nullopt, c.sent);
    EXPECT_EQ(IsShown("Alert"), !c.asked.empty());
    if (!c.asked.empty()) EXPECT_THAT(TextOf("Alert"), testing::HasSubstr(c.asked));
    if (IsShown("Alert")) Tap("Alert/btn_cancel");
    Ctrl().GetView().Close();
    Wait(0.5);
  }
}

// A point glows in the effect of its kind's root-bone tier; past 50 only the tens have one.
TEST_F(MeridianTest, APointGlowsByTheTierOfItsKindsRootBone) {
  const std::pair<int, std::optional<int>> cases[] = {
      {0, 10043},  {9, 10043},  {10, 10044}, {39, 10046},        {40, 10047},
      {49, 10047}, {50, 10048}, {60, 10048}, {55, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [level, effect] : cases) {
    const std::optional<int> tier = GenguTier(level);
    EXPECT_EQ(tier ? std::optional(GenguTierEffect(*tier)) : std::nullopt, effect) << level;
  }
}

// Kind five rules: at its top the meridians count as fully trained, whatever the others stand at.
TEST_F(MeridianTest, KindFiveAtTheTopMakesThePageFullyTrained) {
  std::vector<MentalityRecord> records = AllAt(12, 0);
  records[MentalityType::kTitleKind - 1].mentality_level = Data().GetMentalityMaxLevel();
  Train(records);
  Ctrl().Open(MeridianView::JM);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jm_up"); }, 5));
  EXPECT_EQ(TextOf("MeridianView/lbl_jm_xiaohao"), "0");
  Sent().Clear();
  Tap("MeridianView/btn_jm_up");
  Wait(0.3);
  EXPECT_FALSE(Sent().Last<CSJingmaiOperate>());
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_TRUE(IsShown(std::string("\"") + Lang("Meridian", "MeridianMaxLevel") + "\""));
}

// The cool-down's end lets the next press train at once, under the cool-down's title still; the
// count-down goes when the window is released.
TEST_F(MeridianTest, TheCoolDownsEndLetsTheNextPressTrainUnderItsOldTitle) {
  constexpr int kSeconds = 5;
  Push(SCJingmaiInfo{.cd_next_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + kSeconds,
                     .mentality_list = AllAt(12, 0)});
  Ctrl().Open(MeridianView::JM);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_jm_up"); }, 5));
  EXPECT_EQ(TextOf("MeridianView/btn_jm_up"), Lang("Meridian", "LJLQ"));
  EXPECT_TRUE(CountDownManager::HasCountDown(MeridianTrainPage::kCountDown));
  Wait(kSeconds + 1);
  EXPECT_EQ(TextOf("MeridianView/btn_jm_up"), Lang("Meridian", "LJLQ"));
  Sent().Clear();
  Tap("MeridianView/btn_jm_up");
  Wait(0.3);
  const auto sent = Sent().Last<CSJingmaiOperate>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->operate, JINGMAI_OPERATE::TRAIN);
  EXPECT_FALSE(IsShown("Alert"));
  Push(SCJingmaiInfo{.cd_next_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 600,
                     .mentality_list = AllAt(12, 0)});
  Wait(0.1);
  EXPECT_TRUE(CountDownManager::HasCountDown(MeridianTrainPage::kCountDown));
  Ctrl().GetView().Close();
  Wait(0.5);
  Ctrl().GetView().Release();
  EXPECT_FALSE(CountDownManager::HasCountDown(MeridianTrainPage::kCountDown));
}

}  // namespace
}  // namespace corvanth
