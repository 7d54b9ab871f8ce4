#include <algorithm>
#include <string>
#include <vector>

#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/redenvelopes/redenvelopes_ctrl.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/red_envelope.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

constexpr double kNow = 1'800'000'000;

class RedPacketTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    hud::Open();
    Play("until btn_open_chat");
    TimeCtrl::SetServerTime(kNow);
    Sent().Clear();
  }
  static std::vector<MainUiIcon*> ShownTips(MAINUI_TIP_TYPE type) {
    std::vector<MainUiIcon*> shown = hud::GetTipIconList(type);
    std::erase_if(shown, [](MainUiIcon* icon) { return !icon->IsVisible(); });
    return shown;
  }
  void PushPacket(int id, int type = RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, int64_t gold = 50) {
    Push(SCRedPaperDetailInfo{.id = id,
                              .type = type,
                              .total_gold_num = gold,
                              .can_fetch_times = id,
                              .timeount_timestamp = static_cast<int64_t>(kNow) + 5,
                              .creater_uid = 77,
                              .creater_name = "Vex"});
    Step(2);
  }
};

TEST_F(RedPacketTest, HandingOutAsksOnceAndSendsTheKindTheGoldAndTheShares) {
  ChatSeams::Instance().send_red_packet();
  Wait(0.5);
  Tap("RedenvelopesPatternView/btn_spellluck");
  Wait(0.5);
  EXPECT_EQ(TextOf("RedenvelopesInputView/label_typt"), "Total gold");
  Tap("RedenvelopesInputView/btn_determine");
  Wait(0.3);
  EXPECT_EQ(Sent().Count<CSRedPaperCreateReq>(), 0) << "not before the answer";
  Tap("Alert/btn_ok");
  const std::optional<CSRedPaperCreateReq> sent = Sent().Last<CSRedPaperCreateReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(std::tuple(sent->type, sent->gold_num, sent->can_fetch_times),
            std::tuple(RED_PAPER_TYPE::RED_PAPER_TYPE_RAND, int64_t{1}, 1));
}

TEST_F(RedPacketTest, FivePacketsShowTipsAndAGrabShowsOnlyWhatTheServerPaid) {
  for (int id = 1; id <= 6; ++id) PushPacket(id);
  std::vector<MainUiIcon*> tips = ShownTips(MAINUI_TIP_TYPE::REDENVELOPES);
  ASSERT_EQ(tips.size(), 5U);
  tips[0]->Click();
  Step(2);
  EXPECT_EQ(Sent().Count<CSRedPaperFetchReq>(), 1);
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::REDENVELOPES).size(), 4U);
  EXPECT_FALSE(IsShown("RedenvelopesTipsView")) << "nothing is won before the server says";

  Push(SCRedPaperFetchResult{.fetch_gold = 12, .creater_name = "<b>Vex{"});
  Wait(0.5);
  const std::string line = TextOf("RedenvelopesTipsView/rich_content");
  EXPECT_NE(line.find("<b>Vex{"), std::string::npos) << "the name shows as it is: " << line;
  EXPECT_NE(line.find(LangList("RedEnvelopes", "HongbaoType")[3]), std::string::npos);
  Play("key escape");
  Push(SCRedPaperFetchResult{.notify_reason = 1, .type = 99});
  Wait(0.5);
  EXPECT_EQ(TextOf("RedenvelopesTipsView/label_content"), Lang("RedEnvelopes", "HandSlow"));
}

TEST_F(RedPacketTest, EachWorldBossPacketKeepsItsOwnRecordAndCountsDownPastItsTimeOut) {
  PushPacket(1, RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS, 300);
  PushPacket(2, RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS, 700);
  Wait(0.3);
  EXPECT_EQ(TextOf("RedenvelopesBossView/lbl_time_num"), "10");
  std::vector<MainUiIcon*> tips = ShownTips(MAINUI_TIP_TYPE::BOSS_RED);
  ASSERT_EQ(tips.size(), 2U);
  RedenvelopesCtrl::Instance().BossViewClose();
  Wait(0.3);
  tips[0]->Click();
  Wait(0.3);
  Tap("RedenvelopesBossView/btn_kaiqiang");
  EXPECT_EQ(Sent().Last<CSWorldBossRedPaperFetchReq>()->red_paper_id, 1);
  Push(SCRedPaperFetchResult{.fetch_gold = 30, .type = RED_PAPER_TYPE::RED_PAPER_TYPE_WORLDBOSS});
  Wait(0.3);
  EXPECT_FALSE(IsShown("RedenvelopesBossView"));
  EXPECT_FALSE(IsShown("RedenvelopesTipsView")) << "a boss packet's result opens no window";
  EXPECT_EQ(ShownTips(MAINUI_TIP_TYPE::BOSS_RED).size(), 1U);

  RedenvelopesCtrl::Instance().BossViewOpen(2);
  Wait(0.5);
  ASSERT_TRUE(IsShown("RedenvelopesBossView"));
  EXPECT_EQ(TextOf("RedenvelopesBossView/lbl_time_num"), "10");
  Wait(15);
  EXPECT_FALSE(IsShown("RedenvelopesBossView")) << "closed at its time-out and ten seconds";
}

}  // namespace
}  // namespace corvanth
