/*
 * Plays both server and player against the climbing tower's window: records are pushed in as
 * messages, buttons are tapped, and labels, shown nodes and outgoing messages are read back.
 * PataTest supplies the opening and the tower record, and PataWelkinTest adds the sky tower's
 * record and its page. Opening a tab also empties the list of sent messages, so an entry count
 * covers only what happened since the last opening. Records go to the controllers' shared data,
 * which can be filled before the window opens or while it is closed.
 */
#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/sound/sound_device.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/pata/pa_ta_fu_ben_view.h"
#include "features/dungeons/pata/pata_ctrl.h"
#include "features/dungeons/pata/pata_welkin_page.h"
#include "features/dungeons/tower/welkin_ctrl.h"
#include "framework/resources/res_path.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/scene_type.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kTopLevel = 12;  // The last floor of the tower's table.

// Counts the enter requests of one dungeon type since the list was last cleared; each comparison
// adds 1 or 0.
int Entries(SentMessages& sent, int fb_type) {
  int entries = 0;
  for (const CSEnterFB& enter : sent.All<CSEnterFB>()) entries += enter.fb_type == fb_type;
  return entries;
}

class PataTest : public ClientTest {
 protected:
  void OpenAt(int tab) {
    PataCtrl::Instance().Open(tab);
    Wait(0.5);
    // Must come after the wait, so that requests sent by the opening itself don't count towards a
    // test.
    Sent().Clear();
  }
  // Only the player's own floor has to be given; the server-wide defaults are nonzero, so their
  // labels have something to show.
  void Record(int self, int global = 9, int64_t power = 500, std::string name = "Lan") {
    Push(SCPataFbAllInfo{.self_pass_level = self,
                         .global_pass_level = global,
                         .global_winner_capability = power,
                         .global_winner_name = std::move(name)});
    Wait(0.2);
  }
};

// The list runs from the fifth floor ahead down to the next one and is cut off at the top floor.
// After 7 passed floors it holds 12 to 8; after 10 only 12 and 11 remain.
TEST_F(PataTest, TheTowerTabListsTheFiveFloorsAheadWithTheNextOneChosen) {
  struct Case {
    int self_pass;
    std::vector<int> floors;  // Top to bottom.
    const char* button;
  };
  const Case cases[] = {{0, {5, 4, 3, 2, 1}, "Challenge Floor 1"},
                        {7, {12, 11, 10, 9, 8}, "Challenge Floor 8"},
                        {kTopLevel - 2, {12, 11}, "Challenge Floor 11"}};
  OpenAt(PaTa_Tab::TTT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.self_pass);
    Record(c.self_pass);
    const std::vector<PataLevelRow> rows = PataCtrl::Instance().Data().GetPaTaFBGridDataList();
    std::vector<int> floors;
    for (const PataLevelRow& row : rows) floors.push_back(row.level);
    EXPECT_EQ(floors, c.floors);
    EXPECT_EQ(TextOf("PaTaFuBenView/btn_pata_tiaozhan"), c.button);
    // The chosen level is the lowest one, and fills the detail beside the list.
    EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_ceng"), std::to_string(c.floors.back()));
    EXPECT_TRUE(IsShown("PaTaFuBenView/ph_pata_cell_1"));
  }
}

// The two tabs wear the common button plate, the shown one its lit twin.
TEST_F(PataTest, TheTabsWearTheCommonButtonPlate) {
  OpenAt(PaTa_Tab::TXG);
  // The plate's picture is the first child of the button's first child. The reference cast throws
  // if that node is not a sprite, while a missing button gives a readable text for the comparison.
  const auto plate = [](int tab) {
    const Node* button = FindNode(Format("PaTaFuBenView/tabbar/tab_%d", tab));
    if (!button) return std::string("<not shown>");
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  EXPECT_EQ(plate(PaTa_Tab::TTT), ResPath::GetCommon("btn_107"));
  EXPECT_EQ(plate(PaTa_Tab::TXG), ResPath::GetCommon("btn_107_select"));
}

// A zero is shown as blank, not as "0 F", and the braces in the name must reach the label
// untouched.
TEST_F(PataTest, TheServersRecordLeavesZeroesOutAndShowsTheNameAsSent) {
  OpenAt(PaTa_Tab::TTT);
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_myrecord"), "");
  Record(3, 0, 0, "{i;22000}Fox");
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_myrecord"), "3 F");
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_highest"), "");
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_passcapability"), "");
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_firstpass"), "{i;22000}Fox");
  Record(3, 9, 1234);
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_highest"), "9 F");
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_passcapability"), "1234");
}

TEST_F(PataTest, ARecordThatArrivesWhileClosedShowsAtTheNextOpening) {
  OpenAt(PaTa_Tab::TTT);
  Record(2);
  Tap("PaTaFuBenView/btn_close_window");
  Wait(0.5);
  // Nothing is on screen to take this record, so the 5 can only come from the stored data when the
  // window opens again.
  Record(5);
  OpenAt(PaTa_Tab::TTT);
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_myrecord"), "5 F");
}

// With floor 12 passed there is no next floor: the list is empty, the detail falls back to
// placeholder texts, and a tap on the challenge button sends nothing.
TEST_F(PataTest, AtTheTopTheChallengeIsDisabledAndTheNextFloorUnknown) {
  OpenAt(PaTa_Tab::TTT);
  Record(kTopLevel);
  EXPECT_TRUE(PataCtrl::Instance().Data().GetPaTaFBGridDataList().empty());
  EXPECT_EQ(TextOf("PaTaFuBenView/btn_pata_tiaozhan"), "Summit reached");
  auto* challenge = dynamic_cast<PushButton*>(FindNode("PaTaFuBenView/btn_pata_tiaozhan"));
  ASSERT_NE(challenge, nullptr);
  EXPECT_EQ(challenge->Caption().Style().size, 24);  // Smaller than a floor's challenge.
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_zhanli"), "??????");
  EXPECT_EQ(TextOf("PaTaFuBenView/text_pata_ceng"), "Coming soon");
  EXPECT_FALSE(IsShown("PaTaFuBenView/img_pata_up_btn"));
  Tap("PaTaFuBenView/btn_pata_tiaozhan");
  EXPECT_EQ(Entries(Sent(), FBCT_PATA), 0);
}

TEST_F(PataTest, TheWindowSoundsAsItOpens) {
  std::vector<std::string> played;
  // Connected before the opening, since the sound plays during it. The token is declared after the
  // vector it writes to, so it is destroyed first.
  const Token listening = SoundDevice::Instance().on_effect.Connect(
      [&played](const std::string& path) { played.push_back(path); });
  OpenAt(PaTa_Tab::TTT);
  EXPECT_THAT(played, testing::Contains("res/audio/other/open_close_ui.mp3"));
}

TEST_F(PataTest, TheChallengeEntersTheTowerAndClosesTheWindow) {
  OpenAt(PaTa_Tab::TTT);
  Record(4);
  Tap("PaTaFuBenView/btn_pata_tiaozhan");
  EXPECT_EQ(Entries(Sent(), FBCT_PATA), 1);
  Wait(0.5);
  EXPECT_FALSE(IsShown("PaTaFuBenView"));
}

// The rewards follow the last passed floor in the record, and without any passed floor the list is
// empty.
TEST_F(PataTest, AFinishedTowerFloorListsTheLevelsPassRewards) {
  Record(3);
  const std::vector<ItemDataWrapper> rewards = PataCtrl::Instance().Data().GetPataFbFinishReward();
  // Floor 3 has all three pass rewards; floor 4 has two.
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].item_id, 22000);
  Record(4);
  EXPECT_EQ(PataCtrl::Instance().Data().GetPataFbFinishReward().size(), 2u);
  Record(0);
  EXPECT_TRUE(PataCtrl::Instance().Data().GetPataFbFinishReward().empty());

  // The record stands at 0 after the checks above. It is put back to 3 so that the finish message
  // finds three rewards: the third cell shows, the fourth does not.
  Record(3);
  Push(SCFBSceneLogicInfo{
      .scene_type = static_cast<int>(SceneType::Fb_Welkin), .is_finish = 1, .is_pass = 1});
  Wait(0.5);
  EXPECT_TRUE(IsShown("FuBenNextView/ph_cell_3"));
  EXPECT_FALSE(IsShown("FuBenNextView/ph_cell_4"));
}

// The sky tower seen from the climbing tower's window: four terraces.
class PataWelkinTest : public PataTest {
 protected:
  // The record goes in before the opening, so the page is built from it.
  void OpenTowerAt(int pass_level) {
    Push(SCTianxiangeInfo{.level = pass_level, .fetch_level = pass_level});
    OpenAt(PaTa_Tab::TXG);
  }
  // The page has to exist, so call this only after the tab has been opened.
  PataWelkinPage& Page() {
    return *PataCtrl::Instance().View().FindPage<PataWelkinPage>(PaTa_Tab::TXG);
  }
};

TEST_F(PataWelkinTest, TheFigureStandsOnItsTerraceOfFour) {
  // The terrace is the remainder of the passed level by four, with 4 in place of 0: level 6 stands
  // on 2, level 4 on 4, and level 0 also on 4.
  const std::pair<int, int> cases[] = {{0, 4}, {1, 1}, {4, 4}, {5, 1}, {6, 2}};
  for (const auto& [pass, terrace] : cases) {
    SCOPED_TRACE(pass);
    OpenTowerAt(pass);
    EXPECT_EQ(Page().CurRoleIndex(), terrace);
    const auto rows = WelkinCtrl::Instance().Data().GetTerraceListCfgByLevel(pass, 4);
    ASSERT_EQ(rows.size(), 4u);
    // The four rows start at the group of the next level. For 6 that is 6 / 4 * 4 + 1 = 5; for 4
    // it is 5 as well, although the figure still stands on terrace 4.
    EXPECT_EQ(rows[0]->level, pass / 4 * 4 + 1);
    Tap("PaTaFuBenView/btn_close_window");
    Wait(0.5);
  }
}

TEST_F(PataWelkinTest, OnlyTheNextTerraceCanBeClimbed) {
  struct Case {
    int pass_level;
    int terrace;
    bool walks;
    int entries;  // Once everything has settled.
    bool refused;
  };
  // With 6 passed the figure is on terrace 2: 3 is next and is walked to, 1 is already passed and
  // stays silent, 4 is too far and is refused. With 0 passed, terrace 1 is entered without a walk.
  const Case cases[] = {{0, 1, false, 1, false},
                        {0, 2, false, 0, true},
                        {6, 3, true, 1, false},
                        {6, 1, false, 0, false},
                        {6, 4, false, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pass_level << " " << c.terrace);
    OpenTowerAt(c.pass_level);
    Page().OnClickTerrace(c.terrace);
    // Read straight after the click, before the wait lets the walk end and the request go out.
    EXPECT_EQ(Page().IsPlayAnim(), c.walks);
    EXPECT_EQ(Shows("Clear the floors below first."), c.refused);
    Wait(4);
    EXPECT_EQ(Entries(Sent(), FBCT_WELKIN), c.entries);
    // Opens the tab again, whatever the click did to the window, so that the close button is there
    // to tap.
    PataCtrl::Instance().Open(PaTa_Tab::TXG);
    Tap("PaTaFuBenView/btn_close_window");
    // A refusal still on screen would make the next case's text check true.
    Wait(6);
  }
}

TEST_F(PataWelkinTest, AtTheTopEveryTerraceSaysSo) {
  OpenTowerAt(WelkinCtrl::Instance().Data().GetCfgMaxLevel());
  for (int terrace = 1; terrace <= PataWelkinPage::kTerraces; ++terrace) {
    Page().OnClickTerrace(terrace);
  }
  EXPECT_TRUE(Shows("You have climbed to the top of the Sky Pavilion."));
  // As long as the wait that lets a walk finish in the test above, so a late request would be
  // counted too.
  Wait(4);
  EXPECT_EQ(Entries(Sent(), FBCT_WELKIN), 0);
}

TEST_F(PataWelkinTest, ThePreviewShowsTheTitleHeldAndTheNext) {
  OpenTowerAt(0);
  PataCtrl::Instance().OpenWelkinPreView();
  Wait(0.5);
  EXPECT_EQ(TextOf("FBWelkinPreView/label_name_cur"), "No title yet");
  EXPECT_EQ(TextOf("FBWelkinPreView/label_gongji_cur"), "0");
  EXPECT_EQ(TextOf("FBWelkinPreView/label_name_next"),
            WelkinCtrl::Instance().Data().GetCfgByLevel(1)->title_name);
  EXPECT_FALSE(IsShown("FBWelkinPreView/lbl_reach_top"));
  Tap("FBWelkinPreView/btn_preview_ok");
  Wait(0.5);

  // The top is read from the table, so the test holds whatever its length. At that level the side
  // for the next title gives way to the notice.
  const int top = WelkinCtrl::Instance().Data().GetCfgMaxLevel();
  Push(SCTianxiangeInfo{.level = top, .fetch_level = top});
  PataCtrl::Instance().OpenWelkinPreView();
  Wait(0.5);
  EXPECT_TRUE(IsShown("FBWelkinPreView/lbl_reach_top"));
  EXPECT_FALSE(IsShown("FBWelkinPreView/layout_right_info"));
  EXPECT_EQ(TextOf("FBWelkinPreView/label_zhanli_total"),
            std::to_string(WelkinCtrl::Instance().Data().GetTotalZhanliByLevel(top)));
}

}  // namespace
}  // namespace corvanth
