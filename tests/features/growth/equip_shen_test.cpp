#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "protocol/operate_result.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr std::string_view kTwoGrades = R"({
  "uplevel": [], "shenzhu": [], "suit": [],
  "jinjie": [
    {"part_index": 0, "grade": 1, "bless_val_limit": 0, "pack_num": 4, "next_time": 0.5},
    {"part_index": 1, "grade": 1, "bless_val_limit": 80, "pack_num": 4, "next_time": 0.5},
    {"part_index": 1, "grade": 2, "bless_val_limit": 100, "pack_num": 6, "next_time": 0.5}
  ]
})";

class EquipShenTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    WriteContent("scripts/config/auto_new/shenzhuangcfg_auto.json", kTwoGrades);
  }

  static EquipmentShenData& Data() { return EquipmentShenCtrl::Instance().GetData(); }
  static ShenAutoJinJie& JinJie() { return EquipmentShenCtrl::Instance().GetJinJie(); }

  void PushParts(std::map<int, ShenZhuangPart> parts) {
    Push(SCShenZhuangInfo{.part_list = std::move(parts)});
  }
  void PushResult(int result) {
    Push(SCOperateResult{.operate = MODULE_OPERATE_TYPE::OP_SHENZHUANG_JINJIE, .result = result});
  }
  int Requests() { return Sent().Count<CSShenzhuangOperaReq>(); }
};

TEST_F(EquipShenTest, TheBarNeverDividesByAZeroLimit) {
  PushParts({{0, {.index = 0, .jinjie_bless_val = 30}},
             {1, {.index = 1, .grade = 1, .jinjie_bless_val = 25}}});
  EXPECT_EQ(Data().GetJinJieProgress(0), 0);  // The next grade's limit is 0.
  EXPECT_DOUBLE_EQ(Data().GetJinJieProgress(1), 0.25);
  PushParts({{1, {.index = 1, .grade = 2}}});
  EXPECT_EQ(Data().GetJinJieProgress(1), 1);  // The last grade is full.
  EXPECT_EQ(Data().GetJinJieProgress(13), 0);
}

TEST_F(EquipShenTest, AutomaticAdvanceBuysItsPacksAndStopsWhenTheServerSaysSo) {
  PushParts({{1, {.index = 1, .grade = 0}}});
  JinJie().SetSelectIndex(1);
  JinJie().AutoJinJie();
  const auto first = Sent().Last<CSShenzhuangOperaReq>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->index, 1);
  EXPECT_EQ(first->is_auto_buy, 1);
  EXPECT_EQ(first->repeat_times, 4);

  PushResult(1);
  Wait(0.1);  // The page's first step goes on the next frame.
  EXPECT_EQ(Requests(), 2);
  PushResult(0);
  Wait(2);
  EXPECT_EQ(Requests(), 2);
  EXPECT_FALSE(JinJie().IsAuto());

  // A single advance without quick-buy asks for one attempt, and buys nothing.
  JinJie().OnShenzhuangJinjie(false);
  EXPECT_EQ(Sent().Last<CSShenzhuangOperaReq>()->is_auto_buy, 0);
  EXPECT_EQ(Sent().Last<CSShenzhuangOperaReq>()->repeat_times, 1);
}

// A step that waits for the next request's time must not fire after the player left: it would
// spend gold on material nobody asked for.
TEST_F(EquipShenTest, AWaitingStepEndsWithAutomaticMode) {
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "ended" : "running");
    Sent().Clear();
    PushParts({{1, {.index = 1, .grade = 0}}});
    JinJie().SetSelectIndex(1);
    JinJie().AutoJinJie();
    PushResult(1);
    ASSERT_TRUE(WaitFor([&] { return Requests() == 2; }, 1));
    PushResult(1);  // This step waits until half a second after the last request.
    ASSERT_EQ(Requests(), 2);
    if (ended) JinJie().End();
    Wait(1);
    EXPECT_EQ(Requests(), ended ? 2 : 3);
    JinJie().End();
  }
}

TEST_F(EquipShenTest, AtTheLastGradeNothingIsSent) {
  PushParts({{1, {.index = 1, .grade = 2}}});
  JinJie().SetSelectIndex(1);
  JinJie().AutoJinJie();
  JinJie().SetSelectIndex(std::nullopt);
  JinJie().OnShenzhuangJinjie(true);
  EXPECT_EQ(Requests(), 0);
}

}  // namespace
}  // namespace corvanth
