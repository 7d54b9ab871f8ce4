#include <string>

#include "features/arenas/cross_server/farm_hunting_ctrl.h"
#include "features/arenas/cross_server/farm_hunting_skill_view.h"
#include "features/arenas/cross_server/funny_farm_ctrl.h"
#include "features/dungeons/scene_of_type_fixture.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon_name.h"
#include "features/hud/map/map_seams.h"
#include "features/hud/revive/fuhuo_ctrl.h"
#include "framework/language.h"
#include "protocol/activity_type.h"
#include "protocol/cross_server.h"
#include "protocol/fight.h"
#include "protocol/scene_view.h"
#include "world/logic/logic_seams.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

constexpr int kRival = 30;

class FarmEventsTest : public SceneOfTypeTest {
 protected:
  static constexpr TilePos kNearby{kMeadow.x + 2, kMeadow.y};

  static BaseSceneLogic& Logic() { return GetScene().GetSceneLogic(); }
  static SceneObj& Rival() { return *GetScene().GetObjectByObjId(kRival); }
};

// The hunt keeps the fight on the HUD and nothing that leads away from it, until the player
// leaves.
TEST_F(FarmEventsTest, TheHuntShowsItsSkillsAndHidesTheIconsThatLeadAwayUntilLeaving) {
  Scope icons;
  for (const auto& [name, area] : {std::pair{MainuiIconName::FirstCharge, HudIconArea::kTop},
                                   std::pair{MainuiIconName::Guild, HudIconArea::kMenu},
                                   std::pair{MainuiIconName::Bag, HudIconArea::kSide}}) {
    icons += Hud::OverrideIcon({.name = name, .area = area, .on_click = [] {}});
  }
  const auto open_menu = [] {
    if (!hud::IsMenuOpen()) hud::ChangeBottomOnOffBtnState();
  };
  EnterScene();
  open_menu();
  ASSERT_TRUE(WaitFor([] { return IsShown("btn_firstCharge") && IsShown("btn_guild"); }));
  Play("route map\nuntil img_local_map");
  EnterSceneOfType(SceneType::FarmHunting);
  ASSERT_NE(dynamic_cast<FarmHuntingSceneLogic*>(&Logic()), nullptr);
  Wait(0.5);
  EXPECT_FALSE(IsShown("img_local_map")) << "windows with a close button go";
  EXPECT_TRUE(IsShown("FarmHuntingSkillView"));
  EXPECT_EQ(TextOf("FarmHuntingSkillView/ph_skill_1/lbl_skill_name"), "Lasso");
  EXPECT_TRUE(IsShown("FarmHuntingSkillView/ph_skill_4"));
  open_menu();
  Wait(0.5);
  EXPECT_FALSE(IsShown("btn_firstCharge"));
  EXPECT_FALSE(IsShown("btn_guild"));
  EXPECT_TRUE(IsShown("btn_bag")) << "the side keeps what a fight needs";

  EnterScene();
  Wait(0.5);
  EXPECT_FALSE(IsShown("FarmHuntingSkillView"));
  EXPECT_EQ(FarmHuntingCtrl::Instance().SkillView(), nullptr);
  open_menu();
  Wait(0.5);
  EXPECT_TRUE(IsShown("btn_firstCharge"));
  EXPECT_TRUE(IsShown("btn_guild"));
}

// A skill that needs a target takes the nearest enemy when the HUD holds none; one that does
// not is cast where the role stands.
TEST_F(FarmEventsTest, AHuntSkillIsCastAtTheTargetOnlyWhenItNeedsOne) {
  EnterSceneOfType(SceneType::FarmHunting);
  Push(MonsterAt(kRival, kNearby));
  Wait(0.5);
  struct Case {
    int item;
    int skill_index;
    bool at_target;
  };
  for (const Case each : {Case{1, 0, true}, Case{3, 2, false}, Case{4, 3, true}}) {
    SCOPED_TRACE(each.item);
    Sent().Clear();
    FarmHuntingCtrl::Instance().SkillView()->Item(each.item - 1)->OnTap();
    ASSERT_TRUE(WaitFor([this] { return Sent().Count<CSPerformSkillReq>() > 0; }, 2));
    const auto cast = Sent().Last<CSPerformSkillReq>();
    EXPECT_EQ(cast->skill_index, each.skill_index);
    EXPECT_EQ(cast->is_specialskill, 1);
    if (each.at_target) {
      EXPECT_EQ(cast->target_id, kRival);
    } else {
      EXPECT_NE(cast->target_id, kRival);
      EXPECT_EQ(cast->pos_x, kMeadow.x);
    }
  }
}

// At the farm every other player is an enemy even in peace, and automatic battle lets go of any
// target that is not a live enemy role.
TEST_F(FarmEventsTest, AtTheFarmEveryRoleIsAnEnemyAndOnlyLiveRolesAreKeptAsTargets) {
  EnterSceneOfType(SceneType::FunnyFarm);
  ASSERT_NE(dynamic_cast<Kf_FunnyFarmSceneLogic*>(&Logic()), nullptr);
  Wait(0.5);
  EXPECT_TRUE(IsShown("FunnyFarmInfoView"));
  EXPECT_EQ(TextOf("FunnyFarmInfoView/lbl_double_time"), "Double harvest 14:00–15:00");
  EXPECT_EQ(TextOf("FunnyFarmInfoView/lbl_content"), Lang("CrossFarm", "Rules"))
      << "the shipped table holds no rules text";

  Push(PlayerAt(kRival, kNearby));
  Push(MonsterAt(kRival + 1, kNearby));
  Wait(0.2);
  EXPECT_TRUE(GetScene().IsEnemy(Rival()).yes);
  EXPECT_TRUE(Logic().IsGuiJiMonsterEnemy(Rival()));
  EXPECT_FALSE(Logic().IsGuiJiMonsterEnemy(*GetScene().GetObjectByObjId(kRival + 1)));

  EnterScene();
  Wait(0.5);
  EXPECT_FALSE(IsShown("FunnyFarmInfoView"));
}

// The world map's places that are no field of ours go their own ways: the farm over to the cross
// server, off the steed, the cross bosses' map by its entry, the treasure realm by its window.
TEST_F(FarmEventsTest, TheWorldMapsOwnPlacesOpenTheirWays) {
  EnterScene();
  struct Case {
    int scene_id;
    bool after_travel;
    std::string_view window;
  };
  for (const Case& each : {Case{6112, true, ""}, Case{6104, true, "KuafuAllDayMapBuyView"},
                           Case{1500, false, "MapDaBaoView"}}) {
    SCOPED_TRACE(each.scene_id);
    const MapDestination* place = MapSeams::Instance().destinations.Find(each.scene_id);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->after_travel, each.after_travel);
    Sent().Clear();
    place->go();
    Wait(0.3);
    if (each.window.empty()) continue;
    EXPECT_TRUE(IsShown(each.window));
    Play("key escape");
  }
  Sent().Clear();
  MapSeams::Instance().destinations.Find(6112)->go();
  ASSERT_TRUE(Sent().Last<CSCrossStartReq>());
  EXPECT_EQ(Sent().Last<CSCrossStartReq>()->cross_activity_type, ACTIVITY_TYPE::KF_FUNNY_FARM);
}

// The farm's revive point lies on the home server, so choosing it takes the role back first;
// elsewhere the request goes alone.
TEST_F(FarmEventsTest, RevivingAtHomeFromTheFarmGoesBackToTheHomeServerFirst) {
  int hops = 0;
  const Token back = LogicSeams::Instance().connect_back.Override([&hops] { ++hops; });
  for (const auto& [type, expected_hops] :
       {std::pair{SceneType::FunnyFarm, 1}, std::pair{SceneType::ShuiJing, 0}}) {
    SCOPED_TRACE(static_cast<int>(type));
    EnterSceneOfType(type);
    hops = 0;
    FuhuoCtrl::Instance().before_going_home.CallAll();
    EXPECT_EQ(hops, expected_hops);
  }
}

}  // namespace
}  // namespace corvanth
