#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "base/format.h"
#include "base/local_time.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/events/competition/competition_ctrl.h"
#include "features/events/competition/competition_data.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/cornucopia.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using testing::HasSubstr;

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
// Noon of a day, so that the local midnights lie well away.
const int64_t kNow = LocalMidnight(1'800'000'000) + 12 * kHour;
constexpr std::string_view kView = "CompetitionView";
constexpr int kWing = ACTIVITY_TYPE::BP_CAPABILITY_WING;
constexpr int kMeridian = ACTIVITY_TYPE::BP_CAPABILITY_JINGMAI;
constexpr int kTotal = ACTIVITY_TYPE::BP_CAPABILITY_TOTAL;
// The shipped stages of the wings ranking need 5000, 10000, 20000 ... of its power.
constexpr int64_t kWingStage3 = 20'000;

std::string Node(std::string_view name) { return Format("%s/%s", kView, name); }

SCRABipinCapabilityInfo Info(int type, int64_t power, uint32_t flags = 0) {
  return {.bipin_activity_type = type,
          .capability = power,
          .fetch_reward_flag = flags,
          .all_camp_top_user_info_list = {{.uid = 71, .name = "Aldric Vale", .capability = 9000},
                                          {.uid = 72, .name = "Brenna Vale", .capability = 8000},
                                          {.uid = 0}}};
}

// The effects that the prize's room plays, by their sheets.
void CollectEffects(const corvanth::Node& node, std::vector<std::string>& found) {
  if (const auto* animation = dynamic_cast<const AnimateSprite*>(&node)) {
    if (node.IsVisible() && !animation->Path().Empty()) found.push_back(animation->Path().name);
  }
  for (const auto& child : node.Children()) {
    if (child->IsVisible()) CollectEffects(*child, found);
  }
}

class CompetitionTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    SetDay(3);
    for (const int type : CompetitionData::BP_TYPE_T) Open(type, kNow - 2 * kDay - 12 * kHour);
  }

  void SetDay(int day) {
    Push(SCTimeAck{.server_time = static_cast<double>(kNow),
                   .server_real_start_time = kNow - (day - 1) * kDay,
                   .open_days = day});
  }

  // A status told again keeps its first times, so new times come after a close.
  void Open(int type, int64_t start) {
    Push(SCActivityStatus{.activity_type = type,
                          .status = static_cast<int>(ACTIVITY_STATUS::CLOSE)});
    Push(SCActivityStatus{.activity_type = type,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = start + 7 * kDay,
                          .param_1 = start,
                          .param_2 = start + 7 * kDay});
  }

  void OpenWindow() {
    CompetitionCtrl::Instance().Open();
    ASSERT_TRUE(WaitFor([] { return IsShown(Node("btn_getreward")); }, 5));
  }

  static CompetitionData& Data() { return CompetitionCtrl::Instance().Data(); }
  static int Page() {
    const int asked = [] {
      for (int page = 1; page <= CompetitionData::kPages; ++page) {
        if (IsShown(Node(Format("img_star_%d", page)))) return page;
      }
      return 0;
    }();
    return asked;
  }
  // The lighting, stretched wider than it is tall, stays centred on the prize's room.
  static void ExpectLightingCentred() {
    const corvanth::Node* room = FindNode(Node("layout_model"));
    ASSERT_TRUE(room);
    const corvanth::Node* lighting = nullptr;
    for (const auto& child : room->Children()) {
      std::vector<std::string> effects;
      CollectEffects(*child, effects);
      if (std::ranges::any_of(effects, [](const std::string& name) {
            return name.find("effect_3012") != std::string::npos;
          })) {
        lighting = child.get();
      }
    }
    ASSERT_TRUE(lighting) << "the lighting stands in the room";
    const Vec2 centre = room->ConvertToScreen(room->ContentSize().Center());
    const Vec2 lit = lighting->ConvertToScreen(lighting->ContentSize().Center());
    EXPECT_NEAR(lit.x, centre.x, 1);
    EXPECT_NEAR(lit.y, centre.y, 1);
  }
  // The scale of the reward cell's quality effect, by its sheet; 0 when it does not play.
  static float CellEffectScale(std::string_view sheet) {
    std::vector<const AnimateSprite*> found;
    std::function<void(const corvanth::Node&)> walk = [&](const corvanth::Node& node) {
      if (const auto* animation = dynamic_cast<const AnimateSprite*>(&node)) {
        if (animation->Path().name.find(sheet) != std::string::npos) found.push_back(animation);
      }
      for (const auto& child : node.Children()) walk(*child);
    };
    walk(*FindNode(Node("ph_reward_cell")));
    return found.empty() ? 0 : found.front()->Scale().x;
  }
  static bool ClaimEnabled() {
    return dynamic_cast<PushButton*>(FindNode(Node("btn_getreward")))->IsEnabled();
  }
};

TEST_F(CompetitionTest, TheWindowOpensOnAStageToClaimElseOnTheServersDay) {
  const struct {
    int day;
    std::optional<int> claimable_type;
    int page;
  } kCases[] = {{1, {}, 1}, {8, {}, 1}, {5, {}, 5}, {5, kMeridian, 3}, {2, kTotal, 7}};
  for (const auto& each : kCases) {
    StartClient();
    SetDay(each.day);
    if (each.claimable_type) Push(Info(*each.claimable_type, 999'999'999));
    Sent().Clear();
    OpenWindow();
    EXPECT_EQ(Page(), each.page) << "day " << each.day;
    ASSERT_EQ(Sent().Count<CSRandActivityOperaReq>(), 1);
    EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->rand_activity_type,
              CompetitionData::TypeOfPage(each.page));
    EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->opera_type, RendActOperaType::QUERY_INFO);
  }
}

TEST_F(CompetitionTest, TheArrowsStayWithinTheSevenPagesAndAskForEach) {
  SetDay(1);
  OpenWindow();
  EXPECT_FALSE(IsShown(Node("btn_left"))) << "the wings are the first page";
  Sent().Clear();
  for (int tap = 0; tap < 6; ++tap) Tap(Node("btn_right"));
  EXPECT_EQ(Page(), 7);
  EXPECT_FALSE(IsShown(Node("btn_right")));
  EXPECT_EQ(Sent().Count<CSRandActivityOperaReq>(), 6);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->rand_activity_type, kTotal);
  Tap(Node("btn_left"));
  Tap(Node("btn_page_1"));
  EXPECT_EQ(Page(), 1);
  EXPECT_FALSE(IsShown(Node("btn_left")));
  EXPECT_TRUE(IsShown(Node("btn_right")));
}

TEST_F(CompetitionTest, TheStageShownIsTheFirstUnclaimedOrElseTheLast) {
  const struct {
    uint32_t flags;
    int64_t power;
    std::string_view stage;
    bool enabled;
  } kCases[] = {{0b11, kWingStage3, "Stage 3 of 8", true},
                {0b11, kWingStage3 - 1, "Stage 3 of 8", false},
                {0b1011, kWingStage3, "Stage 3 of 8", true},
                {0xFF, 999'999'999, "Stage 8 of 8", false}};
  SetDay(1);
  OpenWindow();
  for (const auto& each : kCases) {
    Push(Info(kWing, each.power, each.flags));
    EXPECT_EQ(TextOf(Node("rich_stage")), each.stage) << each.flags;
    EXPECT_EQ(ClaimEnabled(), each.enabled) << each.flags << " " << each.power;
    EXPECT_THAT(TextOf(Node("rich_requirement")), HasSubstr(Format("%d", each.power)));
  }
  // The last stage pays an item, the third bound gold, each with its own glow and size.
  EXPECT_FLOAT_EQ(CellEffectScale("effect_3037"), 1.35F);
  // The third stage is claimed by its seq, 2.
  Push(Info(kWing, kWingStage3, 0b11));
  EXPECT_FLOAT_EQ(CellEffectScale("effect_3039"), 1.4F);
  EXPECT_EQ(CellEffectScale("effect_3037"), 0) << "the bound gold's glow replaces the item's";
  Sent().Clear();
  Tap(Node("btn_getreward"));
  ASSERT_EQ(Sent().Count<CSRandActivityOperaReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->opera_type, RendActOperaType::GET_ITEM);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->param_1, 2);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->rand_activity_type, kWing);
}

// Each ranking keeps its own last word: another ranking's push neither blanks the page on show
// nor leaves its claim button sending nothing.
TEST_F(CompetitionTest, APushForAnotherRankingLeavesThePageAndItsClaim) {
  SetDay(1);
  OpenWindow();
  Push(Info(kWing, kWingStage3, 0b11));
  Push(Info(kTotal, 1, 0));
  EXPECT_EQ(TextOf(Node("lbl_name_1")), "Aldric Vale");
  EXPECT_EQ(TextOf(Node("rich_stage")), "Stage 3 of 8");
  Sent().Clear();
  Tap(Node("btn_getreward"));
  ASSERT_EQ(Sent().Count<CSRandActivityOperaReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->rand_activity_type, kWing);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->param_1, 2);
  // A page whose ranking has not spoken yet waits for it, and its claim sends nothing.
  Tap(Node("btn_page_3"));
  Sent().Clear();
  Tap(Node("btn_getreward"));
  EXPECT_EQ(Sent().Count<CSRandActivityOperaReq>(), 0);
}

TEST_F(CompetitionTest, AnEmptyPlaceShowsItsLabelAndNoHead) {
  SetDay(1);
  OpenWindow();
  Push(Info(kWing, 0));
  EXPECT_TRUE(IsShown(Node("ph_head_2")));
  EXPECT_FALSE(IsShown(Node("lbl_empty_2")));
  EXPECT_FALSE(IsShown(Node("ph_head_3")));
  EXPECT_FALSE(IsShown(Node("lbl_name_3")));
  EXPECT_EQ(TextOf(Node("lbl_empty_3")), Lang("Competition", "EmptyPlace"));
}

// Three infos 0.1 s apart, the second of which makes a stage claimable, count the red dot once,
// 0.3 s after the third; a ranking whose stages are all claimed hides nobody's.
TEST_F(CompetitionTest, ABurstOfInfosCountsTheRedDotOnceAfterTheLast) {
  Push(Info(kTotal, 999'999'999, 0xFF));
  Wait(0.5);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::rend_competition), 0);
  Push(Info(kWing, 0));
  Wait(0.1);
  Push(Info(kMeridian, 999'999'999));
  Wait(0.1);
  Push(Info(kWing, 1));
  // 0.35 s after the second: its own recount would have lit the dot.
  Wait(0.25);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::rend_competition), 0) << "not yet";
  Wait(0.1);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::rend_competition), 1);
  EXPECT_EQ(Data().GetRemindNum(), kMeridian);
}

// Started at 10:00 with a settlement day of 1: settled at the next local midnight, not a day on.
TEST_F(CompetitionTest, ARankingIsSettledAtTheMidnightAfterItsDay) {
  const int64_t ten = LocalMidnight(static_cast<double>(kNow)) + 10 * kHour;
  Open(kWing, ten);
  Open(kTotal, ten - kDay);
  // Since noon, a few seconds of the client's clock have passed.
  EXPECT_EQ(Data().GetRemainingTiem(kWing), (TimeSpan{.day = 0, .hour = 11, .min = 59}));
  EXPECT_EQ(Data().GetRemainingTiem(2999), TimeSpan{}) << "no status";
  // Of the total ranking's start, a day and two hours ago, only the wings' day has passed.
  EXPECT_EQ(Data().GetAccountTimeNum(), 2);
  SetDay(1);
  OpenWindow();
  Push(Info(kWing, 0));
  EXPECT_THAT(TextOf(Node("rich_timer")), HasSubstr(Lang("Common", "TimeStr", 0, 11, 59)));
  Open(kWing, ten - kDay);
  Push(Info(kWing, 0));
  EXPECT_THAT(TextOf(Node("rich_timer")), HasSubstr("settled"));
  EXPECT_THAT(dynamic_cast<Sprite*>(FindNode(Node("img_stamp_1")))->PicturePath(),
              HasSubstr("word_temp_first_colse"));

  // The open window counts down by itself, and turns the stamps at the settlement.
  Open(kWing, ten);
  Push(SCTimeAck{
      .server_time = static_cast<double>(LocalMidnight(static_cast<double>(kNow), 1)) - 90,
      .server_real_start_time = kNow,
      .open_days = 1});
  Wait(1);
  EXPECT_THAT(TextOf(Node("rich_timer")), HasSubstr(Lang("Common", "TimeStr", 0, 0, 1)));
  EXPECT_THAT(dynamic_cast<Sprite*>(FindNode(Node("img_stamp_1")))->PicturePath(),
              testing::Not(HasSubstr("colse")));
  Wait(90);
  EXPECT_THAT(TextOf(Node("rich_timer")), HasSubstr("settled"));
  EXPECT_THAT(dynamic_cast<Sprite*>(FindNode(Node("img_stamp_1")))->PicturePath(),
              HasSubstr("word_temp_first_colse"));
}

// The total ranking's prize is the effect of the role's base profession, whatever its transfers.
TEST_F(CompetitionTest, TheTotalRankingShowsThePrizeOfTheRolesBaseProfession) {
  SetDay(7);
  const struct {
    int prof;
    std::string_view effect;
  } kCases[] = {{1, "effect_9117"}, {13, "effect_9317"}, {24, "effect_9417"}};
  for (const auto& each : kCases) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, each.prof);
    OpenWindow();
    Push(Info(kTotal, 0));
    std::vector<std::string> effects;
    CollectEffects(*FindNode(Node("layout_model")), effects);
    EXPECT_THAT(effects, testing::Contains(HasSubstr(each.effect))) << each.prof;
    EXPECT_THAT(effects, testing::Contains(HasSubstr("effect_3012"))) << "the lighting";
    ExpectLightingCentred();
    Tap(Node("btn_close_window"));
  }
}

TEST_F(CompetitionTest, TheRouterOpensTheWindow) {
  Play("route activity_bipin");
  EXPECT_TRUE(WaitFor([] { return IsShown(Node("btn_getreward")); }, 5));
}

}  // namespace
}  // namespace corvanth
