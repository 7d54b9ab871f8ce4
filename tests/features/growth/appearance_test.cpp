/*
 * Checks the appearance window, mostly its mount tab, together with the data behind it and the
 * pop-up for a new look. Tests push the mount's images and deal a bag, then read the data's
 * answers, the nodes on screen or the requests recorded as sent. The loop tests tap the raise
 * button and count raise requests over short waits, changing the grade, the stock or the tab while
 * it runs. Because those counts cover what was sent since the last clearing, where a test clears
 * the record matters as much as what it taps.
 */
#include <tuple>

#include "base/count_down_manager.h"
#include "engine/nodes/label.h"
#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/appearance/appearance_view.h"
#include "features/growth/appearance/mount_ling_chong_image_page.h"
#include "features/guidance/tasks/task_guide.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "protocol/mount_lines.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;
namespace Tab = APPEARANCE_TAB_TYPE;

// The mount's raising items: the large one is worth 150, the small one 10.
constexpr int kLarge = 26345;
constexpr int kSmall = 26344;
// In the bag this item lets image 0 of the mount be awakened, and it is traced to a look on the
// mount line.
constexpr int kFirstSeal = 23610;

class AppearanceTest : public ItemTest {
 protected:
  static AppearanceCtrl& Ctrl() { return AppearanceCtrl::Instance(); }
  static AppearanceData& Data() { return Ctrl().GetData(); }

  // The mount with images 0 and 1 at these grades and experience.
  void PushMount(std::vector<SpecialImageInfo> images, int used = 0) {
    // An image's place in the list is its number, so an empty entry holds a place: {grade 1}, {},
    // {grade 2} puts grade 2 on image 2.
    SCMountInfo info;
    info.special_image_list = std::move(images);
    info.used_imageid = used;
    Push(info);
  }

  // The grade must have an upgrade row, since the result is dereferenced unchecked; callers keep
  // below grade 10, the top.
  static int64_t Need(int grade, int image = 0) {
    return Data().GetMountLingChongImageUpgrade(Line::MOUNT, image, grade)->upgrade_need_exp;
  }

  // A count of zero leaves its cell out, so Stock(0, 0) deals an empty bag; the loop tests use
  // that to make the items run out.
  void Stock(int64_t large, int64_t small) {
    std::map<int, ItemDataWrapper> grids;
    if (large > 0) grids[0] = {.item_id = kLarge, .num = large};
    if (small > 0) grids[1] = {.item_id = kSmall, .num = small};
    Deal(grids);
  }

  void OpenMount() {
    Ctrl().Open(Tab::MOUNT);
    ASSERT_TRUE(WaitFor([] { return IsShown("AppearanceView/btn_ml_uplevel_btn"); }, 5));
    Wait(0.2);
  }

  // Counts raise requests since the record was last cleared and passes over the mount's other
  // request types.
  int Raises() {
    int raises = 0;
    for (const CSMountReq& request : Sent().All<CSMountReq>()) {
      if (request.req_type == MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPGRADE_SPECIAL_IMG) ++raises;
    }
    return raises;
  }
};

// With 100 experience missing, one large item (150) is enough and nine small ones (90) are not.
// One large and nine small still count 1, because the dot counts images and not items. At grade 10
// a full stock counts nothing.
TEST_F(AppearanceTest, TheRedDotCountsWhatTheBagCanAwakenOrRaiseAtMostOncePerImage) {
  // Image 0 needs 100 more experience at grade 3.
  const std::tuple<int, int64_t, int64_t, int> cases[] = {
      {3, 1, 0, 1}, {3, 0, 9, 0}, {3, 1, 9, 1}, {10, 50, 50, 0}};
  for (const auto& [grade, large, small, count] : cases) {
    // The experience is set from the table's own need, so the gap stays 100 if the table changes.
    // Grade 10 must not reach Need().
    const int64_t exp = grade < 10 ? Need(grade) - 100 : 0;
    PushMount({{.special_img_grade = grade, .img_grade_exp_val = exp}});
    Stock(large, small);
    EXPECT_EQ(Data().GetMountLingChongImageRemind(Line::MOUNT), count) << grade << large << small;
  }
  // An image that the server names nowhere counts once its seal is in the bag.
  PushMount({});
  Deal({{0, {.item_id = kFirstSeal, .num = 1}}});
  EXPECT_EQ(Data().GetMountLingChongImageRemind(Line::MOUNT), 1);
  // The list still holds the image, but without server data: the dot above came from the seal
  // alone.
  EXPECT_FALSE(Data().GetMountLingChongImageList(Line::MOUNT).front().image_info);
  EXPECT_EQ(Ctrl().CheckAppearanceRemind("appearance_mount"), 1);
  EXPECT_EQ(Ctrl().CheckAppearanceRemind("appearance_body"), 0);
}

// Flag 0b101 opens skills 0 and 2 and leaves 1 closed. The image has three skills, so places 3 and
// 4 are present but carry no row.
TEST_F(AppearanceTest, AnImagesSkillsOpenByItsFlagAndFillFivePlaces) {
  PushMount({{.special_img_grade = 8, .special_img_skill_active_flag = 0b101}});
  const std::vector<AppearanceImageSkill> skills =
      Data().GetMountLingChongImageSkillList(Line::MOUNT, 0);
  ASSERT_EQ(skills.size(), 5U);
  EXPECT_TRUE(skills[0].is_open_skill);
  EXPECT_FALSE(skills[1].is_open_skill);
  EXPECT_TRUE(skills[2].is_open_skill);
  EXPECT_FALSE(skills[3].row);
  EXPECT_FALSE(skills[4].row);
  EXPECT_FALSE(Data().GetMountLingChongImageUpgrade(Line::CHENGHAO, 0, 1));

  // A closed skill tells at which grade it opens, in the growth tip box beside its icon.
  OpenMount();
  // Node names count from 1 and the list from 0: item 2 on screen is skills[1], the closed one.
  Tap("AppearanceView/ph_ml_skill_item_2");
  ASSERT_TRUE(WaitFor([] { return IsShown("MountLingChongDisplayBox/rich_display_body"); }, 5));
  EXPECT_NE(TextOf("MountLingChongDisplayBox/rich_display_top"), "");
  EXPECT_NE(TextOf("MountLingChongDisplayBox/rich_display_body")
                .find(Lang("Appearance", "MLSkillOpetText", skills[1].row->active_grade)),
            std::string::npos);
  EXPECT_TRUE(IsShown("MountLingChongDisplayBox/img_display_icon_bg"));
  const Rect icon =
      FindNode("AppearanceView/ph_ml_skill_item_2/img_ml_skill_icon")->BoundsOnScreen();
  const Rect box = FindNode("MountLingChongDisplayBox/layout_display_panel")->BoundsOnScreen();
  // Screen y grows upwards here, so the greater y is the higher place.
  EXPECT_GT(box.y, icon.y) << "the box stands above the icon";
}

TEST_F(AppearanceTest, AnItemIsTracedToTheLookThatItGrants) {
  const std::optional<AppearanceLook> look = Data().GetFashionResByItemId(kFirstSeal);
  ASSERT_TRUE(look);
  EXPECT_EQ(look->line, Line::MOUNT);
  // On the mount line the look comes from the image's own row, unlike the title below, whose look
  // is the item's id.
  EXPECT_EQ(look->look_id, look->image->appe_image_id);
  // The Seal of the Wanderer grants its title: the look is the item itself, on the title line.
  constexpr int kWandererSeal = 24281;
  const std::optional<AppearanceLook> title = Data().GetFashionResByItemId(kWandererSeal);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->line, Line::CHENGHAO);
  EXPECT_EQ(title->look_id, kWandererSeal);
  ASSERT_NE(title->title, nullptr);
  EXPECT_EQ(title->title->title_id, 1000);
  EXPECT_FALSE(Data().GetFashionResByItemId(kSmall));
  EXPECT_FALSE(Data().GetFashionResByItemId(0)) << "titles that name no item grant nothing";
}

TEST_F(AppearanceTest, TheLoopSendsEachStepAndRestsOneStepAfterAGradeRises) {
  PushMount({{.special_img_grade = 1}});
  Stock(0, 20);
  OpenMount();
  // Cleared after the window is open, so that requests made by opening it are not in the record.
  Sent().Clear();
  Tap("AppearanceView/btn_ml_uplevel_btn");
  EXPECT_EQ(Raises(), 1) << "the first step goes at once";
  EXPECT_EQ(Sent().Last<CSMountReq>()->param2, kSmall) << "the only stocked item is chosen";
  Wait(0.35);
  const int before = Raises();
  // The first request goes at once, so three within 0.35 seconds need two further steps in that
  // time.
  EXPECT_GE(before, 3);
  PushMount({{.special_img_grade = 2}});
  Wait(0.1);
  const int after_rise = Raises();
  // One more request is allowed for, since a step may fall between reading `before` and the new
  // grade taking effect.
  EXPECT_LE(after_rise, before + 1);
  Wait(0.25);
  EXPECT_GT(Raises(), after_rise) << "it goes on after the silent step";
}

TEST_F(AppearanceTest, OnlyALoopThatRunsDryReportsItAndAChangeOfTabStopsItQuietly) {
  int asked_item = 0;
  int asked_count = 0;
  // The handler writes to the two locals by reference. The token is declared after them and so is
  // destroyed before them.
  const Token offer = QuickBuy::Instance().open_no_recharge_item.Override(
      [&](int item, int count, int) { asked_item = item, asked_count = count; });
  PushMount({{.special_img_grade = 1, .img_grade_exp_val = 5}});
  Stock(0, 2);
  OpenMount();
  Tap("AppearanceView/btn_ml_uplevel_btn");
  Wait(0.15);
  // The bag is emptied while the loop runs, so the next step finds nothing to spend.
  Stock(0, 0);
  Wait(0.3);
  EXPECT_EQ(asked_item, kSmall) << "started from the second cell, it offers to buy";
  // The missing experience over 10 points an item, rounded up: 95 missing gives (95 + 9) / 10 = 10
  // items, and 100 gives 10 as well.
  EXPECT_EQ(asked_count, (Need(1) - 5 + 9) / 10);

  asked_item = 0;
  Stock(0, 5);
  Tap("AppearanceView/btn_ml_uplevel_btn");
  Ctrl().GetView().ChangeToIndex(Tab::LINGCHONG);
  Wait(0.2);
  // Cleared after the pause, so the request sent at the tap does not count against the stopped
  // loop. The bag is emptied next because an empty bag is what would set off an offer.
  Sent().Clear();
  Stock(0, 0);
  Wait(0.5);
  EXPECT_EQ(Raises(), 0);
  EXPECT_EQ(asked_item, 0) << "a loop stopped by the tab offers nothing";
  EXPECT_FALSE(Shows("You have no blessing stones left."));
}

// Started from the large item, a dry loop reports with a message, where the small item led to an
// offer to buy. The button's caption must also return to its resting text.
TEST_F(AppearanceTest, ALoopStartedOnTheFirstItemSaysWhenBothAreGone) {
  PushMount({{.special_img_grade = 1}});
  Stock(3, 0);
  OpenMount();
  Tap("AppearanceView/btn_ml_uplevel_btn");
  Stock(0, 0);
  Wait(0.3);
  EXPECT_TRUE(Shows("You have no blessing stones left."));
  EXPECT_EQ(TextOf("AppearanceView/btn_ml_uplevel_btn"), "Auto Raise");
}

TEST_F(AppearanceTest, AnImageAtItsTopShowsAFullBarAndCannotBeRaised) {
  PushMount({{.special_img_grade = 10}});
  // Both items are in stock, so it is the grade and not a lack of items that holds the raise back.
  Stock(5, 5);
  OpenMount();
  EXPECT_TRUE(IsShown("AppearanceView/img_image_max_level"));
  EXPECT_TRUE(Shows("--/--"));
  Sent().Clear();
  Tap("AppearanceView/btn_ml_uplevel_btn");
  EXPECT_EQ(Raises(), 0);
}

TEST_F(AppearanceTest, ARoutesRowIsSelectedOnceAndTheSecondItemComingBackRedraws) {
  PushMount({{.special_img_grade = 1}, {}, {.special_img_grade = 2}});
  // The route's parameter counts rows from 1, so "3" leads to image 2, which has grade 2.
  FunOpen::Instance().OpenViewByName("appearance", TabIndex::appearance_mount,
                                     {.to_ui_param = "3"});
  ASSERT_TRUE(WaitFor([] { return IsShown("AppearanceView/btn_ml_uplevel_btn"); }, 5));
  Wait(0.2);
  EXPECT_EQ(TextOf("AppearanceView/ph_ml_grade_num"), "Grade 2") << "row 3 is chosen";
  // A row writes its grade as a numeral, in light brown like the name of a row not chosen.
  const std::string row1 = "AppearanceView/ph_ml_image_list_1/";
  const std::string row3 = "AppearanceView/ph_ml_image_list_3/";
  const auto* state = dynamic_cast<const Label*>(FindNode(row3 + "lbl_ml_image_state"));
  const auto* name = dynamic_cast<const Label*>(FindNode(row1 + "lbl_ml_image_name"));
  ASSERT_TRUE(state && name);
  EXPECT_EQ(state->Style().color, COLOR3B::LIGHT_BROWN);
  EXPECT_EQ(name->Style().color, COLOR3B::LIGHT_BROWN) << "row 1 is not chosen";
  EXPECT_EQ(TextOf(row3 + "lbl_ml_image_state"), "Grade II");
  // A redraw that fell back to the first row would read "Grade 1" below.
  Ctrl().FlushView(Tab::MOUNT);
  Wait(0.1);
  EXPECT_EQ(TextOf("AppearanceView/ph_ml_grade_num"), "Grade 2") << "and the choice stays";

  // No flush follows this put: the change of item alone has to bring the new count to the second
  // cell.
  Put(5, {.item_id = kSmall, .num = 5}, PUT_REASON_TYPE::PUT_REASON_INVALID);
  Wait(0.1);
  EXPECT_EQ(TextOf("AppearanceView/ph_ml_upgrade_cell_2"), "5");
}

// The caption names the profession's attack in front of the look's attack figure, and nothing
// stands alone beside the heading.
TEST_F(AppearanceTest, TheAttackCaptionNamesTheProfessionsAttackAtItsFigure) {
  PushMount({{.special_img_grade = 2}});
  const struct {
    int prof;
    std::string caption;
  } cases[] = {{GameEnum::ROLE_PROF_1, "Attack:"},
               {GameEnum::ROLE_PROF_2, "Attack:"},
               {GameEnum::ROLE_PROF_3, "Magic Attack:"},
               {GameEnum::ROLE_PROF_14, "Magic Attack:"}};
  for (const auto& c : cases) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, c.prof);
    OpenMount();
    const std::string attributes = TextOf("AppearanceView/layout_mount_lingchong_attri");
    // Caption and figure are searched as one string, so a caption that stands elsewhere in the
    // panel does not pass.
    EXPECT_NE(attributes.find(c.caption + " 600"), std::string::npos)
        << c.prof << ": " << attributes;
    EXPECT_FALSE(IsShown("AppearanceView/lbl_attri_gongji_text"));
    // The window is closed in each round, so that the next opening writes the caption for the next
    // profession.
    Ctrl().GetView().Close();
    Wait(0.1);
  }
}

// A look not yet awakened reads grade 0 above its activation panel; an awakened one its own.
TEST_F(AppearanceTest, ALookNotYetAwakenedShowsGradeNought) {
  // The image without a grade stands between two of grade 3, so a grade read from a neighbour
  // would show as 3 and not as 0.
  PushMount({{.special_img_grade = 3}, {}, {.special_img_grade = 3}});
  FunOpen::Instance().OpenViewByName("appearance", TabIndex::appearance_mount,
                                     {.to_ui_param = "2"});
  ASSERT_TRUE(WaitFor([] { return IsShown("AppearanceView/btn_ml_activate_btn"); }, 5));
  Wait(0.2);
  EXPECT_EQ(TextOf("AppearanceView/ph_ml_grade_num"), "Grade 0");
  SaveShot("appearance_mount_not_awakened");
  // The list has scrolled the chosen row to its top; the one below it is awakened.
  Tap("AppearanceView/ph_ml_image_list_3");
  Wait(0.1);
  EXPECT_EQ(TextOf("AppearanceView/ph_ml_grade_num"), "Grade 3");
}

TEST_F(AppearanceTest, ThePluggedWeaponTabTellsTheServerEachTimeItIsShownAndClosingStopsTheLoop) {
  PushMount({{.special_img_grade = 1}});
  Stock(0, 30);
  OpenMount();
  Sent().Clear();
  // Two rounds show that the message goes out at each showing of the tab and not just at the
  // first.
  for (int shown = 0; shown < 2; ++shown) {
    Ctrl().GetView().ChangeToIndex(Tab::SHENBING);
    Wait(0.1);
    Ctrl().GetView().ChangeToIndex(Tab::MOUNT);
    Wait(0.1);
  }
  EXPECT_EQ(Sent().Count<CSOnOpenView>(), 2);
  EXPECT_EQ(Sent().Last<CSOnOpenView>()->view_type,
            OPEN_VIEW_TYPE::OPEN_VIEW_TYPE_SHEN_BING_HUAN_HUA_VIEW);

  Tap("AppearanceView/btn_ml_uplevel_btn");
  Ctrl().GetView().Close();
  // The record is cleared after closing, so the request sent by the tap is gone and a later one
  // can only come from a loop still running.
  Sent().Clear();
  Wait(0.5);
  EXPECT_EQ(Raises(), 0) << "the loop ends with the window";
}

TEST_F(AppearanceTest, TheNewLookClosesAfterSixSecondsAndHandsTaskingBack) {
  AppearanceNewImageView& popup = Ctrl().GetNewImageView();
  Ctrl().OpenNewImageView({.id = 1001, .grade_num = 25});
  ASSERT_TRUE(
      WaitFor([&] { return popup.IsOpen() && IsShown("AppearanceNewImageView/lbl_timer"); }, 5));
  // Guidance is held back while the pop-up is open and has to be free again after it closes, by
  // its timer in this case.
  EXPECT_FALSE(TaskGuide::Instance().IsCanGuide());
  EXPECT_EQ(popup.Params()->x, NewImageParams::kLeft);
  const Node* grade = FindNode("AppearanceNewImageView/num_new_image_grade");
  ASSERT_NE(grade, nullptr);
  EXPECT_FLOAT_EQ(grade->Scale().x, 0.8F) << "grades 21 to 29 are drawn smaller";
  Wait(2.2);
  // After 2.2 of 6 seconds 3.8 are left, which the label rounds up to 4.
  EXPECT_EQ(TextOf("AppearanceNewImageView/lbl_timer"), "Closes by itself in 4 s");
  Ctrl().OpenNewImageView({.id = 1002, .grade_num = 20});
  // Five seconds more make 7.2 since the first look, past its end, but 5 since the second; another
  // 1.2 then pass the second's six.
  Wait(5);
  EXPECT_TRUE(popup.IsOpen()) << "the second look starts the six seconds again";
  Wait(1.2);
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_TRUE(TaskGuide::Instance().IsCanGuide());

  Ctrl().OpenNewImageView({.id = 1003, .grade_num = 30});
  ASSERT_TRUE(WaitFor([&] { return IsShown("AppearanceNewImageView/btn_receive"); }, 5));
  EXPECT_FLOAT_EQ(FindNode("AppearanceNewImageView/num_new_image_grade")->Scale().x, 1);
  Wait(2);
  Tap("AppearanceNewImageView/btn_receive");
  EXPECT_FALSE(popup.IsOpen());
  // The button closes the pop-up with seconds left on the clock, so the countdown has to be
  // removed as well and not left running without a window.
  EXPECT_FALSE(CountDownManager::HasCountDown(AppearanceNewImageView::kCountDownKey));
}

}  // namespace
}  // namespace corvanth
