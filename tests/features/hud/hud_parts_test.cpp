/*
 * Checks the standing parts of the HUD one by one: the stick, the bars, the badges, the buff list,
 * the potion button, hints and prompts. Most tests change the hero's values, his bag or a hook of
 * the Hud, let time pass, and read the result from named nodes or from the messages sent. The
 * fixture enters a scene before it opens the HUD, and holds the tokens of whatever a test plugs
 * in. The tests of the layered node need no scene; they hand it touches directly or paint a small
 * tree into a draw list and compare the order of the colours.
 */
#include <algorithm>

#include "base/count_down_manager.h"
#include "base/status.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "engine/map/game_map.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_ctrl.h"
#include "features/hud/mainui_multi_layout.h"
#include "features/hud/parts/buff_area.h"
#include "features/hud/parts/joystick_area.h"
#include "features/hud/parts/shielding_hint.h"
#include "features/social/rank/rank_api.h"
#include "framework/game_net.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/settings/setting_data.h"
#include "protocol/role.h"
#include "protocol/vip.h"
#include "support/digit_bars.h"
#include "support/message_log.h"
#include "support/pictures.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/layout/xui.h"
#include "ui/lists/list_view.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/theme.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

class HudPartsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    hud::Open();
  }

  // type_identity_t keeps `value` out of the deduction, so T comes from the field alone. A plain
  // 1000 then converts to the field's own type, where two deduced types could clash.
  template <typename T, typename Owner>
  static void Set(T Owner::*field, std::type_identity_t<T> value) {
    RoleData::Instance().SetMainRoleVoValue(field, value);
  }

  // One grid for each stack, from 0.
  static void FillBag(std::initializer_list<std::pair<int, int>> stacks) {
    ItemGrids grids;
    for (const auto& [item_id, num] : stacks) {
      // The key is worked out before the new entry exists, so it is the old size. Once the entry
      // is in, size() - 1 gives the same number for `index`: with two stacks, 0 and then 1.
      ItemDataWrapper& item = grids[static_cast<int>(grids.size())];
      item.item_id = item_id;
      item.num = num;
      item.index = static_cast<int>(grids.size()) - 1;
    }
    // The whole bag is replaced, so FillBag({}) empties it.
    ItemData::Instance().SetDataList(grids);
  }

  // Dereferences the current map unchecked, so a scene must have been entered. It is asked for
  // again at each use and not kept.
  static GameMap& Map() { return *HandleGameMapHandler().GetGameMap(); }

  // Holds the tokens of icons, buffs, hints and prompts while the fixture lives. A hint goes as
  // soon as its token ends, so a token that nobody kept would take it away at once.
  Scope plugged_;
};

TEST_F(HudPartsTest, TheStickAimsInsideTheMapAndSlidesAlongWalls) {
  const auto block = [](int dx, int dy) {
    Map().SetZoneInfo(kMeadow.x + dx, kMeadow.y + dy, ZONE_TYPE_BLOCK);
  };
  // With the tile ahead blocked the stick aims at the diagonal (1, 1); with that blocked too, at
  // the side tile (0, 1). Once all three are blocked there is no target at all.
  block(1, 0);
  EXPECT_EQ(JoystickTarget(kMeadow, {1, 0}), TilePos(kMeadow.x + 1, kMeadow.y + 1));
  block(1, 1);
  EXPECT_EQ(JoystickTarget(kMeadow, {1, 0}), TilePos(kMeadow.x, kMeadow.y + 1));
  block(0, 1);
  EXPECT_EQ(JoystickTarget(kMeadow, {1, 0}), std::nullopt);

  // With blocks ignored the aim lies 16 tiles ahead, from column 10 to 26. Near an edge it is cut
  // to the map: 5 - 16 becomes column 0, and the far side ends at the last column.
  HandleGameMapHandler().SetIsInnoreBlock(true);
  const int last_column = Map().getLogicWidth() - 1;
  EXPECT_EQ(JoystickTarget({10, 10}, {1, 0}), TilePos(26, 10));
  EXPECT_EQ(JoystickTarget({5, 5}, {-1, 0}), TilePos(0, 5));
  EXPECT_EQ(JoystickTarget({last_column - 2, 5}, {1, 0}), TilePos(last_column, 5));
}

TEST_F(HudPartsTest, TheStickWalksWhileHeldAndASecondPushToTheSameTileCounts) {
  // With the wall nine tiles on, the second push aims at the same tile as the first. It must still
  // make the hero walk.
  Map().SetZoneInfo(kMeadow.x + 9, kMeadow.y, ZONE_TYPE_BLOCK);
  for (int push = 0; push < 2; ++push) {
    // The real position is compared because so short a push may carry him less than a whole tile.
    const float from = Hero().GetRealPos().x;
    Play("drag 124 126 200 126 0.1");
    EXPECT_GT(Hero().GetRealPos().x, from) << push;
    EXPECT_TRUE(Hero().IsStand());
  }
  // Lifting the finger ends the walk: the hero must not go on towards the tile he was sent to.
  const TilePos stopped = Hero().GetLogicPos();
  Wait(1);
  EXPECT_EQ(Hero().GetLogicPos(), stopped);
  EXPECT_EQ(TextOf("lbl_map_pos"), Format("(%d,%d)", stopped.x, stopped.y));
}

TEST_F(HudPartsTest, TheLowHealthWarningStartsOnceBelowThirtyPercent) {
  Set(&RoleVo::max_hp, 1000);
  // 300 of 1,000 is exactly thirty percent and not yet low; 299 is.
  Set(&RoleVo::hp, 300);
  EXPECT_FALSE(IsShown("effect_low_hp"));
  Set(&RoleVo::hp, 299);
  // The handle follows this very node. If it still holds after the next drop, the warning was not
  // made a second time; if it is empty after the recovery, the node is gone and not just hidden.
  const Handle<Node> warning = FindNode("effect_low_hp");
  // Health below zero is shown as 0.
  Set(&RoleVo::hp, -5);
  EXPECT_TRUE(warning);
  EXPECT_EQ(TextOf("ph_hp"), "0");
  Set(&RoleVo::hp, 300);
  EXPECT_FALSE(warning);
}

// The level is looked at on entering a scene: the button comes with the next scene, not the level.
TEST_F(HudPartsTest, TheNearbyButtonComesWithTheSceneAfterLevel150) {
  Set(&RoleVo::level, 149);
  EnterScene();
  EXPECT_FALSE(IsShown("btn_near"));
  Set(&RoleVo::level, 150);
  EXPECT_FALSE(IsShown("btn_near"));
  EnterScene();
  EXPECT_TRUE(IsShown("btn_near"));
  // Falling below the level does not take the button out of the scene already entered.
  Set(&RoleVo::level, 149);
  EXPECT_TRUE(IsShown("btn_near"));
}

TEST_F(HudPartsTest, TheMapBoxSlidesUpLeavingASliverAndBackToItsPlace) {
  const Handle<Node> box = FindNode("layout_map");
  const Vec2 home = box->Position();
  MainuiCtrl::SetMapState(false);
  // This catches the box on its way, to show that it slides and does not jump.
  Wait(0.1);
  EXPECT_GT(box->Position().y, home.y);
  Wait(0.2);
  // It moves up by its own height less 2, which leaves a strip 2 points high in sight.
  EXPECT_FLOAT_EQ(box->Position().y, home.y + box->ContentSize().height - 2);
  MainuiCtrl::SetMapState(true);
  Wait(0.3);
  EXPECT_EQ(box->Position(), home);
}

TEST_F(HudPartsTest, TheVipBadgeShowsTheLevelInDigitsUnlessTheLevelHasABadgeOfItsOwn) {
  Set(&RoleVo::vip_level, 0);
  EXPECT_EQ(TextOf("btn_vip/number_vip"), "0");
  Set(&RoleVo::vip_level, 5);
  EXPECT_EQ(TextOf("btn_vip/number_vip"), "5");
  // Level 19 has a picture of its own and 25 is back to digits, so the choice goes by the single
  // level and not by a limit.
  Set(&RoleVo::vip_level, 19);
  EXPECT_FALSE(IsShown("btn_vip/number_vip"));
  Set(&RoleVo::vip_level, 25);
  EXPECT_EQ(TextOf("btn_vip/number_vip"), "25");
  SaveShot("hud_vip_badge");
}

TEST_F(HudPartsTest, ATimedVipCardCountsDownUnderTheBadgeWithoutZerosInFront) {
  // Sets a card that ends `seconds` from now and waits for the first tick. Depending on where in a
  // second the call falls, one or two seconds have gone by then, which is why the checks accept
  // two texts.
  const auto end_in = [this](int64_t seconds, int card) {
    Push(SCVipInfo{.vip_level = 3,
                   .vip_end_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + seconds,
                   .time_card_type = card});
    MainuiCtrl::UpdateVipTime();
    Wait(1.05);
  };
  // Two days, three hours and 3 or 4 seconds remain. The empty minutes are dropped altogether and
  // not written as 0.
  end_in(2 * 86400 + 3 * 3600 + 5, 3);
  const std::string days = TextOf("btn_vip/lbl_vip_time");
  EXPECT_TRUE(days == "2:3:3" || days == "2:3:4") << days << ": no minutes, so no minutes' field";
  end_in(3 * 86400, 1);
  EXPECT_EQ(TextOf("btn_vip/lbl_vip_time"), "") << "only a timed card counts down";
  // 62 seconds become 61 or 60, so "1:1" or "1:0": the last field stays even when it is zero.
  end_in(62, 3);
  const std::string minute = TextOf("btn_vip/lbl_vip_time");
  EXPECT_TRUE(minute == "1:0" || minute == "1:1") << minute;
  Wait(62);
  EXPECT_EQ(TextOf("btn_vip/lbl_vip_time"), "");

  MainuiCtrl::PlayAddHpEffect();
  EXPECT_TRUE(IsShown("ph_hp/effect_add_hp"));
}

TEST_F(HudPartsTest, ABurstOfPowerChangesShowsAsOne) {
  const int64_t power = RoleData::Vo().capability;
  Set(&RoleVo::capability, power + 100);
  Wait(0.2);
  // The second change comes before the first was announced. What appears later is a single line
  // with the sum, +350, and not +100 followed by +250.
  Set(&RoleVo::capability, power + 350);
  EXPECT_FALSE(IsShown("lbl_power_change"));
  Wait(0.4);
  EXPECT_EQ(TextOf("lbl_power_change"), "Power +350");
  // A gain while that line still rises replaces it with the sum, never a second line over it.
  Wait(0.5);
  // Only 50 more than before, but the line of +350 is still up, so its replacement reads +400.
  Set(&RoleVo::capability, power + 400);
  Wait(0.6);
  EXPECT_EQ(TextOf("lbl_power_change"), "Power +400");
  // TextOf reads one node and would not notice a second line lying over it, so the lines are
  // counted in their layer.
  EXPECT_EQ(
      std::ranges::count_if(HandleRenderUnit().AboveUi().Children(),
                            [](const auto& node) { return node->Name() == "lbl_power_change"; }),
      1);
  Wait(3);
  EXPECT_EQ(TextOf("ph_capability"), Format("%d", power + 400));
  EXPECT_FALSE(IsShown("lbl_power_change"));
}

TEST_F(HudPartsTest, TheExperienceBarStartsOverOnANewLevel) {
  // The bar is taken as the first child of ph_exp by an unchecked cast, so it has to stay the
  // first one there.
  const auto& bar = static_cast<ProgressBar&>(*FindNode("ph_exp")->Children()[0]);
  Set(&RoleVo::max_exp, 100);
  Set(&RoleVo::exp, 50);
  Wait(2);
  EXPECT_EQ(bar.GetCurPercent(), 50);
  // The tail rides on the filled end, at rest too.
  const auto tail_x = [] { return FindNode("ph_exp/exp_tail")->Position().x; };
  EXPECT_NEAR(tail_x(), bar.ContentSize().width * 0.5F - 10, 1);
  // A new level changes both values: 10 of 200 is 5 percent. Two frames later the bar is below
  // that, so it restarted from empty and did not sink from 50.
  Set(&RoleVo::exp, 10);
  Set(&RoleVo::max_exp, 200);
  Step(2);
  EXPECT_LT(bar.GetCurPercent(), 5);
  Wait(1);
  EXPECT_EQ(bar.GetCurPercent(), 5);
  EXPECT_NEAR(tail_x(), bar.ContentSize().width * 0.05F - 10, 1);
  EXPECT_EQ(TextOf("lbl_exp"), "10 / 200");
}

// Nine marks read the bar in tenths; none stands on its right end.
TEST_F(HudPartsTest, TheExperienceBarIsMarkedInTenths) {
  const Rect bar = FindNode("layout_exp")->BoundsOnScreen();
  for (int tenth = 1; tenth <= 9; ++tenth) {
    const Node* tick = FindNode(Format("img_exp_tick_%d", tenth));
    ASSERT_NE(tick, nullptr) << tenth;
    const Rect at = tick->BoundsOnScreen();
    EXPECT_NEAR(at.x + at.width / 2, bar.x + bar.width * static_cast<float>(tenth) / 10, 3)
        << tenth;
  }
  EXPECT_EQ(FindNode("img_exp_tick_10"), nullptr);
}

// A buff that appears without an effect change of its own shows once any of these happens.
TEST_F(HudPartsTest, TheBuffCounterRecountsOnWorldLevelVipAndLevel) {
  const std::vector<std::pair<std::string, std::function<void()>>> triggers = {
      {"world level", [] { GlobalEventSystem::Fire(OtherEventType::WORLD_LEVEL_CHANGE, 320); }},
      {"vip", [] { Set(&RoleVo::vip_level, RoleData::Vo().vip_level + 1); }},
      {"level", [] { Set(&RoleVo::level, RoleData::Level() + 1); }},
  };
  int shown = 0;
  // Raising `shown` adds a buff without telling the HUD. The counter can match only if the trigger
  // made it ask this hook again.
  plugged_ += Hud::Instance().buffs.Add([&shown](std::vector<HudBuff>& buffs) {
    for (int k = 0; k < shown; ++k) buffs.push_back({0, "World level", 0});
  });
  for (const auto& [name, trigger] : triggers) {
    ++shown;
    trigger();
    EXPECT_EQ(TextOf("btn_buffs/number_buffs"), Format("%d", shown)) << name;
  }
}

// The counter is a word and a digit bar; the list below it grows 80 px a row up to 300.
TEST_F(HudPartsTest, TheBuffCounterShowsDigitsAndTheListGrowsByItsRows) {
  const NumberBar* digits = DigitBarIn(FindNode("btn_buffs"));
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->GetRootPath(), ResPath::GetMainuiRoot() + "num3_");
  EXPECT_EQ(digits->GetNumber(), 0);
  int shown = 0;
  plugged_ += Hud::Instance().buffs.Add([&shown](std::vector<HudBuff>& buffs) {
    for (int k = 0; k < shown; ++k) buffs.push_back({0, "Monsters give 50% more EXP.", 30});
  });
  // Four rows would need 320 and are held at 300. The first pair is spelled out because the list
  // takes its element type from it; the others convert to that.
  for (const auto& [rows, list_height] : {std::pair{1, 80.F}, {3, 240.F}, {4, 300.F}, {6, 300.F}}) {
    shown = rows;
    hud::UpdateMainRoleEffectIcon();
    EXPECT_EQ(digits->GetNumber(), rows);
    Tap("btn_buffs");
    ASSERT_TRUE(IsShown("layout_buffs")) << rows;
    const auto& holder = FindNode("ph_buff_list")->Children();
    // The holder may have other children, so the list is found by its type and not by its place.
    const auto is_list = [](const auto& child) { return dynamic_cast<ListCore*>(child.get()); };
    const auto found = std::ranges::find_if(holder, is_list);
    ASSERT_NE(found, holder.end());
    const Node& list = **found;
    const Node& plate = *FindNode("img_buff_plate");
    EXPECT_EQ(list.ContentSize().height, list_height) << rows;
    // The plate is 5 higher than the list while their tops agree, so the extra shows below the
    // last row.
    EXPECT_EQ(plate.ContentSize().height, list_height + 5) << rows;
    EXPECT_EQ(list.BoundsOnScreen().Top(), plate.BoundsOnScreen().Top()) << rows;
    if (rows == 3) SaveShot("hud_buff_list_three");
    // A tap elsewhere closes the list, so that the next round's tap opens it again.
    Play("tap 900 400\ngone layout_buffs");
  }
}

TEST_F(HudPartsTest, TheBuffListOpensOnlyWithBuffsAndCountsThemDown) {
  const auto& counter = static_cast<const PushButton&>(*FindNode("btn_buffs"));
  EXPECT_TRUE(counter.IsEnabled()) << "with no effects a tap opens nothing, as a live button";
  Tap("btn_buffs");
  EXPECT_FALSE(IsShown("layout_buffs"));
  plugged_ += Hud::Instance().buffs.Add([](std::vector<HudBuff>& buffs) {
    // 65.9 s are rounded up to 66 and open as 01:06. The other buff has no time of its own and is
    // still counted.
    buffs.push_back({0, "Monsters give 50% more EXP.", 65.9});
    buffs.push_back({0, "World level: monsters give 120% more EXP until you catch up with it.", 0});
  });
  hud::UpdateMainRoleEffectIcon();
  EXPECT_EQ(TextOf("btn_buffs/number_buffs"), "2");
  Tap("btn_buffs");
  EXPECT_TRUE(Shows("01:06"));
  // A row is not chosen by a tap: it wears no frame.
  Tap("ph_buff_list/\"Monsters give 50% more EXP.\"");
  EXPECT_TRUE(IsShown("layout_buffs"));
  EXPECT_THAT(PicturesUnder(FindNode("layout_buffs")),
              testing::Not(testing::Contains(Theme::Style("selection").picture.value)));
  SaveShot("hud_buffs");
  // Ten whole seconds have passed since the opening, so 66 becomes 56.
  Wait(10.3);
  EXPECT_TRUE(Shows("00:56"));
  Play("tap 900 400\ngone layout_buffs");
  // The tap that closed the list must not reach the ground and send the hero walking.
  EXPECT_TRUE(Hero().IsStand());
}

// Each row counts down a whole second at a time from the opening, and empties when its effect ends.
TEST_F(HudPartsTest, TheBuffListsTimeStepsOnWholeSecondsFromTheOpening) {
  plugged_ += Hud::Instance().buffs.Add([](std::vector<HudBuff>& buffs) {
    // 65.2 s open as 66, or 01:06. Rounding up what is left at each moment would show 01:05 after
    // 0.6 s already; here the figure drops once a whole second has passed since the opening.
    buffs.push_back({0, "Monsters give 50% more EXP.", 65.2});
  });
  hud::UpdateMainRoleEffectIcon();
  Tap("btn_buffs");
  EXPECT_TRUE(Shows("01:06"));
  Wait(0.6);
  EXPECT_TRUE(Shows("01:06")) << "the first second is not over";
  Wait(0.5);
  EXPECT_TRUE(Shows("01:05"));
  // This is 64.3 s after the opening: 66 - 64 gives 00:02. A second later the 65.2 s are over, so
  // the text goes and 00:01 is not reached.
  Wait(63.2);
  EXPECT_TRUE(Shows("00:02"));
  Wait(1);
  EXPECT_FALSE(Shows("00:01")) << "the effect ended 65.2 s after the opening";
  EXPECT_FALSE(Shows("00:00"));
}

TEST_F(HudPartsTest, AnEffectIconCountsDownAndLeavesLastingEffectsWithoutATime) {
  // Here fractions are cut off: 3725.5 is one hour, two minutes and five seconds. The hours appear
  // when there are some, and a negative time reads as zero.
  const std::pair<double, std::string_view> texts[] = {
      {3725.5, "01:02:05"}, {3599, "59:59"}, {1, "00:01"}, {0, "00:00"}, {-4, "00:00"}};
  for (const auto& [seconds, text] : texts) {
    EXPECT_EQ(EffectIconRender::FormatSecond(seconds), text) << seconds;
  }
  EffectIconRender icon;
  icon.SetData(HudBuff{.client_effect_type = 1, .cd_time = 90});
  // 60.5 s remain, shown as 01:00. The next wait brings the total to 90.5 s, past the end, and the
  // label hides.
  Wait(29.5);
  icon.UpdateEffectTime();
  EXPECT_EQ(icon.TimeLabel().ShownText(), "01:00");
  Wait(61);
  icon.UpdateEffectTime();
  EXPECT_FALSE(icon.TimeLabel().IsVisible());

  EffectIconRender lasting;
  lasting.SetData(HudBuff{.client_effect_type = 1, .cd_time = EffectIconRender::kEndless});
  EXPECT_EQ(lasting.TimeLabel().ShownText(), "");
  EXPECT_FALSE(IsShown("layout_buff_bar")) << "nothing fills the bar, so it stays hidden";
}

TEST_F(HudPartsTest, TheSignalGradesTheDelay) {
  // Until their first ticks the clock is blank and the signal full, whatever the delay.
  EXPECT_EQ(TextOf("lbl_clock"), "");
  // A delay this bad earns one bar, yet after a second the signal is still full: the clock has
  // ticked by then and the signal has not.
  GameNet::Instance().SetDelayTime(10);
  Wait(1.05);
  EXPECT_NE(TextOf("lbl_clock"), "");
  EXPECT_TRUE(IsShown("img_net1") && IsShown("img_net2") && IsShown("img_net3"));
  // Both limits belong to the better grade: 0.5 still gives three bars, anything above it two, and
  // 1.0 still two.
  for (const auto& [delay, bars] : {std::pair{0.5, 3}, {0.51, 2}, {10.0, 1}, {1.0, 2}}) {
    GameNet::Instance().SetDelayTime(delay);
    Wait(3.1);
    // Each IsShown adds 0 or 1, so the sum is the number of bars lit.
    EXPECT_EQ(IsShown("img_net1") + IsShown("img_net2") + IsShown("img_net3"), bars) << delay;
  }
}

TEST_F(HudPartsTest, ThePotionButtonKeepsToWhatIsInStock) {
  FillBag({{22903, 2}});
  // The switch stands beside the button even when it has nothing else to offer.
  EXPECT_TRUE(IsShown("btn_potion_switch"));
  Tap("btn_potion_switch");
  EXPECT_EQ(TextOf("lbl_potion_count"), "2");
  // The other potion now takes grid 0, but the button stays with the one it had and shows 2, not
  // 7.
  FillBag({{22901, 7}, {22903, 2}});
  EXPECT_EQ(TextOf("lbl_potion_count"), "2");
  Play("tap btn_potion_switch\nuntil lbl_potion_count 7\ntap btn_potion");
  // The request names the grid the potion lies in, here the first.
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 0);
  Play("tap btn_potion_switch\nuntil lbl_potion_count 2");

  // The sweep covers the button until the given end, two seconds from now.
  ItemData::Instance().SetColddownInfo(1, Status::NowTime() + 2);
  EXPECT_TRUE(IsShown("potion_sweep"));
  Wait(2.2);
  EXPECT_FALSE(IsShown("potion_sweep"));

  // With nothing in stock a tap sends no request; the count of 1 is the use from before.
  FillBag({});
  Tap("btn_potion");
  EXPECT_EQ(Sent().Count<CSUseItem>(), 1);
  EXPECT_TRUE(FindNode("img_potion")->IsGray());
}

// The low-supply hint goes as health comes back to half; mana has a tonic and a ten seconds of its
// own, so a health tonic just sipped does not hold it back.
TEST_F(HudPartsTest, TheLowSupplyHintEndsAtHalfHealthAndManaSipsOnItsOwnClock) {
  // The shift binds before the or, so this is 50 in each of the two low bytes, 12,850 in all. With
  // both bytes equal, the test does not depend on which is which.
  constexpr uint32_t kHalfAndHalf = 50 | 50 << 8;
  SettingData::Instance().SetDataByIndex(HOT_KEY::SUPPLY, kHalfAndHalf);
  Set(&RoleVo::max_hp, 1000);
  Set(&RoleVo::max_mp, 100);
  Set(&RoleVo::mp, 100);
  FillBag({});
  // 450 is below half of 1,000 and warns; exactly 500 is no longer low. Mana is kept full so that
  // it cannot raise the hint.
  for (const auto& [hp, warned] : {std::pair{600, false}, {450, true}, {500, false}}) {
    Set(&RoleVo::hp, hp);
    Wait(1.1);
    EXPECT_EQ(IsShown("lbl_low_supply"), warned) << hp;
  }
  // The stacks fill grids 0 and 1 in this order, so the index in a request tells which tonic was
  // sipped.
  FillBag({{22904, 3}, {22908, 1}});
  Set(&RoleVo::hp, 400);
  Wait(1.1);
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 0);
  // The second sip goes out about a second after the first, far inside the ten seconds that a
  // shared clock would impose.
  Set(&RoleVo::mp, 20);
  Wait(1.1);
  EXPECT_EQ(Sent().Count<CSUseItem>(), 2);
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 1);
}

// The potion and its background grow under the finger and shrink when it leaves; a touch that
// slid 30 points or more sideways uses nothing.
TEST_F(HudPartsTest, ThePotionGrowsUnderTheFingerAndASlideUsesNothing) {
  FillBag({{22901, 7}});
  Node& background = *FindNode("btn_potion");
  Node& picture = *FindNode("img_potion");
  const Vec2 centre = background.ConvertToScreen(background.ContentSize().Center());
  Input& input = Input::Instance();
  input.TouchDown(centre);
  Step(2);
  EXPECT_FLOAT_EQ(background.Scale().x, 1.1F);
  EXPECT_FLOAT_EQ(picture.Scale().x, 1.1F);
  // The finger is still down here: sliding off is enough to bring both back to size, before the
  // touch ends.
  input.TouchMove(centre + Vec2{200, 0});
  Step(2);
  EXPECT_FLOAT_EQ(background.Scale().x, 1);
  EXPECT_FLOAT_EQ(picture.Scale().x, 1);
  input.TouchUp(centre + Vec2{200, 0});
  Step(2);
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);

  // Returns all uses sent so far and not those of this swipe, so the two results read 0 and then
  // 1.
  const auto swipe = [&](float from, float to) {
    input.TouchDown(centre + Vec2{from, 0});
    Step(2);
    input.TouchMove(centre + Vec2{to, 0});
    Step(2);
    input.TouchUp(centre + Vec2{to, 0});
    Step(2);
    EXPECT_FLOAT_EQ(background.Scale().x, 1);
    return Sent().Count<CSUseItem>();
  };
  EXPECT_EQ(swipe(-20, 10), 0);  // 30 points
  EXPECT_EQ(swipe(-15, 14), 1);  // 29 points
}

// A second finger on a swollen node leaves it at its resting size once both have lifted, and a
// cancelled press taps nothing.
TEST(MainuiMultiLayoutTest, ASecondFingerDoesNotKeepTheNodeSwollen) {
  MainuiMultiLayout node({100, 100});
  node.SetAnchor(kAnchorBottomLeft);
  int taps = 0;
  node.AddClickEventListener([&taps] { ++taps; });
  // Sends one phase at the middle of the node and returns the scale right after it.
  const auto touch = [&node](TouchPhase phase) {
    node.HandleTouch({.phase = phase, .location = {50, 50}, .start = {50, 50}});
    return node.Scale().x;
  };
  EXPECT_FLOAT_EQ(touch(TouchPhase::kBegan), 1.1F);
  // A second finger adds nothing: 1.1 and not 1.2.
  EXPECT_FLOAT_EQ(touch(TouchPhase::kBegan), 1.1F);
  // The first finger to go brings the node to rest though the other is still down. When that one
  // lifts, the scale must not shrink again, to 0.9.
  EXPECT_FLOAT_EQ(touch(TouchPhase::kCancelled), 1);
  EXPECT_EQ(taps, 0);
  EXPECT_FLOAT_EQ(touch(TouchPhase::kEnded), 1);
  EXPECT_EQ(taps, 1);
  // The growth is a fixed 0.1 on top of the scale at rest and not a tenth of it, so 2 becomes 2.1,
  // and the node returns to 2 and not to 1.
  node.SetScale(2);
  EXPECT_FLOAT_EQ(touch(TouchPhase::kBegan), 2.1F);
  EXPECT_FLOAT_EQ(touch(TouchPhase::kEnded), 2);

  // A finger that slides off lets the node rest, and swells it again when it comes back.
  node.SetScale(1);
  // `start` stays where the finger came down while `where` moves, as in one continuous touch.
  const auto slide = [&node](TouchPhase phase, Vec2 where) {
    node.HandleTouch({.phase = phase, .location = where, .start = {50, 50}});
    return node.Scale().x;
  };
  EXPECT_FLOAT_EQ(slide(TouchPhase::kBegan, {50, 50}), 1.1F);
  EXPECT_FLOAT_EQ(slide(TouchPhase::kMoved, {500, 500}), 1);
  EXPECT_FLOAT_EQ(slide(TouchPhase::kMoved, {40, 40}), 1.1F);
  EXPECT_FLOAT_EQ(slide(TouchPhase::kEnded, {40, 40}), 1);
}

// The colours that a layered tree paints, back to front.
std::vector<Color> PaintOrder(const Node& root) {
  DrawList list;
  Canvas(list, {}, {0, 0, 400, 400}, 1).DrawTree(root);
  std::vector<Color> colors;
  for (const DrawList::Shape& shape : list.shapes) {
    const Color color = list.Corners(shape).front().color;
    // Neighbours of the same colour are merged into one entry. A colour that comes back after
    // another is listed again.
    if (colors.empty() || colors.back() != color) colors.push_back(color);
  }
  return colors;
}

// Nested layered nodes share their layers: every picture below every word, every word below every
// effect, whichever node holds them and in whatever order they were made. A node kept apart draws
// all its layers where its holder's layer draws.
TEST(MainuiMultiLayoutTest, NestedNodesDrawAllPicturesThenAllWordsThenAllEffects) {
  const Color kWords{200, 0, 0}, kPicture{0, 0, 200}, kEffect{0, 200, 0}, kApart{90, 90, 90};
  const Size size{100, 100};
  const auto fill = [&](Node& layer, Color color) { layer.Add<ColorRect>(color, size); };
  MainuiMultiLayout root(size);
  root.SetAnchor(kAnchorBottomLeft);
  MainuiMultiLayout& first = MainuiMultiLayout::CreateMultiLayout({}, {}, size, root);
  fill(first.TextLayout(), kWords);
  fill(first.EffectLayout(), kEffect);
  // The picture is made last and lies deepest, inside the node that holds the words and the
  // effect, and still has to come out first.
  MainuiMultiLayout& later = MainuiMultiLayout::CreateMultiLayout({}, {}, size, first);
  fill(later.TextureLayout(), kPicture);
  EXPECT_EQ(PaintOrder(root), (std::vector{kPicture, kWords, kEffect}));

  // This node sits in the root's picture layer, so its own picture and effect are painted there
  // one after the other. The effect's colour therefore appears twice: once below the words from
  // here and once above them from the shared layer.
  auto& apart = root.TextureLayout().Add<MainuiMultiLayout>(size);
  apart.KeepLayersApart();
  fill(apart.EffectLayout(), kEffect);
  fill(apart.TextureLayout(), kApart);
  EXPECT_EQ(PaintOrder(root), (std::vector{kPicture, kApart, kEffect, kWords, kEffect}))
      << "kept apart, it draws whole among the pictures";
}

// A backdrop goes under the pictures that were there before it, half clear, at the node's size.
TEST(MainuiMultiLayoutTest, ABackdropLiesHalfClearUnderThePicturesAndKeepsTheNodesSize) {
  const Color kPicture{0, 0, 200};
  MainuiMultiLayout root({100, 100});
  root.SetAnchor(kAnchorBottomLeft);
  root.TextureLayout().Add<ColorRect>(kPicture, Size{10, 10});
  root.SetBgColor();
  // Drawn colours come premultiplied by their alpha.
  EXPECT_EQ(PaintOrder(root), (std::vector{Color{0, 0, 128, 128}, kPicture}));
  root.SetContentSize({300, 50});
  // First among the children means painted first, hence below the picture that was added earlier.
  const Node& backdrop = *root.TextureLayout().Children().front();
  EXPECT_EQ(backdrop.ContentSize(), (Size{300, 50}));
  root.SetBgColor(Color{0, 200, 0});
  EXPECT_EQ(PaintOrder(root).front(), (Color{0, 100, 0, 128}));
}

TEST_F(HudPartsTest, TonicsAreSippedEveryTenSecondsWhileHealthIsLow) {
  Set(&RoleVo::max_hp, 1000);
  Set(&RoleVo::hp, 100);
  FillBag({{22907, 5}});  // Beyond the role's level.
  // A tonic he may not drink counts as none: nothing is sipped and the hint appears.
  Wait(1.5);
  EXPECT_TRUE(IsShown("lbl_low_supply"));
  // The usable tonic lies in grid 1. The search must pass over the one in grid 0, and the hint
  // goes once something can be sipped.
  FillBag({{22907, 5}, {22905, 5}});
  Wait(9);
  EXPECT_FALSE(IsShown("lbl_low_supply"));
  EXPECT_EQ(Sent().Count<CSUseItem>(), 1);
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 1);
  // About 13 s after the tonic arrived: the ten seconds since the first sip are over, and those
  // for a third use are not.
  Wait(4);
  EXPECT_EQ(Sent().Count<CSUseItem>(), 2);
}

TEST_F(HudPartsTest, AHintHangsBelowItsShownIconForAWhileOrUntilItsTokenEnds) {
  for (const std::string_view name : {MainuiIconName::FirstCharge, MainuiIconName::Welfare}) {
    plugged_ += Hud::OverrideIcon({.name = name, .area = HudIconArea::kTop, .on_click = [] {}});
  }
  Token tips =
      Hud::HangHint({.icon = MainuiIconName::FirstCharge, .record = "layout_first_recharge_tips"});
  EXPECT_TRUE(IsShown("layout_first_recharge_tips"));
  tips.Reset();
  EXPECT_FALSE(IsShown("layout_first_recharge_tips"));

  int taps = 0;
  // Hangs a hint on the welfare icon with the named background. `status` is captured by value
  // because the filling belongs to the hint and may run after this call has returned.
  const auto welfare = [&](std::string_view status) {
    return Hud::HangHint(
        {.icon = MainuiIconName::Welfare,
         .record = "layout_welfare_show",
         .fill =
             [status](LayoutPanel& hint) {
               hint.Image("img_bg_welfare_show_curr").SetPicture(ResPath::GetMainui(status));
             },
         .on_click = [&] { ++taps; }});
  };
  const auto status = [] {
    const auto* plate = dynamic_cast<const Sprite*>(FindNode("img_bg_welfare_show_curr"));
    return plate ? plate->PicturePath() : "";
  };
  plugged_ += welfare("bg_welfare_show_next");
  // Two hints now ask for the same icon, and the one hung later is the one seen.
  plugged_ += welfare("bg_welfare_show_curr");
  EXPECT_THAT(status(), testing::EndsWith("/bg_welfare_show_curr.png"));
  Tap("layout_welfare_show");
  EXPECT_EQ(taps, 1);
  plugged_ += Hud::ShowPrompt({.picture = "img_boss_prompt_1", .seconds = 3});
  SaveShot("hud_hints");
  // Its token is still held, so here the hint has gone by its own time.
  Wait(10.5);
  EXPECT_FALSE(IsShown("layout_welfare_show"));

  // No such icon was plugged in by this test. Without a shown icon to hang from, the hint does not
  // appear.
  plugged_ +=
      Hud::HangHint({.icon = MainuiIconName::RechargeThird, .record = "layout_welfare_show"});
  EXPECT_FALSE(IsShown("layout_welfare_show"));
}

// The welfare's bubble shows the day's gift for ten seconds, and comes back an hour later.
TEST_F(HudPartsTest, TheWelfareBubbleShowsTheDaysGiftForTenSecondsOfEachHour) {
  plugged_ += Hud::OverrideIcon(
      {.name = MainuiIconName::Welfare, .area = HudIconArea::kTop, .on_click = [] {}});
  HudWelfareDay today{.day = 2, .is_ready = true};
  // The provider reads `today` at each call, so assigning to it below changes the day without
  // plugging in anything new.
  plugged_ += Hud::Instance().seven_day_welfare.Provide([&today] { return std::optional(today); });
  const auto picture = [](std::string_view node) -> std::string {
    const auto* sprite =
        dynamic_cast<const Sprite*>(FindNode(Format("layout_welfare_show/%s", node)));
    return sprite ? sprite->PicturePath() : "";
  };
  hud::OnWelfareShowDescIcon();
  Step(2);
  EXPECT_THAT(picture("welfare_Reward_img"), testing::EndsWith("/welfare_mount_equip.png"));
  EXPECT_THAT(picture("img_bg_welfare_show_curr"), testing::EndsWith("/bg_welfare_show_curr.png"));
  EXPECT_FALSE(IsShown("layout_welfare_show/welfare_one_model"));
  SaveShot("hud_welfare_bubble");
  Wait(10.5);
  EXPECT_FALSE(IsShown("layout_welfare_show"));
  // The bubble went after ten seconds and half a second has passed since, so about 3,599.5 s of
  // the hour remain.
  EXPECT_NEAR(CountDownManager::GetRemainTime("welfare_show"), 3600 - 0.5, 1);

  // The fourth day's gift is a title; from the fifth day the bubble stays away.
  today = {.day = 4, .is_ready = false};
  hud::OnWelfareShowDescIcon();
  Step(2);
  EXPECT_TRUE(IsShown("layout_welfare_show/welfare_one_model"));
  EXPECT_FALSE(IsShown("layout_welfare_show/welfare_Reward_img"));
  EXPECT_THAT(picture("img_bg_welfare_show_curr"), testing::EndsWith("/bg_welfare_show_next.png"));
  today = {.day = 5, .is_ready = true};
  hud::OnWelfareShowDescIcon();
  Step(2);
  EXPECT_FALSE(IsShown("layout_welfare_show"));
}

TEST_F(HudPartsTest, TheShieldingHintIsMadeWhenFirstShownAndEveryFrameRateWarningTakesItDown) {
  ShieldingHint* hint = nullptr;
  // The hint is searched for by its type, since until it is first shown it has no named pieces to
  // look for.
  for (const auto& child : MainuiCtrl::GetRootLayout()->EffectLayout().Children()) {
    if (auto* found = dynamic_cast<ShieldingHint*>(child.get())) hint = found;
  }
  ASSERT_NE(hint, nullptr);
  hint->SetShieldingDescIconVisble(false);
  EXPECT_TRUE(hint->Children().empty()) << "taking it down does not make it";

  const auto raise = [&] {
    hint->SetShieldingDescIconVisble(true);
    Step();
    return IsShown("layout_lowfps");
  };
  ASSERT_TRUE(raise());
  const Rect bounds = FindNode("layout_lowfps")->BoundsOnScreen();
  const float width = HandleRenderUnit().GetWidth();
  const float height = HandleRenderUnit().GetHeight();
  // The place is measured from the top right corner: the centre lies 155 in from the right and 210
  // down, with y counted upwards.
  EXPECT_NEAR(bounds.Center().x, width - 155, 1);
  EXPECT_NEAR(bounds.Center().y, height - 210, 1);
  EXPECT_NEAR(bounds.width, 240, 1);
  EXPECT_NEAR(bounds.height, 30, 1);
  EXPECT_EQ(dynamic_cast<const Sprite&>(*FindNode("img_lowfps_bg")).PicturePath(),
            "res/xui/mainui/bg_tips_1.png");
  EXPECT_EQ(TextOf("lbl_lowfps"), "Players hidden for speed");
  SaveShot("hud_shielding_hint");

  // The start and the end of a warning both take the hint down, so it is raised anew for each.
  for (const bool warned : {true, false}) {
    ASSERT_TRUE(raise());
    GlobalEventSystem::Fire(SceneEventType::LOW_FPS_WARNING, warned);
    EXPECT_FALSE(IsShown("layout_lowfps")) << "the warning " << (warned ? "starting" : "ending");
  }
  ASSERT_TRUE(raise());
  MainuiCtrl::SetShielding();
  EXPECT_FALSE(IsShown("layout_lowfps")) << "hiding the others by hand takes it down too";
}

TEST_F(HudPartsTest, RegainedHitPointsFloatFromTheRoleAndTheBarsNumberRisesTwiceAndFades) {
  GameNet::Instance().Deliver(SCRoleRecover{.recover_value = 120});
  Step();
  EXPECT_EQ(TextOf("fight_text"), "+120") << "a healing number over the role in the world";
  EXPECT_FALSE(IsShown("img_recovery")) << "the bar's own number waits for its own call";

  MainuiCtrl::SetRoleRecover(250);
  const Node& number = *FindNode("img_recovery");
  // The bar is kept for the second call below, which must put its 30 into this same bar and not
  // into a new one.
  const NumberBar* found = nullptr;
  for (const auto& child : number.Children()) {
    if (auto* bar = dynamic_cast<const NumberBar*>(child.get())) found = bar;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetNumber(), 250);
  EXPECT_EQ(found->GetRootPath(), "res/xui/fight/g_");
  const float start = number.Position().y;
  // Just before the first rise ends: 22 points up and still fully opaque. By 0.84 s the second
  // rise has added another 22 while the number faded out.
  Wait(0.29);
  EXPECT_NEAR(number.Position().y, start + 22, 1.5) << "the first rise";
  EXPECT_EQ(number.Opacity(), 255);
  SaveShot("hud_recovery");
  Wait(0.55);
  EXPECT_NEAR(number.Position().y, start + 44, 1) << "the second rise, fading";
  EXPECT_EQ(number.Opacity(), 0);

  MainuiCtrl::SetRoleRecover(30);
  EXPECT_EQ(found->GetNumber(), 30);
  EXPECT_EQ(number.Opacity(), 255) << "a new number starts over";
  EXPECT_EQ(number.Position().y, start);
}

TEST_F(HudPartsTest, APromptFadesAfterItsSecondsOrGoesAtOnceWithItsToken) {
  const auto shown = [] {
    const auto* prompt = dynamic_cast<const Sprite*>(FindNode("img_boss_prompt"));
    return prompt != nullptr && IsShown("img_boss_prompt") ? prompt->PicturePath() : "";
  };
  Token first = Hud::ShowPrompt({.picture = "img_boss_prompt_1", .seconds = 3});
  // Both prompts use the one node, so the second replaces the picture of the first. Ending the
  // older token must then leave the newer prompt alone.
  Token second = Hud::ShowPrompt({.picture = "img_boss_prompt_2", .seconds = 3});
  EXPECT_EQ(shown(), "res/xui/mainui/img_boss_prompt_2.png") << "the newer takes its place";
  first.Reset();
  Wait(2.9);
  EXPECT_EQ(shown(), "res/xui/mainui/img_boss_prompt_2.png") << "the older's end changes nothing";
  // 3.6 s after it was shown: its three seconds and the fade are both over.
  Wait(0.7);
  EXPECT_EQ(shown(), "") << "faded once its seconds were over";
  const Node* prompt = MainuiCtrl::GetRootLayout()->FindByName("img_boss_prompt");
  ASSERT_NE(prompt, nullptr);
  // The fade ends with the node hidden but its opacity restored. Left at zero, the next prompt
  // would be there and not be seen.
  EXPECT_EQ(prompt->Opacity(), 255) << "at full strength for the next time";
  EXPECT_EQ(prompt->Parent(), &MainuiCtrl::GetRootLayout()->TextureLayout())
      << "among the pictures";
  EXPECT_EQ(prompt->ZOrder(), 999);

  Token third = Hud::ShowPrompt({.picture = "img_boss_prompt_1", .seconds = 3});
  EXPECT_EQ(shown(), "res/xui/mainui/img_boss_prompt_1.png");
  // Ending the token skips the fade: the prompt is gone with no time passing in between.
  third.Reset();
  EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace corvanth
