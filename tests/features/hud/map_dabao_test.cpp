/*
 * Plays the limited-time realm's window against pushed server states, taps and bag changes, and
 * checks both the texts shown and the requests sent. A tap only sends a request; the key button
 * and the time left change when the next SCLimitTimeDaBaoInfo arrives, while the key count comes
 * from the bag.
 */
#include <optional>

#include "base/format.h"
#include "features/hud/map/map_ctrl.h"
#include "protocol/fuben.h"
#include "protocol/map.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

constexpr int kKey = 26921;

class MapDaBaoTest : public ItemTest {
 protected:
  // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper, not the
  // test that called it.
  void OpenRealm() {
    MapCtrl::Instance().OpenDaBao();
    Step(2);
    ASSERT_TRUE(IsShown("MapDaBaoView"));
  }
};

TEST_F(MapDaBaoTest, TheKeyButtonFetchesUntilTheDaysKeyIsTakenThenUsesOne) {
  Push(SCLimitTimeDaBaoInfo{.last_time = 0, .fetch_key_flag = 0});
  OpenRealm();
  // Opening asks for the state by itself, even though one has already been pushed.
  EXPECT_EQ(Sent().Last<CSLimitTimeDaBaoOperaReq>()->opera_type,
            LIMIT_TIME_DABAO_OPERA_TYPE::LIMIT_TIME_DABAO_OPERA_TYPE_REQ_INFO);
  EXPECT_EQ(TextOf("MapDaBaoView/btn_use_key"), "Fetch Today's Key");
  Tap("MapDaBaoView/btn_use_key");
  EXPECT_EQ(Sent().Last<CSLimitTimeDaBaoOperaReq>()->opera_type,
            LIMIT_TIME_DABAO_OPERA_TYPE::LIMIT_TIME_DABAO_OPERA_TYPE_FETCH_KEY);
  // The tap changes nothing until the server says.
  EXPECT_EQ(TextOf("MapDaBaoView/btn_use_key"), "Fetch Today's Key");
  // 3725 is 1 * 3600 + 2 * 60 + 5, hence 01:02:05, and the flag turns the same button from
  // fetching to using.
  Push(SCLimitTimeDaBaoInfo{.last_time = 3725, .fetch_key_flag = 1});
  EXPECT_EQ(TextOf("MapDaBaoView/btn_use_key"), "Use a Key");
  EXPECT_EQ(TextOf("MapDaBaoView/lbl_surplus_time"), "01:02:05");
  Tap("MapDaBaoView/btn_use_key");
  EXPECT_EQ(Sent().Last<CSLimitTimeDaBaoOperaReq>()->opera_type,
            LIMIT_TIME_DABAO_OPERA_TYPE::LIMIT_TIME_DABAO_OPERA_TYPE_USE_KEY);
  EXPECT_EQ(Sent().Last<CSLimitTimeDaBaoOperaReq>()->param1, 0);
  Tap("MapDaBaoView/btn_enter_scene");
  const std::optional<CSEnterFB> enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter.has_value());
  EXPECT_EQ(enter->fb_type, FBCT_LIMIT_TIME_DABAO);
  EXPECT_EQ(enter->param_1 + enter->param_2 + enter->param_3, 0);
}

TEST_F(MapDaBaoTest, KeysCountBoundAndUnboundAndFollowTheBag) {
  // Two bound keys and one unbound make 3; the four put into slot 2 later make 7.
  Deal({{0, {.item_id = kKey, .num = 2, .is_bind = 1}}, {1, {.item_id = kKey, .num = 1}}});
  OpenRealm();
  EXPECT_EQ(TextOf("MapDaBaoView/lbl_have_key"), "3");
  // Before any state the stay is empty and the key counts as fetched.
  EXPECT_EQ(TextOf("MapDaBaoView/lbl_surplus_time"), "00:00:00");
  EXPECT_EQ(TextOf("MapDaBaoView/btn_use_key"), "Use a Key");
  Put(2, {.item_id = kKey, .num = 4});
  Step(2);
  EXPECT_EQ(TextOf("MapDaBaoView/lbl_have_key"), "7");
  // Every reward row shows the realm's reward, the default row filling what a row leaves out.
  for (int cell = 1; cell <= 7; ++cell) {
    EXPECT_TRUE(IsShown(Format("MapDaBaoView/ph_dabao_cell_%d", cell))) << cell;
  }
}

TEST_F(MapDaBaoTest, AStateThatCameWhileClosedShowsAtTheNextOpening) {
  OpenRealm();
  Tap("MapDaBaoView/btn_close_window");
  // Nothing is pushed after the reopening, so both texts must come from the state kept while the
  // window was closed: 90 seconds read 00:01:30.
  Push(SCLimitTimeDaBaoInfo{.last_time = 90, .fetch_key_flag = 0});
  OpenRealm();
  EXPECT_EQ(TextOf("MapDaBaoView/lbl_surplus_time"), "00:01:30");
  EXPECT_EQ(TextOf("MapDaBaoView/btn_use_key"), "Fetch Today's Key");
  Tap("MapDaBaoView/btn_tips");
  EXPECT_TRUE(IsShown("DescTip"));
}

}  // namespace
}  // namespace corvanth
