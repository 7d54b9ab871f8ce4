#include "base/format.h"
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_alert.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/lobby/kf_boss_page.h"
#include "features/common/items/base_cell.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/boss_cross.h"
#include "protocol/cross_server.h"
#include "support/scene_fixture.h"
#include "ui/lists/list_core.h"

namespace corvanth {
namespace {

// Of the content: ShangGu layer 0 holds the box 3445, the sentinel 3431, the hidden boss 3435 and
// the bosses 3436 and 3437; layer 1 the sentinel 3432 and the boss 3438. The cross-server layer 1
// holds the crystal 126, the stalker 3430 and the bosses 3411 and 3412.
constexpr int kSgBoss = 3436;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }

std::vector<int> IdsOf(const std::vector<BossListRow>* rows) {
  std::vector<int> ids;
  if (rows != nullptr) {
    for (const BossListRow& row : *rows) ids.push_back(row.boss_id());
  }
  return ids;
}

TEST(KfBossRules, PictureNumbersStarCornersNamesAndTimes) {
  EXPECT_EQ(KfBossRules::WordPictureNumber(1000), 1000);
  EXPECT_EQ(KfBossRules::WordPictureNumber(1001), 100);
  EXPECT_EQ(KfBossRules::WordPictureNumber(3441), 344);

  for (const auto& [id, starred] :
       {std::pair{22539, false}, {22540, true}, {22569, true}, {22570, false}}) {
    EXPECT_EQ(KfBossRules::HasStarCorner(id), starred) << id;
  }

  BossListRow hidden{.boss_level = 160, .boss_name = "Ancestor"};
  hidden.row.type = static_cast<int>(MonsterType::HideBoss);
  EXPECT_EQ(KfBossRules::RowName(hidden, true, " (H)"), "Ancestor (H) Lv.160");
  // The ShangGu line beside a hidden boss carries its mark but never its level.
  EXPECT_EQ(KfBossRules::MarkedName(hidden, true, " (H)"), "Ancestor (H)");
  EXPECT_EQ(KfBossRules::MarkedName(hidden, false, " (H)"), "Ancestor");
  EXPECT_EQ(KfBossRules::RowName(hidden, false, " (H)"), "Ancestor Lv.160");
  BossListRow first{.boss_level = 1, .boss_name = "Crystal"};
  EXPECT_EQ(KfBossRules::RowName(first, true, " (H)"), "Crystal");

  EXPECT_FALSE(KfBossRules::ShowsRemainTime(MonsterType::Boss, 1));
  EXPECT_FALSE(KfBossRules::ShowsRemainTime(MonsterType::Boss, -30));
  EXPECT_TRUE(KfBossRules::ShowsRemainTime(MonsterType::Boss, 1.5));
  EXPECT_FALSE(KfBossRules::ShowsRemainTime(MonsterType::Gather, 600));
}

using CrossLists = ClientTest;

TEST_F(CrossLists, LayersListCrystalsThenTheEliteThenTheBossesAndNothingOutsideTwo) {
  BossData& data = BossData::Instance();
  EXPECT_EQ(IdsOf(data.GetCrossLayerBossBylayer(1)), (std::vector<int>{126, 3430, 3411, 3412}));
  EXPECT_EQ(data.GetCrossLayerBossBylayer(1)->at(1).type(), MonsterType::Monster);
  EXPECT_EQ(data.GetCrossLayerBossBylayer(0), nullptr);
  EXPECT_EQ(data.GetCrossLayerBossBylayer(3), nullptr);

  EXPECT_EQ(IdsOf(data.GetSGAllBossByLayer(1)), (std::vector<int>{3445, 3431, 3435, 3436, 3437}));
  EXPECT_EQ(IdsOf(data.GetSGAllBossByLayer(2)), (std::vector<int>{3445, 3432, 3435, 3438}));
  EXPECT_EQ(data.GetSGAllBossByLayer(3), nullptr);
  EXPECT_EQ(data.GetCrossAllBoss().size(), 2u);
  EXPECT_EQ(data.GetSGAllBoss().size(), 2u);
  // Both boxes share one id: the lookup keeps the later layer's.
  ASSERT_NE(data.GetSGAllBossByBossId(3445), nullptr);
  EXPECT_EQ(data.GetSGAllBossByBossId(3445)->row.scene_id, 2201);
}

TEST_F(CrossLists, FlushTimesReadAsClockTimesWhileTheGetterKeepsItsNumbers) {
  BossData& data = BossData::Instance();
  const std::vector<double> numbers = data.GetSGBossFlushTimeStr();
  ASSERT_GE(numbers.size(), 2U);
  EXPECT_DOUBLE_EQ(numbers[0], 12);
  EXPECT_DOUBLE_EQ(numbers[1], 18.3);
  const std::vector<std::string> clock = data.GetSGBossFlushClockTimes();
  EXPECT_EQ(clock[0], "12:00");
  EXPECT_EQ(clock[1], "18:30");
  EXPECT_EQ(clock[2], "20:05");
}

TEST_F(CrossLists, TicketsGrowWithTheEntriesOfTheDayAndNonePastTheSheet) {
  BossData& data = BossData::Instance();
  for (const auto& [entered, tickets] : {std::pair{0, 1}, {2, 3}, {3, 0}}) {
    data.SetSgBossAllInfo({.enter_times = entered});
    EXPECT_EQ(data.GetSGBossEnterComsun(), tickets) << entered;
  }
}

TEST_F(CrossLists, FollowingChangesTheShangGuRecordOrTheCrossServerWordOfItsLayer) {
  BossData& data = BossData::Instance();
  data.SetSgBossLayer({{.boss_id = kSgBoss}});
  data.SetCrossBossConcern(1, kSgBoss, true, BossViewIndex::SGBOSS);
  EXPECT_EQ(data.GetBossRefreshInfoByBossId(kSgBoss)->is_concern, 1);
  EXPECT_EQ(data.GetCrossBossIsConcern(1, 1), 0);

  // 3413 is the first boss of layer 2: bit 0 of the second word, not of the first.
  data.SetCrossBossConcern(2, 3413, true, BossViewIndex::KFBoss);
  EXPECT_EQ(data.GetCrossBossIsConcern(2, 1), 1);
  EXPECT_EQ(data.GetCrossBossIsConcern(1, 1), 0);
  data.SetCrossBossConcern(2, 3413, false, BossViewIndex::KFBoss);
  EXPECT_EQ(data.GetCrossBossIsConcern(2, 1), 0);
}

class CrossPageTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
  }

  KfBossPage* OpenPage(int tab) {
    Ctrl().Open(tab);
    Wait(1);
    return Ctrl().Lobby().View().FindPage<KfBossPage>(tab);
  }

  // The layer bar of the tab shown: the button that is lit.
  static std::optional<int> LitLayer() {
    Node* place = FindNode("BossView/layout_kf_boss");
    if (place == nullptr) return std::nullopt;
    for (const auto& child : place->Children()) {
      if (const auto* bar = dynamic_cast<const ListCore*>(&*child)) return bar->GetSelectIndex();
    }
    return std::nullopt;
  }
};

TEST_F(CrossPageTest, GoingToACrossServerBossHopsToTheChosenLayer) {
  KfBossPage* page = OpenPage(BossViewIndex::KFBoss);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurrentBossId(), 126);
  Tap("BossView/btn_goto_kfkill");
  ASSERT_EQ(Sent().Count<CSCrossStartReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, ACTIVITY_TYPE::KF_BOSS);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->param, 1);
}

TEST_F(CrossPageTest, AShangGuEntryGoesThroughTheTicketDialogWithTheLayerFromZero) {
  KfBossPage* page = OpenPage(BossViewIndex::SGBOSS);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurrentBossId(), 3445);
  EXPECT_TRUE(Shows(Lang("Boss", "SgFlushDes.1", "12:00", "18:30", "20:05", "22:30")));
  Sent().Clear();
  Tap("BossView/btn_goto_kfkill");
  EXPECT_EQ(Sent().Count<CSShangGuBossEnterReq>(), 0);  // The dialog asks first.
  // One ancient ticket (26945, 30 bound gold at the shop) is asked, and none is held: the count is
  // dark red, the worth is shown, and the entry is still the server's to refuse.
  EXPECT_TRUE(Shows("0/1"));
  EXPECT_EQ(FindNode("DabaoEnterConsumView/rich_money")->ShownText(),
            "Worth 30 bound gold at the shop.");
  Tap("DabaoEnterConsumView/btn_enter");
  const std::optional<CSShangGuBossEnterReq> enter = Sent().Last<CSShangGuBossEnterReq>();
  ASSERT_TRUE(enter.has_value());
  EXPECT_EQ(enter->opera_type, SgReqType::ENTER);
  EXPECT_EQ(enter->param1, 0);
  EXPECT_EQ(enter->param2, 3445);
}

// Cross-server layer 2 starts with the crystal 127; ShangGu layer 2 holds the sentinel 3432 second.
TEST_F(CrossPageTest, BothTwoLayerTabsShowTheLayerLastChosenOnEither) {
  KfBossPage* cross = OpenPage(BossViewIndex::KFBoss);
  ASSERT_NE(cross, nullptr);
  Tap("BossView/layout_kf_boss_2");
  EXPECT_EQ(cross->CurrentBossId(), 127);

  KfBossPage* ancient = OpenPage(BossViewIndex::SGBOSS);
  ASSERT_NE(ancient, nullptr);
  EXPECT_EQ(LitLayer(), 2) << "built after the other tab, it keeps the layer";
  Tap("BossView/ph_kfboss_list_2");
  EXPECT_EQ(ancient->CurrentBossId(), 3432);

  Tap("BossView/layout_kf_boss_1");
  OpenPage(BossViewIndex::KFBoss);
  EXPECT_EQ(LitLayer(), 1) << "the bar shows the layer whose bosses it lists";
  EXPECT_EQ(cross->CurrentBossId(), 126);
}

TEST_F(CrossPageTest, StoppingToFollowSendsAtOnceAndStartingAsksUnlessTheBoxWasTicked) {
  KfBossPage* page = OpenPage(BossViewIndex::SGBOSS);
  ASSERT_NE(page, nullptr);
  Tap("BossView/ph_kfboss_list_4");
  ASSERT_EQ(page->CurrentBossId(), kSgBoss);
  Sent().Clear();
  page->FouseOnKfBoss();
  EXPECT_EQ(Sent().Count<CSShangGuBossEnterReq>(), 0);
  ASSERT_TRUE(IsShown("BossAlert"));
  Tap("BossAlert/btn_ok");
  std::optional<CSShangGuBossEnterReq> sent = Sent().Last<CSShangGuBossEnterReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->opera_type, SgReqType::CONCERN);
  EXPECT_EQ(sent->param3, 1);

  page->FouseOnKfBoss();  // Stopping: no dialog.
  sent = Sent().Last<CSShangGuBossEnterReq>();
  EXPECT_EQ(sent->param3, 0);
  EXPECT_FALSE(IsShown("BossAlert"));
}

// The two-layer tabs keep a reminder of their own: switched off on the boss lists, it still asks
// here; switched off on the ancient tab, it stays off on the cross-server tab.
TEST_F(CrossPageTest, TheTwoLayerTabsShareAReminderApartFromTheBossLists) {
  KfBossPage* ancient = OpenPage(BossViewIndex::SGBOSS);
  ASSERT_NE(ancient, nullptr);
  BossView& lobby = Ctrl().Lobby().View();
  lobby.FollowReminder().SetCheckHook();
  Tap("BossView/ph_kfboss_list_4");
  Sent().Clear();
  ancient->FouseOnKfBoss();
  EXPECT_EQ(Sent().Count<CSShangGuBossEnterReq>(), 0);
  ASSERT_TRUE(IsShown("BossAlert"));
  Tap("BossAlert/check_no_tip");
  Tap("BossAlert/btn_ok");
  EXPECT_EQ(Sent().Count<CSShangGuBossEnterReq>(), 1);

  KfBossPage* cross = OpenPage(BossViewIndex::KFBoss);
  ASSERT_NE(cross, nullptr);
  Tap("BossView/ph_kfboss_list_3");
  ASSERT_EQ(cross->CurrentBossId(), 3411);
  cross->FouseOnKfBoss();
  EXPECT_FALSE(IsShown("BossAlert"));
  const std::optional<CSCrossBossReq> follow = Sent().Last<CSCrossBossReq>();
  ASSERT_TRUE(follow.has_value());
  EXPECT_EQ(follow->opera_type, KfReqType::CONCERN);
}

// ---- What the realm's layers and bosses tell ----

// Of the content: the cross-server layer 1 lists the Rift Crystal 126, the Rift Stalker 3430
// and the bosses 3411 and 3412; layer 2 the crystal 127, the stalker 3420 and the boss 3413.
constexpr int kCrystal = 126;
constexpr int kStalker = 3430;
constexpr int kBoss = 3411;

BossData& Model() { return Ctrl().Data(); }

using CrossSceneRecords = ClientTest;

TEST_F(CrossSceneRecords, ALayersWordCountsItsCrystalAndEliteBesideItsBosses) {
  Model().SetCrossBossSceneInfo({.layer = 1,
                                 .left_treasure_crystal_num = 2,
                                 .treasure_crystal_next_flush_timestamp = 5000,
                                 .left_monster_count = 1,
                                 .monster_next_flush_timestamp = 0,
                                 .boss_list = {{.boss_id = kBoss, .is_exist = 1}}});
  const CrossBossRefreshInfo* crystal = Model().GetCrossBossById(kCrystal);
  ASSERT_NE(crystal, nullptr);
  EXPECT_EQ(crystal->left_num, 2);
  EXPECT_EQ(crystal->exist, 1);
  EXPECT_EQ(crystal->next_refresh_time, 5000);
  const CrossBossRefreshInfo* stalker = Model().GetCrossBossById(kStalker);
  ASSERT_NE(stalker, nullptr);
  EXPECT_EQ(stalker->left_num, 1);
  EXPECT_EQ(stalker->exist, 0);  // No return time: none is on its way.
  EXPECT_EQ(Model().GetCrossBossById(kBoss)->left_num, 0);
  // The second layer's word counts its own crystal and stalker, and leaves the first's.
  Model().SetCrossBossSceneInfo(
      {.layer = 2, .left_treasure_crystal_num = 3, .left_monster_count = 4});
  EXPECT_EQ(Model().GetCrossBossById(kCrystal)->left_num, 2);
  EXPECT_EQ(Model().GetCrossBossById(127)->left_num, 3);
  EXPECT_EQ(Model().GetCrossBossById(3420)->left_num, 4);
  EXPECT_EQ(Model().GetCrossBossById(kStalker)->left_num, 1);
  // A layer the sheets lack adds no crystal or stalker.
  Model().SetCrossBossSceneInfo(
      {.layer = 7, .left_treasure_crystal_num = 9, .left_monster_count = 9});
  EXPECT_EQ(Model().GetCrossBossById(kStalker)->left_num, 1);
}

class CrossRecordsPageTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    Ctrl().Open(BossViewIndex::KFBoss);
    Wait(1);
  }

  // The entry chosen on the page, as the model was told.
  static int Chosen() { return Model().GetCurSelectBossID().boss_id; }

  static std::string Counted() { return FindNode("BossView/text_have_crystal")->ShownText(); }
};

// The counts redraw the chosen entry where it stands: the choice does not go back to the first.
TEST_F(CrossRecordsPageTest, TheCrystalAndEliteCountsShowAsTheLayersWordArrives) {
  ASSERT_EQ(Chosen(), kCrystal);
  Push(SCCrossBossSceneInfo{.layer = 1, .left_treasure_crystal_num = 2, .left_monster_count = 1});
  EXPECT_EQ(Counted(), Lang("Boss", "LeftNum", "Rift Crystal", 2));
  Tap("BossView/ph_kfboss_list_2");
  ASSERT_EQ(Chosen(), kStalker);
  EXPECT_EQ(Counted(), Lang("Boss", "LeftNum", "Rift Stalker", 1));
  Push(SCCrossBossSceneInfo{.layer = 1, .left_treasure_crystal_num = 2, .left_monster_count = 0});
  EXPECT_EQ(Chosen(), kStalker);
  EXPECT_EQ(Counted(), Lang("Boss", "LeftNum", "Rift Stalker", 0));
}

// The reply opens the record, which believes the list over the count it claims.
TEST_F(CrossRecordsPageTest, AskingForABosssKillsOpensTheRecordOnTheReply) {
  Tap("BossView/ph_kfboss_list_3");
  ASSERT_EQ(Chosen(), kBoss);
  Sent().Clear();
  Tap("BossView/btn_kfboss_kill");
  const std::optional<CSCrossBossReq> asked = Sent().Last<CSCrossBossReq>();
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->opera_type, KfReqType::KILLRECORD);
  EXPECT_EQ(asked->param1, 1);
  EXPECT_EQ(asked->param2, kBoss);
  EXPECT_FALSE(IsShown("BossKillRecordView"));

  Push(SCCrossBossBossKillRecord{
      .record_count = 9,
      .killer_record_list = {{.uuid = 1, .killer_name = "Ysolde", .dead_timestamp = 100},
                             {.uuid = 2, .killer_name = "{face;1}Rook", .dead_timestamp = 50}}});
  ASSERT_TRUE(IsShown("BossKillRecordView"));
  EXPECT_TRUE(Shows("by Ysolde"));
  EXPECT_TRUE(Shows("by {face;1}Rook"));
  EXPECT_EQ(Model().GetCrossBossBossKillRecord().size(), 2U);
}

// The ShangGu elder 3436 drops 27801, 27802, 22540 and 26958; the rift's second boss 3412 drops
// 27802, 27010, 26958 and the helm 564.
TEST_F(CrossPageTest, DropsShowStarredRewardsWithTheirCornerAndEquipmentWithTwoStars) {
  const auto cell_of = [](int place) -> const BaseCell* {
    const Node* spot = FindNode(Format("BossView/ph_kfrareitem_%d", place));
    if (spot == nullptr) return nullptr;
    for (const std::unique_ptr<Node>& child : spot->Children()) {
      if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) return cell;
    }
    return nullptr;
  };
  const auto corners = [] {
    std::vector<int> starred;
    for (int place = 1; place <= KfBossPage::kDropCells; ++place) {
      if (IsShown(Format("BossView/img_kfstar_%d", place))) starred.push_back(place);
    }
    return starred;
  };

  ASSERT_NE(OpenPage(BossViewIndex::SGBOSS), nullptr);
  Tap("BossView/ph_kfboss_list_4");
  const BaseCell* casket = cell_of(3);
  ASSERT_NE(casket, nullptr);
  EXPECT_EQ(casket->GetData().item_id, 22540);
  EXPECT_NE(ItemData::GetItemConfig(22540), nullptr) << "a starred drop names an item we ship";
  EXPECT_EQ(corners(), std::vector<int>{3});
  EXPECT_FALSE(cell_of(5)->HasData());

  ASSERT_NE(OpenPage(BossViewIndex::KFBoss), nullptr);
  Tap("BossView/ph_kfboss_list_4");
  const BaseCell* helm = cell_of(4);
  ASSERT_NE(helm, nullptr);
  EXPECT_EQ(helm->GetData().item_id, 564);
  EXPECT_EQ(helm->GetData().param.star_level, 2);
  EXPECT_EQ(cell_of(1)->GetData().param.star_level, 0);
  EXPECT_TRUE(corners().empty());
}

// The name and its plate stand on every cross-server row, and on the vale's bosses only.
TEST_F(CrossPageTest, TheNamePlateStandsOnCrossRowsAndOnTheValesBossesOnly) {
  for (const int tab : {BossViewIndex::KFBoss, BossViewIndex::SGBOSS}) {
    SCOPED_TRACE(tab);
    ASSERT_NE(OpenPage(tab), nullptr);
    const bool vale = tab == BossViewIndex::SGBOSS;
    BossData& data = BossData::Instance();
    const std::vector<BossListRow>* rows =
        vale ? data.GetSGAllBossByLayer(1) : data.GetCrossLayerBossBylayer(1);
    ASSERT_NE(rows, nullptr);
    for (size_t i = 0; i < rows->size(); ++i) {
      const std::string row = Format("BossView/ph_kfboss_list_%d/", static_cast<int>(i) + 1);
      const bool plate = !vale || (*rows)[i].type() == MonsterType::Boss;
      EXPECT_EQ(IsShown(row + "kfboss_render_bg2"), plate) << (*rows)[i].boss_id();
      EXPECT_EQ(IsShown(row + "text_kfboss_name"), plate) << (*rows)[i].boss_id();
    }
  }
}

}  // namespace
}  // namespace corvanth
