#include <tuple>
#include <vector>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "features/growth/meridian/meridian_view.h"
#include "features/growth/meridian/yuhun/yu_hun_ctrl.h"
#include "features/growth/meridian/yuhun/yu_hun_exchange_page.h"
#include "features/growth/meridian/yuhun/yu_hun_soul_page.h"
#include "features/growth/meridian/yuhun/yu_hun_yuanzheng_page.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "protocol/knapsack.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

class YuHunTest : public ClientTest {
 protected:
  static YuHunData& Data() { return YuHunCtrl::Instance().GetData(); }
  int InfoRequests() {
    int count = 0;
    for (const CSMitamaOperaReq& request : Sent().All<CSMitamaOperaReq>()) {
      if (request.req_type == MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_ALL_INFO) ++count;
    }
    return count;
  }
  static Attribute RowAttr(int seq, int level) {
    return CommonDataManager::GetAttributteByClass(Data().GetLevelRow(seq, level));
  }
};

// Totals and costs read only the mitama's own rows, though every mitama has rows at each level.
TEST_F(YuHunTest, PowerAndCostReadOnlyThatMitamasRows) {
  Push(SCMitamaAllInfo{.info_list = {{1, {.level = 2, .spirit_level_list = {{0, 1}, {1, 2}}}}}});
  Attribute total;
  for (const auto& [level, times] : {std::pair{0, 1}, {1, 2}, {2, 2}}) {
    for (int i = 0; i < times; ++i)
      total = CommonDataManager::AddAttributeAttr(total, RowAttr(1, level));
  }
  EXPECT_EQ(Data().GetYuHunTotalCapBySeq(1), CommonDataManager::GetCapability(total));
  EXPECT_EQ(Data().GetUpgradeConsumeItemListBylevel(1, 2), Data().GetLevelRow(1, 2)->consume_item);
  EXPECT_GT(Data().GetYuHunLerpCapBySeqAndIndex(1, 0), 0);
  EXPECT_EQ(Data().GetYuHunLerpCapBySeqAndIndex(1, 4), 0) << "no spirit there";
  EXPECT_EQ(Data().GetYuHunTotalCapBySeq(3), 0) << "not held";
  const std::map<int, YuHunSpirit> spirits = Data().GetSpiritLevelListBySeq(1);
  ASSERT_EQ(spirits.size(), 2u);
  EXPECT_EQ(std::pair(spirits.at(1).seq, spirits.at(1).level), std::pair(1, 2));
  EXPECT_TRUE(Data().GetSpiritLevelListBySeq(3).empty()) << "not held";
}

TEST_F(YuHunTest, UpdatesAddOrReplaceAndTheTablesGroupAndTime) {
  EXPECT_TRUE(Data().GetYuHunStarList().empty());
  EXPECT_EQ(Data().GetTaskInfoCfg().size(), 6u);
  EXPECT_EQ(Data().GetTaskTotalTimeBySeq(0), 3 * 3600);
  EXPECT_EQ(Data().GetTaskTotalTimeBySeq(9), 0);
  ASSERT_EQ(Data().GetExchangeDataList().size(), 1u);
  EXPECT_NE(Data().GetExchangeDataList()[0][2], nullptr);
  // The Lantern Fox's first two rows as the game gives them: the first adds nothing, and each
  // costs one bound coin pouch.
  EXPECT_EQ(RowAttr(0, 0).max_hp + RowAttr(0, 0).gong_ji, 0);
  const Attribute first = RowAttr(0, 1);
  EXPECT_EQ(std::tuple(first.max_hp, first.gong_ji, first.fang_yu, first.ming_zhong),
            std::tuple(1000, 25, 20, 0));
  for (const int level : {0, 1}) {
    EXPECT_EQ(Data().GetUpgradeConsumeItemListBylevel(0, level),
              (std::vector<ItemDataWrapper>{{.item_id = 22000, .num = 1, .is_bind = 1}}))
        << level;
  }
  Push(SCMitamaSingleInfo{.seq = 2, .info = {.level = 1, .task_status = 1}});
  Push(SCMitamaSingleInfo{.seq = 2, .info = {.level = 3}});
  ASSERT_EQ(Data().GetYuHunStarList().size(), 1u);
  EXPECT_EQ(Data().GetYuHunStarList()[0].row.level, 3);
  EXPECT_EQ(Data().GetYuHunStarList()[0].task_status, 0);
  Push(SCMitamaHotSpringScore{.hotspring_score = 40});
  Push(SCMitamaSingleInfo{.seq = 0, .info = {.level = 9}});
  EXPECT_EQ(Data().GetYuHunStarList().size(), 1u) << "no row at level 9";
  EXPECT_EQ(Data().GetHotSpringScore(), 40);
  Push(SCMitamaHotSpringScore{});
  EXPECT_EQ(Data().GetHotSpringScore(), 0) << "a message without a score clears it";
}

// The controller's model is the one every page reaches; a stray second one says so and holds
// nothing of the server's.
TEST_F(YuHunTest, ASecondModelIsLoggedAndTheControllersStaysTheOne) {
  Push(SCMitamaHotSpringScore{.hotspring_score = 40});
  {
    const ExpectedLog logged(YuHunData::kSecondCopyLog);
    const YuHunData second;
    EXPECT_EQ(second.GetHotSpringScore(), 0);
  }
  EXPECT_EQ(&YuHunData::Instance(), &Data());
  EXPECT_EQ(YuHunData::Instance().GetHotSpringScore(), 40);
}

TEST_F(YuHunTest, TheTimeLeftReadsSecondsOnlyInTheLastMinute) {
  const struct {
    double left;
    std::optional<std::string> shown;
  } cases[] = {{45, "Back in 45 s"},
               {60, "Back in 0 h 1 min"},
               {3661, "Back in 1 h 1 min"},
               {0, "Back in 0 s"},
               {-5, std::nullopt}};
  const YuHunEntry away{.task_status = MitamaTask::kAway, .task_begin_timestamp = 1000};
  for (const auto& c : cases) {
    EXPECT_EQ(MissionTimeLeft(away, 600, 1000 + 600 - c.left), c.shown) << c.left;
  }
  EXPECT_EQ(MissionDuration(180), "3 h");
  EXPECT_EQ(MissionDuration(90), "1 h 30 min");
  EXPECT_EQ(MissionDuration(45), "45 min");
}

// An answer that still says "away" after the end starts no count-down that would end at once and
// ask again: each end asks once.
TEST_F(YuHunTest, AnEndThatHasPassedAsksForTheStateOnce) {
  MeridianCtrl::Instance().Open(YuHunYuanZhengPage::kTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_chuzheng"); }, 5) ||
              WaitFor([] { return IsShown("MeridianView/ph_mission_list"); }, 1));
  Sent().Clear();
  const auto begun = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 3 * 3600 - 10;
  const SCMitamaAllInfo overdue{
      .info_list = {
          {0, {.task_status = MitamaTask::kAway, .task_seq = 0, .task_begin_timestamp = begun}}}};
  for (int answer = 0; answer < 3; ++answer) {
    Push(overdue);
    Wait(1.5);
  }
  EXPECT_EQ(InfoRequests(), 1);
  // Five seconds before its end.
  const auto later = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 3 * 3600 + 5;
  const SCMitamaAllInfo soon{
      .info_list = {
          {0, {.task_status = MitamaTask::kAway, .task_seq = 0, .task_begin_timestamp = later}}}};
  Push(soon);
  Wait(1);
  EXPECT_EQ(InfoRequests(), 1) << "some seconds are left";
  Wait(6);
  EXPECT_EQ(InfoRequests(), 2) << "the new end asks once";
}

// A mitama's count-down is its row's: it ends as soon as the row's window goes, though the removed
// nodes linger until the frame ends and a second may pass before then.
TEST_F(YuHunTest, AnExpeditionsCountDownEndsWithItsWindow) {
  MeridianCtrl::Instance().Open(YuHunYuanZhengPage::kTab);
  const auto begun = static_cast<int64_t>(TimeCtrl::GetServerTime()) - 60;
  Push(SCMitamaAllInfo{
      .info_list = {
          {0, {.task_status = MitamaTask::kAway, .task_seq = 0, .task_begin_timestamp = begun}}}});
  ASSERT_TRUE(WaitFor([] { return Shows("Back in 2 h 58 min"); }, 5));
  const auto counting = [] {
    for (int row = 1; row <= 4; ++row) {
      if (CountDownManager::HasCountDown(Format("yuanzheng_mission_left_time_%d", row)))
        return true;
    }
    return false;
  };
  ASSERT_TRUE(counting());
  FindNode("MeridianView")->RemoveFromParent();
  EXPECT_FALSE(counting());
}

// The button waits only for an entry; the score's colour tells whether it is enough.
TEST_F(YuHunTest, TheShopShowsTheFirstEntryAndSendsWhatTheCountSays) {
  MeridianCtrl::Instance().Open(YuHunExchangePage::kTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_exchange"); }, 5));
  EXPECT_EQ(InfoRequests(), 1) << "showing the tab asks for the state";
  auto* page =
      MeridianCtrl::Instance().GetView().FindPage<YuHunExchangePage>(YuHunExchangePage::kTab);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextOf("MeridianView/label_exchange_num"), "1");
  const struct {
    int64_t score;
    int64_t count;
    std::string_view shown;
  } cases[] = {{1250, 1, "1250/1250"}, {1249, 1, "1250/1249"}, {0, 99, "123750/0"}};
  for (const auto& c : cases) {
    Push(SCMitamaHotSpringScore{.hotspring_score = c.score});
    page->OnClickEnterNumber(c.count);
    Wait(0.1);
    EXPECT_EQ(TextOf("MeridianView/lbl_stuff_num"), c.shown);
  }
  Tap("MeridianView/btn_exchange");
  const std::optional<CSMitamaOperaReq> sent = Sent().Last<CSMitamaOperaReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->req_type, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_EXCHANGE_ITEM);
  EXPECT_EQ(sent->param_2, 99) << "the server judges the score";
}

// The spirits' levels are drawn in digit pictures; a spirit the server has not named shows none.
TEST_F(YuHunTest, TheSoulPageDrawsTheSpiritsLevelsInDigits) {
  Push(SCMitamaAllInfo{.info_list = {{0, {.level = 2, .spirit_level_list = {{0, 7}, {3, 12}}}}}});
  MeridianCtrl::Instance().Open(YuHunSoulPage::kTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_upgrade"); }, 5));
  Wait(0.1);
  const auto digits = [](int spirit) -> std::optional<int64_t> {
    const Node* place = FindNode(Format("MeridianView/ph_hun_%d/ph_num", spirit));
    if (!place) return std::nullopt;
    for (const auto& child : place->Children()) {
      const auto* bar = dynamic_cast<const NumberBar*>(&*child);
      if (bar && bar->IsVisible()) return bar->GetNumber();
    }
    return std::nullopt;
  };
  EXPECT_EQ(digits(0), 7);
  EXPECT_EQ(digits(3), 12);
  EXPECT_EQ(digits(1), std::nullopt) << "no level came for that spirit";
  // The spirit's word stands above its looping glow.
  const Node* word = FindNode("MeridianView/ph_hun_0/img_hun");
  ASSERT_TRUE(word && word->Parent());
  int glows_below = 0;
  for (const auto& sibling : word->Parent()->Children()) {
    if (dynamic_cast<const AnimateSprite*>(&*sibling) && sibling->ZOrder() < word->ZOrder())
      ++glows_below;
  }
  EXPECT_EQ(glows_below, 1);
  EXPECT_EQ(TextOf("MeridianView/lbl_zhanli_add"),
            Format("%d", Data().GetYuHunLerpCapBySeqAndIndex(0, 0)))
      << "the gain is the plain number";
}

// The chosen spirit's cost is green once the bag holds enough and red below, and a change of the
// bag redraws it without moving the choice; a six-star mitama shows no cost at all and no hint of
// a next star.
TEST_F(YuHunTest, TheSoulPageCostsColourByTheBagAndStopAtSixStars) {
  constexpr int kDust = 61304;  // What a level-2 spirit of the first mitama costs, three of.
  Push(SCKnapsackInfoAck{40, 40, {{0, {.item_id = kDust, .num = 3, .index = 0}}}});
  Push(SCMitamaAllInfo{.info_list = {{0, {.level = 2, .spirit_level_list = {{0, 2}, {1, 2}}}}}});
  MeridianCtrl::Instance().Open(YuHunSoulPage::kTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_upgrade"); }, 5));
  Wait(0.1);
  const auto count = [] { return dynamic_cast<Label*>(FindNode("MeridianView/lbl_stuff_0")); };
  ASSERT_NE(count(), nullptr);
  EXPECT_EQ(count()->Text(), "3/3");
  EXPECT_EQ(count()->Style().color, COLOR3B::GREEN) << "just enough";
  EXPECT_FALSE(IsShown("MeridianView/lbl_stuff_1")) << "one material only";
  EXPECT_TRUE(IsShown("MeridianView/rich_upgrade_desc"));
  EXPECT_TRUE(IsShown("MeridianView/ph_hun_0/img_hun_select"));
  Tap("MeridianView/ph_hun_1/img_hun");
  ASSERT_TRUE(IsShown("MeridianView/ph_hun_1/img_hun_select"));

  SCKnapsackItemChange spent;  // One burnt elsewhere.
  spent.index = 0;
  spent.item_id = kDust;
  spent.num = 2;
  Push(spent);
  Wait(0.1);
  ASSERT_NE(count(), nullptr);
  EXPECT_EQ(count()->Text(), "2/3");
  EXPECT_EQ(count()->Style().color, COLOR3B::RED) << "one short";
  EXPECT_TRUE(IsShown("MeridianView/ph_hun_1/img_hun_select")) << "the chosen spirit stays chosen";

  Push(SCMitamaSingleInfo{.seq = 0, .info = {.level = 6, .spirit_level_list = {{0, 2}}}});
  Wait(0.1);
  for (int k = 0; k < YuHunSoulPage::kMaterials; ++k) {
    EXPECT_FALSE(IsShown(Format("MeridianView/lbl_stuff_%d", k))) << k;
    const Node* place = FindNode(Format("MeridianView/ph_stuff_%d", k));
    ASSERT_TRUE(place && !place->Children().empty());
    EXPECT_FALSE(place->Children().front()->IsVisible()) << "the cell of material " << k;
  }
  EXPECT_FALSE(IsShown("MeridianView/rich_upgrade_desc")) << "no star above the last";
}

// The server's answer to a raise redraws the page and leaves the mitama and the spirit chosen, so
// that the same spirit can be raised again.
TEST_F(YuHunTest, TheSoulPageKeepsTheChosenSpiritThroughTheAnswerToARaise) {
  Push(SCMitamaAllInfo{.info_list = {{0, {.level = 2, .spirit_level_list = {{0, 2}, {1, 2}}}}}});
  MeridianCtrl::Instance().Open(YuHunSoulPage::kTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_upgrade"); }, 5));
  Wait(0.1);
  Tap("MeridianView/ph_hun_1/img_hun");
  Push(SCMitamaSingleInfo{.seq = 0, .info = {.level = 2, .spirit_level_list = {{0, 2}, {1, 3}}}});
  Wait(0.1);
  EXPECT_TRUE(IsShown("MeridianView/ph_hun_1/img_hun_select"));
  EXPECT_FALSE(IsShown("MeridianView/ph_hun_0/img_hun_select"));
  Sent().Clear();
  Tap("MeridianView/btn_upgrade");
  const auto raise = Sent().Last<CSMitamaOperaReq>();
  ASSERT_TRUE(raise);
  EXPECT_EQ(raise->req_type, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_UPGRADE);
  EXPECT_EQ(raise->param_1, 0);
  EXPECT_EQ(raise->param_2, 1) << "the spirit chosen before the answer";
}

// A first spirit the server has not named is marked but not chosen: the raise sends nothing until
// a named spirit is tapped, and then it goes to that spirit.
TEST_F(YuHunTest, TheSoulPageRaisesOnlyANamedSpirit) {
  Push(SCMitamaAllInfo{.info_list = {{0, {.level = 1, .spirit_level_list = {{2, 4}}}}}});
  MeridianCtrl::Instance().Open(YuHunSoulPage::kTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_upgrade"); }, 5));
  Wait(0.1);
  Sent().Clear();
  Tap("MeridianView/btn_upgrade");
  EXPECT_FALSE(Sent().Last<CSMitamaOperaReq>()) << "no spirit is chosen yet";
  Tap("MeridianView/ph_hun_2/img_hun");
  Tap("MeridianView/btn_upgrade");
  const auto raise = Sent().Last<CSMitamaOperaReq>();
  ASSERT_TRUE(raise);
  EXPECT_EQ(raise->req_type, MITAMA_REQ_TYPE::MITAMA_REQ_TYPE_UPGRADE);
  EXPECT_EQ(raise->param_2, 2);
}

// The claim glow plays its twenty loops (about 19 s of shimmer) and then stops for good.
TEST_F(YuHunTest, TheClaimGlowPlaysTwentyLoopsAndStops) {
  Push(SCMitamaAllInfo{
      .info_list = {{0, {.task_status = MitamaTask::kRewardWaits, .task_seq = 0}}}});
  MeridianCtrl::Instance().Open(YuHunYuanZhengPage::kTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/btn_chuzheng"); }, 5));
  const auto glow = []() -> const AnimateSprite* {
    std::vector<const Node*> nodes{FindNode("MeridianView/ph_mission_list")};
    while (!nodes.empty()) {
      const Node* node = nodes.back();
      nodes.pop_back();
      if (!node) continue;
      const auto* effect = dynamic_cast<const AnimateSprite*>(node);
      if (effect && effect->IsVisible() && effect->Path() == ResPath::GetEffectAnimPath(3042)) {
        return effect;
      }
      for (const auto& child : node->Children()) nodes.push_back(child.get());
    }
    return nullptr;
  };
  ASSERT_TRUE(WaitFor([&] { return glow() != nullptr; }, 2));
  SaveShot("mitama_claim_glow");
  Wait(15);
  ASSERT_NE(glow(), nullptr);
  EXPECT_TRUE(glow()->IsPlaying()) << "fifteen loops in";
  Wait(10);
  ASSERT_NE(glow(), nullptr);
  EXPECT_FALSE(glow()->IsPlaying()) << "the twentieth loop has ended";
}

// A mitama back with its reward reads the whole state, inside its row and the list that clips it.
TEST_F(YuHunTest, TheRewardWaitsStateReadsWholeInItsRow) {
  Push(SCMitamaAllInfo{
      .info_list = {{0, {.task_status = MitamaTask::kRewardWaits, .task_seq = 0}}}});
  MeridianCtrl::Instance().Open(YuHunYuanZhengPage::kTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("MeridianView/lbl_mission_state"); }, 5));
  Wait(0.1);
  const auto* label = dynamic_cast<const Label*>(FindNode("MeridianView/lbl_mission_state"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->ShownText(), "Back: reward waits");
  EXPECT_LE(label->TextSize().width, label->ContentSize().width)
      << "the words are wider than the label";
  const Rect words = label->ToScreen().Apply(label->TextBounds());
  for (const char* box :
       {"MeridianView/ph_yuanzheng_item", "MeridianView/ph_yuhun_yuanzheng_list"}) {
    const Node* node = FindNode(box);
    ASSERT_NE(node, nullptr) << box;
    EXPECT_EQ(words.Intersection(node->BoundsOnScreen()), words) << "cut at the edge of " << box;
  }
  SaveShot("mitama_reward_waits");
}

}  // namespace
}  // namespace corvanth
