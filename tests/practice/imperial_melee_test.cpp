#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// In the melee's scene while it is open, the indicator counts and the follow panel ranks; a
// rival's name with markup characters shows as written.
TEST_F(PracticeTest, TheMeleeCountsDownAndRanksInItsScene) {
  Play(
      "enter veteran\n/gm toscene:103\nwait 2\n/gm activitynextstate:15\nwait 1\n"
      "/gm activitynextstate:15\nwait 2");
  const EquipmentShenCtrl& ctrl = EquipmentShenCtrl::Instance();
  ASSERT_TRUE(WaitFor([&] { return ctrl.GetHuiZhanIndicator().has_value(); }, 10));
  EXPECT_EQ(ctrl.GetHuiZhanIndicator()->image, "huizhan_word_1");
  ASSERT_TRUE(WaitFor([&] { return ctrl.GetHuiZhanIndicator()->image == "huizhan_word_2"; }, 20));
  const int64_t first = ctrl.GetHuiZhanIndicator()->number;
  Wait(2);
  EXPECT_LT(ctrl.GetHuiZhanIndicator()->number, first);
  EXPECT_TRUE(IsShown("ImperialCityFollow"));
  EXPECT_TRUE(Shows("<Kestrel>"));
  SaveShot("imperial_city_follow");

  Play("/gm activitynextstate:15\nwait 2");
  EXPECT_FALSE(ctrl.GetHuiZhanIndicator().has_value());
  EXPECT_FALSE(IsShown("ImperialCityFollow"));
}

}  // namespace
}  // namespace corvanth
