/*
 * Tests the seal-ground bosses from the rules up: seal pairs, ticket cost and the energy bar are
 * called as plain functions, the lobby page and ticket dialog are driven by taps, and the panel
 * and scene logic inside a ground answer to pushed server messages. A push changes the model,
 * after which a case reads the shown text, the chosen target or the requests sent. The lobby,
 * panel and ground fixtures share one base, which enters a scene and sets the VIP level the entry
 * allowance depends on. Sent requests pile up, so cases that judge a later step clear them first.
 */
#include <optional>
#include <string>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/shengyin/shengyin_boss.h"
#include "features/bosses/shengyin/shengyin_boss_page.h"
#include "features/bosses/shengyin/shengyin_rules.h"
#include "features/bosses/shengyin/shenyin_boss_view.h"
#include "features/bosses/shengyin/sy_ticket_view.h"
#include "features/common/items/base_cell.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/boss_shengyin.h"
#include "protocol/cross_server.h"
#include "protocol/day_counter.h"
#include "protocol/game_enum.h"
#include "protocol/scene.h"
#include "protocol/vip.h"
#include "support/item_fixture.h"
#include "support/scene_fixture.h"
#include "world/actors/role.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

// Of the content: VIP 6 gives four entries a day; the ticket rows ask 1, 2 and 3 tokens; a token
// costs 30 bound gold. Boss 3601 of the first layer asks no seals, 3602 beside it asks some.
constexpr int kVip = 6;
constexpr int kEntriesAllowed = 4;
constexpr int kTicket = 27597;
constexpr int kTicketPrice = 30;
constexpr int kFreeBoss = 3601;
constexpr int kSealedBoss = 3602;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }

// Fills only the seal pair that belongs to the layer. The pair holds pointers to members, so the
// same two lines write whichever fields that layer tests. A layer without a pair, such as 0 or 4,
// drops both numbers and keeps the default figures.
ShengYinBossEntry EntryOf(int layer, int64_t penetration, int64_t resistance) {
  ShengYinBossEntry entry{.layer = layer};
  if (const std::optional<SYSealPair> pair = SYSealPairOfLayer(layer)) {
    entry.figures.*(pair->boss_penetration) = penetration;
    entry.figures.*(pair->boss_resistance) = resistance;
  }
  return entry;
}

// The numbers are differences, so 0 just meets the demand and a negative one falls short. Both
// halves must hold: 5 and -1 fail together. Layers 0 and 4 have no pair and are never met, even
// with nothing falling short.
TEST(ShengYinSealPair, EachLayerTestsItsOwnPairAndOffTheLayersNothingIsMet) {
  struct Case {
    int layer;
    SYBossAttrs differences;
    bool met;
  };
  const Case cases[] = {
      {1, {.yaolichuantou = 0, .yaolidikang = 0}, true},
      {1, {.yaolichuantou = 5, .yaolidikang = -1}, false},
      // Another force's shortfall does not count against the layer.
      {2, {.yaolichuantou = -50, .molichuantou = 1, .molidikang = 0}, true},
      {3, {.shenlichuantou = -1, .shenlidikang = 9}, false},
      {0, {}, false},
      {4, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSYPairMet(c.differences, c.layer), c.met) << c.layer;
}

// On layer 1 a zero in either value, as in 0 and 200 or 300 and 0, gives the plain ChuanDai4 line,
// which takes no figures. Layers 2 and 3 keep their own formatted line even when both values are
// 0.
TEST(ShengYinSealPair, OnlyTheFirstLayerFallsBackOnThePlainLineWhenItsBossLacksAValue) {
  struct Case {
    ShengYinBossEntry entry;
    std::string_view key;
    bool formatted;
  };
  const Case cases[] = {
      {EntryOf(1, 0, 200), "ChuanDai4", false},  {EntryOf(1, 300, 0), "ChuanDai4", false},
      {EntryOf(1, 300, 200), "ChuanDai1", true}, {EntryOf(2, 0, 0), "ChuanDai2", true},
      {EntryOf(3, 0, 0), "ChuanDai3", true},
  };
  for (const Case& c : cases) {
    const std::optional<SYRequirementText> text = SYRequirementOf(c.entry);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->key, c.key);
    EXPECT_EQ(text->formatted, c.formatted);
  }
  // Layer 4 has no requirement at all, so callers must test the optional before using the text.
  EXPECT_FALSE(SYRequirementOf(EntryOf(4, 1, 1)).has_value());
  EXPECT_TRUE(ShengYinBossPage::FiguresOf(EntryOf(0, 1, 1)).empty());
}

// The arguments are tokens owned, tokens needed and the price of one. Owning 1 of 3 costs the
// missing 2, so 60; owning 3 or 5 costs all 3, so 90. An empty bag and a full one therefore show
// the same cost.
TEST(ShengYinTicketCost, AShortBagPaysForTheShortfallAndAFullOneForTheWholeNeed) {
  EXPECT_EQ(SYTicketView::CostShown(1, 3, kTicketPrice), 2 * kTicketPrice);
  EXPECT_EQ(SYTicketView::CostShown(0, 3, kTicketPrice), 3 * kTicketPrice);
  EXPECT_EQ(SYTicketView::CostShown(3, 3, kTicketPrice), 3 * kTicketPrice);
  EXPECT_EQ(SYTicketView::CostShown(5, 3, kTicketPrice), 3 * kTicketPrice);
}

class ShengYinTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    // The lobby counts the entries left from the role's VIP level, so this level is what
    // EntriesUsed is measured against.
    Push(SCVipInfo{.vip_level = kVip});
  }

  // States the day's total and does not add to it: a second call replaces the first. Until the
  // first call the model has no count for the day, a state the energy case relies on.
  void EntriesUsed(int used) {
    Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_SHENYING_FB_ENTER_TIMES,
                              .day_counter_value = used});
  }

  // The wait gives the lobby time to open before the page is looked up. The result may be null, so
  // cases check it before use. Calling it again with the lobby already open keeps the boss chosen
  // before.
  ShengYinBossPage* OpenPage() {
    Ctrl().Open(BossViewIndex::SYBOSS);
    Wait(1);
    return Ctrl().Lobby().View().FindPage<ShengYinBossPage>(BossViewIndex::SYBOSS);
  }

  // The quotes in the path find the entry by its shown text instead of a node name, so the name
  // must match the list exactly.
  void Choose(std::string_view boss_name) {
    Tap(Format("BossView/\"%s\"", boss_name));
    Wait(0.1);
  }

  BossData& Model() { return Ctrl().Data(); }
};

// Past the last row there is no price, so no ticket count is made up for an entry.
TEST_F(ShengYinTest, TicketNeedFollowsTheDayRepeatsTheLastRowOnceAndThenHasNone) {
  struct Case {
    int used;
    std::optional<int> need;
  };
  // Entries already used pick the row of the next one: 0, 1 and 2 used ask 1, 2 and 3 tokens. With
  // 3 used the last row serves once more, and 7 used lies past the end and gives null.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 3}, Case{7, std::nullopt}}) {
    EntriesUsed(c.used);
    const ShengYinTicketRow* row = Model().GetTicketNeed();
    ASSERT_EQ(row != nullptr, c.need.has_value()) << c.used;
    if (row != nullptr) EXPECT_EQ(row->need_ticket, *c.need) << c.used;
  }
  // The entries left are not held at zero: 4 allowed less 7 used gives -3, so callers must test
  // for zero or less. A VIP level without a row gives nullopt, which is not the same as none left.
  EXPECT_EQ(Model().GetShenYinEntriesLeft(kVip), kEntriesAllowed - 7);
  EXPECT_FALSE(Model().GetShenYinEntriesLeft(999).has_value());
}

TEST_F(ShengYinTest, ThePageOpensOnTheFirstLayerAndTheFirstBossWithItsFigures) {
  EntriesUsed(1);
  ShengYinBossPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurrentLayer(), 1);
  EXPECT_EQ(page->CurrentBossId(), kFreeBoss);
  // One of the four entries is used, which leaves 3.
  EXPECT_EQ(FindNode("BossView/text_today_crystal")->ShownText(), "Entries left today: 3");
  // This boss asks no seals, so its requirement falls back on the plain line of the first layer.
  EXPECT_TRUE(Shows(Lang("Boss", "ChuanDai4")));
  // The page writes its first choice into the model on opening, before anything is tapped.
  EXPECT_EQ(Model().GetCurSelectBossID().boss_id, kFreeBoss);
  // The ancient grounds' painting stands behind this tab too.
  const auto* painting = dynamic_cast<const Sprite*>(FindNode("BossView/img_boss_big_bg"));
  ASSERT_NE(painting, nullptr);
  EXPECT_EQ(painting->PicturePath(), ResPath::GetBigPainting("boss_sg_bg"));
}

// A role with no seals meets the first boss's empty pair, and falls short of the second's.
TEST_F(ShengYinTest, EntriesAreTestedAfterThePairAndNoneLeftGivesTheTipWithoutTheDialog) {
  // The first round has exactly 0 entries left and the second has -2, so a test for zero alone
  // would let the second one through.
  for (const int used : {kEntriesAllowed, kEntriesAllowed + 2}) {
    EntriesUsed(used);
    ASSERT_NE(OpenPage(), nullptr);
    Tap("BossView/btn_goto_sykill");
    EXPECT_TRUE(Shows(Lang("Boss", "NoPerBossEnter"))) << used;
    EXPECT_FALSE(IsShown("SYTicketView")) << used;
  }
  // The count still stands at two past the allowance here. The shortfall question comes up first
  // all the same, and the entries are tested only once its OK is tapped.
  Choose("Hollow Fox Matron");
  ASSERT_EQ(OpenPage()->CurrentBossId(), kSealedBoss);
  Tap("BossView/btn_goto_sykill");
  EXPECT_TRUE(Shows(Lang("Boss", "LevelKillMoster")));
  Tap("Alert/btn_ok");
  EXPECT_TRUE(Shows(Lang("Boss", "NoPerBossEnter")));
  EXPECT_FALSE(IsShown("SYTicketView"));
}

TEST_F(ShengYinTest, WithEntriesLeftTheTicketDialogOpensAndItsOkAsksForTheHop) {
  EntriesUsed(0);
  ASSERT_NE(OpenPage(), nullptr);
  Tap("BossView/btn_goto_sykill");
  ASSERT_TRUE(IsShown("SYTicketView"));
  // With nothing used yet the first ticket row applies, which asks one token.
  EXPECT_EQ(Ctrl().ShengYin().TicketView().Need(), 1);
  Tap("SYTicketView/btn_enter_dabao");
  // This case deals no tokens to the bag, and the OK sends the request for the hop all the same.
  ASSERT_EQ(Sent().Count<CSCrossStartReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, ACTIVITY_TYPE::KF_SHENYIN);
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->param, 1);
}

TEST_F(ShengYinTest, ThePastOrAbsentTotemTimeReadsZeroAndAFutureOneCountsDown) {
  ASSERT_NE(OpenPage(), nullptr);
  // A timestamp of 0 stands for no known time, and the label must read a plain 0 instead of a
  // negative or huge span.
  Push(SCCrossShengYinFbTime{.status = 0, .next_timestamp = 0});
  EXPECT_EQ(FindNode("BossView/lbl_sgenter_time")->ShownText(), "0");
  EXPECT_TRUE(Shows(Lang("Boss", "TeTengXiaoShi")));
  // Cut to whole seconds, because the message carries whole seconds too.
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  Push(SCCrossShengYinFbTime{.status = 1, .next_timestamp = now + 61});
  EXPECT_TRUE(Shows(Lang("Boss", "TuTengShuaXin")));
  EXPECT_NE(FindNode("BossView/lbl_sgenter_time")->ShownText(), "0");
  // The countdown runs under a fixed key, the same one that must be gone after the role leaves a
  // ground.
  EXPECT_TRUE(CountDownManager::HasCountDown(ShengYinBoss::kCountDownKey));
  // One second more than the 61 pushed, so the countdown has surely run out and the label is back
  // at 0.
  Wait(62);
  EXPECT_EQ(FindNode("BossView/lbl_sgenter_time")->ShownText(), "0");
}

// Energy takes the tickets of the day's next entry, and is refused once the entries are spent,
// at the allowance or past it; before the day's count is known the server decides.
TEST_F(ShengYinTest, EnergyIsBoughtWithTheNextEntrysTicketsUntilTheEntriesAreSpent) {
  struct Case {
    std::optional<int> used;
    bool sold;
    int need = 0;
  };
  // The unknown count has to come first, since no later push can make the day's count unknown
  // again. It is sold at the first row's one token, while 2 used asks the third row's 3.
  const Case cases[] = {{std::nullopt, true, 1},
                        {2, true, 3},
                        {kEntriesAllowed, false},
                        {kEntriesAllowed + 1, false}};
  for (const Case& c : cases) {
    if (c.used) EntriesUsed(*c.used);
    // Without this, Last could return the request of the round before and hide a missing one.
    Sent().Clear();
    Ctrl().GetXuShiCallback();
    Wait(0.1);
    const std::string label = c.used ? std::to_string(*c.used) : "unknown";
    ASSERT_EQ(IsShown("SYTicketView"), c.sold) << label;
    if (!c.sold) {
      EXPECT_TRUE(Shows(Lang("Boss", "MaxGointo"))) << label;
      // A refusal opens no dialog, so there is nothing to tap or to close.
      continue;
    }
    EXPECT_TRUE(Shows(Lang("Boss", "XuShi")));
    EXPECT_EQ(Ctrl().ShengYin().TicketView().Need(), c.need) << label;
    Tap("SYTicketView/btn_enter_dabao");
    const std::optional<CSCrossShengYinFbReq> asked = Sent().Last<CSCrossShengYinFbReq>();
    ASSERT_TRUE(asked.has_value());
    // The dialog is the one used for entering, but opened this way its OK asks for energy instead
    // of the hop.
    EXPECT_EQ(asked->opera_type, GameEnum::SHENGYINFB_TYPE_BUY_JINGLI);
    // The dialog must be gone before the next round, or the refused cases would find it still
    // showing.
    Wait(1);
    EXPECT_FALSE(IsShown("SYTicketView"));
  }
}

class SYTicketTest : public ItemTest {
 protected:
  static std::string CostLine() { return FindNode("SYTicketView/lbl_consum_money")->ShownText(); }
};

// The shortfall prices the cost line only: showing again still counts against the whole need.
TEST_F(SYTicketTest, OwningOneOfThreeShowsDarkRedAndTheShortfallsCostAndTheNeedStays) {
  // Deal puts the tokens in slot 0, so the later Deal of 3 to the same slot takes the place of
  // this one.
  Deal({{0, {.item_id = kTicket, .num = 1}}});
  // Shown twice with the same need of 3. If the shortfall of 2 were kept as the need, the second
  // round would read 1/2 and price a single token at 30 instead of two at 60.
  for (int shown = 0; shown < 2; ++shown) {
    // The OK is not tapped in this case, so an empty callback will do.
    Ctrl().ShengYin().SetSYBossComsunData(ShengYinBoss::kEnterMode, kTicket, 3,
                                          Lang("Boss", "EnterSYBoss"),
                                          Lang("Boss", "EnterBossConsum"), [] {});
    Wait(0.1);
    EXPECT_EQ(Ctrl().ShengYin().TicketView().Need(), 3);
    EXPECT_TRUE(Shows("1/3"));
    EXPECT_EQ(CostLine(), Format("Worth %d bound gold at the shop.", 2 * kTicketPrice)) << shown;
  }
  // The count sits on the common corner plate.
  const auto* plate = dynamic_cast<const Sprite*>(FindNode("SYTicketView/ph_cell/img_count_plate"));
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->PicturePath(), ResPath::GetCommon("left_cell"));
  Deal({{0, {.item_id = kTicket, .num = 3}}});
  Ctrl().ShengYin().SetSYBossComsunData(ShengYinBoss::kEnterMode, kTicket, 3,
                                        Lang("Boss", "EnterSYBoss"),
                                        Lang("Boss", "EnterBossConsum"), [] {});
  Wait(0.1);
  EXPECT_TRUE(Shows("3/3"));
  // A bag that covers the need shows the price of all three, 90, and not 0.
  EXPECT_EQ(CostLine(), Format("Worth %d bound gold at the shop.", 3 * kTicketPrice));
}

// ---- The panel inside a ground ----

TEST(ShengYinEnergy, TheBarIsFullFromAHundredUpAndEmptyAtNone) {
  // Between the ends each point of energy is one percent. Energy may pass 100, as in the panel
  // case with 150, so the bar has to be capped.
  EXPECT_EQ(ShenYinBossView::EnergyPercent(150), 100);
  EXPECT_EQ(ShenYinBossView::EnergyPercent(100), 100);
  EXPECT_EQ(ShenYinBossView::EnergyPercent(37), 37);
  EXPECT_EQ(ShenYinBossView::EnergyPercent(0), 0);
}

class ShengYinPanelTest : public ShengYinTest {
 protected:
  ShenYinBossView& Panel() { return Ctrl().ShengYin().SceneView(); }
};

TEST_F(ShengYinPanelTest, AFlushBeforeTheBuildDoesNothingAndEnergyShowsAsTold) {
  // A flush may arrive before the panel exists. It must neither fail nor build the panel, which is
  // left to OpenSyFbTask.
  Ctrl().FlushShenYuView();
  EXPECT_FALSE(Panel().IsBuilt());
  Ctrl().OpenSyFbTask();
  ASSERT_TRUE(Panel().IsBuilt());
  // Despite its name this call stores the energy in the model. The label follows only at the next
  // flush, and shows the full 150 although the bar stops at 100.
  Model().GetShenYinMapInfo({.jingli = 150});
  Ctrl().FlushShenYuView();
  EXPECT_EQ(Panel().Content()->Text("lbl_jingli").Text(), "150");
}

// GetTutengType has three answers. With an empty list it gives 0 for a row, meaning none stands;
// for a row the list names it gives that totem's type; for a row missing from a list that is not
// empty it gives nullopt, and the row keeps the words it has.
TEST_F(ShengYinPanelTest, TotemWordsChangeOnlyWhereATotemIsNamed) {
  Ctrl().OpenSyFbTask();
  // With no totems at all, every row reads that none stands.
  EXPECT_EQ(Model().GetTutengType(1), 0);
  Model().SetTutengList({{.pos_index = 1, .totem_type = 1}});
  EXPECT_EQ(Model().GetTutengType(1), 1);
  EXPECT_FALSE(Model().GetTutengType(2).has_value());
}

// The shorter of the count and the list decides how many totems are kept: a count of 5 with two
// entries keeps both, and a count of 1 with two entries keeps the first.
TEST_F(ShengYinPanelTest, TotemsAreKeptAsFarAsBothListAndCountGoAndFoundByObjectOrHolder) {
  constexpr int kHolder = 44;
  Push(SCCrossShengYinFbTotemInfo{
      .totem_count = 5,
      .totem_list = {{.pos_index = 1, .totem_type = 1, .totem_objid = 701},
                     {.pos_index = 2, .totem_type = 2, .totem_objid = 702, .owner_id = kHolder}}});
  EXPECT_EQ(Model().GetTuTengObj(702).pos_index, 2);
  // An unknown object id gives back an empty totem instead of a null, so callers must look at
  // totem_objid, which is 0 here.
  EXPECT_EQ(Model().GetTuTengObj(999).totem_objid, 0);
  EXPECT_TRUE(Model().GetTuTengRoleObj(kHolder));
  EXPECT_FALSE(Model().GetTuTengRoleObj(0));  // The unheld totem names nobody.
  // A new message replaces the whole list, so the holder from before is forgotten. Row 1 is kept
  // without a type and reads 0, while row 2 was cut off and reads nullopt because the list is not
  // empty.
  Push(SCCrossShengYinFbTotemInfo{.totem_count = 1,
                                  .totem_list = {{.pos_index = 1}, {.pos_index = 2}}});
  EXPECT_EQ(Model().GetTutengType(1), 0);
  EXPECT_FALSE(Model().GetTutengType(2).has_value());
  EXPECT_FALSE(Model().GetTuTengRoleObj(kHolder));
}

TEST_F(ShengYinPanelTest, LeavingWhileCollapsedLeavesNoExpandButtonAndReentryIsFresh) {
  Ctrl().OpenSyFbTask();
  Panel().OnClickMoster();
  Panel().OnClickLeft();
  // Gives the collapse time to finish, after which the expand button shows.
  Wait(0.5);
  Node* expand = Panel().ExpandButton();
  ASSERT_NE(expand, nullptr);
  EXPECT_TRUE(expand->IsVisible());
  Ctrl().CloseSYBattleFollow();
  // Asked for anew, because the pointer taken above must not be used once the panel has closed.
  EXPECT_EQ(Panel().ExpandButton(), nullptr);
  EXPECT_FALSE(Panel().IsBuilt());
  EXPECT_FALSE(CountDownManager::HasCountDown(ShengYinBoss::kCountDownKey));
  Ctrl().OpenSyFbTask();
  ASSERT_TRUE(Panel().IsBuilt());
  // The panel was left on the monster side, so finding the info side open shows that the tab was
  // not carried over.
  EXPECT_TRUE(Panel().Content()->GetNode("layout_sy_scene_info").IsVisible());
  EXPECT_FALSE(Panel().Content()->GetNode("layout_sy_scene_monster").IsVisible());
}

// ---- The ground itself ----

class ShengYinSealGroundTest : public ShengYinTest {
 protected:
  static constexpr int kGround = 1470;
  static constexpr int kSecondGround = 1471;
  static constexpr TilePos kStand{40, 36};
  static constexpr int kGoldObj = 701;
  static constexpr int kSilverObj = 702;
  static constexpr int kHolder = 44;

  static BaseSceneLogic& Logic() { return GetScene().GetSceneLogic(); }

  // The two totems of the ground beside the role, gold at the first spawn row.
  void StandTotems(int gold_owner, int silver_owner) {
    // The model learns of the totems and their holders from this message, and the scene learns of
    // the objects from the two that follow. The object ids tie both together, and an owner of 0
    // means the totem is free.
    Push(SCCrossShengYinFbTotemInfo{
        .totem_count = 2,
        .totem_list = {
            {.pos_index = 1, .totem_type = 1, .totem_objid = kGoldObj, .owner_id = gold_owner},
            {.pos_index = 2,
             .totem_type = 2,
             .totem_objid = kSilverObj,
             .owner_id = silver_owner}}});
    // Gold stands 6 tiles from the role and silver only 3, so a choice of gold cannot come from
    // picking the nearest.
    Push(SCVisibleObjEnterGather{
        .obj_id = kGoldObj, .pos_x = kStand.x + 6, .pos_y = kStand.y, .gather_id = 199});
    Push(SCVisibleObjEnterGather{
        .obj_id = kSilverObj, .pos_x = kStand.x + 3, .pos_y = kStand.y, .gather_id = 200});
  }
};

TEST_F(ShengYinSealGroundTest,
       EnteringAsksForTotemTimesAndGuildModeAndLeavingGivesTheRolesOwnModeBack) {
  // Gives the role a mode other than guild before it enters, so there is something to tell apart
  // on the way out.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  Sent().Clear();
  EnterScene(kGround, kStand);
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_GUILD);
  // Entering asks for the totem times once.
  EXPECT_EQ(Sent().Count<CSCrossShengYinFbReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCrossShengYinFbReq>()->opera_type,
            GameEnum::SHENGYINFB_TYPE_GET_REFRESH_TIME);
  // Plays the server's answer to the request for guild mode. The mode of the role is now guild, so
  // all-out attack can only return on leaving if the ground remembered it at the entry.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_GUILD);
  Sent().Clear();
  EnterScene();
  // Peace first, as on leaving any dungeon, then the mode the role came in with.
  EXPECT_EQ(Sent().Count<CSSetAttackMode>(), 2);
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_ALL);
}

TEST_F(ShengYinSealGroundTest, MovingBetweenGroundsStillClosesTheWindows) {
  EnterScene(kGround, kStand);
  Ctrl().Open(BossViewIndex::SYBOSS);
  Wait(1);
  ASSERT_TRUE(Ctrl().Lobby().View().IsOpen());
  // Both scenes are grounds of this kind, and the change between them must still run the part of
  // entering or leaving that closes windows.
  EnterScene(kSecondGround, kStand);
  EXPECT_FALSE(Ctrl().Lobby().View().IsOpen());
}

TEST_F(ShengYinSealGroundTest, AutomaticBattleGoesForAFreeTotemTheGoldOneWhenBothAreFree) {
  struct Case {
    int gold_owner;
    int silver_owner;
    int chosen;  // 0: no totem is chosen.
  };
  // With both free gold is taken, with gold held silver is, and with both held nothing is
  // targeted. Each round enters the ground and leaves it again, so every case starts with fresh
  // objects.
  for (const Case c :
       {Case{0, 0, kGoldObj}, Case{kHolder, 0, kSilverObj}, Case{kHolder, kHolder, 0}}) {
    EnterScene(kGround, kStand);
    StandTotems(c.gold_owner, c.silver_owner);
    // Drops a target left by the round before, which would otherwise pass for this round's choice.
    hud::SetTargetObj(nullptr);
    Logic().GuaiJiMonsterUpdate(0, 0.1);
    const SceneObj* target = MainuiData::GetTargetObj();
    // No target reads as 0, the value the table uses for no choice.
    EXPECT_EQ(target ? target->GetObjId() : 0, c.chosen) << c.gold_owner << " " << c.silver_owner;
    EnterScene();
  }
}

TEST_F(ShengYinSealGroundTest, AutomaticBattleWalksOnlyToUnseenMonstersWithinTwentyTiles) {
  EnterScene(kGround, kStand);
  // The monster stands in a straight line from the role, so the tiles along x are the whole
  // distance: 19 is inside the limit of twenty and 21 outside.
  for (const auto& [tiles_away, found] : {std::pair{19, true}, {21, false}}) {
    SCAllObjMoveInfo unseen;
    // The monster is told by this message only and never enters view. Both rounds use object 900,
    // so the second push has to move the monster: were the old place kept, it would still be found
    // at 19 tiles.
    unseen.obj_move_info_list.push_back({.obj_id = 900,
                                         .obj_type = SceneObjType::Monster,
                                         .type_special_id = 1002,
                                         .pos_x = static_cast<double>(kStand.x + tiles_away),
                                         .pos_y = static_cast<double>(kStand.y)});
    Push(unseen);
    EXPECT_EQ(Logic().GetGuiJiMonsterPos().has_value(), found) << tiles_away;
  }
}

// Only the object is pushed and no totem list, so its holder is unknown. At 3 tiles it is near
// enough to be chosen, which leaves the missing entry as the reason that nothing is targeted.
TEST_F(ShengYinSealGroundTest, ATotemTheModelDoesNotKnowCountsAsHeld) {
  EnterScene(kGround, kStand);
  Push(SCVisibleObjEnterGather{
      .obj_id = kGoldObj, .pos_x = kStand.x + 3, .pos_y = kStand.y, .gather_id = 199});
  Logic().GuaiJiMonsterUpdate(0, 0.1);
  EXPECT_EQ(MainuiData::GetTargetObj(), nullptr);
}

TEST_F(ShengYinSealGroundTest, AHolderCarriesTheTotemMarkUntilTheTotemIsLet) {
  EnterScene(kGround, kStand);
  Push(PlayerAt(kHolder, {kStand.x + 2, kStand.y}));
  // Builds the name board anew at each call and looks at its first line alone, where the mark must
  // stand. The holder has to be in the scene already, since the role is used without a null check.
  const auto marked = [&] {
    const auto* role = dynamic_cast<const Role*>(GetScene().GetObjectByObjId(kHolder));
    const NameBoardText text = Logic().GetRoleNameBoardText(role->GetVo());
    return !text.empty() && text.front().text == Lang("Boss", "TotemHolder");
  };
  EXPECT_FALSE(marked());
  StandTotems(0, kHolder);
  EXPECT_TRUE(marked());
  // The player stays in view throughout, so the mark follows the totem list and goes as soon as no
  // totem names the holder.
  StandTotems(0, 0);
  EXPECT_FALSE(marked());
}

}  // namespace
}  // namespace corvanth
