/*
 * Plays the ends of dungeon runs and reads what the result panels show: the common win, the star
 * and text panels and the lose panel. Some tests hand a finished record to the dungeon functions,
 * others push the scene messages that lead to one, and then step frames before looking at nodes. A
 * kind of dungeon can alter the common win through a rule registered for its scene type. Time is
 * part of the set-up: stars arrive one after another, panels count down, and a leave or a spent
 * clock is remembered for some seconds.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/skin/skin.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_runs.h"
#include "features/dungeons/hall/hall_seams.h"
#include "features/dungeons/results/fu_ben_common_win_view.h"
#include "features/dungeons/results/fu_ben_results.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/runtime/fu_ben_lose_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/time_ctrl.h"
#include "player/guide/guide_targets.h"
#include "player/role/role_data.h"
#include "protocol/fuben.h"
#include "support/client_fixture.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

class Results : public ClientTest {
 protected:
  // Makes a win of a kind that has no rule in these tests, so the plain panel shows. Item ids run
  // upwards from 22010, which lets a test tell the first reward from the others; a close_s of 0
  // means no count-down.
  static CommonWinData Win(int items, int star = 0, int close_s = 10) {
    CommonWinData data{.scene_type = static_cast<int>(SceneType::COPPER_FB),
                       .exp = 5'000,
                       .coin = 300,
                       .star = star,
                       .close_s = close_s};
    for (int i = 0; i < items; ++i) data.reward_items.push_back({.item_id = 22010 + i, .num = 1});
    return data;
  }

  // The shown reward cells of the win panel, from left to right.
  static std::vector<CommonListItemRender*> ShownCells() {
    std::vector<CommonListItemRender*> cells;
    Node* row = FindNode("FuBenCommonWinView/layout_cells");
    // A panel that is not there gives an empty list, the same as a panel without rewards, so tests
    // that expect none must not take this as proof that it opened.
    if (row == nullptr) return cells;
    for (const std::unique_ptr<Node>& child : row->Children()) {
      auto* cell = dynamic_cast<CommonListItemRender*>(child.get());
      // Hidden cells are skipped, so one that stays in the row after a longer reward list does not
      // count.
      if (cell != nullptr && cell->IsVisible()) cells.push_back(cell);
    }
    // Sorted by position, since the order of the children need not be the order on screen.
    std::sort(cells.begin(), cells.end(),
              [](Node* a, Node* b) { return a->Position().x < b->Position().x; });
    return cells;
  }

  // Stars of the win panel that have been sent flying.
  static int FlownStars() {
    Node* layer = FindNode("FuBenCommonWinView/layout_star");
    if (layer == nullptr) return 0;
    int shown = 0;
    for (const std::unique_ptr<Node>& child : layer->Children()) {
      const auto* star = dynamic_cast<const Sprite*>(child.get());
      // The layer can hold other sprites, so a flown star is told by being visible and by its
      // picture's name.
      if (star != nullptr && star->IsVisible() &&
          star->PicturePath().find("start_big") != std::string::npos) {
        ++shown;
      }
    }
    return shown;
  }

  // Gives -1 for a missing node, so an empty holder, which gives 0, cannot be mistaken for one
  // that does not exist.
  static int ChildrenOf(std::string_view path) {
    Node* node = FindNode(path);
    return node != nullptr ? static_cast<int>(node->Children().size()) : -1;
  }

  // Stands in for the hall, which plugs into the runtime on the first frame.
  void EnterFromHallAt(int level) {
    // The frame has to pass first: the hall plugs in its own handler then, and the override must
    // come after it to be the one that answers.
    Step();
    hall_ += dungeon::Hall().open_tab_of_kind.Override([this](int kind) {
      reopened_.push_back(kind);
      return true;
    });
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    // Notes the kind of dungeon entered, which is the kind the closing win asks the hall to open
    // again.
    dungeon::SetEnterFb(FBCT_TONGBIBEN);
  }

  Scope hall_;
  std::vector<int> reopened_;
};

// ---- The common win --------------------------------------------------------------------------

TEST_F(Results, TheWinCentresAtMostSixRewardCells) {
  struct Case {
    int items;
    int shown;
  };
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{7, 6}, Case{1, 1}}) {
    // The panel stays open from case to case, so going from seven rewards to one also checks that
    // surplus cells disappear.
    dungeon::SetCommonWinData(Win(c.items));
    Step(2);
    const std::vector<CommonListItemRender*> cells = ShownCells();
    ASSERT_EQ(static_cast<int>(cells.size()), c.shown) << c.items;
    if (c.shown == 0) continue;
    const float row_centre = FindNode("FuBenCommonWinView/layout_cells")->ContentSize().width / 2;
    const float first = cells.front()->BoundsInParent().Center().x;
    // The row is centred when the midpoint between its outermost cells is the middle of the
    // holder. This holds for a single cell too, where first and last are the same.
    const float last = cells.back()->BoundsInParent().Center().x;
    EXPECT_NEAR((first + last) / 2, row_centre, 0.5) << c.items;
    // When seven rewards are cut to six, the first one is still at the left.
    EXPECT_EQ(cells.front()->GetData().item_id, 22010) << c.items;
  }
}

TEST_F(Results, ASecondWinWhileOpenRedrawsWithoutRunningTheOpeningAgain) {
  int openings = 0;
  int redraws = 0;
  // The demons dungeon has no rules of its own.
  const Token rule = dungeon::RegisterCommonWinRule(SceneType::DEMONS_FB,
                                                    {.opening =
                                                         [&] {
                                                           ++openings;
                                                           // Neither callback sets anything but this, and the
                                                           // opening runs once. That layout_result_2 still
                                                           // stands after the second win shows that the mark is
                                                           // kept across redraws.
                                                           return CommonWinOpening{.swept = true};
                                                         },
                                                     .redraw =
                                                         [&] {
                                                           ++redraws;
                                                           return CommonWinRedraw{};
                                                         }});
  const auto demons_win = [](int items, int star, int close_s) {
    CommonWinData data = Win(items, star, close_s);
    data.scene_type = static_cast<int>(SceneType::DEMONS_FB);
    return data;
  };
  dungeon::SetCommonWinData(demons_win(3, 3, 10));
  // Long enough for all three stars to have flown, since they do not start together.
  Wait(4);
  EXPECT_EQ(FlownStars(), 3);
  EXPECT_TRUE(IsShown("FuBenCommonWinView/layout_result_2"));

  dungeon::SetCommonWinData(demons_win(1, 1, 5));
  Step(2);
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(ShownCells().size(), 1u);
  // The new length replaces what was left of the old one. Two frames into 5 seconds slightly less
  // than 5 remains, and the label cuts that to 4.
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_fb_endtime"), "Closes in 4 s");
  EXPECT_EQ(FlownStars(), 1);  // The stars start again from the first.
  EXPECT_TRUE(IsShown("FuBenCommonWinView/layout_result_2"));
}

TEST_F(Results, OnlyOneToThreeStarsFly) {
  struct Case {
    int star;
    int flown;
  };
  // A rating outside 1 to 3 shows no stars; 4 is not cut down to 3. Since 4 comes right after 3,
  // the case also checks that the earlier stars are taken away.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}, Case{-1, 0}}) {
    dungeon::SetCommonWinData(Win(1, c.star));
    // Each win starts the ten seconds again, so the panel outlasts these waits even though
    // together they take longer than one count-down.
    Wait(4);
    EXPECT_EQ(FlownStars(), c.flown) << c.star;
  }
}

TEST_F(Results, TheWinClosesItselfIntoTheHallButOutlivesClosingAllWindows) {
  EnterFromHallAt(100);
  dungeon::SetCommonWinData(Win(2, 0, 10));
  Step(2);
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_fb_endtime"), "Closes in 9 s");
  // The win must ignore this call: five seconds later it still stands and the hall has not been
  // asked to open.
  ViewManager::Instance().CloseAllView();
  Wait(5);
  EXPECT_TRUE(IsShown("FuBenCommonWinView"));
  EXPECT_TRUE(reopened_.empty());
  // Brings the total past the ten seconds. The check below compares the whole list, so the hall
  // must be asked exactly once.
  Wait(6);
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
  EXPECT_EQ(reopened_, std::vector<int>{FBCT_TONGBIBEN});
}

TEST_F(Results, AWinWithNoCloseLengthWaitsForTheButton) {
  EnterFromHallAt(100);
  dungeon::SetCommonWinData(Win(1, 0, 0));
  // Far beyond the usual ten seconds, to show that a length of 0 starts no clock and does not
  // close the panel at once.
  Wait(30);
  EXPECT_TRUE(IsShown("FuBenCommonWinView"));
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_fb_endtime"), "");
  Tap("FuBenCommonWinView/btn_ok");
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
  EXPECT_EQ(reopened_, std::vector<int>{FBCT_TONGBIBEN});
}

TEST_F(Results, AKindsRulesDressThePanelAndAnswerTheAgainButton) {
  int agains = 0;
  // The token is held to the end of the test, so the rule is in force for each win shown here.
  const Token rule = dungeon::RegisterCommonWinRule(
      SceneType::TowerDefend,
      {.redraw =
           [] {
             return CommonWinRedraw{
                 .sweep_cost = CommonWinRedraw::SweepCost{.item_id = 22010, .needed = 999'999},
                 .again_row = true,
                 .second_value = CommonWinRedraw::SecondValue{"Soul stones", "", 77},
                 .record_percent = 25};
           },
       .again = [&] { ++agains; }});
  CommonWinData data = Win(1, 3);
  data.scene_type = static_cast<int>(SceneType::TowerDefend);
  // Differs from the rule's 77, so the value read below can only have come from the rule.
  data.coin = 5;
  data.skill = 1;
  dungeon::SetCommonWinData(data);
  Wait(4);
  SaveShot("dungeon_common_win_dressed");
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips2_value"), "77");
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips_2"), "Soul stones");
  EXPECT_FALSE(IsShown("FuBenCommonWinView/layout_result_1"));
  EXPECT_TRUE(IsShown("FuBenCommonWinView/layout_record"));
  EXPECT_TRUE(IsShown("FuBenCommonWinView/layout_skill"));
  const auto* sweep = dynamic_cast<Label*>(FindNode("FuBenCommonWinView/lbl_saodang_num"));
  ASSERT_NE(sweep, nullptr);
  // The bag holds none of the item, so the count reads 0 against the needed number and turns red.
  EXPECT_EQ(sweep->Text(), "0/999999");
  EXPECT_EQ(sweep->Style().color, COLOR3B::DARK_RED);
  Tap("FuBenCommonWinView/btn_again");
  EXPECT_EQ(agains, 1);
  // The button only calls the rule's again; the panel does not close itself.
  EXPECT_TRUE(IsShown("FuBenCommonWinView"));

  // A kind without rules shows the plain result, and its again button does nothing.
  dungeon::SetCommonWinData(Win(1, 3));
  // This win arrives while the dressed panel is open, so the redraw has to put back the plain
  // label and value and remove the record badge.
  Step(2);
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips2_value"), "300");
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips_2"), "Coins");
  EXPECT_FALSE(IsShown("FuBenCommonWinView/layout_record"));
  EXPECT_EQ(agains, 1);
}

// The altar's record badge stands on top of the panel but covers none of its words or cells,
// even with a full row of six rewards.
TEST_F(Results, TheRecordBadgeLeavesTheWordsAndCellsClear) {
  const Token rule = dungeon::RegisterCommonWinRule(
      SceneType::TowerDefend, {.redraw = [] { return CommonWinRedraw{.record_percent = 25}; }});
  CommonWinData data = Win(6, 3);
  data.scene_type = static_cast<int>(SceneType::TowerDefend);
  dungeon::SetCommonWinData(data);
  Wait(4);
  SaveShot("dungeon_common_win_record");
  const Node* badge = FindNode("FuBenCommonWinView/layout_record");
  ASSERT_NE(badge, nullptr);
  EXPECT_GT(badge->ZOrder(), 0);
  // Boxes are compared in screen space because the badge, the words and the cells do not all share
  // a parent.
  const Rect badge_box = badge->BoundsOnScreen();
  std::vector<const Node*> covered_by_nothing;
  for (const char* name : {"lbl_title_tips", "lbl_tips_1", "lbl_tips1_value", "lbl_tips_2",
                           "img_gold", "lbl_tips2_value", "lbl_fb_itemtips", "btn_ok",
                           "lbl_fb_endtime", "btn_close_window", "img_title"}) {
    const Node* node = FindNode(std::string("FuBenCommonWinView/") + name);
    ASSERT_NE(node, nullptr) << name;
    covered_by_nothing.push_back(node);
  }
  const std::vector<CommonListItemRender*> cells = ShownCells();
  // A full row reaches furthest to both sides, so the check is worth little with fewer than six
  // cells.
  ASSERT_EQ(cells.size(), 6U);
  covered_by_nothing.insert(covered_by_nothing.end(), cells.begin(), cells.end());
  for (const Node* node : covered_by_nothing) {
    EXPECT_FALSE(badge_box.Intersects(node->BoundsOnScreen())) << node->Name();
  }
}

TEST_F(Results, OnlyADemonsWinWithASkillFliesItsIconOnClosing) {
  struct Case {
    SceneType type;
    int skill;
    int flights;
  };
  // Counts icons in the layer above all windows, where a flight goes on after the panel has
  // closed. The picture's folder tells a skill icon from other sprites there.
  const auto flying_icons = [] {
    int icons = 0;
    for (const std::unique_ptr<Node>& child : RenderUnit::Instance().AboveUi().Children()) {
      const auto* icon = dynamic_cast<const Sprite*>(child.get());
      if (icon != nullptr && icon->PicturePath().find("res/xui/skill/") != std::string::npos) {
        ++icons;
      }
    }
    return icons;
  };
  // Both conditions are needed: the demons kind without a skill and another kind with one each
  // give no flight.
  for (const Case c : {Case{SceneType::DEMONS_FB, 1, 1}, Case{SceneType::DEMONS_FB, 0, 0},
                       Case{SceneType::COPPER_FB, 1, 0}}) {
    CommonWinData data = Win(1);
    data.scene_type = static_cast<int>(c.type);
    data.skill = c.skill;
    dungeon::SetCommonWinData(data);
    Step(2);
    Tap("FuBenCommonWinView/btn_close_window");
    EXPECT_EQ(flying_icons(), c.flights) << static_cast<int>(c.type) << " " << c.skill;
    // By now the flight is over and its icon gone, which also leaves the layer empty for the next
    // case.
    Wait(1);
    EXPECT_EQ(flying_icons(), 0);
  }
}

// ---- The pass and text panels ----------------------------------------------------------------

TEST_F(Results, APassRecordShowsOnlyTheLinesAndCellsItHas) {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  EXPECT_EQ(pass.tip1, "Time taken: ");
  EXPECT_EQ(pass.tip2, "Rewards: ");
  pass.is_pass = 1;
  // An empty tip hides its divider along with its text, while the second tip keeps its own.
  pass.tip1.clear();
  pass.tip2 = "Second";
  // An item id of 0 names no item, so neither entry may appear as a cell, whatever its number.
  pass.reward_list = {{.item_id = 0, .num = 1}, {.item_id = 0, .num = 2}};
  dungeon::OpenFuBenStarView(pass);
  Step(2);
  EXPECT_FALSE(IsShown("FuBenStarView/rich_tips_1"));
  EXPECT_FALSE(IsShown("FuBenStarView/img_line_1"));
  EXPECT_TRUE(IsShown("FuBenStarView/img_line_2"));
  EXPECT_EQ(ChildrenOf("FuBenStarView/ph_star_1"), 0);
  Node* rewards = FindNode("FuBenStarView/ph_rewards");
  ASSERT_NE(rewards, nullptr);
  for (const std::unique_ptr<Node>& cell : rewards->Children()) EXPECT_FALSE(cell->IsVisible());
  // Measured before the tap closes the panel, as the base for the failed result's place below.
  const Vec2 passed_at = FindNode("FuBenStarView/ph_rewards")->ConvertToScreen({});
  Tap("FuBenStarView");
  EXPECT_FALSE(IsShown("FuBenStarView"));

  pass.is_pass = 0;
  pass.tip1 = dungeon::PassTimeTip(200);
  pass.tip2 = dungeon::NoRewardTip();
  dungeon::OpenFuBenStarView(pass);
  Step(2);
  SaveShot("dungeon_pass_failed");
  EXPECT_TRUE(IsShown("FuBenStarView/rich_tips_1"));
  EXPECT_TRUE(IsShown("FuBenStarView/img_line_1"));
  const auto* title = dynamic_cast<Sprite*>(FindNode("FuBenStarView/img_title"));
  ASSERT_NE(title, nullptr);
  EXPECT_NE(title->PicturePath().find("fuben_lose_title"), std::string::npos);
  // A failed result stands 60 left and 60 up of the panel's place, a passed one 20 up.
  const Vec2 failed_at = FindNode("FuBenStarView/ph_rewards")->ConvertToScreen({});
  EXPECT_FLOAT_EQ(failed_at.x - passed_at.x, -60);
  // The two offsets are subtracted: 60 up for a failed run less 20 up for a passed one gives 40.
  EXPECT_FLOAT_EQ(failed_at.y - passed_at.y, 40);
}

// The light behind the win title fades out well inside its box in every frame: what shows round
// the title is a glow, never a line that frames it.
TEST(PassTitleGlow, FadesOutBeforeTheEdgesOfItsBox) {
  constexpr float kDensity = 0.5F;
  // The edge band takes a tenth of the picture on each side, so a width of 200 pixels gives 20
  // columns left and 20 right.
  constexpr float kEdgeBand = 0.1F;
  // The strongest alpha near an edge must stay below a quarter of the frame's peak. With a peak of
  // 200, an edge value of 49 passes and 50 does not.
  constexpr int kMostEdgeShare = 4;
  // Reads the skin straight from the content folder, so this test needs no running client.
  const Skin skin{ContentRoot()};
  const Result<SkinAnimation> glow = skin.Describe("sheet", "effect_10019");
  ASSERT_TRUE(glow) << glow.Message();
  // Each frame is held against its own peak, so a dim frame may not hide a visible border behind
  // the brightness of another.
  for (int frame = 0; frame < glow->frame_count; ++frame) {
    const Result<Bitmap> picture = skin.DrawFrame("sheet", "effect_10019", frame, kDensity);
    ASSERT_TRUE(picture) << picture.Message();
    const int band_x = static_cast<int>(picture->width * kEdgeBand);
    const int band_y = static_cast<int>(picture->height * kEdgeBand);
    int peak = 0;
    int at_edges = 0;
    for (int y = 0; y < picture->height; ++y) {
      for (int x = 0; x < picture->width; ++x) {
        const int alpha = picture->At(x, y).a;
        peak = std::max(peak, alpha);
        const bool near_edge = x < band_x || x >= picture->width - band_x || y < band_y ||
                               y >= picture->height - band_y;
        // A corner pixel lies in two bands but is looked at once, and only the maximum is kept.
        if (near_edge) at_edges = std::max(at_edges, alpha);
      }
    }
    EXPECT_GT(peak, 0) << "frame " << frame;
    EXPECT_LT(at_edges * kMostEdgeShare, peak)
        << "frame " << frame << ": " << at_edges << " of " << peak;
  }
}

TEST_F(Results, PassStarsFollowHalfASecondApartAndClosingStopsTheRest) {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = 1;
  pass.star = 3;
  dungeon::OpenFuBenStarView(pass);
  Step(2);
  EXPECT_EQ(ChildrenOf("FuBenStarView/ph_star_1"), 1);
  EXPECT_EQ(ChildrenOf("FuBenStarView/ph_star_2"), 0);
  // The first star is there at once and the second comes at half a second, so this wait ends just
  // after it and well before the third.
  Wait(0.55);
  EXPECT_EQ(ChildrenOf("FuBenStarView/ph_star_2"), 1);
  // Fetched before the tap and used after it, because the third slot is looked up under the closed
  // panel. This relies on closing not destroying the node.
  Node* panel = FindNode("FuBenStarView");
  Tap("FuBenStarView");
  // Longer than the third star would have needed, so an empty slot means that its timer was
  // stopped.
  Wait(1);
  const Node* third = panel->FindByName("ph_star_3");
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(third->Children().empty());
}

// A run that gives no stars shows no star at all, not three empty slots that read as a poor score.
TEST_F(Results, TheEmptyStarSlotsStandOnlyUnderARatedRun) {
  // The final 0 follows a run with three stars, so it also checks that slots shown once are hidden
  // again.
  for (const int stars : {0, 1, 3, 0}) {
    CommonPassVo pass = FuBenData::CreateCommonPassVo();
    pass.is_pass = 1;
    pass.star = stars;
    dungeon::OpenFuBenStarView(pass);
    Step(2);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(IsShown("FuBenStarView/img_star_slot_" + std::to_string(k)), stars >= 1)
          << stars << " stars, slot " << k;
    }
    // The panel must be closed each time, because one that is open keeps its first record and
    // would ignore the next case. That is why the check below ends the test when it fails.
    Tap("FuBenStarView");
    ASSERT_FALSE(IsShown("FuBenStarView"));
  }
}

// The opposite of the common win, which redraws itself for a second result: here the later record
// is dropped while the first is being read.
TEST_F(Results, APanelOpenedAgainWhileOpenKeepsWhatItShows) {
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.tip1 = "First run";
  dungeon::OpenFuBenStarView(pass);
  Step(2);
  pass.tip1 = "Second run";
  dungeon::OpenFuBenStarView(pass);
  Step(2);
  EXPECT_EQ(TextOf("FuBenStarView/rich_tips_1"), "First run");
}

TEST_F(Results, ATextRecordShowsItsBackgroundLinesAndItems) {
  TxtPassVo pass = FuBenData::CreatePassVo();
  pass.is_passed = 0;
  pass.tip1 = "Rank";
  pass.item_list = {{.item_id = 22010, .num = 1}};
  dungeon::OpenFuBenTxtEndView(pass);
  Step(2);
  const auto* bg = dynamic_cast<Sprite*>(FindNode("FuBenTxtEndView/img_bg"));
  ASSERT_NE(bg, nullptr);
  // The background follows is_passed; this is the picture for a run that was not passed.
  EXPECT_NE(bg->PicturePath().find("fuben_finish_bg_4"), std::string::npos);
  // Only the first tip was given a text, so the second line's divider must not stand alone.
  EXPECT_FALSE(IsShown("FuBenTxtEndView/img_line_2"));
  EXPECT_FALSE(IsShown("FuBenTxtEndView/lbl_close"));
  EXPECT_TRUE(IsShown("FuBenTxtEndView/ph_cell_1"));
  const Node* second = FindNode("FuBenTxtEndView/ph_cell_2");
  // An unused cell may be absent, empty or filled with something hidden, and each counts as
  // showing nothing. The order of the tests matters, since front() needs a child to exist.
  EXPECT_TRUE(second == nullptr || second->Children().empty() ||
              !second->Children().front()->IsVisible());
}

// ---- Result steps of the scene messages ------------------------------------------------------

TEST_F(Results, ACoinRunLostStillNamesTheCoinsWon) {
  // A lost run that still pays: is_pass is 0 while coin is not, and the coins go into the second
  // line as words, with no reward cells.
  Push(SCFBSceneLogicInfo{.scene_type = static_cast<int>(SceneType::CoinFb),
                          .is_finish = 1,
                          .is_pass = 0,
                          .pass_time_s = 75,
                          .coin = 4321});
  Step(2);
  ASSERT_TRUE(IsShown("FuBenStarView"));
  EXPECT_NE(TextOf("FuBenStarView/rich_tips_2").find("4321"), std::string::npos);
  EXPECT_EQ(TextOf("FuBenStarView/rich_tips_2").find("None"), std::string::npos);
  Node* rewards = FindNode("FuBenStarView/ph_rewards");
  ASSERT_NE(rewards, nullptr);
  for (const std::unique_ptr<Node>& cell : rewards->Children()) EXPECT_FALSE(cell->IsVisible());
}

TEST_F(Results, ThePersonalBossCountsDownToLeaveOnlyInItsLastHalfMinute) {
  // Cut to whole seconds, so for the rest of the current second a kick at now + 31 is still more
  // than 30 seconds away, and one at now + 30 is within them.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  const auto boss = [&](int64_t kick, int is_finish) {
    return SCFBSceneLogicInfo{.scene_type = static_cast<int>(SceneType::PERSON_BOSS),
                              .is_finish = is_finish,
                              .is_pass = 1,
                              .kick_timestamp = kick};
  };
  Push(boss(now + 31, 1));
  Step();
  EXPECT_FALSE(Shows("Leaving in"));
  Push(boss(now + 30, 1));
  Step();
  EXPECT_TRUE(Shows("Leaving in"));
}

TEST_F(Results, TheBossCountDownShowsOnceTwoSecondsAfterTheLatestMessage) {
  const SCFBSceneLogicInfo fighting{.scene_type = static_cast<int>(SceneType::PERSON_BOSS)};
  Push(fighting);
  Wait(1);
  Push(fighting);
  // The first message is now 2.5 seconds old and the second 1.5. Nothing shows yet, so the second
  // must have restarted the two-second delay; at 2.1 seconds after it the words are there.
  Wait(1.5);
  EXPECT_FALSE(Shows("Get ready"));
  Wait(0.6);
  EXPECT_TRUE(Shows("Get ready"));
}

TEST_F(Results, OnlyATowerDefenceSweepOpensTheWinAtOnce) {
  // The same kind of drop message without the sweep mark must not open the panel, even though it
  // carries items.
  Push(SCFBDropInfo{.fb_type = FBCT_TAFANG, .is_sweep = 0, .drop_item_list = {{22010, 1}}});
  Step(2);
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
  Push(SCFBDropInfo{.fb_type = FBCT_TAFANG,
                    .is_sweep = 1,
                    .drop_item_list = {{.item_id = 22010, .num = 1}},
                    .get_exp = 900,
                    .flexible_int1 = 12});
  Step(2);
  ASSERT_TRUE(IsShown("FuBenCommonWinView"));
  // The value comes from flexible_int1, in the place where the plain result shows coins.
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_tips2_value"), "12");
  EXPECT_EQ(ShownCells().size(), 1u);
}

TEST_F(Results, TheGodTowerPaysItsSpiritAsOneBoundItem) {
  struct Case {
    int64_t lingli;
    size_t cells;
  };
  // A payment of 0 makes no cell at all, not one with a count of 0. The second case arrives with
  // the panel open, so the cell is added by a redraw.
  for (const Case c : {Case{0, 0}, Case{25, 1}}) {
    Push(SCKillGodTowerSceneInfo{
        .is_show_view = 1, .is_pass = 1, .star_num = 2, .lingli = c.lingli});
    Step(2);
    ASSERT_TRUE(IsShown("FuBenCommonWinView")) << c.lingli;
    const std::vector<CommonListItemRender*> cells = ShownCells();
    ASSERT_EQ(cells.size(), c.cells) << c.lingli;
    // The gain is also announced in words, and only when there is one.
    EXPECT_EQ(Shows("Tower Spirit +25"), c.lingli > 0);
    if (c.cells == 0) continue;
    EXPECT_EQ(cells[0]->GetData().item_id, 90595);
    EXPECT_EQ(cells[0]->GetData().num, 25);
    EXPECT_EQ(cells[0]->GetData().is_bind, 1);
  }
  // The same message with is_pass at 0 leads to the lose panel instead of the win.
  Push(SCKillGodTowerSceneInfo{.is_show_view = 1, .is_pass = 0});
  Step(2);
  EXPECT_TRUE(IsShown("FuBenLoseView"));
}

// ---- The lose panel ---------------------------------------------------------------------------

TEST(RunLoss, ALeaveOrAClockJustPastEndsTheRunElseItFailed) {
  // So far in the past that no span of remembered seconds can reach it, which makes it stand for
  // an event that did not happen.
  constexpr double kNever = -1e18;
  struct Case {
    double left_at, clock_out_at, out_time;
    RunLoss loss;
  };
  // The moments in the table are relative to 1,000. A leave at 998 or a clock that ended at 997
  // still counts, and either at 984 no longer does. When both are recent the leave wins. An
  // out_time of 0 means no clock, 1,000 has just run out and 1,060 has time left.
  const double now = 1'000;
  for (const Case c :
       {Case{kNever, kNever, 0, RunLoss::kFailed}, Case{now - 2, kNever, 0, RunLoss::kLeft},
        Case{now - 2, now - 1, now - 1, RunLoss::kLeft},
        Case{now - 16, kNever, 0, RunLoss::kFailed}, Case{kNever, now - 3, 0, RunLoss::kOutOfTime},
        Case{kNever, now - 16, 0, RunLoss::kFailed}, Case{kNever, kNever, now, RunLoss::kOutOfTime},
        Case{kNever, kNever, now + 60, RunLoss::kFailed}}) {
    EXPECT_EQ(RunLossAt(now, c.left_at, c.clock_out_at, c.out_time), c.loss)
        << c.left_at << " " << c.clock_out_at << " " << c.out_time;
  }
}

// A run lost at the dungeon's hands, by its clock and by the player's own leave reads each in its
// own words; the leave counts only when the player confirmed it.
TEST_F(Results, TheLosePanelSaysHowTheRunEnded) {
  // Ends one run in defeat and returns the advice shown. The text is read before the exit button
  // is pressed, and the press clears the panel for the next call.
  const auto lose = [this] {
    Push(SCFBSceneLogicInfo{
        .scene_type = static_cast<int>(SceneType::ZHUANZHI_FB), .is_finish = 1, .is_pass = 0});
    Step(2);
    const std::string advice = TextOf("FuBenLoseView/lbl_lose_advice");
    Tap("FuBenLoseView/btn_lose_tuichu");
    Step(2);
    return advice;
  };
  EXPECT_NE(lose().find("bested you"), std::string::npos);
  dungeon::OnLeaveFBHandler();
  Step(2);
  // Asking to leave and then cancelling must not mark the run as left, so the next loss still
  // reads as a defeat.
  Tap("Alert/btn_cancel");
  EXPECT_NE(lose().find("bested you"), std::string::npos);
  dungeon::OnLeaveFBHandler();
  Step(2);
  Tap("Alert/btn_ok");
  EXPECT_NE(lose().find("You left early"), std::string::npos);
  // Lets the confirmed leave lapse. While it is remembered it outranks a spent clock, and the case
  // below would read as a leave.
  Wait(16);
  dungeon::SetOutFbTime(static_cast<int64_t>(TimeCtrl::GetServerTime()) - 1);
  EXPECT_NE(lose().find("Time ran out"), std::string::npos);

  // The kick-out that follows a clock run out takes its place, and the run still reads as lost to
  // time; one that comes while the clock has time left, as after a fall, does not.
  const auto kick_out_after = [](double clock_left) {
    // Clears the former clock, sets the dungeon's own end and then overwrites it with a kick-out
    // ten seconds later. With 0 seconds left the stored time ends up 10 seconds ahead, so only the
    // memory that the replaced clock had run out can give the right words. With 120 left there is
    // nothing to remember.
    dungeon::SetOutFbTime(0);
    const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
    dungeon::SetOutFbTime(now + static_cast<int64_t>(clock_left));
    dungeon::SetOutFbTime(now + static_cast<int64_t>(clock_left) + 10);
  };
  Wait(16);
  kick_out_after(0);
  EXPECT_NE(lose().find("Time ran out"), std::string::npos);
  // Lets the spent clock of the previous case lapse, which would otherwise colour this one too.
  Wait(16);
  kick_out_after(120);
  EXPECT_NE(lose().find("bested you"), std::string::npos);
}

// A weapon dungeon: a listed scene made one for the test.
class WeaponRun : public SceneTest {
 protected:
  static constexpr int kWeaponScene = 805;

  // The scene file is written before the client starts, so that the scene is there when the client
  // reads its configuration. Its scene_type is what makes it a weapon dungeon.
  void SetUp() override {
    WriteContent(Format("scripts/config/scenes/scene_%d.json", kWeaponScene),
                 Format(R"({"id": %d, "name": "Armoury Vault", "scene_type": %d, "width": 2000,
                           "height": 1500, "entry_point": {"x": 0, "y": 0}, "monsters": [],
                           "npcs": [], "gathers": [], "decorations": [], "doors": []})",
                        kWeaponScene, static_cast<int>(SceneType::WeaponFb)));
    StartClient();
  }

  // Gives -1 while no message about the run has come, which no real pass time can equal.
  static int PassTime() {
    const auto& info = DailyCtrl::Instance().Runs().Weapon();
    return info ? info->pass_time : -1;
  }
};

TEST_F(WeaponRun, ThePassTimeRunsOnBetweenMessagesUntilTheSceneChanges) {
  EnterScene(kWeaponScene);
  ASSERT_EQ(GetScene().GetSceneType(), SceneType::WeaponFb);
  Push(SCWeaponFbSceneInfo{{.pass_time = 40}});
  // Slightly more than three whole seconds, so the third tick has certainly passed: 40 becomes 43.
  Wait(3.05);
  EXPECT_EQ(PassTime(), 43);
  Push(SCWeaponFbSceneInfo{{.pass_time = 10}});
  Wait(1.05);
  // One second after the new 10 it reads 11. A count still running from the first message would
  // show a larger number or tick twice.
  EXPECT_EQ(PassTime(), 11);  // The latest message wins.
  EnterScene(kField);
  // The value is kept after the scene is left; what must stop is the counting, so it is compared
  // with itself three seconds later.
  const int left_at = PassTime();
  Wait(3);
  EXPECT_EQ(PassTime(), left_at);
}

// A client with one tutorial that points at the win panel's close button.
class WinDuringTutorial : public ClientTest {
 protected:
  // The tutorial file has to be in place before the client starts. Its one step points at
  // close_btn of the win panel, the same name under which the test later looks up the button.
  void SetUp() override {
    WriteContent("scripts/config/auto_new/function_guide_auto.json", R"({
      "guide_list_default_table": {"guide_main_module": "fuben_win_view", "trigger_type": 4},
      "guide_list": [{"id": 1, "step_list": [
        {"step_type": 6, "ui_name": "close_btn", "arrow_tip": "Collect your rewards."}]}]})");
    StartClient();
  }
};

TEST_F(WinDuringTutorial, TheWinWaitsForTheTutorialInsteadOfCountingDown) {
  // The panel must be open before the tutorial starts, because the step points at a button on it.
  dungeon::SetCommonWinData({.star = 1, .close_s = 10});
  Play("guide 1");
  Step(2);
  ASSERT_TRUE(Shows("Collect your rewards."));
  // A second win while the tutorial is showing. The 15 seconds that follow exceed its length of
  // 10, so the panel stands only because no count-down runs.
  dungeon::SetCommonWinData({.star = 2, .close_s = 10});
  Wait(15);
  EXPECT_TRUE(IsShown("FuBenCommonWinView"));
  EXPECT_EQ(TextOf("FuBenCommonWinView/lbl_fb_endtime"), "");
  const std::optional<GuideTarget> close =
      GuideTargets::Instance().Find(GuideModuleName::FubenWinView, GuideUIName::CloseBtn);
  ASSERT_TRUE(close);
  // Pressed through the registered target, the way the tutorial reaches the button, so it has to
  // close the panel just as a tap does.
  close->Press();
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
  EXPECT_FALSE(GuideTargets::Instance().Find(GuideModuleName::FubenWinView, "btn_again"));
}

// The mount tile opens the window of mounts and spirit pets; a tile leaves the panel and its
// count-down where they were.
TEST_F(Results, TheLosePanelsMountTileOpensTheMountAndSpiritPetWindow) {
  // High enough for the mount tile to be offered, which the assertion below confirms before the
  // tap.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
  Push(SCFBSceneLogicInfo{
      .scene_type = static_cast<int>(SceneType::ZHUANZHI_FB), .is_finish = 1, .is_pass = 0});
  Step(2);
  ASSERT_TRUE(IsShown("FuBenLoseView/layout_mount"));
  Tap("FuBenLoseView/layout_mount");
  // The window may take a while to appear, so this polls for up to five seconds instead of looking
  // once.
  EXPECT_TRUE(WaitFor([] { return IsShown("MountLingChongView"); }, 5));
  EXPECT_TRUE(IsShown("FuBenLoseView/btn_lose_tuichu"));
}

}  // namespace
}  // namespace corvanth
