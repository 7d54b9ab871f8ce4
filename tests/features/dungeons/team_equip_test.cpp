#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/pet_dialogs.h"
#include "features/dungeons/hall/pet_fb_hall.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/team_equip/high_team_equip_page.h"
#include "features/dungeons/team_equip/hte_fuben_panel.h"
#include "features/dungeons/team_equip/team_equip_fb.h"
#include "features/dungeons/team_equip/team_equip_fb_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/fun_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "player/society/team_finder_seams.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/team_equip_fb.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/text/rich_text.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kTab = "FuBenPanelView/";
constexpr std::string_view kTaskView = "EquipTaskView/";
constexpr std::string_view kHtePanel = "HteFubenPanel/";
// The armoury's first scene and the ancient hall's, as the scene list gives them.
constexpr int kArmouryScene = 6181;
constexpr int kHallScene = 6191;

TeamEquipFbData& Model() { return TeamEquipFb::Instance().Data(); }

int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }

void SetRole(int level, int vip_level = 0) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, vip_level);
}

int CellItem(const Node* place) {
  if (place == nullptr) return 0;
  for (const auto& child : place->Children()) {
    const auto* cell = dynamic_cast<const BaseCell*>(child.get());
    if (cell != nullptr && cell->IsVisible() && cell->HasData()) return cell->GetData().item_id;
  }
  return 0;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// ---- The model's rules over the shipped tables

class TeamEquipModelTest : public ClientTest {};

// Layers need 100, 140, 180, 220, 270 and 390: the role takes the last layer that it may enter.
TEST_F(TeamEquipModelTest, TheNaturalLayerIsTheHighestThatTheRoleMayEnter) {
  struct Case {
    int role_level;
    int row;
  };
  for (const Case c : {Case{150, 2}, Case{200, 3}, Case{90, 1}, Case{100, 1}, Case{389, 5},
                       Case{390, 6}, Case{999, 6}}) {
    EXPECT_EQ(Model().GetNaturalLayer(c.role_level), c.row) << c.role_level;
  }
}

// Help entries beyond the day's number never show as a negative count.
TEST_F(TeamEquipModelTest, EntriesLeftNeverFallBelowNoneAndAbsentCountsAsNoneUsed) {
  EXPECT_EQ(Model().GetTeamEquipEntries().left, 3) << "no record yet";
  struct Case {
    int entered;
    int used;
    int left;
  };
  for (const Case c : {Case{1, 1, 2}, Case{3, 3, 0}, Case{5, 3, 0}, Case{-2, 0, 3}}) {
    Push(SCTeamEquipFBRoleInfo{.day_enterfb_times = c.entered});
    const TeamEquipEntries entries = Model().GetTeamEquipEntries();
    EXPECT_EQ(entries.used, c.used) << c.entered;
    EXPECT_EQ(entries.left, c.left) << c.entered;
    EXPECT_EQ(Model().CheckTeamEquipCount(), c.left > 0) << c.entered;
  }
}

TEST_F(TeamEquipModelTest, TheDropChanceFollowsTheLayerAndTheStarsKept) {
  EXPECT_EQ(Model().GetTeamEquipProbability(), "") << "no run yet";
  const TeamEquipFbTable::Layer& second = Model().GetTeamEquipFbCfg().layer.at(1);
  struct Case {
    int stars;
    std::string chance;
  };
  for (const Case& c :
       {Case{3, second.three_star_Prob}, Case{2, second.two_star_Prob},
        Case{1, second.one_star_Prob}, Case{0, second.zero_star_Prob}, Case{7, ""}}) {
    Push(SCTeamEquipFBInfo{.level = 1, .cur_star_num = c.stars});
    EXPECT_EQ(Model().GetTeamEquipProbability(), c.chance) << c.stars;
  }
  Push(SCTeamEquipFBInfo{.level = 40, .cur_star_num = 3});
  EXPECT_EQ(Model().GetTeamEquipProbability(), "") << "a layer past the table";
}

TEST(TeamEquipVipTest, TheNextVipLevelIsTheFirstThatBuysMoreOrTheRolesOwnAtTheTop) {
  // Levels 0-3 allow none, 4-6 one, 7-12 two.
  const VipRightRow row{.params = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2}};
  struct Case {
    int vip;
    int next;
  };
  for (const Case c : {Case{0, 4}, Case{5, 7}, Case{9, 9}, Case{12, 12}}) {
    EXPECT_EQ(TeamEquipFbData::GetVipBuyTimes(row, c.vip), c.next) << c.vip;
  }
  EXPECT_EQ(TeamEquipFbData::GetVipBuyTimes(VipRightRow{.params = {2, 1}}, 0), -1)
      << "more than the top and nothing above";
}

// Rewarded entries may pass the day's entries and those bought: left goes below 0.
TEST_F(TeamEquipModelTest, HighEntriesAreTheDaysAndThoseBoughtLessThoseRewarded) {
  Push(SCYuanGuFBRoleInfo{.have_got_reward_times = 3});
  EXPECT_EQ(Model().GetHTEFbTimes(), std::make_pair(-1, 2));
  Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_TEAM_YUANGU_XIANDIAN_VIP_BUY_TIME,
                            .day_counter_value = 2});
  EXPECT_EQ(Model().GetHTEFbVipBuyTimes(), 2);
  EXPECT_EQ(Model().GetHTEFbTimes(), std::make_pair(1, 4));
  Push(SCYuanGuFBRoleInfo{.have_got_reward_times = 0});
  EXPECT_EQ(Model().GetHTEFbTimes(), std::make_pair(4, 4)) << "each record replaces the count";
}

TEST(HteGradeTest, GradesTakeTheirColoursAndTheNextGradeStopsAtTheTop) {
  struct Case {
    int grade;
    const char* color;
    int next;
  };
  for (const Case c :
       {Case{0, "01ab24", 1}, Case{1, "0178fe", 2}, Case{2, "df22e7", 3}, Case{3, "ffaa00", 4},
        Case{4, "df140f", 4}, Case{9, "df140f", 4}, Case{-3, "01ab24", -2}}) {
    EXPECT_EQ(HteFubenPanel::GradeColor(c.grade), c.color) << c.grade;
    EXPECT_EQ(HteFubenPanel::NextGrade(c.grade), c.next) << c.grade;
  }
}

// ---- The hall's tabs

class TeamEquipTabTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    FunOpen::Instance().ForceOpenFunByName(FunName::FuBenPanel);
    FunOpen::Instance().ForceOpenFunByName(FunName::FubenpanelEquip);
    SetRole(150);
  }

  void OpenTab(std::string_view tab) {
    Play(Format("route fubenpanel#%s", tab));
    Wait(0.5);
  }
  // The client as it stands without the team finder.
  static Token WithoutFinder() {
    return TeamFinderSeams::Instance().open_team_finder.Override(
        [](const TeamFinderGoal&) { return false; });
  }

  static int CellItemAt(std::string_view placeholder) {
    return CellItem(FindNode(Format("%s%s", kTab, placeholder)));
  }

  static const TeamEquipFbTable::Layer& Layer(int row) {
    return Model().GetTeamEquipFbCfg().layer.at(static_cast<size_t>(row - 1));
  }
};

// Every redraw chooses the role's layer again, whichever the player had tapped.
TEST_F(TeamEquipTabTest, EveryRedrawChoosesTheRolesLayerAgain) {
  OpenTab("fubenpanel_equip");
  EXPECT_EQ(CellItemAt("ph_award0"), Layer(2).reward_item.at(0).item_id);
  Tap(Format("%sph_equip_list_1", kTab));
  Wait(0.2);
  EXPECT_EQ(CellItemAt("ph_award0"), Layer(1).reward_item.at(0).item_id);
  Push(SCTeamEquipFBRoleInfo{.day_enterfb_times = 1});
  FuBenPanelCtrl::Instance().Flush();
  Wait(0.2);
  EXPECT_EQ(CellItemAt("ph_award0"), Layer(2).reward_item.at(0).item_id);
}

// The entry line and the match button, with its red dot, stand inside their panel.
TEST_F(TeamEquipTabTest, TheMatchButtonStandsInsideItsPanel) {
  OpenTab("fubenpanel_equip");
  const Rect panel = FindNode(Format("%slayout_fb_enter", kTab))->BoundsOnScreen();
  for (const std::string_view name : {"rich_fb_enter_count", "btn_matching", "img_equip_remind"}) {
    const Node* node = FindNode(Format("%s%s", kTab, name));
    ASSERT_NE(node, nullptr) << name;
    const Rect box = node->BoundsOnScreen();
    EXPECT_GE(box.x, panel.x) << name;
    EXPECT_LE(box.Right(), panel.Right()) << name;
  }
}

// The layer cards stand on one long strip inside the list; the chosen card is raised above its
// neighbours and wears no frame.
TEST_F(TeamEquipTabTest, TheCardsStandOnTheListsStripAndTheChosenOneRisesWithoutAFrame) {
  OpenTab("fubenpanel_equip");
  const Node* list = FindNode(Format("%sph_equip_list", kTab));
  const auto* strip =
      dynamic_cast<const Sprite*>(FindNode(Format("%sph_equip_list/img9_equip_strip", kTab)));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->PicturePath(), ResPath::GetCommon("img9_100"));
  EXPECT_EQ(strip->BoundsOnScreen().width, list->BoundsOnScreen().width);
  EXPECT_LT(strip->ZOrder(), 0);
  const Node* chosen = FindNode(Format("%sph_equip_list_2", kTab));
  const Node* other = FindNode(Format("%sph_equip_list_1", kTab));
  ASSERT_NE(chosen, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_GT(chosen->ZOrder(), other->ZOrder());
  EXPECT_EQ(FindNode(Format("%sph_equip_list_2/img_select", kTab)), nullptr);
}

// A layer's card reads "LV:" and its level, past the peak threshold the peak word and the peak
// level; a layer above the role is greyed with its hint.
TEST_F(TeamEquipTabTest, ALayersCardReadsItsLevelAsAPeakPastTheThresholdAndGreysAboveTheRole) {
  OpenTab("fubenpanel_equip");
  const PeakLevel top = RoleData::GetDianFengLevel(Layer(6).need_role_level);
  ASSERT_TRUE(top.is_peak) << "the shipped top layer lies past the threshold";
  struct Case {
    int row;
    std::string level;
    bool above_role;
  };
  const Case cases[] = {
      {1, Format("LV:%d", Layer(1).need_role_level), false},
      {3, Format("LV:%d", Layer(3).need_role_level), true},
      {6, "LV:" + LangAt("ZhuanshengEquip", "ToggleNameList", 1) + Format("%d", top.level), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Play(Format("drag 900 560 %d 560", c.row > 4 ? 300 : 1100));
    Wait(0.5);
    const std::string card = Format("%sph_equip_list_%d/", kTab, c.row);
    EXPECT_EQ(TextOf(card + "lbl_level"), c.level);
    EXPECT_EQ(IsShown(card + "lbl_hint"), c.above_role);
    const Node* head = FindNode(card + "img_head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->IsGray(), c.above_role);
  }
}

// A layer with three rewards keeps the fourth cell's item from the layer shown before.
TEST_F(TeamEquipTabTest, ALayerWithFewerRewardsKeepsTheCellsItLacks) {
  SetRole(230);
  OpenTab("fubenpanel_equip");
  ASSERT_EQ(Layer(4).reward_item.size(), 4U);
  ASSERT_EQ(Layer(1).reward_item.size(), 3U);
  const int fourth = Layer(4).reward_item.at(3).item_id;
  EXPECT_EQ(CellItemAt("ph_award3"), fourth);
  Tap(Format("%sph_equip_list_1", kTab));
  Wait(0.2);
  EXPECT_EQ(CellItemAt("ph_award0"), Layer(1).reward_item.at(0).item_id);
  EXPECT_EQ(CellItemAt("ph_award3"), fourth);
}

TEST_F(TeamEquipTabTest, SpentEntriesReadNoneInRedWithoutADot) {
  Push(SCTeamEquipFBRoleInfo{.day_enterfb_times = 5});
  OpenTab("fubenpanel_equip");
  const std::string line = TextOf(Format("%srich_fb_enter_count", kTab));
  EXPECT_TRUE(Contains(line, "0/3")) << line;
  // Around the coloured count, the line writes in dark green.
  const auto& rich =
      dynamic_cast<const RichText&>(*FindNode(Format("%srich_fb_enter_count", kTab)));
  EXPECT_EQ(rich.Style().color, COLOR3B::DARK_GREEN);
  EXPECT_EQ(rich.Style().size, 24);
  EXPECT_FALSE(IsShown(Format("%simg_equip_remind", kTab)));
  Remind::Instance().DoRemind(RemindId::fb_team_equip);
  Step(2);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_team_equip), 0);
  Push(SCTeamEquipFBRoleInfo{.day_enterfb_times = 1});
  Step(2);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::fb_team_equip), 1);
}

// With no team finder in the client, the party of one confirms and goes in to the chosen layer.
TEST_F(TeamEquipTabTest, MatchingWithNoFinderAsksThenEntersTheChosenLayerAlone) {
  const Token no_finder = WithoutFinder();
  OpenTab("fubenpanel_equip");
  Sent().Clear();
  Tap(Format("%sbtn_matching", kTab));
  Wait(0.3);
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0) << "not before the answer";
  EXPECT_TRUE(Shows(Lang("NewTeam", "EnterTip")));
  Tap("Alert/btn_ok");
  Wait(0.2);
  const std::optional<CSEnterFB> enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->fb_type, TEAM_EQUIP);
  EXPECT_EQ(enter->param_1, 1);
  EXPECT_EQ(enter->param_2, 1) << "row 2 is mode 1";
}

// The tab's own entry: with no party the finder is asked (and, with none, the player is asked to
// go alone), a party of one is asked, a help entry is asked with its box, and a party with entries
// left goes in at once.
TEST_F(TeamEquipTabTest, TheTabsOwnEntryChecksThePartyAndTheEntriesLeft) {
  const Token no_finder = WithoutFinder();
  struct Case {
    int members;
    int entered;
    std::string asks;  // Empty when it enters at once.
    bool box;
  };
  const Case cases[] = {{0, 0, Lang("NewTeam", "EnterTip"), false},
                        {1, 0, Lang("NewTeam", "EnterTip"), false},
                        {2, 3, Lang("FuBen", "HelpEnterDesc"), true},
                        {2, 1, "", false}};
  for (const Case& c : cases) {
    SCTeamInfo team{.team_index = 1};
    for (int k = 0; k < c.members; ++k) team.team_member_list.push_back({.role_id = k + 1});
    SocietyData::Instance().SetTeamInfo(team);
    Push(SCTeamEquipFBRoleInfo{.day_enterfb_times = c.entered});
    Sent().Clear();
    Play("route team_equip_enter");
    Wait(0.3);
    if (c.asks.empty()) {
      EXPECT_FALSE(IsShown("Alert")) << c.members;
    } else {
      EXPECT_TRUE(Shows(c.asks)) << c.members << " members";
      EXPECT_EQ(IsShown("Alert/check_dont_ask"), c.box) << c.members << " members";
      EXPECT_EQ(Sent().Count<CSEnterFB>(), 0) << "not before the answer";
      Tap("Alert/btn_ok");
      Wait(0.2);
    }
    const std::optional<CSEnterFB> enter = Sent().Last<CSEnterFB>();
    ASSERT_TRUE(enter) << c.members << " members";
    EXPECT_EQ(enter->param_2, 1) << "the chosen row, as a mode";
  }
}

// Every redraw returns to the first boss; a boss with three rewards hides the fourth cell.
TEST_F(TeamEquipTabTest, TheHighTabShowsTheFirstBossAndCountsNoneWhenSpent) {
  Push(SCYuanGuFBRoleInfo{.have_got_reward_times = 3});
  OpenTab("fubenpanel_equip_high");
  const HighTeamEquipFbTable::Layer& first = Model().GetHighTeamEquipFbList().at(0);
  ASSERT_EQ(first.reward_item.size(), 3U);
  EXPECT_EQ(CellItemAt("ph_award_0"), first.reward_item.at(0).item_id);
  EXPECT_EQ(CellItemAt("ph_award_3"), 0) << "hidden";
  EXPECT_EQ(TextOf(Format("%slbl_htefb_enter_times", kTab)),
            Lang("FuBenPanel", "HTEFbEnterTimes", 0, 2));
  const auto* info = dynamic_cast<const RichText*>(FindNode(Format("%srich_fb_info", kTab)));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Style().size, 20);
}

// The chosen warden's row lights its background and wears the frame; the level stands alone.
TEST_F(TeamEquipTabTest, TheChosenWardenRowLightsUpAndWearsTheFrame) {
  OpenTab("fubenpanel_equip_high");
  const auto row = [](int index) { return Format("%sph_list_equip_%d", kTab, index); };
  const auto background = [&row](int index) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(row(index) + "/img9_render_bg"));
    return sprite != nullptr ? sprite->PicturePath() : std::string();
  };
  const auto framed = [&row](int index) {
    const Node* render = FindNode(row(index));
    if (render == nullptr) return false;
    for (const auto& child : render->Children()) {
      const auto* sprite = dynamic_cast<const Sprite*>(child.get());
      if (sprite && sprite->IsVisible() &&
          sprite->PicturePath() == ResPath::GetCommon("img9_222")) {
        return true;
      }
    }
    return false;
  };
  EXPECT_EQ(background(1), ResPath::GetCommon("img9_225"));
  EXPECT_EQ(background(2), ResPath::GetCommon("img9_223"));
  EXPECT_TRUE(framed(1));
  Tap(row(2));
  Wait(0.2);
  EXPECT_EQ(background(1), ResPath::GetCommon("img9_223"));
  EXPECT_EQ(background(2), ResPath::GetCommon("img9_225"));
  EXPECT_TRUE(framed(2));
  EXPECT_FALSE(framed(1));
  const HighTeamEquipFbTable::Layer& second = Model().GetHighTeamEquipFbList().at(1);
  const PeakLevel peak = RoleData::GetDianFengLevel(second.need_role_level);
  EXPECT_EQ(TextOf(row(2) + "/lbl_boss_level"),
            Format("%d", peak.is_peak ? peak.level : second.need_role_level));
}

// The buy button glows while nothing is left and the VIP level may still buy; its dialog buys.
TEST_F(TeamEquipTabTest, TheBuyButtonGlowsOnlyWhenAnEntryMayBeBoughtAndItsDialogBuysOne) {
  Push(SCYuanGuFBRoleInfo{.have_got_reward_times = 2});
  // The glow is the hall's add-entries effect 97, at its place on the button and at its own pace.
  const auto glows = [] {
    const Node* button = FindNode(Format("%sbtn_add_hte_times", kTab));
    if (button == nullptr) return false;
    for (const auto& child : button->Children()) {
      const auto* effect = dynamic_cast<const AnimateSprite*>(child.get());
      if (effect == nullptr || !effect->IsVisible()) continue;
      EXPECT_EQ(effect->Path(), ResPath::GetEffectAnimPath(97));
      EXPECT_DOUBLE_EQ(effect->FrameInterval(), FrameTime::FbAddEff);
      EXPECT_EQ(effect->Position(), (Vec2{25, 27}));
      return true;
    }
    return false;
  };
  SetRole(200, 0);  // VIP 0 buys none.
  OpenTab("fubenpanel_equip_high");
  EXPECT_FALSE(glows());
  SetRole(200, 2);  // VIP 2 buys one.
  FuBenPanelCtrl::Instance().Flush();
  Wait(0.2);
  EXPECT_TRUE(glows());
  Tap(Format("%sbtn_add_hte_times", kTab));
  Wait(0.3);
  EXPECT_EQ(FuBenPanelCtrl::Instance().Pet().BuyView().Kind(), PetFbRules::BuyKind::kHighTeamEquip);
  Sent().Clear();
  Tap("PetBuyView/btn_buy_count");
  Wait(0.2);
  const std::optional<CSYuanGuFBReq> buy = Sent().Last<CSYuanGuFBReq>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->req_type, FB_HIGH_REQ_TYPE_BUY_TIMES);
  Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_TEAM_YUANGU_XIANDIAN_VIP_BUY_TIME,
                            .day_counter_value = 1});
  Wait(0.2);
  EXPECT_FALSE(glows()) << "an entry is left now";
}

// ---- In the dungeons

class TeamEquipSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SetRole(300);
  }

  static std::string Tip() { return TextOf(Format("%srich_star_tips", kTaskView)); }
  static bool TipCut() {
    const auto* tip =
        dynamic_cast<const RichText*>(FindNode(Format("%srich_star_tips", kTaskView)));
    return tip == nullptr || tip->WasCut();
  }
  static std::string Timer() { return TextOf(Format("%srich_boss_timer", kHtePanel)); }
};

// The stars wait while no wave runs; a change plays in, and its tip names the top rating only at
// three stars. The last wave asks for the warden.
TEST_F(TeamEquipSceneTest, TheTaskPanelFollowsWavesAndStars) {
  // The first record comes before the scene has loaded, as the server sends it.
  const int64_t now = Now();
  Push(SCTeamEquipFBInfo{.curr_wave_index = -1,
                         .max_wave_count = 3,
                         .cur_star_num = 3,
                         .prepare_end_timestamp = now + 10});
  EnterScene(kArmouryScene);
  Step(2);
  ASSERT_TRUE(IsShown("EquipTaskView"));
  EXPECT_EQ(dungeon::Records().GetEnterFb(), TEAM_EQUIP);
  EXPECT_FALSE(IsShown(Format("%slayout_star", kTaskView))) << "no wave runs yet";
  ASSERT_TRUE(IsShown("layout_prepare_digits"));
  // In the dungeon's own digits, not the tower's.
  const auto& digits =
      dynamic_cast<const NumberBar&>(*FindNode("layout_prepare_digits")->Children().front());
  EXPECT_EQ(digits.GetRootPath(), "res/xui/fuben/defense_fb_num_");
  // In the screen's middle, though the HUD placed the panel after the count began.
  const Vec2 middle = FindNode("layout_tower_end_time")->BoundsOnScreen().Center();
  const Size screen = Stage::Instance().ScreenSize();
  EXPECT_NEAR(middle.x, screen.width / 2, 1);
  EXPECT_NEAR(middle.y, screen.height * 0.55F, 1);
  Push(SCTeamEquipFBInfo{.curr_wave_index = 0,
                         .max_wave_count = 3,
                         .cur_star_num = 3,
                         .next_star_timestamp = now + 90,
                         .kill_monster_num = 2,
                         .cur_wave_monster_num = 6});
  Step(2);
  EXPECT_TRUE(IsShown(Format("%slayout_star", kTaskView)));
  EXPECT_FALSE(IsShown("layout_prepare_digits"));
  EXPECT_TRUE(Contains(Tip(), "Top rating")) << Tip();
  EXPECT_FALSE(TipCut()) << Tip();
  EXPECT_EQ(TextOf(Format("%srich_txt", kTaskView)), Lang("FuBen", "KillAllMonster"));
  Push(SCTeamEquipFBInfo{.curr_wave_index = 2,
                         .max_wave_count = 3,
                         .cur_star_num = 2,
                         .next_star_timestamp = now + 60,
                         .kill_monster_num = 0,
                         .cur_wave_monster_num = 1});
  Step(2);
  EXPECT_FALSE(Contains(Tip(), "Top rating")) << Tip();
  EXPECT_FALSE(TipCut()) << Tip();  // The whole chance shows while the block flies in.
  EXPECT_EQ(TextOf(Format("%srich_txt", kTaskView)), Lang("FuBen", "KillBoss"));
  EXPECT_EQ(TextOf(Format("%srich_boshu", kTaskView)), "Last wave 3: slain 0/1");
  for (const auto& [line, size] :
       {std::pair{"rich_boshu", 22}, {"rich_txt", 22}, {"rich_star_tips", 20}}) {
    const auto& rich = dynamic_cast<const RichText&>(*FindNode(Format("%s%s", kTaskView, line)));
    EXPECT_EQ(rich.Style().size, size) << line;
  }
  // The wave and goal lines stand on the plate, some way in from either edge.
  for (const char* line : {"rich_boshu", "rich_txt"}) {
    const Node& words = *FindNode(Format("%s%s", kTaskView, line));
    const Rect plate = words.Parent()->Children().front()->BoundsOnScreen();
    EXPECT_GE(words.BoundsOnScreen().x, plate.x + 6) << line;
    EXPECT_LE(words.BoundsOnScreen().Right(), plate.Right() - 6) << line;
  }
  // Each change replays the block's one flourish rather than leaving another sprite behind.
  for (const int stars : {1, 0}) {
    Push(SCTeamEquipFBInfo{.curr_wave_index = 2,
                           .max_wave_count = 3,
                           .cur_star_num = stars,
                           .next_star_timestamp = Now() + 90});
    Wait(4);
  }
  ASSERT_TRUE(IsShown(Format("%slayout_star", kTaskView)));
  const std::function<int(const Node&)> flourishes = [&](const Node& node) {
    int count = dynamic_cast<const AnimateSprite*>(&node) ? 1 : 0;
    for (const auto& child : node.Children()) count += flourishes(*child);
    return count;
  };
  EXPECT_EQ(flourishes(*FindNode(Format("%slayout_star", kTaskView))), 1);
  EnterScene();
  EXPECT_FALSE(IsShown("EquipTaskView"));
}

// The lose and win panels open 1.5 s after the record that ends the run; the lose path leaves the
// red dot alone.
TEST_F(TeamEquipSceneTest, ARunsEndOpensItsPanelAfterADelay) {
  EnterScene(kArmouryScene);
  Push(SCTeamEquipFBRoleInfo{.is_fb_info = 1, .is_pass = 0});
  Wait(1.2);
  EXPECT_FALSE(IsShown("FuBenLoseView"));
  Wait(0.6);
  EXPECT_TRUE(IsShown("FuBenLoseView"));
  Play("key escape");
  Push(SCTeamEquipFBRoleInfo{.is_fb_info = 1,
                             .is_pass = 1,
                             .star_num = 2,
                             .get_exp = 5000,
                             .reward_item_list = {{.item_id = 527, .num = 1}}});
  Wait(1.2);
  EXPECT_FALSE(IsShown("FuBenCommonWinView"));
  Wait(0.6);
  EXPECT_TRUE(IsShown("FuBenCommonWinView"));
}

// The first record opens the panel without a banner; a rise shows the banner, and a second rise
// within its three seconds shows the new grade and hides three seconds after it.
TEST_F(TeamEquipSceneTest, TheHighPanelOpensWithItsRecordAndBannersEachRise) {
  const int64_t now = Now();
  Push(SCYuanGuFBInfo{.cur_level_num = 0, .next_level_timestamp = now + 45});
  Step(2);
  EXPECT_FALSE(IsShown("HteFubenPanel")) << "not outside its scene";
  EnterScene(kHallScene);
  Push(SCYuanGuFBInfo{.cur_level_num = 1, .next_level_timestamp = now + 45});
  Step(2);
  ASSERT_TRUE(IsShown("HteFubenPanel"));
  EXPECT_FALSE(IsShown(Format("%slayout_level_change", kHtePanel)));
  // Every line of the panel writes at 20.
  for (const char* line : {"rich_prog", "rich_boss_level", "rich_boss_timer", "rich_fuben_des"}) {
    const auto& rich = dynamic_cast<const RichText&>(*FindNode(Format("%s%s", kHtePanel, line)));
    EXPECT_EQ(rich.Style().size, 20) << line;
  }
  Push(SCYuanGuFBInfo{.cur_level_num = 2, .next_level_timestamp = now + 90});
  Wait(2);
  EXPECT_TRUE(IsShown(Format("%slayout_level_change", kHtePanel)));
  Push(SCYuanGuFBInfo{.cur_level_num = 3, .next_level_timestamp = now + 135});
  Wait(2);
  EXPECT_TRUE(IsShown(Format("%slayout_level_change", kHtePanel))) << "the second rise's 3 s";
  Wait(1.5);
  EXPECT_FALSE(IsShown(Format("%slayout_level_change", kHtePanel)));
  EnterScene();
  EXPECT_FALSE(IsShown("HteFubenPanel"));
}

TEST_F(TeamEquipSceneTest, TheHighTimerNamesTheNextGradeOrSaysThereIsNone) {
  EnterScene(kHallScene);
  const int64_t now = Now();
  Push(SCYuanGuFBInfo{.cur_level_num = 3, .next_level_timestamp = now + 30});
  Step(2);
  EXPECT_TRUE(Contains(Timer(), "Tyrant")) << Timer();
  // Each of its lines stands in the middle of the panel's column.
  const Node* timer = FindNode(Format("%srich_boss_timer", kHtePanel));
  ASSERT_NE(timer, nullptr);
  ASSERT_FALSE(timer->Children().empty());
  std::map<int, std::pair<float, float>> lines;  // Each line's left and right, by its height.
  const auto walk = [&](const Node& parent, const auto& self) -> void {
    for (const auto& child : parent.Children()) {
      if (const auto* run = dynamic_cast<const Label*>(child.get());
          run != nullptr && !run->Text().empty()) {
        const Rect words = run->BoundsOnScreen();
        auto [at, fresh] = lines.try_emplace(static_cast<int>(words.y), words.x, words.Right());
        at->second = {std::min(at->second.first, words.x),
                      std::max(at->second.second, words.Right())};
      }
      self(*child, self);
    }
  };
  walk(*timer, walk);
  ASSERT_FALSE(lines.empty());
  for (const auto& [y, span] : lines) {
    EXPECT_NEAR((span.first + span.second) / 2, timer->BoundsOnScreen().Center().x, 1) << y;
  }
  Push(SCYuanGuFBInfo{.cur_level_num = 4, .next_level_timestamp = now + 30});
  Step(2);
  EXPECT_TRUE(Contains(Timer(), "Tyrant")) << "the top grade stays the next";
  Push(SCYuanGuFBInfo{.cur_level_num = 2, .next_level_timestamp = 0});
  Step(2);
  EXPECT_EQ(Timer(), Lang("FuBenPanel", "HTEFbBossShow"));
  Push(SCYuanGuFBInfo{.cur_level_num = 0, .next_level_timestamp = 0});
  Step(2);
  EXPECT_FALSE(IsShown(Format("%srich_boss_timer", kHtePanel)));
  Push(SCYuanGuFBInfo{.cur_level_num = 1, .next_level_timestamp = now - 5});
  Step(2);
  EXPECT_EQ(Timer(), Lang("FuBenPanel", "HTEFbBossTimeOut"));
}

// ---- Against the practice server

using TeamEquipRunsTest = PracticeTest;

bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }

// The day's entries reward the party; past them a run still counts, as a help entry with no
// spoils, until the help entries are spent too.
TEST_F(TeamEquipRunsTest, EntriesPastTheDaysNumberHelpWithoutSpoilsUntilTheyAreSpent) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(Model().GetTeamEquipEntries().used, 1);
  const auto run_once = [&](bool rewarded) {
    TeamEquipFb::EnterTeamEquip(0);
    ASSERT_TRUE(WaitFor([] { return InScene(SceneType::TEAM_EQUIP_FB); }, 10));
    Play("/gm teclear:");
    ASSERT_TRUE(WaitFor([] { return Model().GetTeamEquipRoleInfo()->is_fb_info == 1; }, 5));
    EXPECT_EQ(Model().GetTeamEquipRoleInfo()->is_pass, 1);
    EXPECT_EQ(Model().GetTeamEquipRoleInfo()->reward_item_list.empty(), !rewarded);
    dungeon::SendLeaveFB();
    ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  };
  run_once(true);
  run_once(true);
  EXPECT_EQ(Model().GetTeamEquipEntries().left, 0);
  run_once(false);
  run_once(false);
  TeamEquipFb::EnterTeamEquip(0);
  Wait(2);
  EXPECT_TRUE(InScene(SceneType::Common)) << "the help entries are spent";
  EXPECT_EQ(Model().GetTeamEquipRoleInfo()->day_enterfb_times, 5);
}

}  // namespace
}  // namespace corvanth
