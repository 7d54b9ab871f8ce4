/*
 * Drives the wedding banquet through a running client: tests push server messages, let time pass,
 * then check what the player sees and what the client sends back. The fixture starts the client,
 * enters an ordinary scene and empties the sent-message log, so a test sees just the traffic it
 * causes. One helper announces a banquet and the other picks out the latest banquet request of a
 * given type. Tests clear the log again before a step whose requests they check. Later tests cover
 * name boards, marks on guests, nearby singles and the intimacy window.
 */
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "base/event_bus.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/events/server_activity/server_activity_seams.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/wedding_ctrl.h"
#include "features/social/marriage/wedding_views.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/fight.h"
#include "protocol/game_enum.h"
#include "protocol/knapsack.h"
#include "protocol/mainui.h"
#include "protocol/marry.h"
#include "protocol/role.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"
#include "protocol/society.h"
#include "protocol/wedding.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "world/actors/role.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

constexpr int kHall = WeddingData::kBanquetSceneId;
// Entry tile for the hall. The object positions in the gathering test are chosen by their distance
// from it.
constexpr TilePos kDoor{40, 20};
constexpr int kRedBag = 302;
constexpr int kFood = 301;
// A host name that contains what looks like rich-text colour markup. The invitation must show it
// character for character, braces included, instead of reading it as formatting.
constexpr std::string_view kForger = "Ash{wordcolor;ff0000;x}";

class WeddingTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    // Starting the client and entering a scene may send requests of their own; dropping them keeps
    // them out of a test's checks.
    Sent().Clear();
  }
  // By default the player's own role is the groom. Passing another id, such as 9, makes the player
  // neither groom, partner (77) nor listed guest (5, 6).
  void HoldBanquet(int64_t groom = kMainRoleId) {
    Push(SCHunYanCurWeddingAllInfo{.role_id = groom,
                                   .role_name = std::string(kForger),
                                   .lover_role_id = 77,
                                   .lover_role_name = "Linnet",
                                   .cur_wedding_seq = 0,
                                   .wedding_index = 4,
                                   .guests_uid = {5, 6}});
  }
  // Banquet requests share one message class and differ by opera_type, so taking the last message
  // of the class could return a different operation. The result is empty when none of that type
  // was sent since the log was last cleared.
  std::optional<CSMarryHunyanOpera> LastOpera(int type) {
    std::optional<CSMarryHunyanOpera> last;
    for (const CSMarryHunyanOpera& opera : Sent().All<CSMarryHunyanOpera>()) {
      // No early exit: a later match overwrites an earlier one, so the newest request wins.
      if (opera.opera_type == type) last = opera;
    }
    return last;
  }
};

TEST_F(WeddingTest, TheStartNoticeLeadsIntoTheHallWhereTheBanquetPanelsStandUntilTheRoleLeaves) {
  // Must come before the notice, which carries neither names nor a wedding index; the invitation
  // and the join request draw on this data.
  HoldBanquet();
  Push(SCQingYuanAllInfo{.info_type = QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_WEDDING_BEGIN_NOTICE});
  Wait(0.5);
  EXPECT_THAT(TextOf("WeddingDeMandView/rich_demand"), testing::HasSubstr(std::string(kForger)));
  Tap("WeddingDeMandView/btn_join");
  const std::optional<CSMarryHunyanOpera> join =
      LastOpera(HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_JOIN);
  ASSERT_TRUE(join);
  // The 4 is the wedding_index given in HoldBanquet, sent back together with the hall's scene id.
  EXPECT_EQ(std::tuple(join->param1, join->param2), std::tuple(4, kHall));

  // Drops the join request, so the requests found next come from entering the hall.
  Sent().Clear();
  EnterScene(kHall, kDoor);
  EXPECT_TRUE(LastOpera(HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_INFO));
  EXPECT_TRUE(LastOpera(HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_ROLE_INFO));
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_PEACE);
  EXPECT_TRUE(IsShown("MarryHunYanTask"));
  EXPECT_TRUE(IsShown("WeddingSendGiftView/btn_bow")) << "the groom may call the bow";
  EXPECT_FALSE(IsShown("WeddingDeMandView"));
  Tap("WeddingSendGiftView/btn_bow");
  EXPECT_TRUE(LastOpera(HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_BAITANG_REQ));

  // New banquet data arrives while the gift view is already up; the bow button has to go without
  // the view being reopened.
  HoldBanquet(/*groom=*/9);
  Wait(0.5);
  EXPECT_FALSE(IsShown("WeddingSendGiftView/btn_bow")) << "a guest only blesses";

  // Without arguments this enters the default scene, which takes the role out of the hall.
  EnterScene();
  EXPECT_FALSE(IsShown("MarryHunYanTask"));
  EXPECT_FALSE(IsShown("WeddingSendGiftView"));
}

// The dungeon's count-down panel goes with the banquet.
TEST_F(WeddingTest, LeavingTheHallClosesTheDungeonCountDown) {
  EnterScene(kHall, kDoor);
  // Takes the moment the count ends, not a length: server time plus 300 leaves the timer still
  // running when the role walks out.
  FuBenPanelCtrl::Instance().SetCountDowmTimer(static_cast<int64_t>(TimeCtrl::GetServerTime()) +
                                               300);
  Step(3);
  // Without this check the last expectation would also pass if the panel had never opened.
  ASSERT_TRUE(IsShown("FuBenPanelCountDown"));
  EnterScene();
  Step();
  EXPECT_FALSE(IsShown("FuBenPanelCountDown"));
}

// Red bags while the turn allows more, wherever they lie; then the food up to the most; then
// nothing at all.
TEST_F(WeddingTest, AutomaticBattleGathersRedBagsThenFoodAndStopsAtBothLimits) {
  // Counts already gathered this turn, and the object id expected to be gathered next; an empty
  // walks_to means the role should stay put.
  struct Case {
    int red_bags;
    int feasts;
    std::optional<int> walks_to;
  };
  const WeddingSceneCfg cfg = MarryData::Instance().GetWeedingSceneCfg();
  // The objects below use these constants as gather ids. If the configuration changed, they would
  // no longer count as bags or food, so the test stops here.
  ASSERT_EQ(std::tuple(cfg.gather_rb_id, cfg.gather_id), std::tuple(kRedBag, kFood));
  // With bags one below their limit and food full, bag 21 is still taken. At the bag limit with no
  // food eaten, food 12 is next. At both limits nothing is gathered.
  const Case cases[] = {{0, 0, 21},
                        {cfg.every_turn_gather_limit - 1, cfg.gather_max, 21},
                        {cfg.every_turn_gather_limit, 0, 12},
                        {cfg.every_turn_gather_limit, cfg.gather_max, std::nullopt}};
  for (const Case& c : cases) {
    EnterScene(kHall, kDoor);
    // Sent before any object appears, so automatic battle already knows the limits when the first
    // bag comes into view.
    Push(SCWeddingRoleInfo{.has_gather_num = c.feasts, .has_gather_red_bag = c.red_bags});
    // The hall starts automatic battle on entry, so the red bags are there first.
    Push(SCVisibleObjEnterGather{.obj_id = 21, .pos_x = 48, .pos_y = 30, .gather_id = kRedBag});
    // From the door at (40, 20), bag 21 is about 12.8 tiles away and bag 22 about 36, so 21 is
    // expected. Food 12 is nearer than both at about 11.7, which shows that bags come first
    // regardless of distance.
    Push(SCVisibleObjEnterGather{.obj_id = 22, .pos_x = 10, .pos_y = 40, .gather_id = kRedBag});
    // The closest gatherable of all, but its id is neither bag nor food, so it must be passed
    // over.
    Push(SCVisibleObjEnterGather{.obj_id = 11, .pos_x = 41, .pos_y = 21, .gather_id = 999});
    Push(SCVisibleObjEnterGather{.obj_id = 12, .pos_x = 30, .pos_y = 14, .gather_id = kFood});
    Push(SCVisibleObjEnterGather{.obj_id = 13, .pos_x = 20, .pos_y = 10, .gather_id = kFood});
    // One tile from the door, so a role that did fight would have a target at hand.
    Push(MonsterAt(5, {41, 20}));
    Sent().Clear();
    GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
    // Returns as soon as a gather request goes out. In the last case it runs the full wait, which
    // gives the role time to move if it wrongly would.
    const bool gathered = WaitFor([this] { return Sent().Count<CSStartGatherReq>() > 0; }, 20);
    EXPECT_EQ(Sent().Count<CSPerformSkillReq>(), 0) << "it never fights";
    if (!c.walks_to) {
      EXPECT_FALSE(gathered);
      EXPECT_EQ(Hero().GetLogicPos(), kDoor);
      continue;
    }
    ASSERT_TRUE(gathered) << c.red_bags << " bags, " << c.feasts << " feasts";
    EXPECT_EQ(Sent().Last<CSStartGatherReq>()->gather_obj_id, *c.walks_to)
        << c.red_bags << " bags, " << c.feasts << " feasts";
  }
}

TEST_F(WeddingTest, ABlessingIsSentOnlyWithTheItemInTheBagAtThePressAndOtherwiseOffered) {
  EnterScene(kHall, kDoor);
  HoldBanquet(9);
  int offered = 0;
  // The handler writes to offered by reference. Locals are destroyed in reverse order, so
  // declaring offered first makes it outlive the token.
  const Token offer = GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_LECK_ITEM,
                                              [&offered](int item_id, int) { offered = item_id; });
  Push(SCKnapsackInfoAck{
      40, 40, {{3, {.item_id = WeddingSendToCoupleView::kFirework, .num = 2, .index = 3}}}});
  WeddingCtrl::Instance().OpenSendToCoupleView();
  Wait(0.5);
  // Two held against one needed.
  EXPECT_EQ(TextOf("WeddingSendToCoupleView/lbl_count_2"), "2/1");
  Sent().Clear();
  Tap("WeddingSendToCoupleView/btn_send_2");
  const std::optional<CSMarryHunyanOpera> bless =
      LastOpera(HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_USE_ITEM);
  ASSERT_TRUE(bless);
  EXPECT_EQ(bless->param1, WeddingSendToCoupleView::kFirework);
  EXPECT_EQ(offered, 0);

  // The bag empties while the button still reads as before: the press offers the item instead.
  Push(SCKnapsackInfoAck{40, 40, {}});
  Sent().Clear();
  Tap("WeddingSendToCoupleView/btn_send_2");
  EXPECT_EQ(offered, WeddingSendToCoupleView::kFirework);
  EXPECT_FALSE(LastOpera(HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_USE_ITEM));
}

// Only a blessing marked for the screen lights it, a moment after the word.
TEST_F(WeddingTest, ABlessingMarkedForTheScreenLightsAFireworkThatGoesOnceItHasPlayed) {
  Node& layer = HandleRenderUnit().AboveUi();
  // The layer may already have children, so the checks compare against this starting count.
  const size_t before = layer.Children().size();
  Push(SCQingYuanAllInfo{.info_type = QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_GET_BLESSING,
                         .param2 = 22100});
  Wait(0.4);
  EXPECT_EQ(layer.Children().size(), before);
  // Differs from the first message in param_ch1 alone, so that field is what lights the firework.
  Push(SCQingYuanAllInfo{.info_type = QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_GET_BLESSING,
                         .param_ch1 = 1,
                         .param2 = 22100});
  Wait(0.4);
  EXPECT_EQ(layer.Children().size(), before + 1);
  Wait(10);
  EXPECT_EQ(layer.Children().size(), before);
}

TEST_F(WeddingTest, TheBanquetsHonouredGuestsWearPinkOnBothBoards) {
  EnterScene(kHall, kDoor);
  const BaseSceneLogic& logic = GetScene().GetSceneLogic();
  RoleVo guest;
  guest.role_name = "Wren";
  // Checked before a guild name is set: a guest without a guild gets no guild line.
  EXPECT_TRUE(logic.GetGuildNameBoardText(guest).empty());
  for (const int mark : {0, 1}) {
    guest.special_param = mark;
    guest.guild_name = "Oakhall";
    const NameBoardText name = logic.GetRoleNameBoardText(guest);
    const NameBoardText guild = logic.GetGuildNameBoardText(guest);
    const Color expected = mark == 1 ? Color{245, 64, 241} : COLOR3B::WHITE;
    ASSERT_EQ(name.size(), 1U);
    EXPECT_EQ(std::tuple(name[0].text, name[0].color), std::tuple("Wren", expected));
    // The first piece is the guild name with its brackets and separator; the mark's colour is
    // checked on the second piece.
    ASSERT_EQ(guild.size(), 2U);
    EXPECT_EQ(guild[0].text, "【Oakhall】·");
    EXPECT_EQ(guild[1].color, expected);
  }
}

// The hosts' mark can come before the host is in view, and is worn as the host arrives; a mark
// left waiting in one hall is not worn by whoever has that object id in the next.
TEST_F(WeddingTest, AMarkSentBeforeItsGuestIsInViewIsWornOnArrival) {
  EnterScene(kHall, kDoor);
  // Object 7 is not in the scene yet, so the mark has to be kept until that player appears.
  Push(SCSpecialParamChange{.obj_id = 7, .special_param1 = 1});
  Push(PlayerAt(7, {42, 20}));
  Step();
  const Role* host = GetScene().GetRoleByObjId(7);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetVo().special_param, 1);
  EXPECT_TRUE(IsShown("marry_hunyan_title"));

  // Object 8 never shows up during this visit, so its mark is still waiting when the hall is
  // entered again.
  Push(SCSpecialParamChange{.obj_id = 8, .special_param1 = 1});
  EnterScene(kHall, kDoor);
  Push(PlayerAt(8, {42, 20}));
  Step();
  ASSERT_NE(GetScene().GetRoleByObjId(8), nullptr);
  EXPECT_EQ(GetScene().GetRoleByObjId(8)->GetVo().special_param, 0);
  EXPECT_FALSE(IsShown("marry_hunyan_title"));
}

// The opening week's marriage titles hear the kind of the role's own marriage, none while unwed.
TEST_F(WeddingTest, TheOpeningWeekHearsTheKindOfTheRolesMarriage) {
  const auto kind = [] { return OpenServerMarriageSeams::Instance().marry_type(); };
  EXPECT_EQ(kind(), std::nullopt);
  // Being married and the kind of marriage arrive in separate messages; the expected 2 is
  // param_ch1 of the second.
  Push(SCRoleMarryInfoChange{.obj_id = kMainObjId, .lover_uid = 77, .lover_name = "Linnet"});
  Push(SCQingYuanAllInfo{.info_type = QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_ROLE_INFO,
                         .param_ch1 = 2});
  Step(2);
  EXPECT_EQ(kind(), 2);
}

// Only singles of the other sex who are not friends yet; each row befriends its player.
TEST_F(WeddingTest, NearbySinglesAreOfTheOtherSexUnwedAndNotFriends) {
  const int other_sex = RoleData::Vo().sex == 0 ? 1 : 0;
  // Builds a player who passes the filter; the others below are each spoiled in one way. Object id
  // 11 yields the name "Player 11" and user id 2011.
  const auto single = [other_sex](int obj_id) {
    SCVisibleObjEnterRole role = PlayerAt(obj_id, {44, 32});
    role.sex = other_sex;
    return role;
  };
  Push(single(11));
  SCVisibleObjEnterRole same = single(12);
  same.sex = RoleData::Vo().sex;
  Push(same);
  SCVisibleObjEnterRole wed = single(13);
  wed.lover_name = "Bryn";
  Push(wed);
  Push(single(14));
  Push(single(15));
  // Marries player 15 after arrival, with a partner id but an empty name, so the id alone must
  // count as wed.
  Push(SCRoleMarryInfoChange{.obj_id = 15, .lover_uid = 88, .lover_name = ""});
  // User id 2014 belongs to object 14, which rules that player out as a friend.
  Push(SCFriendInfoAck{{{.user_id = 2014, .gamename = "Player 14"}}});
  Step(2);
  MarryCtrl::Instance().OpenNearbySingleView();
  Wait(0.5);
  EXPECT_EQ(TextOf("NearbySingleView/ph_nearby_single_1/lbl_name"), "Player 11");
  // With 12, 13, 14 and 15 all ruled out, 11 fills the first row and there is no second.
  EXPECT_FALSE(IsShown("NearbySingleView/ph_nearby_single_2"));
  EXPECT_FALSE(IsShown("NearbySingleView/lbl_blank_tip"));
  Sent().Clear();
  Tap("NearbySingleView/ph_nearby_single_1/btn_add_friends");
  ASSERT_TRUE(Sent().Last<CSAddFriendReq>());
  EXPECT_EQ(Sent().Last<CSAddFriendReq>()->user_id, 2011);
}

// A threshold is reached at its own value; the level below has no bonus.
TEST_F(WeddingTest, TheIntimacyWindowMarksTheLevelThatTheValueHasReached) {
  const std::vector<IntimacyLevelRow>& levels = MarryData::Instance().GetIntimacyCfg();
  ASSERT_GE(levels.size(), 2U);
  // The level number matches the table index: reaching levels[1].intimacy gives level 1, while one
  // point less stays at level 0.
  const int threshold = levels[1].intimacy;
  struct Case {
    int intimacy;
    int level;
    bool has_bonus;
  };
  for (const Case& c : {Case{threshold, 1, true}, Case{threshold - 1, 0, false}}) {
    MarryCtrl::Instance().SetIntimacyData(c.intimacy);
    Wait(0.5);
    EXPECT_EQ(TextOf("MarryIntimacyView/lbl_role_intimacy"), std::to_string(c.intimacy));
    EXPECT_EQ(TextOf("MarryIntimacyView/lbl_intimacy_level"), Lang("Activity", "XXLevel", c.level));
    // Compares two truths, so it fails both when a bonus is missing at level 1 and when one is
    // shown at level 0.
    EXPECT_EQ(TextOf("MarryIntimacyView/lbl_intimacy_attr") == Lang("Common", "No"), !c.has_bonus);
  }
  // Row names count from 1 while the table counts from 0: row 1 is levels[0] and row 2 is
  // levels[1].
  EXPECT_EQ(TextOf("MarryIntimacyView/ph_intimacy_item_1/lbl_attr"), Lang("Common", "No"));
  EXPECT_EQ(TextOf("MarryIntimacyView/ph_intimacy_item_2/lbl_name"), levels[1].buff_name);
  SaveShot("wedding_intimacy");
}

}  // namespace
}  // namespace corvanth
