#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/weapon/daily_pet_equip_page.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"
#include "protocol/vip.h"
#include "support/item_fixture.h"
#include "ui/controls/progress_bar.h"

namespace corvanth {
namespace {

using namespace DailyViewIndex;

// From the shipped weaponfbconfig_auto: chapter c's level k needs role level 120 + 40c + 4k; the
// item 22009 adds an entry, 22000 is the sweep token.
constexpr int kEntryItem = 22009;
constexpr int kAllOpenLevel = 400;

int64_t Now() { return TimeCtrl::GetServerSeconds(); }

// A chapter's level records, `stars` spread over them from the first.
std::vector<WeaponFbLevel> Chapter(int chapter, int levels, int stars) {
  std::vector<WeaponFbLevel> records;
  for (int level = 0; level < levels; ++level) {
    const int star = std::clamp(stars - 3 * level, 0, 3);
    records.push_back({.chapter = chapter, .level = level, .star = star});
  }
  return records;
}

class DailyPetEquipPageTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    SetRoleLevel(kAllOpenLevel);
    Wait(0.5);
  }

  static void SetRoleLevel(int level) { RoleData::Instance().role_vo.level = level; }
  static DailyView& View() { return DailyCtrl::Instance().View(); }

  void Records(SCWeaponFbInfo info) {
    Push(std::move(info));
    Wait(0.3);
  }

  void Open() {
    View().Open(PetEquip);
    Wait(1);
  }

  static double StarBar() {
    const Node* holder = FindNode("DailyView/prog9_peteq_lb");
    if (!holder) return -1;
    for (const std::unique_ptr<Node>& child : holder->Children()) {
      if (const auto* bar = dynamic_cast<const ProgressBar*>(child.get())) {
        return bar->GetCurPercent();
      }
    }
    return -1;
  }
};

// The page opens on the furthest chapter shown, and the arrows show only where a page lies.
TEST_F(DailyPetEquipPageTest, ThePageOpensOnTheFurthestChapterWithArrowsOnlyWhereThereArePages) {
  Records({.remain_day_times = 1, .open_chapter = 0, .level_list = {Chapter(0, 3, 0)}});
  Open();
  EXPECT_EQ(View().cur_peteq_page, 1);
  EXPECT_FALSE(IsShown("DailyView/btn_peteqfb_left"));
  EXPECT_FALSE(IsShown("DailyView/btn_peteqfb_right"));
  View().Close();
  Wait(1);

  Records({.remain_day_times = 1,
           .open_chapter = 1,
           .open_level = 2,
           .level_list = {Chapter(0, 10, 30), Chapter(1, 3, 6)}});
  Open();
  EXPECT_EQ(View().cur_peteq_page, 2);
  EXPECT_TRUE(IsShown("DailyView/btn_peteqfb_left"));
  EXPECT_FALSE(IsShown("DailyView/btn_peteqfb_right"));
  EXPECT_EQ(TextOf("DailyView/lbl_peteq_chapter_name"), "Storm Forge");

  Tap("DailyView/btn_peteqfb_left");
  Wait(1);
  EXPECT_EQ(View().cur_peteq_page, 1);
  EXPECT_EQ(TextOf("DailyView/lbl_peteq_chapter_name"), "Ashen Blades");
  EXPECT_TRUE(IsShown("DailyView/btn_peteqfb_right"));
}

TEST_F(DailyPetEquipPageTest, TheStarBarIsTheChapterStarsOfThirty) {
  struct Case {
    int stars;
    double percent;
  };
  const Case cases[] = {{0, 0}, {29, 96.67}, {30, 100}};
  Records({.remain_day_times = 1, .level_list = {Chapter(0, 10, 0)}});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    Records({.remain_day_times = 1, .open_level = 9, .level_list = {Chapter(0, 10, c.stars)}});
    Wait(2);
    EXPECT_NEAR(StarBar(), c.percent, 0.01);
    // The last level holds the stars left over; each star it has not won is greyed.
    const int last_stars = std::clamp(c.stars - 27, 0, 3);
    for (int star = 1; star <= 3; ++star) {
      const Node* lit = FindNode(Format("DailyView/ph_guang10/img_star_%d", star));
      ASSERT_NE(lit, nullptr);
      EXPECT_EQ(lit->IsGray(), star > last_stars) << star;
    }
  }
}

// Levels 3 and 4 of chapter 0 need 132 and 136: at 130 only the lower says when it opens. The
// newest reachable level is chosen, or the one before while the role is below it.
TEST_F(DailyPetEquipPageTest, OnlyTheLowestLockedLevelSaysWhenItOpensAndTheNewestLevelIsChosen) {
  SetRoleLevel(130);
  Records({.remain_day_times = 1, .open_level = 3, .level_list = {Chapter(0, 5, 0)}});
  Open();
  EXPECT_TRUE(IsShown("DailyView/ph_guang4/lbl_openlevel"));
  EXPECT_EQ(TextOf("DailyView/ph_guang4/lbl_openlevel"), "Opens at Lv 132");
  EXPECT_FALSE(IsShown("DailyView/ph_guang5/lbl_openlevel"));
  EXPECT_EQ(DailyCtrl::Instance().Data().GetCurPeteqfbLevel(), 2);

  SetRoleLevel(kAllOpenLevel);
  Records({.remain_day_times = 1, .open_level = 4, .level_list = {Chapter(0, 5, 0)}});
  EXPECT_EQ(DailyCtrl::Instance().Data().GetCurPeteqfbLevel(), 4);
  Tap("DailyView/btn_peteq_enter");
  const CSEnterFB enter = *Sent().Last<CSEnterFB>();
  EXPECT_EQ(enter.fb_type, FBCT_WEAPONFB);
  EXPECT_EQ(enter.param_1, 0);
  EXPECT_EQ(enter.param_2, 4);

  // A level the player taps is the one swept, and it wears the common cell mark.
  Tap("DailyView/ph_guang2");
  Wait(0.5);
  const auto* mark = dynamic_cast<const Sprite*>(FindNode("DailyView/ph_guang2/img_select_mark"));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->PicturePath(), "res/xui/common/cell_select_bg.png");
  EXPECT_FALSE(IsShown("DailyView/ph_guang5/img_select_mark"));
  Tap("DailyView/btn_peteq_saodang");
  const CSWeaponFbOperate sweep = *Sent().Last<CSWeaponFbOperate>();
  EXPECT_EQ(sweep.operate, WEAPONFB_AUTO);
  EXPECT_EQ(sweep.param2, 1);
}

// The next free entry counts down while it is in the future, and its end asks for the state once.
TEST_F(DailyPetEquipPageTest, TheFreeEntryCountsDownAndItsEndAsksForTheStateOnce) {
  Records({.remain_day_times = 1,
           .next_auto_add_times_timestamp = Now() - 5,
           .level_list = {Chapter(0, 2, 0)}});
  Open();
  EXPECT_EQ(TextOf("DailyView/lbl_addbytime"), "");

  Records({.remain_day_times = 1,
           .next_auto_add_times_timestamp = Now() + 3,
           .level_list = {Chapter(0, 2, 0)}});
  EXPECT_EQ(TextOf("DailyView/lbl_addbytime"), "Next free entry in 00:00:03");
  Sent().Clear();
  Wait(5);
  EXPECT_EQ(TextOf("DailyView/lbl_addbytime"), "");
  int asked = 0;
  for (const CSWeaponFbOperate& request : Sent().All<CSWeaponFbOperate>()) {
    asked += request.operate == WEAPONFB_REQ_INFO ? 1 : 0;
  }
  EXPECT_EQ(asked, 1);
}

// With no entries left an entry item is always offered, even where VIP 0 may buy none for gold;
// without one, nothing opens.
TEST_F(DailyPetEquipPageTest, WithoutEntriesAnEntryItemIsOfferedWhateverTheVipRule) {
  Push(SCVipInfo{.vip_level = 0});
  Records({.remain_day_times = 0, .buy_times = 5, .level_list = {Chapter(0, 2, 0)}});
  Open();
  Tap("DailyView/btn_peteq_enter");
  Wait(0.5);
  EXPECT_FALSE(IsShown("Alert/btn_ok"));

  Deal({{0, {.item_id = kEntryItem, .num = 1}}});
  Sent().Clear();
  Tap("DailyView/btn_peteq_enter");
  Wait(0.5);
  ASSERT_TRUE(IsShown("Alert/btn_ok"));
  EXPECT_FALSE(Sent().Last<CSEnterFB>());
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSWeaponFbOperate>()->operate, WEAPONFB_ADD_TIMES);
}

// The box starts ticked: unticked, a purchase asks again; confirmed ticked, the next ones do not.
TEST_F(DailyPetEquipPageTest, TheEntryDialogStopsAskingOnceConfirmedWithItsBoxTicked) {
  Deal({{0, {.item_id = kEntryItem, .num = 5}}});
  Records({.remain_day_times = 0, .level_list = {Chapter(0, 2, 0)}});
  Open();
  const auto added = [this] {
    int count = 0;
    for (const CSWeaponFbOperate& request : Sent().All<CSWeaponFbOperate>()) {
      count += request.operate == WEAPONFB_ADD_TIMES ? 1 : 0;
    }
    return count;
  };
  Tap("DailyView/btn_peteq_add");
  ASSERT_TRUE(IsShown("Alert/btn_ok"));
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  EXPECT_EQ(added(), 1);
  Tap("DailyView/btn_peteq_add");
  ASSERT_TRUE(IsShown("Alert/btn_ok")) << "an unticked box asks again";
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  EXPECT_EQ(added(), 2);
  Tap("DailyView/btn_peteq_add");
  Wait(0.5);
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_EQ(added(), 3);
}

}  // namespace
}  // namespace corvanth
