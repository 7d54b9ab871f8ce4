/*
 * Checks the titles a role wears and the ranks of prestige, from the server's messages through the
 * stored data to what the windows draw. Messages are pushed as if they had arrived, the data
 * singletons or the node tree are read back, and requests are looked up among the sent messages.
 * The title tests also cover the HUD's red-name tip and how title pictures stand against HUD
 * panels. A test that opens the title tab does so before its title list arrives, and forgets
 * earlier requests last, so that what it finds sent is its own doing.
 */
#include <functional>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/character/prestige/xianjie_data.h"
#include "features/character/prestige/xianjie_page.h"
#include "features/character/titles/title_data.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "protocol/fashion.h"
#include "support/scene_fixture.h"
#include "ui/notices/avatar_manager.h"
#include "ui/screen_covers.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/view_manager.h"
#include "world/actors/boards/scene_board.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// In the list's order. Their show levels put them as 1000, 1001, 2000, 1003.
constexpr int kWanderer = 1000;
constexpr int kRisingBlade = 1001;
constexpr int kLegend = 1003;
constexpr int kSlayer = 2000;
constexpr int kPetTitle = 9001;

class TitleTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
  }

  void OpenTab(const SCTitleInfo& info) {
    Play("route role_view#role_title\nuntil page_title_list_1");
    Push(info);
    Sent().Clear();
  }

  // Places count from 1 in the order of the list, not by title id, and the order of the taps
  // matters, since a tick past the third is refused.
  void TapCells(std::initializer_list<int> places) {
    for (const int place : places) Tap(Format("page_title_list_%d", place));
    Step(2);
  }

  static std::vector<int> Listed(bool (*matches)(int)) {
    std::vector<int> title_ids;
    for (const TitleRow& row : TitleData::Instance().GetShowTitleCfgList()) {
      if (matches(row.title_id)) title_ids.push_back(row.title_id);
    }
    return title_ids;
  }
};

TEST_F(TitleTest, ThePetsTitleIsSplitFromTheRoles) {
  // The first list holds the owned titles and the second the worn ones. The pet's title comes
  // first among the worn, yet it leaves no gap: the role's two close up and a zero fills the third
  // place.
  Push(SCTitleInfo{{kWanderer, kSlayer}, {kPetTitle, kWanderer, kSlayer}});
  EXPECT_THAT(RoleData::Vo().used_title_list, ElementsAre(kWanderer, kSlayer, 0));
  EXPECT_EQ(RoleData::Vo().use_pet_titleid, kPetTitle);

  Push(PlayerAt(7, kMeadow));
  Push(SCRoleUsedTitleChange{7, {kLegend, kPetTitle}});
  EXPECT_THAT(GetScene().GetRoleByObjId(7)->GetVo().used_title_list, ElementsAre(kLegend, 0, 0));
  // The main role's own choice survives the other player's message, and this list comes without
  // the filling zero.
  EXPECT_THAT(TitleData::Instance().GetUsedTitleId(), ElementsAre(kWanderer, kSlayer));
}

TEST_F(TitleTest, TheWelkinTitlesShareOnePlaceAndSpiritTitlesHaveNone) {
  EXPECT_THAT(Listed(TitleData::IsWelkinTitle), ElementsAre(7001));
  Push(SCTitleInfo{{7003, 7002, 8001}});
  EXPECT_THAT(Listed(TitleData::IsWelkinTitle), ElementsAre(7003));
  EXPECT_THAT(Listed(TitleData::IsJingLingTitle), ElementsAre());
  // With both 7003 and 7002 owned, the list shows 7003 while this call answers 7002, so the two
  // must not be taken for the same title.
  EXPECT_EQ(TitleData::Instance().GetTitleAreaplaceNowID(), 7002);

  const TitleData& data = TitleData::Instance();
  const std::optional<int> key = data.GetShowTitleKeyById(7003);
  ASSERT_TRUE(key);
  // The key counts from 1, hence the step back before indexing. An owned title that the list
  // leaves out, as 7002 and 8001 here, has no key at all.
  EXPECT_EQ(data.GetShowTitleCfgList().at(*key - 1).title_id, 7003);
  EXPECT_FALSE(data.GetShowTitleKeyById(7002));
  EXPECT_FALSE(data.GetShowTitleKeyById(8001));
}

TEST_F(TitleTest, ARedNameTitleGoesInFront) {
  TitleData& data = TitleData::Instance();
  data.SetEvilTitle(9);
  // With three titles worn, the red-name title 9 takes the first one's place: 1, 2, 3 becomes 9,
  // 2, 3. With a zero among them it goes in front and the others move back: 1, 2, 0 becomes 9, 1,
  // 2. If it is there already nothing changes, and an empty list gets it alone.
  const std::pair<std::vector<int>, std::vector<int>> kCases[] = {
      {{1, 2, 3}, {9, 2, 3}}, {{1, 2, 0}, {9, 1, 2}}, {{9, 1}, {9, 1}}, {{}, {9}}};
  for (const auto& [given, stored] : kCases) {
    data.SetUsedTitleId(given);
    EXPECT_EQ(data.GetUsedTitleId(), stored);
  }
}

TEST_F(TitleTest, ARedNameIsExplainedOnceForEachSpell) {
  const auto is_offered_at = [this](int color) {
    Push(SCRoleNameColorChange{kMainObjId, color});
    const MainUiIcon* icon = hud::GetTipIcon(MAINUI_TIP_TYPE::REDNAME);
    return icon && icon->IsVisible();
  };
  ASSERT_TRUE(is_offered_at(1));
  Tap(hud::GetTipIcon(MAINUI_TIP_TYPE::REDNAME)->Name());
  Play("until DescTip slain too many");
  // Once the tip is read, a change from colour 1 to 2 belongs to the same spell and offers
  // nothing. Colour 0 ends the spell, so the next colour 1 is explained anew.
  EXPECT_FALSE(is_offered_at(2));
  EXPECT_FALSE(is_offered_at(0));
  EXPECT_TRUE(is_offered_at(1));
}

TEST_F(TitleTest, SavesTheOwnedTicksInTheirShowOrder) {
  OpenTab({{kWanderer, kLegend, kSlayer}, {kLegend}});
  // The worn Legend is ticked from the start, so places 2 and 5 make three ticks and place 1 is
  // refused. The refused tap still changes the description, which is why the text below is that of
  // the first title.
  TapCells({2, 5, 1});
  EXPECT_TRUE(Shows("three titles at most"));
  EXPECT_EQ(TextOf("label_title_desc"), "Reach level 10.");
  // A tick in its box is the only mark a cell wears; the described title has no frame.
  const auto* hook = dynamic_cast<const Sprite*>(FindNode("page_title_list_2/img_hook"));
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(hook->PicturePath(), ResPath::GetCommon("bg_checkbox_hook"));
  EXPECT_EQ(FindNode("page_title_list_5/img_described"), nullptr);
  // The described badge stands at 1.3 and still clears the description beneath it.
  const Node& badge = *FindNode("ph_title_discr")->Children().front();
  EXPECT_FLOAT_EQ(badge.Scale().x, 1.3F);
  const Rect drawn = badge.BoundsOnScreen();
  EXPECT_FALSE(drawn.Intersects(FindNode("label_title_desc")->BoundsOnScreen()));
  // An overlap as wide as the badge itself means that neither its left nor its right side sticks
  // out of the attribute panel.
  EXPECT_TRUE(FindNode("layout_title_attr")->BoundsOnScreen().Intersection(drawn).width ==
              drawn.width);
  SaveShot("title_tab");
  // The figure wears a ticked title even when the role does not own it, as a preview.
  EXPECT_TRUE(IsShown(Format("ph_title_display/title_%d", kRisingBlade)));

  // Another player's change leaves the choice alone.
  Push(PlayerAt(7, kMeadow));
  Push(SCRoleUsedTitleChange{7, {kWanderer}});
  Tap("btn_show_title");
  // Of the ticks on Rising Blade, Slayer and Legend, the first is dropped because it is not owned.
  // The rest go out by place in the list, not in the order of ticking or by id.
  EXPECT_THAT(Sent().Last<CSTitleOperate>()->used_title_list, ElementsAre(kSlayer, kLegend));
}

// One radio of the tab's own picture for each page of six titles, the first lit at the start.
TEST_F(TitleTest, EachPageOfSixTitlesHasItsRadio) {
  OpenTab({{kWanderer}, {}});
  const int listed = static_cast<int>(TitleData::Instance().GetShowTitleCfgList().size());
  // Rounds up: six titles give 11 / 6 = 1 page, seven give 12 / 6 = 2. An empty list would give 0,
  // which the next line rules out.
  const int pages = (listed + 5) / 6;
  ASSERT_GE(pages, 1);
  EXPECT_EQ(TitleData::Instance().GetTitlePageCount(), pages);
  // Runs one past the last page, so that a radio too many fails as well as a missing one.
  for (int page = 1; page <= pages + 1; ++page) {
    EXPECT_EQ(IsShown(Format("page_title_list/page_dot_%d", page)), page <= pages) << page;
  }
  const auto picture_of = [](int page) {
    const Node* face = FindNode(Format("page_title_list/page_dot_%d", page));
    // The named node may merely wrap its picture, so the search goes down through first children
    // until it meets a Sprite or a node without children.
    while (face && !dynamic_cast<const Sprite*>(face) && !face->Children().empty()) {
      face = face->Children().front().get();
    }
    const auto* picture = dynamic_cast<const Sprite*>(face);
    return picture ? picture->PicturePath() : std::string("(none)");
  };
  EXPECT_EQ(picture_of(1), ResPath::GetCommon("toggle_101_select"));
  if (pages > 1) {
    EXPECT_EQ(picture_of(2), ResPath::GetCommon("toggle_101"));
    Tap("page_title_list/page_dot_2");
    Wait(1);
    EXPECT_EQ(picture_of(2), ResPath::GetCommon("toggle_101_select"));
    EXPECT_EQ(picture_of(1), ResPath::GetCommon("toggle_101"));
  }
}

// A lone page has its radio too.
TEST_F(TitleTest, ALonePageOfTitlesKeepsItsRadio) {
  WriteContent("scripts/config/auto_new/titleconfig_auto.json", R"({"title_list": [
    {"title_id": 1000, "effid": 1000, "desc": "Reach level 10.", "title_show_level": 100},
    {"title_id": 1001, "effid": 1001, "desc": "Reach level 30.", "title_show_level": 201}]})");
  // SetUp has already started a client, so another is started here, after the table is written, to
  // read the two titles from it.
  StartClient();
  EnterScene();
  OpenTab({{}, {}});
  EXPECT_TRUE(IsShown("page_title_list/page_dot_1"));
  EXPECT_FALSE(IsShown("page_title_list/page_dot_2"));
}

// The window stands above the HUD, so a panel of the HUD beneath it hides nothing of the titles
// over the figure, as it hides the boards over figures in the scene.
TEST_F(TitleTest, TheWornTitlesStandOverTheFigureWhateverTheHudHasBeneath) {
  Scope plugged;
  plugged += Hud::AddPart<Label>({.slot = HudSlot::kTaskFollow}, "my tasks");
  OpenTab({{kWanderer, kLegend}, {kLegend}});
  const auto* board = dynamic_cast<const SceneBoard*>(FindNode("ph_title_display/title_board"));
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(IsShown(Format("ph_title_display/title_%d", kLegend)));
  Node& tasks = *FindNode("\"my tasks\"");
  // SetPosition works in the parent's space, so the board's centre on the screen is converted
  // first. This lays the panel right across the title picture.
  tasks.SetPosition(
      tasks.Parent()->ConvertFromScreen(board->Children().front()->BoundsOnScreen().Center()));
  Step(2);
  // Asserts that the panel really lies over the board. Without this the last check would pass just
  // as well with the panel somewhere else.
  ASSERT_TRUE(ScreenCovers::Instance().CoversAnyOf(*board));
  EXPECT_FALSE(board->IsUnderCover());
}

// The same holds for every other window that shows a title picture: a HUD panel beneath the
// window hides none of them.
TEST_F(TitleTest, TheTitlesOfOtherWindowsStandOverTheHud) {
  struct Case {
    std::string_view window;
    std::function<void()> open;
    std::string_view board;
  };
  // Each case brings its own way of opening the window; the fashion one pushes its title levels
  // before the window opens. The paths start with the window's name, so a board of another window
  // is not picked up.
  const Case cases[] = {
      {"award", [this] { Play("route kuafu_onevsn_award"); },
       "KuafuAwardView/ph_title/title_board"},
      {"fashion titles",
       [this] {
         SCNewTitleUpgradeAllInfo levels;
         levels.new_title_upgrade_level_list[1] = {1, 0};
         Push(levels);
         Play("route appearance#appearance_chenghao");
       },
       "AppearanceView/ph_fashion_title/title_board"},
  };
  Scope plugged;
  plugged += Hud::AddPart<Label>({.slot = HudSlot::kTaskFollow}, "my tasks");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    c.open();
    Play(Format("until %s", c.board));
    const auto* board = dynamic_cast<const SceneBoard*>(FindNode(c.board));
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->Children().empty());
    Node& tasks = *FindNode("\"my tasks\"");
    tasks.SetPosition(
        tasks.Parent()->ConvertFromScreen(board->Children().front()->BoundsOnScreen().Center()));
    Step(2);
    ASSERT_TRUE(ScreenCovers::Instance().CoversAnyOf(*board));
    EXPECT_FALSE(board->IsUnderCover());
    // The windows are closed before the next case, so that each board is tested without the
    // previous window still open.
    ViewManager::Instance().CloseAllView();
    Step(2);
  }
}

TEST_F(TitleTest, SavesNothingWithoutAnOwnedTick) {
  OpenTab({});
  Play("tap btn_show_title\nuntil \"Tick a title first.\"");
  // A title that is not owned can be ticked; it is the saving that refuses it. The three refusals
  // here are for no tick, for a tick that is not owned and for having no titles, and none may send
  // a request.
  TapCells({1});
  Play("tap btn_show_title\nuntil \"You have not earned that title yet.\"");
  Play("tap layout_title_add\nuntil \"You have no titles yet.\"");
  EXPECT_EQ(Sent().Count<CSTitleOperate>(), 0);
}

TEST_F(TitleTest, ShowsTheSummedBonusAndTheTimeLeft) {
  // The cast drops the fraction of a second, so a little under five seconds may be left: at 100.7
  // the expiry is 105, which leaves 4.3. The pattern below therefore takes any last digit from 0
  // to 5.
  const int64_t expiry = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 5;
  // The fashion side keeps when the raisable titles lapse.
  SCNewTitleUpgradeAllInfo lapsing;
  lapsing.saved_title_list = {{kWanderer, expiry}, {kRisingBlade, expiry}};
  Push(lapsing);
  OpenTab({{kWanderer, kRisingBlade, 424242}, {kWanderer}});
  // The time left reads as a clock.
  Play("until lbl_title_expiredtime Expires in");
  EXPECT_THAT(TextOf("lbl_title_expiredtime"), testing::MatchesRegex("Expires in 00:0[0-5]"));
  Play("tap layout_title_add");
  Play("until layout_addition_tips Health");
  // Every bonus has its row, a zero too, and reads "+ value"; the defences go by their short names.
  EXPECT_EQ(TextOf("label_addition_nummaxhp"), "+ 1500");
  EXPECT_EQ(TextOf("label_addition_namemaxhp"), LangAt("Common", "AttrName", "max_hp"));
  EXPECT_EQ(TextOf("label_addition_namefangyu"), "Def.");
  EXPECT_EQ(TextOf("label_addition_numpojia"), "+ 0");
  // Seven seconds outlast the five of the expiry, after which the line must be gone.
  Play("wait 7");
  EXPECT_FALSE(Shows("Expires in"));
}

using PrestigeTest = SceneTest;

TEST_F(PrestigeTest, TheDotShowsWhileTheNextRankIsAffordable) {
  EnterScene();
  EXPECT_EQ(Sent().Count<CSShengWangOpera>(), 1);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::shengwang, 4000);
  const int top = XianjieData::Instance().GetMaxXianJieLv();
  // With 4000 prestige the next rank is within reach from ranks 0 and 1 but not from 2. The top
  // rank has no next one, and a negative rank must count as nothing to buy.
  for (const auto& [rank, dots] : {std::pair{0, 1}, {1, 1}, {2, 0}, {top, 0}, {-5, 0}}) {
    Push(SCShengWangInfo{.xianjie_level = rank});
    EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::xianjie_up), dots) << rank;
  }

  Push(PlayerAt(7, kMeadow));
  Push(SCXianJieViewChange{7, 4});
  EXPECT_EQ(GetScene().GetRoleByObjId(7)->GetVo().xianjie_level, 4);
  // The other player's rank 4 stays off the main role, whose record reads 0 here even after the
  // ranks pushed in the loop.
  EXPECT_EQ(RoleData::Vo().xianjie_level, 0);
}

TEST_F(PrestigeTest, TheRanksPageShowsTheNextRankUntilAnotherIsChosen) {
  EnterScene();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::shengwang, 5000);
  Push(SCShengWangInfo{.xianjie_level = 2});
  Play("route role_view#role_xianjie\nuntil prof_xj_xj Disciple");
  EXPECT_FALSE(Shows("Prestige")) << "the ranks keep off the tab bar";
  EXPECT_EQ(TextOf("next_xj_txt"), "Next rank");
  EXPECT_EQ(TextOf("lbl_level_val"), "3");
  EXPECT_EQ(TextOf("lbl_xj_sw"), "5000");
  EXPECT_THAT(TextOf("rich_curShenji_content"), testing::HasSubstr("Divine Bearing"));
  EXPECT_EQ(dynamic_cast<const Sprite&>(*FindNode("img_head")).PicturePath(),
            AvatarManager::GetDefAvatar(RoleData::Vo().prof))
      << "the role's own head, the default while it has none";
  const auto colour_of = [](std::string_view name) {
    return dynamic_cast<const Label&>(*FindNode(name)).Style().color;
  };
  // Short of the next rank's 9000, the requirement reads red; the ranks above the held one are
  // grey.
  EXPECT_EQ(TextOf("lbl_xj_need_sw"), "9000");
  EXPECT_EQ(colour_of("lbl_xj_need_sw"), COLOR3B::RED);
  EXPECT_EQ(colour_of("ph_xj_list_2/lbl_xianjie_name"), COLOR3B::YELLOW);
  EXPECT_EQ(colour_of("ph_xj_list_3/lbl_xianjie_name"), COLOR3B::WHITE);
  SaveShot("prestige_tab");

  // Twelve ranks, four to a page: the arrows turn one page at a time and stop at either end.
  const Node* place = FindNode("ph_xj_list");
  ASSERT_TRUE(place && !place->Children().empty());
  const auto* grid = dynamic_cast<const ScrollView*>(place->Children().front().get());
  ASSERT_NE(grid, nullptr);
  // The first entry is the page before any tap, which holds rank 2. Three taps up give 2, 3, 3 and
  // three down give 2, 1, 1, so the repeated number at each end is the arrow that turns nothing.
  std::vector<int> pages{grid->GetCurPageIndex()};
  for (const char* arrow : {"btn_up", "btn_up", "btn_up", "btn_down", "btn_down", "btn_down"}) {
    Play(Format("tap %s", arrow));
    pages.push_back(grid->GetCurPageIndex());
  }
  EXPECT_THAT(pages, testing::ElementsAre(1, 2, 3, 3, 2, 1, 1));

  Play("tap ph_xj_list_1");
  EXPECT_EQ(TextOf("next_xj_txt"), "Chosen rank");
  EXPECT_EQ(TextOf("lbl_level_val"), "1");
  Play("tap btn_up_xianjie");
  EXPECT_EQ(Sent().Last<CSShengWangOpera>()->opera_type, SHENGWANG_OPERA_XIANJIE_UPLEVEL);
  // The help names the ranks above their account of prestige.
  Play("tap btn_xianjie_attr");
  EXPECT_TRUE(Shows(Lang("Role", "XianjieTips")));
  EXPECT_TRUE(Shows(Lang("Role", "XianjieAfterTips")));
  SaveShot("prestige_help");

  // At the top rank the next panel gives way to its notice, and nothing more is needed.
  Push(SCShengWangInfo{.xianjie_level = XianjieData::Instance().GetMaxXianJieLv()});
  EXPECT_TRUE(IsShown("lbl_max_jie_tips"));
  EXPECT_FALSE(IsShown("layout_xj_next_attr"));
  EXPECT_EQ(TextOf("lbl_xj_need_sw"), "0");
}

TEST_F(PrestigeTest, TheFrameSitsOnTheHeldRankOrOnTheFirstBeforeAny) {
  EnterScene();
  Play("route role_view#role_xianjie");
  Play(Format("until prof_xj_xj %s", Lang("Shengwang", "NoXianjie")));
  // Gathers every framed cell of the page instead of asking about one, so a frame left behind on
  // the old rank fails the test too.
  const auto framed = [] {
    std::vector<int> cells;
    for (int cell = 1; cell <= XianjiePage::kRanksPerPage; ++cell) {
      if (IsShown(Format("ph_xj_list_%d/img_select", cell))) cells.push_back(cell);
    }
    return cells;
  };
  EXPECT_THAT(framed(), testing::ElementsAre(1));
  EXPECT_EQ(TextOf("lbl_level_val"), "1");
  SaveShot("prestige_no_rank");
  Push(SCShengWangInfo{.xianjie_level = 2});
  EXPECT_THAT(framed(), testing::ElementsAre(2));
  // The rank is the same and another field differs, so the message must refresh the page without
  // moving the frame.
  Push(SCShengWangInfo{.xianjie_level = 2, .process_times = 1});
  EXPECT_THAT(framed(), testing::ElementsAre(2)) << "a later message keeps the frame";
}

TEST_F(PrestigeTest, PillsAddUpLevelByLevel) {
  const XianjieData& data = XianjieData::Instance();
  // Pills add up over the levels: ten of level 0 at 40, ten of level 1 at 80 and three of level 2
  // at 120 make 400 + 800 + 360 = 1560 health.
  EXPECT_EQ(data.GetXianDanAttrByLevel(2, 3).max_hp, 10 * 40 + 10 * 80 + 3 * 120);
  // With the last argument true the answer is the worth of a single pill, 120 at level 2, without
  // the levels below. A level takes ten pills, so an eleventh is worth nothing.
  EXPECT_EQ(data.GetXianDanAttrByLevel(2, 3, true).max_hp, 120);
  EXPECT_EQ(data.GetXianDanAttrByLevel(2, 11, true), Attribute{});
  EXPECT_EQ(data.GetMaxXiandanCostGoldByLv(4), 20);
  // A level past the end of the prices costs 0 and is no error.
  EXPECT_EQ(data.GetMaxXiandanCostGoldByLv(11), 0);
}

}  // namespace
}  // namespace corvanth
