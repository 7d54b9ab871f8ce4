/*
 * Covers what a married couple shares: titles, love cards, the total tip, the wedding story,
 * invitations and the look of the stamp. The fixture enters a scene and marries the role by a
 * server message, then empties the sent log, so each test starts as a spouse with nothing sent.
 * Tests push server state or write a config section, open a window, and compare rows, digits,
 * colours and requests. Many of them push again while the window is open, as the windows have to
 * follow later messages too.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/guidance/story/story.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/social/marriage/love_card.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_data.h"
#include "features/social/marriage/marry_view.h"
#include "features/social/marriage/total_attr_tip_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/scene_events.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "protocol/guild.h"
#include "protocol/knapsack.h"
#include "protocol/love_stamp.h"
#include "protocol/marry.h"
#include "protocol/marry_card.h"
#include "protocol/society.h"
#include "protocol/wedding.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;
namespace Info = QINGYUAN_INFO_TYPE;

// One uid stands for the lover everywhere: in the marriage message, the friend list and the guild
// list. The intimacy lookup and the exclusion from the invitations both depend on the match.
constexpr int64_t kLover = 900;

class MarryCoupleTest : public SceneTest {
 protected:
  // The scene has to be entered before the marriage message, which names the role by its object id
  // there. The log is cleared last, so requests sent on entering do not count in the tests.
  void SetUp() override {
    StartClient();
    EnterScene();
    Push(SCRoleMarryInfoChange{
        .obj_id = RoleData::Vo().obj_id, .lover_uid = kLover, .lover_name = "Linnet"});
    Step(2);
    Sent().Clear();
  }
  // The path has to name a push button that already exists, so callers first make sure that the
  // window and its rows are shown.
  static bool Enabled(std::string_view path) {
    return static_cast<const PushButton&>(*FindNode(path)).IsEnabled();
  }
  MarryData& Data() { return MarryCtrl::Instance().Data(); }
  // Asking for the title list uses the same message type as claiming a title, so the other
  // operations are dropped before anything is counted.
  std::vector<CSQingYuanOperaReq> Claims() {
    std::vector<CSQingYuanOperaReq> claims = Sent().All<CSQingYuanOperaReq>();
    std::erase_if(claims, [](const CSQingYuanOperaReq& request) {
      return request.opera_type != Opera::QINGYUAN_OPERA_TYPE_FETCH_LOVER_TITLE;
    });
    return claims;
  }
};

// The shipped titles: index 0 asks intimacy 999; 1 ring level 10 and 4999; 2 level 20, 16999
// and baby 0 of type 0; 3 level 40, 49999 and baby 0 of type 1.
TEST_F(MarryCoupleTest, ATitleIsClaimedOnlyOnceItsRingLevelIntimacyAndBabyAreMet) {
  // An intimacy of 17000 is enough for the first three titles, the third asking 16999, but not for
  // the fourth, which asks 49999.
  Push(SCFriendInfoAck{{{.user_id = kLover, .gamename = "Linnet", .intimacy = 17000}}});
  // Ring level 19 passes the 10 of the second title and falls one short of the 20 of the third.
  Data().babies.SetBabyTypeList(SCBabyAllInfo{.role_qy_equip_level = 19});
  MarryCtrl::Instance().OpenMarryTitleView();
  Wait(0.5);
  ASSERT_TRUE(IsShown("MarryTitleView/ph_title_list_3"));
  struct Case {
    int row;
    bool enabled;
  };
  // Rows count from 1 and title indexes from 0, so row 3 is title 2. It stays disabled for its
  // ring level and its baby, although its intimacy is met.
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
    EXPECT_EQ(Enabled(Format("MarryTitleView/ph_title_list_%d/btn_lingqu", c.row)), c.enabled)
        << "row " << c.row;
  }
  EXPECT_THAT(TextOf("MarryTitleView/ph_title_list_3/rich_condition_1"),
              testing::HasSubstr("19/20"))
      << "one level short";
  EXPECT_FALSE(IsShown("MarryTitleView/ph_title_list_1/rich_condition_3")) << "asks no baby";
  // The ring and intimacy conditions read small and light brown around their red shortfalls.
  for (const std::string_view condition : {"rich_condition_1", "rich_condition_2"}) {
    const auto* rich = dynamic_cast<const RichText*>(
        FindNode(Format("MarryTitleView/ph_title_list_3/%s", condition)));
    ASSERT_NE(rich, nullptr) << condition;
    EXPECT_EQ(std::pair(rich->Style().color, rich->Style().size),
              std::pair(COLOR3B::LIGHT_BROWN, 18.0f))
        << condition;
  }
  SaveShot("marry_titles");

  // Baby 0 of type 0 is active: bit 0 of its type's word.
  Data().babies.SetBabyTypeList(
      SCBabyAllInfo{.baby_type_list = {{.baby_act_flag = 1}, {}}, .role_qy_equip_level = 20});
  // Bit 0 marks title 0 as claimed. The rows then hold titles 1, 2, 3 and 0, which is why the
  // checks below find title 2 in row 2 and the claimed one in row 4.
  Push(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_LOVER_TITLE_INFO, .param2 = 0b1});
  Wait(0.3);
  // The claimed title moves to the end, with its mark and without its button.
  EXPECT_TRUE(IsShown("MarryTitleView/ph_title_list_4/img_lingqu"));
  EXPECT_FALSE(IsShown("MarryTitleView/ph_title_list_4/btn_lingqu"));
  EXPECT_TRUE(Enabled("MarryTitleView/ph_title_list_2/btn_lingqu")) << "its baby is active now";
  EXPECT_FALSE(Enabled("MarryTitleView/ph_title_list_3/btn_lingqu")) << "the other type's baby";
  Tap("MarryTitleView/ph_title_list_2/btn_lingqu");
  ASSERT_EQ(Claims().size(), 1u);
  // Row 2 holds title 2 after the move. Had the place been sent, counted from 0, it would be 1.
  EXPECT_EQ(Claims().back().param1, 2) << "the row's index, not its place";
  // A tap on the disabled button must send nothing, so the count stays at one.
  Tap("MarryTitleView/ph_title_list_3/btn_lingqu");
  EXPECT_EQ(Claims().size(), 1u);
}

TEST_F(MarryCoupleTest, TheMarriageTabAsksForTheTitlesAndOpensTheirWindow) {
  MarryCtrl::Instance().Open(MARRY_TAB_TYPE::JH);
  Wait(1);
  Tap("MarryView/layout_marry_title");
  Wait(0.5);
  EXPECT_TRUE(IsShown("MarryTitleView"));
  // Only the latest request is looked at, so whatever the tab asks for when it opens does not
  // matter here.
  ASSERT_TRUE(Sent().Last<CSQingYuanOperaReq>());
  EXPECT_EQ(Sent().Last<CSQingYuanOperaReq>()->opera_type,
            Opera::QINGYUAN_OPERA_TYPE_LOVER_TITLE_INFO);
}

TEST_F(MarryCoupleTest, TheTipListsWhatItsKindAsksAndWeighsTheWholeRecord) {
  // The values are all different, so each "+N" in the text points to one attribute. Attack is 0
  // and the critical 7 to tell the two kinds of list apart.
  const Attribute attr{.max_hp = 1200, .gong_ji = 0, .fang_yu = 30, .bao_ji = 7};
  const auto lines = [&](std::optional<bool> model) {
    // False lists attack, hp and defence whatever their value, true lists every attribute above 0,
    // and no value gives an empty text.
    return TotalAttrTipView::AttrText({.attr = attr, .model = model});
  };
  const std::string fixed = lines(false);
  // "+0" cannot match inside "+1200" or "+30", where another digit follows the plus sign, so it
  // can only come from the attack.
  EXPECT_THAT(fixed, testing::HasSubstr("+0")) << "attack is listed even at 0";
  EXPECT_THAT(fixed, testing::Not(testing::HasSubstr("+7"))) << "criticals are not among the three";
  const std::string all = lines(true);
  EXPECT_THAT(all, testing::HasSubstr("+7"));
  EXPECT_THAT(all, testing::Not(testing::HasSubstr("+0")));
  EXPECT_LT(all.find("+1200"), all.find("+30")) << "in the record's own order";
  EXPECT_EQ(lines(std::nullopt), "");

  MarryCtrl::Instance().OpenTotalTipView({.attr = attr, .title = "Sum", .model = false});
  Wait(0.5);
  EXPECT_EQ(TextOf("TotalAttrTipView/lbl_title"), "Sum");
  const Node* holder = FindNode("TotalAttrTipView/ph_starsoul_capability");
  ASSERT_TRUE(holder && !holder->Children().empty());
  // The digits are a child put into the placeholder node, so the bar is taken from there and not
  // from the holder itself.
  const auto* power = dynamic_cast<const NumberBar*>(holder->Children().front().get());
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->GetRootPath(), "res/xui/common/num_107_") << "the power in its digits";
  EXPECT_EQ(power->GetNumber(), CommonDataManager::GetCapability(attr));
  Play("tap 20 20");
  Wait(0.3);
  EXPECT_FALSE(IsShown("TotalAttrTipView")) << "any tap closes it";
}

// A ring names only the attributes its first star raises; the cards add up the rows they name.
TEST_F(MarryCoupleTest, TheRingAndCardLookupsTakeOnlyWhatTheirRowsGive) {
  // Star 2 is listed before star 1 on purpose: a lookup that took the first row of the ring would
  // return 90 instead of 40. The hp of 0 in the star 1 row must not be named at all.
  WriteContent("scripts/config/auto_new/qingyuanconfig_auto.json", R"({
    "uplevel": [{"equip_id": 61101, "star": 2, "gongji": 90},
                {"equip_id": 61101, "star": 1, "gongji": 40, "baoji": 7, "maxhp": 0}],
    "qingyuan_card_cfg": [{"card_id": 0, "card_level": 2, "gongji": 30, "maxhp": 100},
                          {"card_id": 1, "card_level": 1, "gongji": 5}]})");
  const MarryRingData& rings = MarryData::Instance().ring_rules;
  using Named = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(rings.GetRquipAttr(61101), (Named{{"gongji", 40}, {"baoji", 7}}));
  // A ring without any row gives no value, which differs from a ring whose row raises nothing.
  EXPECT_EQ(rings.GetRquipAttr(61102), std::nullopt);

  const LoveCard& cards = MarryCtrl::Instance().Cards();
  // Each pair is a card's id and its level. Card 0 at level 2 gives 30 attack and card 1 at level
  // 1 gives 5, while card 2 has no row, so the total is 35.
  const Attribute total = cards.GetCardAttrByIdAndLevel({{0, 2}, {1, 1}, {2, 1}});
  EXPECT_EQ(total.gong_ji, 35) << "a card without a row adds nothing";
  EXPECT_EQ(total.max_hp, 100);
  EXPECT_EQ(cards.GetCardAttrByIdAndLevel({{0, 3}}).gong_ji, 0) << "nor does a level without one";
  const Attribute none = cards.GetCardAttrByIdAndLevel({});
  EXPECT_EQ(none.gong_ji, 0);
  EXPECT_EQ(none.max_hp, 0);
}

// The page always has one group of cards, even while the section is empty.
TEST_F(MarryCoupleTest, AnEmptyCardSectionStillCountsOneGroup) {
  WriteContent("scripts/config/auto_new/qingyuanconfig_auto.json", R"({"qingyuan_card_cfg": []})");
  EXPECT_EQ(MarryCtrl::Instance().Cards().GetQingyuanCardzuSum(), 1);
}

TEST_F(MarryCoupleTest, TheLoveCardsFollowTheServerAndTheTopCardShowsOneColumn) {
  LoveCard& cards = MarryCtrl::Instance().Cards();
  Push(SCQingyuanCardLevelList{{{.index = 0, .level = 2}, {.index = 1, .level = 10}}});
  // An update changes the level of the one card it names and leaves card 1 at 10.
  Push(SCQingyuanCardUpdate{.card_id = 0, .card_level = 3});
  EXPECT_EQ(cards.LevelOf(0), 3);
  EXPECT_EQ(cards.LevelOf(1), 10);
  EXPECT_EQ(cards.LevelOf(2), std::nullopt);
  Push(SCQingyuanCardLevelList{{{.index = 1, .level = 4}}});
  EXPECT_EQ(cards.LevelOf(0), std::nullopt) << "a whole list replaces what was known";

  // Sets the page up with one card below the top and one at the top level, 10, so both layouts can
  // be seen by choosing one and then the other.
  Push(SCQingyuanCardLevelList{{{.index = 0, .level = 3}, {.index = 1, .level = 10}}});
  Play("route love_card");
  Wait(1);
  ASSERT_TRUE(IsShown("MarryView/ph_cardzu_list_0"));
  EXPECT_TRUE(IsShown("MarryView/layout_zuobian_att"));
  // The page opens on card 0 at level 3, so the next level is 4.
  EXPECT_EQ(TextOf("MarryView/ph_level_next"), "4");
  // The levels and the power stand in digit pictures, each card's level too.
  const auto digits = [](std::string_view holder) -> std::string {
    // A missing node, an empty holder and a child that is no number bar all give an empty string,
    // which matches none of the expected paths.
    const Node* node = FindNode(holder);
    if (!node || node->Children().empty()) return "";
    const auto* bar = dynamic_cast<const NumberBar*>(node->Children().front().get());
    return bar ? bar->GetRootPath() : "";
  };
  EXPECT_EQ(digits("MarryView/ph_level_now"), "res/xui/common/num_103_");
  EXPECT_EQ(digits("MarryView/ph_level_next"), "res/xui/common/num_103_");
  EXPECT_EQ(digits("MarryView/ph_cardzu_list_0/ph_cardzu_level"), "res/xui/common/num_103_");
  EXPECT_EQ(TextOf("MarryView/ph_cardzu_list_0/ph_cardzu_level"), "3");
  EXPECT_EQ(digits("MarryView/ph_card_power"), "res/xui/common/num_107_");
  SaveShot("love_cards");
  EXPECT_FALSE(IsShown("MarryView/label_holy_tip"));
  Tap("MarryView/btn_upgrade");
  ASSERT_TRUE(Sent().Last<CSQingyuanCardUpgradeReq>());
  EXPECT_EQ(Sent().Last<CSQingyuanCardUpgradeReq>()->card_id, 0);

  const auto at = [](std::string_view node) { return FindNode(node)->Position(); };
  // The places are copied while both columns are shown. They have to be taken before the tap on
  // card 1, which moves the nodes.
  const Vec2 next_column = at("MarryView/layout_youbian_att");
  const Vec2 next_level = at("MarryView/ph_level_next");
  const Vec2 now_column = at("MarryView/layout_zuobian_att");
  const Vec2 now_level = at("MarryView/ph_level_now");
  Tap("MarryView/ph_cardzu_list_1");
  Wait(0.3);
  EXPECT_FALSE(IsShown("MarryView/layout_zuobian_att")) << "one column at the top";
  // At the top there is no next level, so this spot shows the card's own level, 10.
  EXPECT_EQ(TextOf("MarryView/ph_level_next"), "10");
  // The one column and the top level stand where the hidden ones stood, leaving no hole.
  EXPECT_EQ(at("MarryView/layout_youbian_att"), now_column);
  EXPECT_EQ(at("MarryView/ph_level_next"), now_level);
  EXPECT_EQ(TextOf("MarryView/lbl_next_title"), Lang("Marry", "CardNow"));
  EXPECT_EQ(TextOf("MarryView/label_card_num_1"), "-/-");
  EXPECT_EQ(dynamic_cast<const Label&>(*FindNode("MarryView/label_card_num_1")).Style().color,
            COLOR3B::RED)
      << "the cards' counts take the plain red, not the halo's dark red";
  EXPECT_TRUE(IsShown("MarryView/label_holy_tip"));
  // Taking card 1 down from 10 to 9 brings the second column back. The moved nodes then have to
  // return to the places noted earlier, not stay where the single column stood.
  Push(SCQingyuanCardUpdate{.card_id = 1, .card_level = 9});
  Wait(0.3);
  EXPECT_TRUE(IsShown("MarryView/layout_zuobian_att")) << "an update redraws the chosen card";
  EXPECT_EQ(at("MarryView/layout_youbian_att"), next_column);
  EXPECT_EQ(at("MarryView/ph_level_next"), next_level);
  EXPECT_EQ(TextOf("MarryView/lbl_next_title"), Lang("Marry", "CardNext"));
}

TEST_F(MarryCoupleTest, TheWorldReadyAsksForTheRingsCountsStampsAndApplicants) {
  // Leaves only what the event itself causes in the log, so a count of one means asked exactly
  // once.
  Sent().Clear();
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  EXPECT_EQ(Sent().Count<CSQingyuanReqEquipInfo>(), 1);
  EXPECT_EQ(Sent().Count<CSQingyuanReqInfo>(), 1);
  ASSERT_TRUE(Sent().Last<CSLoveStampUpStarReq>());
  EXPECT_EQ(Sent().Last<CSLoveStampUpStarReq>()->type,
            LoveStampOperaType::LOVE_STAMP_OPERA_TYPE_ALL_INFO);
  ASSERT_TRUE(Sent().Last<CSMarryHunyanOpera>());
  EXPECT_EQ(Sent().Last<CSMarryHunyanOpera>()->opera_type,
            HUNYAN_OPERA_TYPE::HUNYAN_GET_APPLICANT_INFO);
}

// The bow's own story plays with each bow, and the opening story is never the one started.
TEST_F(MarryCoupleTest, EachBowPlaysTheWeddingStory) {
  Story& story = Story::Instance();
  // Runs twice, because a story that only played on the first bow would pass a single round.
  for (int bow = 0; bow < 2; ++bow) {
    Push(SCWeddingRoleInfo{.is_baitang = 1});
    Wait(0.3);
    EXPECT_TRUE(story.GetIsStoring()) << "bow " << bow;
    EXPECT_FALSE(story.GetIsOpeningAnimatino());
    // Long enough for the story to end by itself, before the message that ends the bow is pushed.
    Wait(10);
    EXPECT_FALSE(story.GetIsStoring());
    Push(SCWeddingRoleInfo{.is_baitang = 2});
    Wait(0.3);
  }
}

// Friends and guild mates are offered alike: online, neither the role nor the lover, and not a
// guest already; applicants come whole.
TEST_F(MarryCoupleTest, TheInvitationTabsOfferOnlyThoseWhoMayStillBeInvited) {
  const int64_t me = RoleData::Vo().role_id;
  // The first three friends each break one rule: the lover, one who is offline, and one who is a
  // guest already. Only Fern may be offered.
  Push(SCFriendInfoAck{{{.user_id = kLover, .gamename = "Linnet", .is_online = true},
                        {.user_id = 11, .gamename = "Away", .is_online = false},
                        {.user_id = 12, .gamename = "Guest", .is_online = true},
                        {.user_id = 13, .gamename = "Fern", .is_online = true}}});
  // The guild adds the role itself to those who are left out, and uid 12 is the same guest as in
  // the friend list. The name of the only one left contains markup characters, to show that names
  // are displayed as they are.
  Push(SCGuildMemberList{.count = 5,
                         .member_list = {{.uid = me, .role_name = "Me", .is_online = 1},
                                         {.uid = kLover, .role_name = "Linnet", .is_online = 1},
                                         {.uid = 21, .role_name = "Idle", .is_online = 0},
                                         {.uid = 12, .role_name = "Guest", .is_online = 1},
                                         {.uid = 22, .role_name = "Oak{x;y}", .is_online = 1}}});
  MarryCtrl::Instance().OpenInviteView();
  Wait(0.5);
  // The guests arrive while the window is open, so the list has to drop uid 12 afterwards. With 1
  // of 3 invited, 2 are left.
  Push(SCQingYuanWeddingAllInfo{.has_invite_guests_num = 1,
                                .can_invite_guest_num = 3,
                                .guests_list = {{.name = "Guest", .user_id = 12}}});
  Wait(0.3);
  EXPECT_EQ(TextOf("MarryInviteView/ph_invite_left"), "2");
  Node* holder = FindNode("MarryInviteView/ph_invite_most");
  ASSERT_TRUE(holder != nullptr && !holder->Children().empty());
  const auto* most = dynamic_cast<const NumberBar*>(holder->Children().front().get());
  ASSERT_NE(most, nullptr);
  EXPECT_EQ(std::pair(most->GetRootPath(), most->GetNumber()),
            std::pair(std::string("res/xui/marry/num100_"), int64_t{3}))
      << "the marriage digits";
  // A missing button gives a default colour, so the comparison fails instead of the test crashing.
  const auto caption = [](std::string_view tab) {
    auto* button =
        dynamic_cast<PushButton*>(FindNode(Format("MarryInviteView/%s", std::string(tab))));
    return button ? button->Caption().Style().color : Color{};
  };
  EXPECT_EQ(TextOf("MarryInviteView/ph_invite_list_1/lbl_name"), "Fern");
  // With the second row absent, the one name above is all that the tab offers.
  EXPECT_FALSE(IsShown("MarryInviteView/ph_invite_list_2"));
  EXPECT_EQ(std::pair(caption("btn_tab_friend"), caption("btn_tab_guild")),
            std::pair(COLOR3B::WHITE, COLOR3B::LIGHT_BROWN));
  Tap("MarryInviteView/btn_tab_guild");
  Wait(0.3);
  EXPECT_EQ(std::pair(caption("btn_tab_friend"), caption("btn_tab_guild")),
            std::pair(COLOR3B::LIGHT_BROWN, COLOR3B::WHITE))
      << "the shown tab's caption is white";
  EXPECT_EQ(TextOf("MarryInviteView/ph_invite_list_1/lbl_name"), "Oak{x;y}");
  EXPECT_FALSE(IsShown("MarryInviteView/ph_invite_list_2"));
  Sent().Clear();
  Tap("MarryInviteView/ph_invite_list_1/img_add");
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr("Oak{x;y}")) << "shown as it is";
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSQingYuanOperaReq>());
  EXPECT_EQ(Sent().Last<CSQingYuanOperaReq>()->opera_type,
            Opera::QINGYUAN_OPERA_TYPE_WEDDING_INVITE_GUEST);
  // The request carries the uid of the member in the tapped row, which is 22 here, and not the
  // number of the row.
  EXPECT_EQ(Sent().Last<CSQingYuanOperaReq>()->param1, 22);
}

// Guests who ask to come raise one HUD tip, which opens the invitations; once nobody asks it goes.
TEST_F(MarryCoupleTest, AskingGuestsRaiseOneTipThatGoesWithTheLastOfThem) {
  // Only visible icons are counted, as an icon that stays in the list while hidden is no tip to
  // the player.
  const auto tips = [] {
    return std::ranges::count_if(hud::GetTipIconList(MAINUI_TIP_TYPE::INVITE),
                                 [](const MainUiIcon* icon) { return icon->IsVisible(); });
  };
  Push(SCWeddingApplicantInfo{{{.name = "Fern", .user_id = 13}}});
  // The second message names one more applicant, yet the tip must stay a single one and not grow
  // with each push.
  Push(SCWeddingApplicantInfo{{{.name = "Fern", .user_id = 13}, {.name = "Oak", .user_id = 22}}});
  Step(2);
  EXPECT_EQ(tips(), 1);
  // An empty list means that nobody asks any longer, which takes the tip away without a tap.
  Push(SCWeddingApplicantInfo{});
  Step(2);
  EXPECT_EQ(tips(), 0);

  Push(SCWeddingApplicantInfo{{{.name = "Fern", .user_id = 13}}});
  Step(2);
  MainUiIcon* tip = hud::GetTipIcon(MAINUI_TIP_TYPE::INVITE);
  ASSERT_NE(tip, nullptr);
  tip->Click();
  Wait(0.5);
  EXPECT_TRUE(IsShown("MarryInviteView"));
  // Fern's request is still open at this point: the tip goes because it was tapped, not because
  // the list became empty.
  EXPECT_EQ(tips(), 0) << "the tap takes the tip away";
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

// The chosen appearance wears the bright plate and a white name, the others the plain plate and
// light brown: no other mark.
TEST_F(MarryCoupleTest, TheChosenStampLookIsMarkedByItsPlateAndItsWhiteName) {
  Play("route love_stamp_look\nuntil MarryView/ph_select_mark_list_2");
  // Row 2 is chosen, so that row 1 can stand for the looks that are not.
  Tap("MarryView/ph_select_mark_list_2");
  Wait(0.3);
  for (const int row : {1, 2}) {
    const std::string item = Format("MarryView/ph_select_mark_list_%d/", row);
    const auto* plate = dynamic_cast<const Sprite*>(FindNode(item + "img9_item_bg"));
    const auto* name = dynamic_cast<const Label*>(FindNode(item + "lbl_name"));
    // Both nodes are read right below, so the test ends here if either is missing or of another
    // type.
    ASSERT_TRUE(plate && name) << row;
    const bool chosen = row == 2;
    // The plate and the name are checked in both rows, so a mark left on the unchosen row fails
    // just like a missing one on the chosen row.
    EXPECT_EQ(plate->PicturePath(), ResPath::GetCommon(chosen ? "img9_123" : "img9_122")) << row;
    EXPECT_EQ(name->Style().color, chosen ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN) << row;
  }
}

}  // namespace
}  // namespace corvanth
