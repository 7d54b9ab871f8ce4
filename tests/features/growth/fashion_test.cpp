/*
 * Checks fashion pieces and titles at three depths: data lookups against pushed messages, the
 * appearance tabs' buttons against the requests they send, and round trips through a practice
 * server with a second player looking on. In FashionTest the test plays the server: PushPieces and
 * PushTitles set the state, Deal fills the bag, and Sent() holds what the client asked for. The
 * practice tests send operations and wait for the outcome, so each step there builds on the state
 * left by the one before. Pieces are addressed by kind and zero-based index, titles by sequence or
 * by title id.
 */
#include <tuple>

#include "features/character/titles/title_data.h"
#include "features/growth/advance/advanced_ctrl.h"
#include "features/growth/advance/advanced_data.h"
#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/fashion/fashion_ctrl.h"
#include "features/growth/fashion/fashion_stars.h"
#include "features/growth/fashion_suit/fashion_suit_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/advance.h"
#include "protocol/knapsack.h"
#include "protocol/scene_view.h"
#include "protocol/title.h"
#include "support/item_fixture.h"
#include "support/practice_bot.h"
#include "ui/widgets/button.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Kind = SHIZHUANG_TYPE;
namespace Tab = APPEARANCE_TAB_TYPE;

// From the fashion table: the first garb, its pattern, and a garb that needs the third tier.
constexpr int kGarbPattern = 24202;
// The index and the pattern below belong to the same garb: the index asks about the piece, the
// pattern puts its item in the bag.
constexpr int kTidewardenIndex = 5;
constexpr int kTidewardenPattern = 24207;
// The first title that can be raised, and its seal.
constexpr int kWayfarerSeq = 1;
// A title has two numbers. The sequence, 1, keys the upgrade levels, while this id is used for
// ownership and for level queries.
constexpr int kWayfarer = 1000;
constexpr int kWayfarerSeal = 24281;

class FashionTest : public ItemTest {
 protected:
  static FashionData& Data() { return FashionCtrl::Instance().GetData(); }

  void PushPieces(std::map<int, ShizhuangItem> items) {
    SCShizhuangInfo info;
    info.item_list = std::move(items);
    Push(info);
  }

  // Sends upgrade levels keyed by sequence, then the ids of the owned titles. The two are
  // independent, so a title can be listed with a level and still not be owned.
  void PushTitles(std::map<int, int> levels, std::vector<int> owned = {}) {
    SCNewTitleUpgradeAllInfo info;
    for (const auto& [seq, level] : levels) info.new_title_upgrade_level_list[seq] = {seq, level};
    Push(info);
    Push(SCTitleInfo{.title_id_list = std::move(owned)});
  }

  static bool Enabled(std::string_view path) {
    const auto* button = dynamic_cast<PushButton*>(FindNode(path));
    // dynamic_cast passes a null node through as null, so a missing path and a node that is no
    // PushButton both read as not enabled.
    return button && button->IsEnabled();
  }

  void OpenTab(int tab) {
    AppearanceCtrl::Instance().Open(tab);
    ASSERT_TRUE(WaitFor([] { return IsShown("AppearanceView/btn_app_jinjie"); }, 5));
    Wait(0.2);
  }
};

TEST_F(FashionTest, APieceReadsItsHalfOfTheSetAndAbsenceIsInactiveAtLevelZero) {
  EXPECT_FALSE(Data().GetFashionActFlag(Kind::BODY, 0)) << "before the first message";
  EXPECT_EQ(Data().GetUseFashionIndex(Kind::BODY), 0);
  EXPECT_EQ(FashionCtrl::Instance().CheckFashionRemind("appearance_body"), 0);

  // Activation is a bit set in two words of 32: index 1 is bit 1 of active_flag, and index 40 is
  // bit 40 - 32 = 8 of active_flag2. The level lists split the same way, so key 8 in level_list2
  // is the level of index 40.
  PushPieces({{Kind::BODY,
               {.active_flag = 0b10,
                .active_flag2 = 1 << 8,
                .use_idx = 1,
                .level_list = {{1, 4}},
                .level_list2 = {{8, 7}}}}});
  // Index 8 shows that bit 8 of the second word does not leak into the first half. Index 64 lies
  // past both words and reads as inactive at level 0, as does FOOT, a kind the message does not
  // mention.
  const std::tuple<int, int, bool, int> cases[] = {
      {Kind::BODY, 1, true, 4},  {Kind::BODY, 40, true, 7}, {Kind::BODY, 8, false, 0},
      {Kind::BODY, 0, false, 0}, {Kind::FOOT, 1, false, 0}, {Kind::BODY, 64, false, 0},
  };
  for (const auto& [kind, index, active, level] : cases) {
    EXPECT_EQ(Data().GetFashionActFlag(kind, index), active) << kind << "/" << index;
    EXPECT_EQ(Data().GetFashionLevelByIndex(kind, index), level) << kind << "/" << index;
  }
  // 24202 + 1 is the item that activates garb 1, so the answer is the 4 pushed for index 1.
  EXPECT_EQ(Data().GetFashionLevel(kGarbPattern + 1), 4) << "found through the activating item";
  EXPECT_EQ(Data().GetUseFashionIndex(Kind::FOOT), 0);
  EXPECT_EQ(Data().GetFashionMaxLevel(24222 + 1), 0) << "an item with no level rows";
  EXPECT_EQ(Data().GetFashionMaxLevel(Data().GetWuqiConfig(1)->active_stuff_id), 0);
}

// A row's attributes are read from the row itself; no row reads as an empty set, of either kind.
TEST_F(FashionTest, ARowsAttributesAreItsOwnAndNoRowGivesAnEmptySet) {
  const FashionLevelRow* level = Data().GetNowFashionCfg(Kind::BODY, 0, 1);
  ASSERT_NE(level, nullptr);
  // The row must hold at least one nonzero attribute, or the comparison that follows could pass
  // with two empty sets.
  EXPECT_NE(FashionData::GetEquipAttr(level), Attribute{});
  EXPECT_EQ(Data().GetNowFashionAttr(Kind::BODY, 0, 1), FashionData::GetEquipAttr(level));
  // A bare nullptr would not say which row type is meant; the cast selects the kind being checked.
  EXPECT_EQ(FashionData::GetEquipAttr(static_cast<const FashionLevelRow*>(nullptr)), Attribute{});
  EXPECT_EQ(FashionData::GetEquipAttr(static_cast<const TitleUpgradeRow*>(nullptr)), Attribute{});
  EXPECT_EQ(Data().GetNowFashionAttr(Kind::BODY, 0, 999), Attribute{}) << "a level with no row";
}

TEST_F(FashionTest, TheRedDotFollowsTheBagTheNextLevelAndTheProfessionTier) {
  PushPieces({{Kind::BODY, {.active_flag = 0b1, .level_list = {{0, 2}}}}});
  // The garb at level 2 needs two patterns for level 3; the Tidewarden needs the third tier.
  const std::tuple<int, int, int, int> cases[] = {{kGarbPattern, 1, 1, 0},
                                                  {kGarbPattern, 2, 1, 1},
                                                  {kTidewardenPattern, 1, 11, 0},
                                                  {kTidewardenPattern, 1, 31, 1}};
  for (const auto& [item, held, prof, count] : cases) {
    // Professions 11 and 31 share a base and differ in tier. With the same single pattern held,
    // only the tier can turn the Tidewarden's count from 0 to 1.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, prof);
    // Each deal has to replace what slot 0 held before: two garb patterns left over from the
    // second case would keep the count at 1 in the third.
    Deal({{0, {.item_id = item, .num = held}}});
    EXPECT_EQ(FashionCtrl::Instance().CheckFashionRemind("appearance_body"), count)
        << item << " x" << held << " prof " << prof;
  }
  // Relies on the state left by the last case, one Tidewarden pattern in the bag and profession
  // 31.
  EXPECT_TRUE(Data().GetIsCanJinjieFashionByIndex(Kind::BODY, kTidewardenIndex));
  EXPECT_EQ(FashionCtrl::Instance().CheckFashionRemind("appearance_mount"), 0);
}

TEST_F(FashionTest, TitlesListAtTheirLevelBySeqAndOnlyWhereARowExists) {
  EXPECT_EQ(FashionCtrl::Instance().CheckFashionRemind("appearance_chenghao"), 0);
  // Title 2 is sent at a level that has no row, so it drops out of the list and title 3 moves up
  // to position 1.
  PushTitles({{3, 1}, {kWayfarerSeq, 2}, {2, 99}});
  const std::vector<FashionEntry> titles = Data().GetAppearanceListByIndex(Kind::TitleUpgrade);
  ASSERT_EQ(titles.size(), 2U) << "level 99 of title 2 has no row";
  EXPECT_EQ(titles[0].title.seq, kWayfarerSeq);
  EXPECT_EQ(titles[0].title.title_level, 2);
  EXPECT_EQ(titles[0].part_type, Kind::TitleUpgrade);
  EXPECT_EQ(titles[1].title.seq, 3);
  // No title was pushed as owned, yet the level is known, since it comes from the upgrade message
  // alone.
  EXPECT_EQ(Data().GetTitleLevel(kWayfarer), 2);
  EXPECT_EQ(Data().GetTitleMaxLevel(kWayfarer), 5);
  EXPECT_EQ(Data().GetTitleById(kWayfarerSeal), kWayfarer);
  EXPECT_FALSE(Data().GetTitleById(0));
  EXPECT_FALSE(Data().GetTitleExpiredTimeById(kWayfarer));

  // Raising this title from level 2 takes three seals: three light the dot, and going down to two
  // puts it out again.
  Deal({{0, {.item_id = kWayfarerSeal, .num = 3}}});
  EXPECT_EQ(FashionCtrl::Instance().CheckFashionRemind("appearance_chenghao"), 1);
  Deal({{0, {.item_id = kWayfarerSeal, .num = 2}}});
  EXPECT_EQ(FashionCtrl::Instance().CheckFashionRemind("appearance_chenghao"), 0);
}

TEST_F(FashionTest, StarsLightTheCurrentTierOverTheOneBelow) {
  using FashionStars::PagePictures;
  using FashionStars::RowPictures;
  // The page has ten stars, filled once per ten levels. Level 16 is one full turn of start_100
  // with six stars of start_101 laid over it; level 10 is exactly one full turn, so no star of the
  // next picture appears yet.
  EXPECT_EQ(PagePictures(0), std::vector<std::string>(10, "start_100_lock"));
  std::vector<std::string> one(10, "start_100_lock");
  one[0] = "start_100_select";
  EXPECT_EQ(PagePictures(1), one);
  std::vector<std::string> sixteen(10, "start_100_select");
  std::fill_n(sixteen.begin(), 6, "start_101_select");
  EXPECT_EQ(PagePictures(16), sixteen);
  EXPECT_EQ(PagePictures(10), std::vector<std::string>(10, "start_100_select"));

  // A list row has at most five stars, a tier is five levels, and unlit stars are left out. Level
  // 7 is 5 + 2: two stars of the second tier, then three still showing the first. Level 15 ends
  // the third tier, so it shows five of that tier's stars and not an empty fourth.
  EXPECT_TRUE(RowPictures(0).empty());
  EXPECT_EQ(RowPictures(3), std::vector<std::string>(3, "start_2_select"));
  EXPECT_EQ(RowPictures(15), std::vector<std::string>(5, "start_102_select"));
  EXPECT_EQ(RowPictures(7),
            (std::vector<std::string>{"start_3_select", "start_3_select", "start_2_select",
                                      "start_2_select", "start_2_select"}));
}

TEST_F(FashionTest, ABodyLookIsNumberedByTheBaseProfession) {
  // The look is the piece's number with the base profession appended: 120 and 3 give 1203.
  // Profession 23 has base 3, so 12 gives 123.
  EXPECT_EQ(AdvancedData::GetFashionBodyResId(120, 3), 1203);
  EXPECT_EQ(AdvancedData::GetFashionBodyResId(12, 23), 123)
      << "a changed profession keeps its base";
  // Without a profession argument the role's own is used: 12 has base 2, so 4 becomes 42.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 12);
  EXPECT_EQ(AdvancedData::GetFashionBodyResId(4), 42);
}

TEST_F(FashionTest, TheButtonsSendWhatTheSelectionAsks) {
  // Garb 1 is left inactive and wing 1 is owned but not worn. The silent refusal and the wear
  // request further down depend on exactly this state.
  PushPieces({{Kind::BODY, {.active_flag = 0b1, .use_idx = 0, .level_list = {{0, 1}}}},
              {Kind::WING, {.active_flag = 0b11, .use_idx = 0, .level_list = {{0, 1}, {1, 1}}}}});
  OpenTab(Tab::BODY);
  // Empties the record after the tab is open, so the request found next belongs to the tap.
  Sent().Clear();
  Tap("AppearanceView/btn_app_jinjie");
  const auto raise = Sent().Last<CSShizhuangOperate>();
  ASSERT_TRUE(raise);
  EXPECT_EQ(std::tie(raise->operate, raise->param1, raise->param2),
            std::tuple(SHIZHUANG_OPERATE::SHIZHUANG_UPLEVEL, Kind::BODY, 0));
  Tap("AppearanceView/btn_save_xingxiang");
  // The raise is still on record as the same message type, so the operation code is what shows
  // that this press sent a request of its own.
  EXPECT_EQ(Sent().Last<CSShizhuangOperate>()->operate, SHIZHUANG_OPERATE::SHIZHUANG_USE)
      << "a worn garb can be worn again";

  // A piece that is not active says so and sends nothing.
  Tap("AppearanceView/ph_fashion_list/\"Nightshade Garb\"");
  // Cleared after the row is tapped, so the count of zero covers the save button alone.
  Sent().Clear();
  Tap("AppearanceView/btn_save_xingxiang");
  EXPECT_EQ(Sent().Count<CSShizhuangOperate>(), 0);

  // The wing in use cannot be put on again; the other goes through its upgrade line.
  AppearanceCtrl::Instance().Open(Tab::WING);
  Wait(0.2);
  EXPECT_FALSE(Enabled("AppearanceView/btn_save_xingxiang"));
  Tap("AppearanceView/ph_fashion_list/\"Ember Wings\"");
  Tap("AppearanceView/btn_save_xingxiang");
  // A wing is requested through the upgrade message and named by its resource number, where a garb
  // goes through the fashion message.
  const auto wear = Sent().Last<CSUpgradeReq>();
  ASSERT_TRUE(wear);
  EXPECT_EQ(std::tie(wear->opera_type, wear->param1, wear->param2, wear->param3),
            std::tuple(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_IMAGE,
                       ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_WING,
                       Data().GetFashionConfig(Kind::WING, 1)->resouce, -1));
}

// A use index of 0 is also what the server sends for a kind with nothing worn: the first piece of
// such a kind is not worn until it is owned.
TEST_F(FashionTest, OnlyAnOwnedPieceIsWorn) {
  // Both kinds report use index 0, but bit 0 is set only for BODY. GUANGHUAN owns piece 1 alone,
  // so its piece 0 is not owned and its piece 1 is not the one in use; neither may count as worn.
  PushPieces({{Kind::BODY, {.active_flag = 0b1, .use_idx = 0, .level_list = {{0, 1}}}},
              {Kind::GUANGHUAN, {.active_flag = 0b10, .use_idx = 0, .level_list = {{1, 1}}}}});
  const std::tuple<int, int, bool> cases[] = {{Kind::BODY, 0, true},
                                              {Kind::FOOT, 0, false},
                                              {Kind::GUANGHUAN, 0, false},
                                              {Kind::GUANGHUAN, 1, false}};
  for (const auto& [kind, index, worn] : cases) {
    EXPECT_EQ(Data().IsFashionInUse(kind, index), worn) << kind << "/" << index;
  }
  // Finds a row by its label's text and looks for the mark under the label's parent. A missing
  // label or mark reads as not worn, so the Petal Steps label is asserted to exist before its
  // false result is trusted.
  const auto row_worn = [](std::string_view name) {
    const Node* label = FindNode(Format("AppearanceView/ph_fashion_list/\"%s\"", name));
    const Node* mark = label ? label->Parent()->FindByName("img_selected") : nullptr;
    return mark && mark->IsShown();
  };
  OpenTab(Tab::FOOT);
  ASSERT_NE(FindNode("AppearanceView/ph_fashion_list/\"Petal Steps\""), nullptr);
  EXPECT_FALSE(row_worn("Petal Steps"));
  EXPECT_EQ(TextOf("AppearanceView/btn_save_xingxiang"), "Wear");
  OpenTab(Tab::BODY);
  EXPECT_TRUE(row_worn("Moonlit Robe"));
  EXPECT_EQ(TextOf("AppearanceView/btn_save_xingxiang"), "Worn");
}

TEST_F(FashionTest, AnOwnedTitleIsRaisedAndAnotherIsGainedWithItsSeal) {
  // Both sequences are listed but only title 1000, sequence 1, is owned. The page lands on that
  // one, hence "Advance" and a request with param1 = 1 - 1 = 0.
  PushTitles({{kWayfarerSeq, 0}, {4, 0}}, {kWayfarer});
  Deal({{5, {.item_id = 24284, .num = 1}}});
  OpenTab(Tab::CHENGHAO);
  EXPECT_EQ(TextOf("AppearanceView/btn_app_jinjie"), "Advance");
  Sent().Clear();
  Tap("AppearanceView/btn_app_jinjie");
  const auto raise = Sent().Last<CSNewTitleOpearReq>();
  ASSERT_TRUE(raise);
  EXPECT_EQ(std::tie(raise->opera_type, raise->param1), std::tuple(kNewTitleUplevel, 0))
      << "the request names seq - 1";

  // With only a title that the role lacks listed, its seal is used.
  PushTitles({{4, 0}}, {kWayfarer});
  Wait(0.2);
  EXPECT_EQ(TextOf("AppearanceView/btn_app_jinjie"), "Activate");
  Tap("AppearanceView/btn_app_jinjie");
  ASSERT_TRUE(Sent().Last<CSUseItem>());
  // The request names the bag slot where the seal was dealt, 5, and not the item id.
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 5);
}

using FashionPracticeTest = PracticeTest;

TEST_F(FashionPracticeTest, AWornGarbChangesTheHeroForEveryoneInSight) {
  Play("enter veteran\nwait 1");
  // The neighbour has to be present before the garb changes, because the last check reads the
  // message that it received.
  PracticeBot neighbour(Server(), "Neighbour");
  neighbour.Wait(0.5);
  // Bound by reference, so reads after each wait see the current state, while the level saved
  // below is a copy that keeps the starting value.
  const FashionData& data = FashionCtrl::Instance().GetData();
  ASSERT_TRUE(data.GetFashionActFlag(Kind::BODY, 1));
  const int before = data.GetFashionLevelByIndex(Kind::BODY, 1);

  // The veteran holds patterns for the Nightshade Garb: two raises bring it to 3 stars.
  for (int raise = 0; raise < 2; ++raise) {
    FashionCtrl::OnUplevel(Kind::BODY, 1);
    Wait(0.3);
  }
  EXPECT_EQ(data.GetFashionLevelByIndex(Kind::BODY, 1), before + 2);
  FashionCtrl::OnUseShizhuang(Kind::BODY, 2);
  Wait(0.3);
  EXPECT_EQ(data.GetUseFashionIndex(Kind::BODY), 1) << "a piece not activated is refused";

  // For a piece that is not yet active, this call activates it. The wear request refused above
  // then goes through with the same arguments.
  FashionCtrl::OnUplevel(Kind::BODY, 2);
  Wait(0.3);
  FashionCtrl::OnUseShizhuang(Kind::BODY, 2);
  Wait(0.3);
  neighbour.Wait(0.3);
  EXPECT_EQ(data.GetUseFashionIndex(Kind::BODY), 2);
  const int look = data.GetFashionConfig(Kind::BODY, 2)->resouce;
  EXPECT_EQ(RoleData::Vo().appearance.fashion_body, look);
  // The change must arrive in three places: the use index, the hero's own appearance and the
  // message the neighbour receives.
  const auto seen = neighbour.Last<SCRoleVisibleChange>();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->appearance.fashion_body, look);
}

TEST_F(FashionPracticeTest, ANewcomerWearsTheStartingGarbAtLogin) {
  Play("enter newcomer\nwait 1");
  const FashionData& data = FashionCtrl::Instance().GetData();
  // A use index of 0 would also be read with nothing worn, so the active flag and the look on the
  // role are checked with it.
  EXPECT_TRUE(data.GetFashionActFlag(Kind::BODY, 0));
  EXPECT_EQ(data.GetUseFashionIndex(Kind::BODY), 0);
  EXPECT_EQ(RoleData::Vo().appearance.fashion_body, data.GetFashionConfig(Kind::BODY, 0)->resouce);
}

TEST_F(FashionPracticeTest, AnActivatedPieceCountsForItsSuitAndALinesLookIsWornForAll) {
  Play("enter veteran\nwait 1");
  PracticeBot neighbour(Server(), "Neighbour");
  neighbour.Wait(0.5);
  const FashionData& data = FashionCtrl::Instance().GetData();
  const FashionSuitData& suits = FashionSuitCtrl::Instance().GetData();
  // Starting from three is a precondition: the wait for 4 below shows a completed suit only if one
  // piece was missing here.
  ASSERT_EQ(suits.ActiveNum(1), 3);

  // The Crimson Festival Dress is the Ember Festival's missing piece.
  FashionCtrl::OnUplevel(Kind::BODY, 2);
  ASSERT_TRUE(WaitFor([&] { return suits.ActiveNum(1) == 4; }, 5));
  EXPECT_TRUE(data.GetFashionActFlag(Kind::BODY, 2));

  // A wing that is not had is refused; one just activated is worn through its line.
  const int azure = data.GetFashionConfig(Kind::WING, 2)->resouce;
  AdvancedCtrl::SendUpgradeReq(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_IMAGE,
                               ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_WING, azure);
  // A refusal leaves no change to poll for, so a fixed wait stands in; the accepted request
  // further down polls for its result.
  Wait(0.3);
  EXPECT_EQ(data.GetUseFashionIndex(Kind::WING), 0);
  FashionCtrl::OnUplevel(Kind::WING, 2);
  Wait(0.3);
  AdvancedCtrl::SendUpgradeReq(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_IMAGE,
                               ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_WING, azure);
  ASSERT_TRUE(WaitFor([&] { return data.GetUseFashionIndex(Kind::WING) == 2; }, 5));
  // A wing's look has its own role field and its own message to onlookers, separate from the
  // fashion_body field and the visible-change message of a garb.
  EXPECT_EQ(RoleData::Vo().wing_appeid, azure);
  neighbour.Wait(0.3);
  const auto seen = neighbour.Last<SCRoleAppeChange>();
  ASSERT_TRUE(seen);
  EXPECT_EQ(std::tie(seen->appe_type, seen->appe_image_id),
            std::tuple(ROLE_APPE_TYPE::ROLE_APPE_TYPE_WING, azure));
}

}  // namespace
}  // namespace corvanth
