/*
 * Checks the couple halo model, its page in the marriage window and the tip with the summed
 * attributes. SetUp pushes one info message that gives three halos in different states, and the
 * tests read the model or open the page on top of that state. Taps are judged by the request they
 * send, further pushes by the count the model keeps. Since the world takes its effect ids from the
 * same table, one test compares the two.
 */
#include <limits>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"

#include "features/social/marriage/couple_halo.h"
#include "features/social/marriage/couple_halo_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_view.h"
#include "features/social/marriage/total_attr_tip_view.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "protocol/marry_halo.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "world/scene/look_seams.h"

namespace corvanth {
namespace {

namespace Req = QINGYUAN_COUPLE_HALO_REQ_TYPE;

const int kHaloTab = TabIndex::TabOf(TabIndex::marry_couple_halo);

class CoupleHaloTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    // Halo 1 has all four icons lit, halo 2 has its first and third, and halo 3 lies within the
    // maximum but has no flags at all. These are the three cases the tests tell apart.
    Push(
        SCQingyuanCoupleHaloInfo{.equiped_couple_halo_type = 1,
                                 .couple_halo_max_type = 3,
                                 .couple_halo_activate_status_list = {{1, 1, 1, 1}, {1, 0, 1, 0}}});
    Step(2);
    // Drops what entering the scene sent, so that a later request comes from the test's own taps.
    Sent().Clear();
  }
  static CoupleHalo& Halo() { return MarryCtrl::Instance().Halo(); }
  CoupleHaloPage& OpenPage() {
    MarryCtrl::Instance().Open(kHaloTab);
    Wait(0.5);
    auto* page = MarryCtrl::Instance().View().FindPage<CoupleHaloPage>(kHaloTab);
    EXPECT_NE(page, nullptr);
    return *page;
  }
};

TEST_F(CoupleHaloTest, AHaloIsWholeOnlyWithEveryIconLit) {
  EXPECT_TRUE(Halo().IsComplete(1));
  EXPECT_FALSE(Halo().IsComplete(2)) << "one icon still dark";
  EXPECT_FALSE(Halo().IsComplete(3)) << "no flags yet";
  EXPECT_FALSE(Halo().IsComplete(0));
  // Icons count from 0 here: halo 2 holds 1, 0, 1, 0, so icon 2 is lit. Icon 9 lies past the four
  // flags and must read as dark.
  EXPECT_TRUE(Halo().IsIconActive(2, 2));
  EXPECT_FALSE(Halo().IsIconActive(2, 9));
}

TEST_F(CoupleHaloTest, TheWorldDrawsEachHaloByItsFirstRow) {
  LookSeams& looks = LookSeams::Instance();
  EXPECT_EQ(looks.halo_effect_id(1), Halo().GetHaloConsumeItemCfg(1, 0).res_id);
  EXPECT_NE(looks.halo_effect_id(1), looks.halo_effect_id(2));
  EXPECT_EQ(looks.halo_effect_id(99), std::nullopt);
}

TEST_F(CoupleHaloTest, TheButtonWearsAWholeHaloAgainAndLightsTheChosenIconOfAnother) {
  CoupleHaloPage& page = OpenPage();
  // Halo 1 is already whole, so there is nothing left to light and the button sends the equip
  // request with the halo's number.
  page.SelectHalo(1);
  Tap("MarryView/btn_active");
  ASSERT_TRUE(Sent().Last<CSQingyuanCoupleHaloOperaReq>());
  EXPECT_EQ(Sent().Last<CSQingyuanCoupleHaloOperaReq>()->req_type,
            Req::QINGYUAN_COUPLE_REQ_TYPE_EQUIP);
  EXPECT_EQ(Sent().Last<CSQingyuanCoupleHaloOperaReq>()->param_1, 1);

  page.SelectHalo(2);
  // The callback counts icons from 1 and the request from 0, so choosing icon 4 sends 3. That icon
  // is still dark in halo 2, which is why the button lights it.
  page.OnClickActiveItemCallBack(4);
  Tap("MarryView/btn_active");
  const CSQingyuanCoupleHaloOperaReq light = *Sent().Last<CSQingyuanCoupleHaloOperaReq>();
  EXPECT_EQ(std::tuple(light.req_type, light.param_1, light.param_2),
            std::tuple(Req::QINGYUAN_COUPLE_REQ_TYPE_ACTIVITE_ICON, 2, 3));
}

// A hostile server's count once made the page build that many rows, and near the largest int the
// client ended for want of memory.
TEST_F(CoupleHaloTest, TheListHoldsNoMoreHalosThanTheTableKnows) {
  // The table's size is found by asking for one halo after another until a row comes back with
  // type 0.
  int known = 0;
  while (Halo().GetHaloConsumeItemCfg(known + 1, 0).halo_type != 0) ++known;
  // With at least two known halos, the last case below, known - 1, is still a real, positive
  // count.
  ASSERT_GE(known, 2);
  OpenPage();
  // Counts above the table are cut to its size and a negative one becomes 0, while one below the
  // limit passes unchanged, so the limit does not simply replace the server's number.
  for (const auto& [sent, shown] : {std::pair{std::numeric_limits<int>::max(), known},
                                    {4'000'000, known},
                                    {-3, 0},
                                    {known - 1, known - 1}}) {
    Push(SCQingyuanCoupleHaloInfo{.couple_halo_max_type = sent});
    Step(2);
    EXPECT_EQ(Halo().GetHaloMaxNum(), shown) << sent;
  }
}

// A halo row wears its own head; the chosen one stands on the light plate with a white name.
TEST_F(CoupleHaloTest, EachRowShowsItsHaloAndTheChosenOneItsPlate) {
  CoupleHaloPage& page = OpenPage();
  const auto picture = [](int row, std::string_view node) {
    // A missing node gives an empty path, so the wait below can keep asking until the row has been
    // built.
    const auto* image =
        dynamic_cast<const Sprite*>(FindNode(Format("ph_halo_list_%d/%s", row, node)));
    return image ? image->PicturePath() : "";
  };
  const auto name_colour = [](int row) {
    const auto* name =
        dynamic_cast<const Label*>(FindNode(Format("ph_halo_list_%d/lbl_halo_name", row)));
    return name ? std::optional(name->Style().color) : std::nullopt;
  };
  ASSERT_TRUE(WaitFor([&] { return !picture(3, "img_halo_head").empty(); }, 2));
  for (int row = 1; row <= 3; ++row) {
    EXPECT_THAT(picture(row, "img_halo_head"), testing::HasSubstr(Format("marry/halo_%d.", row)));
  }
  // The first row is chosen without a tap. Picture 123 is the chosen plate and 122 the plain one;
  // after the tap on row 2 they must swap, so the old row has to be redrawn too.
  EXPECT_THAT(picture(1, "img_row_bg"), testing::HasSubstr("img9_123"));
  EXPECT_THAT(picture(2, "img_row_bg"), testing::HasSubstr("img9_122"));
  EXPECT_EQ(name_colour(1), COLOR3B::WHITE);
  EXPECT_EQ(name_colour(2), COLOR3B::LIGHT_BROWN);
  Tap("ph_halo_list_2");
  EXPECT_THAT(picture(1, "img_row_bg"), testing::HasSubstr("img9_122"));
  EXPECT_THAT(picture(2, "img_row_bg"), testing::HasSubstr("img9_123"));
  EXPECT_EQ(name_colour(2), COLOR3B::WHITE);
  SaveShot("couple_halo_rows");
  (void)page;
}

// The sum of every lit icon opens as an attribute tip: its title, its lines and the power in
// digits.
TEST_F(CoupleHaloTest, TheTotalOpensAsAnAttributeTipWithItsPower) {
  OpenPage();
  Tap("MarryView/btn_total_attr");
  Wait(0.5);
  EXPECT_EQ(TextOf("TotalAttrTipView/lbl_title"), Lang("CoupleHalo", "TotalAttr"));
  const Node* holder = FindNode("TotalAttrTipView/ph_starsoul_capability");
  ASSERT_TRUE(holder && !holder->Children().empty());
  const auto* power = dynamic_cast<const NumberBar*>(holder->Children().front().get());
  ASSERT_NE(power, nullptr);
  const Attribute total = Halo().GetTotalAttr();
  // Guards the comparison below: if the sum were empty, a bar left at 0 would agree with it and
  // prove nothing.
  ASSERT_GT(CommonDataManager::GetCapability(total), 0);
  EXPECT_EQ(power->GetNumber(), CommonDataManager::GetCapability(total));
  SaveShot("couple_halo_total");
}

}  // namespace
}  // namespace corvanth
