#include "app/client.h"
#include "app/script/node_query.h"
#include "engine/nodes/label.h"
#include "engine/stage/game_scene.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/hud_geometry.h"
#include "features/hud/mainui_icon.h"
#include "protocol/mainui.h"
#include "support/client_fixture.h"
#include "ui/notices/system_hint.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"
#include "world/actors/boards/scene_text.h"

namespace corvanth {
namespace {

using namespace MainuiIconName;

constexpr HudSlot kPlacedSlots[] = {HudSlot::kTarget,     HudSlot::kTaskFollow,
                                    HudSlot::kPreview,    HudSlot::kChat,
                                    HudSlot::kSkillWheel, HudSlot::kCounterAttack};

void AddCells(std::vector<Rect>& frames, const HudGeometry::IconCells& cells) {
  const Size size = MainUiIcon::kDefaultSize * cells.scale;
  for (const Vec2 center : cells.centers)
    frames.push_back(Rect{center - size.Center(), size}.Expanded(-1));
}

TEST(HudGeometryTest, NothingOverlapsOrCoversTheMiddleAtAnyWidth) {
  for (int width = 1024; width <= 1800; width += 97) {
    for (const int top_icons : {0, 1, 9, 24}) {
      SCOPED_TRACE(testing::Message() << width << " wide, " << top_icons << " icons");
      const Size screen{width, 768};
      std::vector<Rect> frames{{screen.Center() - Vec2{140, 110}, Size{280, 220}}};
      for (const HudSlot slot : kPlacedSlots)
        frames.push_back(HudGeometry::PlaceOf(slot, screen).frame);
      AddCells(frames, HudGeometry::TopCells(screen, top_icons, top_icons / 3));
      AddCells(frames, HudGeometry::SideCells(screen, 2));
      for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].Union({Vec2{}, screen}).GetSize(), screen) << i;
        for (size_t j = 0; j < i; ++j)
          EXPECT_FALSE(frames[i].Intersects(frames[j])) << i << " " << j;
      }
    }
  }
}

// A tutorial's or a cut-scene's skip button shows over the HUD, and must cover none of it.
TEST(HudGeometryTest, TheSkipButtonLeavesTheMiniMapAndEveryIconInSight) {
  constexpr Size kMiniMap{190, 94};  // With the status bar above it.
  for (const int width : {1024, 1334, 1800}) {
    SCOPED_TRACE(testing::Message() << width << " wide");
    const Size screen{width, 768};
    const Rect skip = HudGeometry::SkipButton(screen);
    EXPECT_EQ(skip.Union({Vec2{}, screen}).GetSize(), screen);
    std::vector<Rect> frames{
        {{screen.width - kMiniMap.width, screen.height - kMiniMap.height}, kMiniMap}};
    AddCells(frames, HudGeometry::TopCells(screen, 24, 8));
    AddCells(frames, HudGeometry::SideCells(screen, 3));
    for (const Rect& frame : frames)
      EXPECT_FALSE(skip.Intersects(frame)) << frame.x << " " << frame.y;
  }
}

class CrowdedHudTest : public PracticeTest, public testing::WithParamInterface<int> {
 protected:
  void Configure(ClientOptions& options) override { options.engine.screen_width = GetParam(); }

  void AddIcons(HudIconArea area, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      plugged_ += Hud::OverrideIcon({.name = name, .area = area, .on_click = [] {}});
    }
  }

  Scope plugged_;
};

TEST_P(CrowdedHudTest, EveryControlCanBeTapped) {
  Play("enter veteran");
  AddIcons(HudIconArea::kTop,
           {Boss, FuBenPanel, Daily, Welfare, Shop, Market, Rank, ActJjc, Xunbao});
  AddIcons(HudIconArea::kActivity, {ActHall, FirstCharge, CaiShen, RebateReel});
  AddIcons(HudIconArea::kSide, {Bag});
  AddIcons(HudIconArea::kMenu, {Role, Skill, Equip, Guild, Compose, Appearance, MountLingChong,
                                Marry, Meridian, FuWen, Achievement, Friend, Setting});
  plugged_ += Hud::Instance().open_nearby.Override([] {});
  plugged_ += Hud::Instance().open_exp_pool.Override([] {});
  plugged_ += Hud::Instance().start_voice.Override([](VoiceChannel) {});
  plugged_ += Hud::Instance().buffs.Add([](std::vector<HudBuff>& buffs) {
    buffs.push_back({0, "Monsters give 50% more EXP.", 1800});
    buffs.push_back({0, "World level: monsters give 120% more EXP until you catch up with it.", 0});
  });
  Hud::Refresh();
  // The veteran's tip row already offers a guild mate's red packet, which a tap grabs.
  hud::SetFunIconRemindNum(Boss, 1);
  hud::SetFunIconRemindNum(Skill, 1);
  Push(SCKillMonsterDropGoldBindInfo{.drop_gold_bind = 66});
  Wait(1);
  EXPECT_EQ(TextOf("btn_caishen"), "600");
  const auto* left = dynamic_cast<const Label*>(FindNode("btn_caishen/lbl_bottom"));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->Style().size, 20) << "the bound gold still to drop counts down large";
  SaveShot(Format("hud_%d", GetParam()));

  for (const std::string_view name : {Boss, Xunbao, RebateReel, Bag}) Tap(name);
  Play(
      "tap btn_near\ntap tip_2\ntap RedenvelopesTipsView/btn_determine\ntap btn_bottom_state\n"
      "tap btn_setting\ntap btn_atk_mode\nwait 0.5");
  SaveShot(Format("hud_menu_%d", GetParam()));
  Play("tap layout_mode_1\ngone layout_modes\ntap btn_atk_mode\nuntil img_chosen_1");
}

// An icon's count-down stands below its picture, outside its bounds. The layer named `passed_over`
// is left out.
void AddShownControls(const Node& node, std::vector<const Node*>& controls,
                      std::string_view passed_over = {}) {
  if (!node.IsVisible() || node.Opacity() == 0) return;
  if (!passed_over.empty() && node.Name() == passed_over) return;
  if (dynamic_cast<const PushButton*>(&node) || dynamic_cast<const MainUiIcon*>(&node)) {
    controls.push_back(&node);
    const Node* line = node.FindByName("lbl_bottom");
    if (line && line->IsVisible() && !line->BoundsOnScreen().Empty()) controls.push_back(line);
    return;
  }
  for (const auto& child : node.Children()) AddShownControls(*child, controls, passed_over);
}

// The notices that float over the world ("In combat", a rolling notice, a skill's banner) are
// drawn over the HUD, so they must keep clear of its icons with their count-downs, its buttons
// and the target's bar; the rolling line, of the follow panels with their fold tab too.
TEST_P(CrowdedHudTest, TheWorldsNoticesCoverNoControlOfTheHud) {
  Play("enter veteran");
  AddIcons(HudIconArea::kTop,
           {Boss, FuBenPanel, Daily, Welfare, Shop, Market, Rank, ActJjc, Xunbao});
  AddIcons(HudIconArea::kActivity, {ActHall, FirstCharge, CaiShen, RebateReel});
  Hud::Refresh();
  SceneText scene_text;
  scene_text.LeaveSafe();
  SystemHint::Roll("The Grand Opening has begun! Come to the square.",
                   GUNDONGYOUXIAN::ACTIVITY_TYPE);
  UiInstanceMgr::Instance().AdvancedSkillTipShow("Crescent Wave");
  Wait(0.3);

  const Node* hud = FindNode("MainuiView");
  ASSERT_NE(hud, nullptr);
  std::vector<const Node*> controls;
  AddShownControls(*hud, controls);
  ASSERT_GT(controls.size(), 20U);
  const Size screen{static_cast<float>(GetParam()), 768};
  constexpr float kFoldTab = 34;
  const Rect target_bar = HudGeometry::PlaceOf(HudSlot::kTarget, screen).frame;
  Rect follow = HudGeometry::PlaceOf(HudSlot::kTaskFollow, screen).frame;
  follow.width += kFoldTab;
  for (const std::string_view notice : {"scene_text", "rolling", "skill_banner"}) {
    SCOPED_TRACE(notice);
    const Node* node = FindNode(notice);
    ASSERT_NE(node, nullptr);
    const Rect words = node->BoundsOnScreen().Expanded(-2);
    EXPECT_FALSE(words.Intersects(target_bar));
    // The line of words that runs across the screen; the others stand in its middle.
    if (notice == "rolling") EXPECT_FALSE(words.Intersects(follow));
    for (const Node* control : controls)
      EXPECT_FALSE(words.Intersects(control->BoundsOnScreen())) << PathOf(*control);
  }
}

// At the map's edges the camera keeps the hero and his target inside the free room, so no control
// may reach into it but the top rows, which fold away for him. The wheel's eight cells count
// whether or not a skill fills them.
TEST_P(CrowdedHudTest, NoControlButTheFoldingTopRowsReachesIntoTheHerosFreeRoom) {
  Play("enter veteran");
  AddIcons(HudIconArea::kTop, {Boss, FuBenPanel, Daily, Welfare, Shop, Market, Rank, Xunbao});
  AddIcons(HudIconArea::kActivity, {ActHall, FirstCharge, CaiShen});
  AddIcons(HudIconArea::kSide, {Bag, Friend, Setting});
  Hud::Refresh();
  Wait(0.3);

  const Rect room = HandleRenderUnit().GetCoreScene().FreeRoom();
  const Size screen{static_cast<float>(GetParam()), 768};
  ASSERT_GT(room.width, screen.width / 3);
  ASSERT_GT(room.height, screen.height / 3);
  const Node* hud = FindNode("MainuiView");
  ASSERT_NE(hud, nullptr);
  std::vector<const Node*> controls;
  AddShownControls(*hud, controls, "top_rows");
  for (int cell = 1; cell <= 8; ++cell) {
    const Node* wheel_cell = FindNode(Format("skill_cell_%d", cell));
    ASSERT_NE(wheel_cell, nullptr) << cell;
    controls.push_back(wheel_cell);
  }
  for (const Node* control : controls) {
    const Rect bounds = control->BoundsOnScreen();
    EXPECT_FALSE(room.Intersects(bounds.Expanded(-1)))
        << PathOf(*control)
        << Format(" from (%g, %g) to (%g, %g)", bounds.x, bounds.y, bounds.Right(), bounds.Top());
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, CrowdedHudTest, testing::Values(1024, 1334, 1800));

// Whoever has never paid is led to the first top-up instead: from level 15, in the common scenes,
// the plain top-up icon turns see-through, and its place stays empty until the first payment.
TEST_F(PracticeTest, TheTopUpIconStandsEmptyForARoleThatNeverPaidFromLevelFifteen) {
  const auto opacity = [] {
    const MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::Recharge);
    return icon ? icon->Opacity() : -1;
  };
  Play("enter fresh\n/gm setrolelevel:14\nwait 1");
  EXPECT_EQ(opacity(), 255);
  Play("/gm setrolelevel:15\nwait 1");
  EXPECT_EQ(opacity(), 0);
  Play("/gm addchongzhi:60\n/gm setrolelevel:16\nwait 1");
  EXPECT_EQ(opacity(), 255);
}

}  // namespace
}  // namespace corvanth
