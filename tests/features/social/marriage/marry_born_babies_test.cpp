/*
 * Plays the born babies' pages of the marriage window from end to end: server messages are pushed
 * in, a page is opened by its route, nodes are tapped by path, and the shown texts, notices and
 * sent requests are compared. The fixture gives the role a lover and two pills, and PushBorn
 * supplies babies whose levels the expected texts follow from. Babies have to be pushed before a
 * page is opened wherever the test needs one to be selected. Tests that count requests clear the
 * sent log first or filter it by operation, because opening and tapping share one log.
 */
#include <cmath>
#include <string>
#include <vector>

#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/login_seams.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/chat.h"
#include "protocol/marry_baby.h"
#include "protocol/society.h"
#include "support/item_fixture.h"
#include "ui/controls/alert.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

namespace Req = BABY_REQ_TYPE;

// Both prefixes end in a slash, so a node name can be appended as it is. The rename dialog is a
// window of its own, which is why its nodes are not reached through Path.
constexpr std::string_view kTab = "MarryView/";
constexpr std::string_view kRename = "BabyRenameView/";
constexpr int kPill = 62001;

std::string Path(std::string_view node) { return std::string(kTab).append(node); }

class MarryBornBabiesTest : public ItemTest {
 protected:
  // The lover's uid has to be nonzero here: at 0 the extra birth and the call to team are refused
  // before anything else is looked at. Tests of those refusals set it back to 0 themselves.
  void SetUp() override {
    ItemTest::SetUp();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, 501);
    Deal({{0, {.item_id = kPill, .num = 2}}});
  }

  // One born baby: sprite 0 at level 2, sprite 3 at its top level 5.
  void PushBorn(int babies = 1, int extra_births = 0) {
    SCBabyBornInfo born{.chaosheng_count = extra_births};
    for (int n = 0; n < babies; ++n) {
      // The position in spirit_list is the sprite's index, and each pair is its level and its
      // training so far. {2, 50} thus makes sprite 0 read "50/130", and {1, 20} makes sprite 1
      // read "20/" and its target.
      born.baby_list.push_back({.grade = 3, .spirit_list = {{2, 50}, {1, 20}, {0, 0}, {5, 0}}});
    }
    Push(born);
    Step(2);
  }

  // The half second lets the page come up, so callers may look its nodes up straight away.
  void Route(std::string_view route) {
    FunOpen::Instance().OpenViewByName(route);
    Wait(0.5);
  }

  // Training and prayers travel in the same message type, so counting CSBabyOperaReq alone would
  // mix them. The order of sending is kept, so element 0 is the earliest since the last Clear.
  std::vector<CSBabyOperaReq> Requests(int type) {
    std::vector<CSBabyOperaReq> found;
    for (const CSBabyOperaReq& request : Sent().All<CSBabyOperaReq>()) {
      if (request.opera_type == type) found.push_back(request);
    }
    return found;
  }

  // The rename's name box as the player left it, without finishing the edit.
  void ConfirmName(std::string_view name) {
    dynamic_cast<EditBox&>(*FindNode(std::string(kRename) + "edit_input_4_4")).SetText(name);
    Tap(std::string(kRename) + "btn_rename_confirm");
    Wait(0.5);
  }

  // A node that is missing or is no push button reads as disabled. Only a true result therefore
  // proves that the button is there.
  static bool Enabled(std::string_view node) {
    const auto* button = dynamic_cast<const PushButton*>(FindNode(Path(node)));
    return button && button->IsEnabled();
  }
};

// Opening the page selects baby 0 and its sprite 0. The two buttons send the same operation, hence
// two training requests after one tap on each.
TEST_F(MarryBornBabiesTest, ASpriteShowsItsTrainingAndTrainsWithEitherButton) {
  PushBorn();
  Route(GuideModuleName::MarryGuardSprite);
  EXPECT_EQ(TextOf(Path("lbl_process_sprite")), "50/130");
  EXPECT_EQ(TextOf(Path("label_item_num")), "2/1");
  EXPECT_TRUE(Enabled("btn_upgrade_one"));
  // Drops whatever opening the page has sent, so that only the two taps are counted.
  Sent().Clear();
  Tap(Path("btn_upgrade_one_time"));
  Tap(Path("btn_upgrade_one"));
  ASSERT_EQ(Requests(Req::BABY_REQ_TYPE_TRAIN_SPIRIT).size(), 2U);
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_TRAIN_SPIRIT)[0].param_1, 0) << "the first baby, from 0";
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_TRAIN_SPIRIT)[0].param_2, 0);
}

TEST_F(MarryBornBabiesTest, ASpriteAtItsTopLevelShowsAFullBarAndCannotTrain) {
  // Differs from PushBorn in sprite 0 alone, which stands at level 5. The page opens on that
  // sprite, so the top level shows without a tap.
  Push(SCBabyBornInfo{
      .baby_list = {{.grade = 3, .spirit_list = {{5, 0}, {1, 20}, {0, 0}, {5, 0}}}}});
  Step(2);
  Route(GuideModuleName::MarryGuardSprite);
  EXPECT_EQ(TextOf(Path("lbl_process_sprite")), "--/--");
  EXPECT_EQ(TextOf(Path("label_item_num")), "-/-");
  EXPECT_TRUE(IsShown(Path("label_max_sprite_level")));
  EXPECT_FALSE(IsShown(Path("img_jiantou")));
  EXPECT_FALSE(Enabled("btn_upgrade_one"));
  EXPECT_FALSE(Enabled("btn_upgrade_one_time"));
  // Past the top no level asks for a pill: the sprite's own level names the page.
  const MarryBabyData& babies = MarryCtrl::Instance().Data().babies;
  const std::string& top_name = babies.GetBabySpiritAttrCfg(0, 5).name;
  // An empty name from the table would match an empty label, so the name is checked before it is
  // compared.
  ASSERT_FALSE(top_name.empty());
  EXPECT_EQ(TextOf(Path("label_title_sprite")), top_name);
}

// A press anywhere on a circling sprite's box picks it, its middle too, where the ring has no
// pixels of its own.
TEST_F(MarryBornBabiesTest, PressingACirclingSpritePicksIt) {
  PushBorn();
  Route(GuideModuleName::MarryGuardSprite);
  Tap(Path("layout_sprite_orbit/sprite_3"));
  EXPECT_TRUE(IsShown(Path("label_max_sprite_level"))) << "sprite 3 stands at its top level";
  EXPECT_FALSE(Enabled("btn_upgrade_one_time"));
  Sent().Clear();
  Tap(Path("layout_sprite_orbit/sprite_1"));
  // Sprite 1 stands at level 1, but its target is read from the row of level 2: a level's row
  // holds the training needed to reach it.
  EXPECT_EQ(TextOf(Path("lbl_process_sprite")),
            "20/" + std::to_string(
                        MarryCtrl::Instance().Data().babies.GetBabySpiritAttrCfg(1, 2).train_val));
  Tap(Path("btn_upgrade_one_time"));
  ASSERT_EQ(Requests(Req::BABY_REQ_TYPE_TRAIN_SPIRIT).size(), 1U);
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_TRAIN_SPIRIT)[0].param_2, 1) << "the sprite pressed";
}

TEST_F(MarryBornBabiesTest, TheSpritesCircleThePictureAQuarterTurnApart) {
  PushBorn();
  Route(GuideModuleName::MarryGuardSprite);
  // Looks both nodes up on each call, so every reading uses the current positions. The angle is
  // taken from the picture's centre, in radians between -pi and pi.
  const auto angle = [](int sprite) {
    const Node* picture = FindNode(Path("image_baby"));
    const Node* node = FindNode(Path(Format("layout_sprite_orbit/sprite_%d", sprite)));
    const Vec2 centre = picture->Position();
    return std::atan2(node->Position().y - centre.y, node->Position().x - centre.x);
  };
  const double before = angle(0);
  Step(10);
  // The remainder folds the difference into half a turn either way. A sprite crossing from 3.13 to
  // -3.10 gives -6.23 raw, which folds to about 0.05 instead of looking like a turn backwards.
  const double turned = std::remainder(angle(0) - before, 2 * M_PI);
  // Ten frames of 0.005 make 0.05. The tolerance of 0.002 is smaller than one step, so a single
  // frame too many or too few fails.
  EXPECT_NEAR(turned, 10 * 0.005, 0.002) << "counter-clockwise, one step a frame";
  // The first turn sets each sprite onto the circle in its own direction, close to a quarter turn
  // from the next, and the turns keep that spacing.
  const double spacing = std::remainder(angle(1) - angle(0), 2 * M_PI);
  // The first spacing is checked loosely, between about 1.47 and 1.67. After ten more frames it
  // has to match itself within 0.001, which catches sprites drifting apart.
  EXPECT_NEAR(spacing, M_PI / 2, 0.1);
  Step(10);
  EXPECT_NEAR(std::remainder(angle(1) - angle(0), 2 * M_PI), spacing, 1e-3);
}

TEST_F(MarryBornBabiesTest, APrayerKindAsksAgainOnceAnotherKindWasPressed) {
  PushBorn();
  Route(GuideModuleName::MarryBlessSprite);
  Tap(Path("btn_normal_bless"));
  ASSERT_TRUE(IsShown("Alert/btn_ok"));
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");  // Its box, ticked, remembers the answer.
  ASSERT_EQ(Requests(Req::BABY_REQ_TYPE_QIFU).size(), 1U);
  // The ticked box lets this press through without a question, so the count rises to two from the
  // tap alone.
  Tap(Path("btn_normal_bless"));
  EXPECT_FALSE(IsShown("Alert/btn_ok")) << "the same kind is not asked again";
  EXPECT_EQ(Requests(Req::BABY_REQ_TYPE_QIFU).size(), 2U);
  Tap(Path("btn_advanced_bless"));
  EXPECT_TRUE(IsShown("Alert/btn_ok")) << "another kind is";
  Tap("Alert/btn_ok");
  // Going to the sprites' page and back makes a new showing of the blessing page while the window
  // itself stays open.
  Route(GuideModuleName::MarryGuardSprite);
  Route(GuideModuleName::MarryBlessSprite);
  Tap(Path("btn_advanced_bless"));
  EXPECT_TRUE(IsShown("Alert/btn_ok")) << "a new showing of the page asks again";
}

TEST_F(MarryBornBabiesTest, TheBlessingOffersAndTheirDescriptionReadGreyBrownAtTwenty) {
  Route(GuideModuleName::MarryBlessSprite);
  for (const std::string_view text : {"rich_normal_bless", "rich_advanced_bless",
                                      "rich_extreme_bless", "scroll_desc_1/rich_desc"}) {
    const auto* rich = dynamic_cast<const RichText*>(FindNode(Path(text)));
    // The pointer is used right below, so a missing text has to end the test here instead of only
    // being noted.
    ASSERT_NE(rich, nullptr) << text;
    EXPECT_FALSE(rich->ShownText().empty()) << text;
    EXPECT_EQ(std::pair(rich->Style().color, rich->Style().size),
              std::pair(COLOR3B::GREY_BROWN, 20.0f))
        << text;
  }
  SaveShot("baby_blessing");
}

TEST_F(MarryBornBabiesTest, TheExtraBirthAndTheCallAreRefusedWithTheirReasons) {
  struct Case {
    int64_t lover;
    int babies;
    std::string notice;
  };
  // Each case breaks a single condition, so its notice can have only one cause: a baby without a
  // lover, then a lover without a baby.
  const Case cases[] = {{0, 1, "NoLover"}, {501, 0, "NoBornAgain"}};
  for (const Case& c : cases) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, c.lover);
    PushBorn(c.babies);
    Route(GuideModuleName::MarryBlessSprite);
    Tap(Path("layout_btn_born_again"));
    EXPECT_TRUE(Shows(Lang("Marry", c.notice))) << c.notice;
    // Closing the window makes the next case open the page anew, with its own lover and babies.
    MarryCtrl::Instance().View().Close();
    Wait(3);
  }
  // The last case left the lover set, so the uid is cleared again before the call to team is
  // tried.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, 0);
  Route(GuideModuleName::MarryBlessSprite);
  Tap(Path("layout_baby_team"));
  EXPECT_TRUE(Shows(Lang("Marry", "FbCallPartner")));
}

// The call reaches the lover as one private line, kept out of the player's own log, only once
// every refusal is passed; a line the chat refuses is not reported as sent.
TEST_F(MarryBornBabiesTest, TheCallToTeamSendsOnePrivateLineOnlyPastEveryRefusal) {
  // The same uid as the fixture's lover. The friend entries have to carry it, or the lover would
  // not be found among the friends.
  constexpr int64_t kLover = 501;
  const FriendInfo online{.user_id = kLover, .gamename = "Wren", .is_online = true};
  const FriendInfo offline{.user_id = kLover, .gamename = "Wren", .is_online = false};
  const std::vector<TeamMember> alone{{.role_id = 7}};
  const std::vector<TeamMember> pair{{.role_id = 7}, {.role_id = 8}};
  struct Case {
    std::vector<FriendInfo> friends;
    std::vector<TeamMember> team;
    std::string notice;
    bool sent;
  };
  // Each row gets past the refusal of the row before it and stops at the next: not a friend, a
  // friend but offline, online but the team already has two. The last row passes them all and is
  // the only one that sends.
  const Case cases[] = {{{}, alone, "FbNotFriends", false},
                        {{offline}, alone, "FbFriendsOnline", false},
                        {{online}, pair, "FbCallBeyond", false},
                        {{online}, alone, "FbRequestedCall", true}};
  Route(GuideModuleName::MarryBlessSprite);
  for (const Case& c : cases) {
    Push(SCFriendInfoAck{c.friends});
    Push(SCTeamInfo{.team_index = 3, .team_member_list = c.team});
    Wait(3);
    Sent().Clear();
    Tap(Path("layout_baby_team"));
    EXPECT_TRUE(Shows(Lang("Marry", c.notice))) << c.notice;
    // The log was cleared before the tap, so a refused call leaves no value here.
    const std::optional<CSSingleChatReq> line = Sent().Last<CSSingleChatReq>();
    ASSERT_EQ(line.has_value(), c.sent) << c.notice;
    if (line) {
      EXPECT_EQ(line->to_uid, kLover);
      EXPECT_EQ(line->content, Lang("Marry", "FbTeam")) << "sent as written";
    }
  }
}

// Another birth needs an extra birth left over, no more than the most babies, and every baby grown.
TEST_F(MarryBornBabiesTest, AnotherBirthWaitsForABirthLeftAndGrownBabies) {
  // The reference is taken once and read after each push, as the messages update this same object.
  const MarryBabyData& babies = MarryCtrl::Instance().Data().babies;
  EXPECT_FALSE(babies.IsCanShengBaby()) << "before the babies are known";
  struct Case {
    int births;
    std::vector<int> grades;
    bool can;
  };
  // The births have to exceed the babies already born: 2 with one baby passes, 1 with one does
  // not. Grade 3 is not grown yet, while 4 and 5 are. Four babies are refused even with 5 births,
  // so that is the most. With no baby at all there is none to wait for, and 1 birth is enough.
  for (const Case& c :
       {Case{2, {4}, true}, Case{1, {4}, false}, Case{2, {3}, false}, Case{3, {4, 5}, true},
        Case{4, {4, 4, 4}, true}, Case{5, {4, 4, 4, 4}, false}, Case{1, {}, true}}) {
    SCBabyBornInfo born{.chaosheng_count = c.births};
    for (int grade : c.grades) born.baby_list.push_back({.grade = grade});
    Push(born);
    EXPECT_EQ(babies.IsCanShengBaby(), c.can) << c.births << " births, " << c.grades.size();
  }
}

TEST_F(MarryBornBabiesTest, TheExtraBirthButtonHidesOnceEveryBirthIsBought) {
  PushBorn(1, 2);  // The table has two extra births.
  Route(GuideModuleName::MarryBlessSprite);
  EXPECT_FALSE(IsShown(Path("layout_btn_born_again")));
}

TEST_F(MarryBornBabiesTest, TheSpritesTotalOpensTheSumTipWithAttackHpAndDefence) {
  Route(GuideModuleName::MarryGuardSprite);
  Tap(Path("layout_btn_sprite_attr"));
  Step(2);
  EXPECT_FALSE(IsShown("TotalAttrTipView")) << "no baby yet";
  EXPECT_TRUE(Shows(Lang("Marry", "HaveNotBaby")));

  PushBorn(2);
  // The page was first opened without a baby, so it is opened again now that two are born.
  Route(GuideModuleName::MarryGuardSprite);
  Tap(Path("layout_btn_sprite_attr"));
  ASSERT_TRUE(WaitFor([] { return IsShown("TotalAttrTipView/rich_single_attr"); }, 5));
  EXPECT_FALSE(IsShown("DescTip"));
  SaveShot("sprite_total_tip");
  const std::string text = TextOf("TotalAttrTipView/rich_single_attr");
  const Attribute total = MarryData::Instance().babies.GetBabyTotalSpriteAttr();
  for (const std::string_view field : {"gong_ji", "max_hp", "fang_yu"}) {
    EXPECT_THAT(text, testing::HasSubstr(CommonDataManager::GetAttrName(field))) << field;
  }
  EXPECT_THAT(text, testing::HasSubstr(Format("+%d", total.gong_ji)));
  // The critical's name has to be absent, since looking for the three expected names alone would
  // also pass on a tip that lists everything.
  EXPECT_THAT(text, testing::Not(testing::HasSubstr(CommonDataManager::GetAttrName("bao_ji"))))
      << "only the three";
}

// ---- Naming a born baby ----

TEST_F(MarryBornBabiesTest, ABabyNameIsRefusedByTheFirstRuleItBreaksAndTheDialogStays) {
  // The replaced filter rejects "Brat" and nothing else. The names with a star or a space are
  // therefore refused by the dialog's own rules, not by the filter.
  const Token filter = LoginSeams::Instance().is_illegal_name.Override(
      [](std::string_view name) { return name == "Brat"; });
  const std::string too_long = Lang("Login", "NameToLong");
  const std::string illegal = Lang("Common", "IllegalContent");
  // "Ab*d ef g" has nine characters as well as a star and spaces, so it breaks both rules and
  // shows which is tried first. The wide space U+3000 counts as a space like the narrow one.
  const std::pair<std::string_view, std::string> kCases[] = {
      {"", Lang("Login", "EditName")},
      {"Abcdefg", too_long},  // Seven narrow letters: characters are counted, not their width.
      {"一二三四五六七", too_long},
      {"Ab*d ef g", too_long},  // The length comes before the content.
      {"Brat", illegal},
      {"A*B", illegal},
      {"A B", illegal},
      {"A\u3000B", illegal},
  };
  PushBorn();
  Route("marry_baby_rename");
  for (const auto& [name, complaint] : kCases) {
    ConfirmName(name);
    EXPECT_TRUE(Shows(complaint)) << name;
    EXPECT_FALSE(IsShown("Alert")) << name;
    EXPECT_TRUE(IsShown("BabyRenameView")) << name;
    // Neighbouring cases expect the same complaint, so time passes before the next name is tried.
    Wait(6);
  }
  EXPECT_EQ(Sent().Count<CSBabyRenameReq>(), 0);
}

TEST_F(MarryBornBabiesTest, AGoodBabyNameIsAskedAboutEscapedAndSentForTheSelectedBaby) {
  PushBorn(2);
  Route("marry_baby_rename");
  // Braces belong to the markup, so this name would not come out whole in the question unless it
  // were escaped. The request has to carry it unescaped, as typed.
  const std::string crafted = "一二{a}";
  ConfirmName(crafted);
  EXPECT_FALSE(IsShown("BabyRenameView")) << "closed before the answer";
  EXPECT_EQ(TextOf("Alert/rich_dialog"),
            PlainTextOf(Lang("Role", "ReNameBabyConfirm", EscapeMarkup(crafted))));
  EXPECT_THAT(TextOf("Alert/rich_dialog"), testing::HasSubstr(crafted));
  SaveShot("baby_rename_confirm");
  EXPECT_EQ(Sent().Count<CSBabyRenameReq>(), 0) << "not before the answer";
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSBabyRenameReq>());
  EXPECT_EQ(Sent().Last<CSBabyRenameReq>()->index, 0) << "the selected first baby, from 0";
  EXPECT_EQ(Sent().Last<CSBabyRenameReq>()->name, crafted);

  Route("marry_baby_rename");
  EXPECT_EQ(dynamic_cast<EditBox&>(*FindNode(std::string(kRename) + "edit_input_4_4")).GetText(),
            "")
      << "the box was cleared";
  ConfirmName("Pip");
  Tap("Alert/btn_cancel");
  // The one request is the earlier, confirmed name; the cancelled one adds nothing.
  EXPECT_EQ(Sent().Count<CSBabyRenameReq>(), 1) << "a cancelled name goes nowhere";
}

// "Pip" passes the name rules, as the test above shows by getting as far as the question. What
// stops it here is the missing baby, and the dialog stays open.
TEST_F(MarryBornBabiesTest, WithoutABornBabyAGoodNameGoesNoFurther) {
  Route("marry_baby_rename");
  ConfirmName("Pip");
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_TRUE(IsShown("BabyRenameView"));
  EXPECT_EQ(Sent().Count<CSBabyRenameReq>(), 0);
}

}  // namespace
}  // namespace corvanth
