/*
 * Exercises the equipment window, its controller and the character window's pop-ups that depend on
 * them by playing both server and player. Pushed messages, dealt items, route strings and taps go
 * in; the requests recorded by Sent(), the red dots, and the texts and pictures on screen come
 * out. Much of the client reacts on a later frame, so tests call Step or Wait between a cause and
 * its check. ForgeCtrlTest opens the equipment feature before each test, and TotalsTest and
 * ImpRenewalTest build on that set-up.
 */
#include <array>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/character/window/character_ctrl.h"
#include "features/character/window/role_xiaogui_view.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/equipment_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/equip.h"
#include "protocol/game_enum.h"
#include "protocol/role.h"
#include "protocol/server_activity.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr int kRefiningDust = 26671;
constexpr int kImp = 10100;

class ForgeCtrlTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    // Comes after the base set-up, so the feature is already open when a test body sends its first
    // route or message.
    FunOpen::Instance().ForceOpenFunByName("equipment");
  }

  static EquipmentView& View() { return EquipmentCtrl::Instance().GetView(); }
};

TEST_F(ForgeCtrlTest, ALegendRouteSendsOnlyAWholeNumberAndOpensNothing) {
  FunOpen& router = FunOpen::Instance();
  // The text after uip= becomes param1 of the request, and the route sends it without showing the
  // window.
  router.OpenViewNameByCfg("equipment##uin=use_legend,uip=7");
  Step();
  ASSERT_EQ(Sent().Count<CSEquipForgeOperate>(), 1);
  EXPECT_EQ(Sent().Last<CSEquipForgeOperate>()->operate_type, EQUIPMENT_OPERA_TYPE::LEGEND);
  EXPECT_EQ(Sent().Last<CSEquipForgeOperate>()->param1, 7);
  EXPECT_FALSE(View().IsOpen());

  // A lenient parser would read 7 from "7x" and 1 from "1e3"; the third number is too large for a
  // 32-bit int, and the last text is blank.
  for (const std::string_view text : {"7x", "1e3", "99999999999", " "}) {
    router.OpenViewNameByCfg(Format("equipment##uin=use_legend,uip=%s", text));
    Step();
  }
  // The count still stands at the one request from uip=7, so none of the four texts was sent, not
  // even in part.
  EXPECT_EQ(Sent().Count<CSEquipForgeOperate>(), 1);
  EXPECT_FALSE(View().IsOpen());

  // Without uip there is nothing to send, so the same route falls back to opening the window on
  // its QH page.
  router.OpenViewNameByCfg("equipment##uin=use_legend");
  Wait(1);
  EXPECT_TRUE(View().IsOpen());
  EXPECT_EQ(View().GetShowIndex(), EquipmentView::QH);
}

// A synthesis carries its first five materials and -1 for each one it lacks; the other requests
// send 0 for a parameter left out, and a strengthening without a count goes once.
TEST_F(ForgeCtrlTest, RequestsFillWhatTheCallerLeavesOut) {
  struct Case {
    std::vector<int> materials;
    std::array<int, 5> sent;
  };
  // The cases are no materials, fewer than five and more than five. With {3, 10004} the last three
  // fields are -1, and in the third case the sixth material is dropped.
  for (const Case& each : {Case{{}, {-1, -1, -1, -1, -1}}, Case{{3, 10004}, {3, 10004, -1, -1, -1}},
                           Case{{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}}}) {
    EquipmentCtrl::SendEquipComposeOperaReq(1, 40, 2, each.materials);
    const auto sent = Sent().Last<CSEquipComposeOperaReq>();
    ASSERT_TRUE(sent.has_value());
    // Comparing whole arrays checks position as well as value, so a shifted or swapped parameter
    // fails too.
    EXPECT_EQ(
        (std::array{sent->param_1, sent->param_2, sent->param_3, sent->param_4, sent->param_5}),
        each.sent)
        << each.materials.size() << " materials";
    EXPECT_EQ((std::array{sent->opera_type, sent->compose_id, sent->best_attr_num}),
              (std::array{1, 40, 2}));
  }

  EquipmentCtrl::SendStoneOperate(STONE_OPERA_TYPE::STONE_REFINE_UPLEVEL);
  const CSStoneOperate stone = *Sent().Last<CSStoneOperate>();
  EXPECT_EQ((std::array{stone.param1, stone.param2, stone.param3, stone.param4, stone.param5}),
            (std::array{0, 0, 0, 0, 0}));
  EquipmentCtrl::SendEquipBaptizeOperaReq(2);
  const CSEquipBaptizeOperaReq baptize = *Sent().Last<CSEquipBaptizeOperaReq>();
  EXPECT_EQ((std::array{baptize.opera_type, baptize.param_1, baptize.param_2, baptize.param_3}),
            (std::array{2, 0, 0, 0}));
  // 4 is the part and 0 turns automatic levelling off; the omitted count must arrive as 1, not as
  // the 0 used for other omitted parameters.
  EquipmentCtrl::SendEquipStrengthGrade(4, 0);
  const CSEquipGridStrOperaReq strength = *Sent().Last<CSEquipGridStrOperaReq>();
  EXPECT_EQ((std::array{strength.param_1, strength.is_auto_uplevel, strength.repeat_times}),
            (std::array{4, 0, 1}));
}

TEST_F(ForgeCtrlTest, OperateResultsReachOnlyTheirListeners) {
  std::vector<int> strength;
  std::vector<int> refine;
  // Declared after the two vectors, so it is destroyed before them. The listeners hold references
  // to those vectors and must not outlive them.
  Scope listening;
  listening += EquipmentCtrl::Instance().strength_result.Connect(
      [&](int result) { strength.push_back(result); });
  listening += EquipmentCtrl::Instance().refine_result.Connect(
      [&](int result) { refine.push_back(result); });
  using Op = MODULE_OPERATE_TYPE;
  // Strengthening results 1, 2 and 0 are pushed, but strength_result passes on only 1 and 0. The
  // refine signal hears only the OP_BAOSHI_JL_AUTO_UPGRADE result, and the other two operations
  // reach neither vector.
  for (const SCOperateResult& result : {SCOperateResult{Op::OP_EQUIP_STRENGTHEN_SUCC, 1},
                                        {Op::OP_EQUIP_STRENGTHEN_SUCC, 2},
                                        {Op::OP_BAOSHI_JL_AUTO_UPGRADE, 0},
                                        {Op::OP_JINGLIAN_SUCC, 1},
                                        {Op::OP_EQUIP_HECHENG_SUCC, 1},
                                        {Op::OP_EQUIP_STRENGTHEN_SUCC, 0}}) {
    Push(result);
  }
  EXPECT_EQ(strength, (std::vector<int>{1, 0}));
  EXPECT_EQ(refine, (std::vector<int>{0}));

  // A listener that goes hears nothing more, and the others still do.
  int other = 0;
  Token heard =
      OperateResults::Listen(Op::OP_JINGLIAN_SUCC, [&](const SCOperateResult&) { ++other; });
  Push(SCOperateResult{Op::OP_JINGLIAN_SUCC, 1});
  // Ends this one subscription between two identical pushes, so a count of 1 shows that only the
  // first was heard.
  heard.Reset();
  Push(SCOperateResult{Op::OP_JINGLIAN_SUCC, 1});
  listening.Clear();
  Push(SCOperateResult{Op::OP_EQUIP_STRENGTHEN_SUCC, 1});
  EXPECT_EQ(other, 1);
  // The two entries date from before Clear; the strengthening result pushed after it added
  // nothing.
  EXPECT_EQ(strength.size(), 2u);
}

TEST_F(ForgeCtrlTest, RefiningStuffsMoveTheirDotOnceTheGemsAreKnown) {
  FunOpen::Instance().ForceOpenFunByName("equipment_baoshi_jl");
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  Wear(GameEnum::EQUIP_INDEX_TOUKUI, {.item_id = 564, .num = 1});
  // Reports refine level 0 for the worn helmet. The dot stays at 0 here because the bag holds no
  // refining dust yet.
  Push(SCStoneInfo{.refine_level = {{GameEnum::EQUIP_INDEX_TOUKUI, 0}}});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::equipment_baoshi_jl), 0);
  Put(3, {kRefiningDust, 20});
  // The dot is read only after a step, since a change in the bag is not guaranteed to be counted
  // at once.
  Step();
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::equipment_baoshi_jl), 1);
  // An empty item clears grid 3, which shows that the dot also goes out when the dust is gone.
  Put(3, {});
  Step();
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::equipment_baoshi_jl), 0);
}

// The spirit infusion feature plugs its tabs in from its own controller.
TEST_F(ForgeCtrlTest, PagesOfOtherFeaturesPlugIntoTheForge) {
  // The fixture opens only "equipment"; this page has an opening name of its own.
  FunOpen::Instance().ForceOpenFunByName("equipment_zhuling_zb");
  Play("route equipment#equipment_zhuling_zb\nwait 1");
  EXPECT_EQ(View().GetShowIndex(), EquipmentView::EquipZhuling);
  EXPECT_TRUE(IsShown("EquipmentView/tabbar/tab_31"));
}

// The gem-race picture answers only while the opening event runs and today's race is the gems'.
TEST_F(ForgeCtrlTest, TheGemRaceShowsOnlyOnItsDayOfARunningOpeningEvent) {
  const auto status = [this](ACTIVITY_STATUS value) {
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::OPEN_SERVER,
                          .status = static_cast<int>(value)});
  };
  EXPECT_FALSE(EquipmentView::IsShowActivityImg()) << "before any word";
  // From here each push changes one of the two conditions, so each expectation depends on a single
  // cause.
  status(ACTIVITY_STATUS::OPEN);
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_GEM});
  EXPECT_TRUE(EquipmentView::IsShowActivityImg());
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_MOUNT});
  EXPECT_FALSE(EquipmentView::IsShowActivityImg()) << "another race";
  // Brings the gem race back before the event closes; otherwise the last check would be false
  // because of the mount race alone.
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_GEM});
  status(ACTIVITY_STATUS::CLOSE);
  EXPECT_FALSE(EquipmentView::IsShowActivityImg()) << "the event is over";
}

// ---- The character window's pop-ups, which read the forge ----

class TotalsTest : public ForgeCtrlTest {
 protected:
  // The wait gives the pop-up time to open or swap its content before a test reads it.
  void ShowTotals(EquipTotalsKind kind) {
    CharacterCtrl::Instance().open_equip_totals(kind);
    Wait(0.5);
  }

  static std::string Desc() { return TextOf("RoleEquipAttrView/rich_attr_desc"); }
};

TEST_F(TotalsTest, TheFirstStrengthRowCountsAsNoTier) {
  CharacterCtrl::Instance().Open();
  // 10 lies below the first bonus at 30, so the text must name 30 as the first goal and not treat
  // the player as already holding a tier.
  Push(SCEquipGridStrAllInfo{.total_strength_level = 10});
  ShowTotals(EquipTotalsKind::kStrength);
  EXPECT_THAT(Desc(), HasSubstr("First bonus at strength 30"));
  EXPECT_THAT(Desc(), HasSubstr("Your strengthening: 10 levels"));

  // A total past the last tier has no next goal to name, so the text says so instead.
  Push(SCEquipGridStrAllInfo{.total_strength_level = 700});
  ShowTotals(EquipTotalsKind::kStrength);
  EXPECT_THAT(Desc(), HasSubstr("No bonus lies beyond"));

  Push(SCStoneInfo{.total_stone_level = 3});
  ShowTotals(EquipTotalsKind::kGems);
  EXPECT_THAT(Desc(), StartsWith("Your gems: 3 levels"));
  EXPECT_THAT(Desc(), HasSubstr("First bonus at 6 gem levels"));
  EXPECT_THAT(Desc(), HasSubstr("+ 0.5%"));

  // Only the character window is closed here; the pop-up has to go with it.
  CharacterCtrl::Instance().Close();
  Wait(0.5);
  EXPECT_FALSE(IsShown("RoleEquipAttrView"));
}

// Another total chosen while the pop-up is open moves its panel and swaps its text in place; the
// text keeps the totals of the tap that chose it.
TEST_F(TotalsTest, ChoosingAnotherTotalMovesThePanelWithoutClosing) {
  CharacterCtrl::Instance().Open();
  Push(SCStoneInfo{.total_stone_level = 3});
  ShowTotals(EquipTotalsKind::kGems);
  // The gem position serves as the zero point, so the shifts below do not depend on where the
  // layout places the panel.
  const float gems_x = FindNode("RoleEquipAttrView/layout_role_euqip")->Position().x;
  EXPECT_EQ(TextOf("RoleEquipAttrView/lbl_attr_name"), "Gem Harmony");

  // Raises the total while the pop-up is open. The text must keep 3 until gems are chosen again,
  // which the end of the test does to read 9.
  Push(SCStoneInfo{.total_stone_level = 9});
  Wait(0.5);
  EXPECT_THAT(Desc(), StartsWith("Your gems: 3 levels"));

  struct Case {
    EquipTotalsKind kind;
    std::string_view caption;
    float shift;
  };
  // Gems come last so that the panel must return exactly to its starting place, with a shift of 0,
  // after moving 100 one way and 97 the other.
  for (const Case& each : {Case{EquipTotalsKind::kStars, "Star Radiance", 100},
                           Case{EquipTotalsKind::kStrength, "Forge Mastery", -97},
                           Case{EquipTotalsKind::kGems, "Gem Harmony", 0}}) {
    SCOPED_TRACE(each.caption);
    ShowTotals(each.kind);
    ASSERT_TRUE(IsShown("RoleEquipAttrView"));
    EXPECT_EQ(TextOf("RoleEquipAttrView/lbl_attr_name"), each.caption);
    EXPECT_FLOAT_EQ(FindNode("RoleEquipAttrView/layout_role_euqip")->Position().x - gems_x,
                    each.shift);
  }
  EXPECT_THAT(Desc(), HasSubstr("Your gems: 9 levels"));
}

class ImpRenewalTest : public ForgeCtrlTest {
 protected:
  // Leaving out worn sends default guard data, so the imp to renew can then come only from the
  // bag.
  void Expire(std::map<int, ItemDataWrapper> bag, ImpGuardInfo worn = {}) {
    Deal(std::move(bag));
    Push(SCImpGuardInfo{worn});
    Wait(0.5);
  }

  static std::string PictureOf(std::string_view path) {
    // The cast gives null for a missing node as well as for one of another type. Both yield an
    // empty string, so the caller's match fails instead of crashing.
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(path));
    return sprite ? sprite->PicturePath() : std::string();
  }

  // An end time of 1 lies far in the past, so the imp counts as expired.
  static ItemDataWrapper ExpiredImp() { return {.item_id = kImp, .num = 1, .invalid_time = 1}; }
};

TEST_F(ImpRenewalTest, BoundGoldPaysWhenThereIsEnoughOfIt) {
  struct Case {
    int64_t bind_gold;
    int param2;
  };
  // 13320 is exactly enough, so bound gold pays and param2 is 1; at 13319, one short, it is 0.
  for (const Case& each : {Case{13320, 1}, Case{13319, 0}}) {
    SCOPED_TRACE(each.bind_gold);
    Push(SCMoneyChange{.bind_gold = each.bind_gold});
    // The key 17 is the imp's bag grid, and the request must return it as param1.
    Expire({{17, ExpiredImp()}});
    ASSERT_TRUE(IsShown("RoleXiaoguiView"));
    Tap("RoleXiaoguiView/layout_xufei");
    const auto sent = Sent().Last<CSImpGuardOperaReq>();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->opera_type, IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK);
    EXPECT_EQ(sent->param1, 17);
    EXPECT_EQ(sent->param2, each.param2);
    // The pop-up must be gone before the next case, or that case could find the old one still on
    // screen.
    Wait(0.5);
    EXPECT_FALSE(IsShown("RoleXiaoguiView"));
  }
}

// The mark tells an imp whose time is up from one that still has some left.
TEST_F(ImpRenewalTest, TheMarkShowsWhetherTheImpHasExpired) {
  Expire({{17, ExpiredImp()}});
  EXPECT_THAT(PictureOf("RoleXiaoguiView/img_guoqi"), HasSubstr("img_guoqi_2"));
  // Renewing closes the first pop-up, so the later lookup by the same path finds the view made
  // below.
  Tap("RoleXiaoguiView/layout_xufei");
  Wait(0.5);

  RoleXiaoguiView view;
  ItemDataWrapper lasting = ExpiredImp();
  // Taken from the server time so that the imp still has time left whenever the test runs.
  lasting.invalid_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 3600;
  view.SetData({lasting, IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK}, 1);
  Wait(0.5);
  EXPECT_THAT(PictureOf("RoleXiaoguiView/img_guoqi"), HasSubstr("img_guoqi_1"));
  // The view is a local object, so it is closed and given time to finish before it goes out of
  // scope.
  view.Close();
  Wait(0.5);
}

TEST_F(ImpRenewalTest, AWornImpIsRenewedWhereItIs) {
  ItemDataWrapper worn = ExpiredImp();
  // The worn imp's own index is what comes back as param1, in place of a bag grid.
  worn.index = 0;
  // With an empty bag the worn imp is the only candidate, so the request must be the PUTON kind
  // and not the KNAPSACK one.
  Expire({}, {.used_imp_type = 1, .item_wrapper = worn});
  Tap("RoleXiaoguiView/layout_xufei");
  const auto sent = Sent().Last<CSImpGuardOperaReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->opera_type, IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_RENEW_PUTON);
  EXPECT_EQ(sent->param1, 0);
}

}  // namespace
}  // namespace corvanth
