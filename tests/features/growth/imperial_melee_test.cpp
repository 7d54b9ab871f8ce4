#include "base/count_down_manager.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "features/growth/equip_shen/imperial_city_follow.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

constexpr int kMeleeScene = EquipmentShenCtrl::kHuiZhanScene;
constexpr TilePos kGate{149, 151};  // The melee's first entry point.
constexpr int kMelee = ACTIVITY_TYPE::HUANGCHENGHUIZHAN;
constexpr int64_t kMeleeSeconds = 600;

class ImperialMeleeTest : public SceneTest {
 protected:
  static EquipmentShenCtrl& Ctrl() { return EquipmentShenCtrl::Instance(); }
  // The server's clock, set to a whole second so that the shown seconds are whole too.
  static int64_t Now() {
    const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
    TimeCtrl::SetServerTime(static_cast<double>(now));
    return now;
  }

  static void SetMelee(ACTIVITY_STATUS status, int64_t seconds_left = kMeleeSeconds) {
    ActivityData::Instance().SetActivityStatus(kMelee, status, Now() + seconds_left);
  }

  void PushInfo(int monsters, int64_t refresh_in, std::vector<HuiZhanRankItem> ranks = {}) {
    Push(SCHuangChengHuiZhanInfo{.monster_num = monsters,
                                 .next_refrestime = Now() + refresh_in,
                                 .my_total_hurt = 123456,
                                 .rank_list = std::move(ranks)});
  }

  static std::optional<HuiZhanIndicator> Indicator() { return Ctrl().GetHuiZhanIndicator(); }
  static bool PanelShown() { return IsShown("ImperialCityFollow"); }
};

TEST_F(ImperialMeleeTest, TheIndicatorShowsTheMonstersThenCountsDownToTheNextWave) {
  EnterScene(kMeleeScene, kGate);
  SetMelee(ACTIVITY_STATUS::OPEN);
  PushInfo(6, 30);
  EXPECT_EQ(Indicator(), (HuiZhanIndicator{"huizhan_word_1", 6}));
  PushInfo(5, 30);
  EXPECT_EQ(Indicator(), (HuiZhanIndicator{"huizhan_word_2", 30}));
  Wait(1.5);
  EXPECT_EQ(Indicator(), (HuiZhanIndicator{"huizhan_word_2", 29}));
  // The monsters are many again: the count stands, and no count-down writes over it.
  PushInfo(8, 20);
  Wait(2);
  EXPECT_EQ(Indicator(), (HuiZhanIndicator{"huizhan_word_1", 8}));
  // The wave is due: the indicator keeps what it showed.
  PushInfo(3, -1);
  Wait(2);
  EXPECT_EQ(Indicator(), (HuiZhanIndicator{"huizhan_word_1", 8}));
}

TEST_F(ImperialMeleeTest, ThePanelFollowsTheMeleeAndItsScene) {
  EnterScene();
  SetMelee(ACTIVITY_STATUS::OPEN);
  // It opens wherever the player is; the next change of scene decides.
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(Indicator());
  EnterScene();
  EXPECT_FALSE(PanelShown());

  EnterScene(kMeleeScene, kGate);
  EXPECT_TRUE(PanelShown());
  PushInfo(9, 30);
  EXPECT_TRUE(Indicator());
  EnterScene();
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(Indicator());
  EnterScene(kMeleeScene, kGate);
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Indicator());

  // Another activity's news changes nothing.
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::HUANGCHENGHUIZHAN + 1,
                                             ACTIVITY_STATUS::CLOSE);
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Indicator());

  SetMelee(ACTIVITY_STATUS::CLOSE);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(Indicator());
  EXPECT_FALSE(Ctrl().IsHuiZhanOpen());
}

// Other players choose their names: one that looks like markup is shown as written.
TEST_F(ImperialMeleeTest, ThePanelRanksByNameAsWrittenAndCountsDownToTheEnd) {
  EnterScene(kMeleeScene, kGate);
  SetMelee(ACTIVITY_STATUS::OPEN, 125);
  PushInfo(9, 30, {{"<color=#ff0000>Kestrel</color>", 250000}, {"{wordcolor;00ff00;Pike}", 1200}});
  EXPECT_TRUE(Shows("1.<color=#ff0000>Kestrel</color>"));
  EXPECT_TRUE(Shows("2.{wordcolor;00ff00;Pike}"));
  SaveShot("imperial_melee_ranking");
  EXPECT_TRUE(Shows("250K"));
  EXPECT_TRUE(Shows("My damage: 123.4K"));
  EXPECT_EQ(TextOf("ImperialCityFollow/rich_remain_time"), "Ends in 00:02:05");
  EXPECT_TRUE(CountDownManager::HasCountDown(ImperialCityFollowPanel::kCountDownKey));

  Tap("ImperialCityFollow/layout_huizhan_reward");
  EXPECT_TRUE(IsShown("ImperialCityReward"));
  // The first band's place is a number, from the sheet's default row; the others are texts.
  for (const std::string_view band : {"Rank 1", "Rank 2-5", "Rank 6-10", "Rank 11+"}) {
    EXPECT_TRUE(Shows(band)) << band;
  }
  // The third band names no items: it pays the sheet's default ones.
  const std::vector<HuiZhanRewardRow>& bands = Ctrl().GetData().GetHuiZhanReWardAout();
  ASSERT_EQ(bands.size(), 4U);
  EXPECT_EQ(bands[2].reward_item.at(0).item_id, 26320);
  EXPECT_EQ(bands[1].seq, 1);
  Tap("ImperialCityReward/btn_min_close");
  EXPECT_FALSE(IsShown("ImperialCityReward"));

  Wait(126);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(Ctrl().GetFollow().IsOpen());
}

}  // namespace
}  // namespace corvanth
