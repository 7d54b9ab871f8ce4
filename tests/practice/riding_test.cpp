/*
 * Drives the client against a practice server and checks that a second, bot-run client is told of
 * the looks the hero takes on. Each test changes a look through a controller, waits for the
 * client's own state to follow, then reads the messages the bot has received. The bot is sent to
 * the hero's scene before the first change it has to witness.
 */
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/riding/mount_ctrl.h"
#include "framework/util/game_math.h"
#include "player/role/role_data.h"
#include "protocol/scene_view.h"
#include "protocol/system.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace MountDataConst;
using enum ROLE_APPE_TYPE;

class RidingPracticeTest : public PracticeTest {
 protected:
  static GoonFlag Flag() { return MountData::Instance().MountFlag(); }
  static MainRole& Hero() { return Scene::Instance().GetMainRole(); }

  // The last look of that kind that the onlooker was told of for the veteran.
  std::optional<int> SeenLook(PracticeBot& onlooker, ROLE_APPE_TYPE type) {
    // Gives messages still on their way a moment to arrive. Later matches overwrite earlier ones
    // in the loop, and with no match the result stays empty, which is not the same as a look of 0.
    onlooker.Wait(0.1);
    std::optional<int> look;
    for (const SCRoleAppeChange& change : onlooker.All<SCRoleAppeChange>()) {
      if (change.obj_id == Hero().GetObjId() && change.appe_type == type)
        look = change.appe_image_id;
    }
    return look;
  }
};

TEST_F(RidingPracticeTest, TheVeteranRidesOffAndOnItsMountsAndAnotherClientSeesEachLook) {
  Play("enter veteran\nwait 1");
  PracticeBot ann(Server(), "Ann");
  ann.Send(CSGMCommand{"toscene", std::to_string(Scene::Instance().GetSceneId())});

  MountCtrl::Instance().OnLineGesture(GameMath::DirUp);
  ASSERT_TRUE(WaitFor([] { return Flag() == Goon && Hero().GetMountResId() > 0; }, 5));
  EXPECT_EQ(SeenLook(ann, ROLE_APPE_TYPE_MOUNT), Hero().GetMountResId());

  // A skill cast swaps the riding mount for the fight mount, once the mount has settled.
  Wait(1);
  FightCtrl::SendPerformSkillReq(-1, Hero().GetLogicPos(), 0, 0);
  ASSERT_TRUE(WaitFor([] { return Flag() == FightGoon; }, 5));
  // A look of 0 has to have been sent: an empty optional does not equal 0, so silence fails here
  // too.
  EXPECT_EQ(SeenLook(ann, ROLE_APPE_TYPE_MOUNT), 0);
  EXPECT_GT(SeenLook(ann, ROLE_APPE_TYPE_FIGHT_MOUNT).value_or(0), 0);

  Wait(1);
  // The upward gesture that mounted the hero now dismounts it, so what it does depends on the
  // current flag.
  MountCtrl::Instance().OnLineGesture(GameMath::DirUp);
  ASSERT_TRUE(WaitFor([] { return Flag() == UnGoon; }, 5));
  EXPECT_EQ(SeenLook(ann, ROLE_APPE_TYPE_FIGHT_MOUNT), 0);
  // The flag may change before the model is gone, so the resource id gets a wait of its own.
  EXPECT_TRUE(WaitFor([] { return Hero().GetMountResId() == 0; }, 2));
}

// The spirit child wears the spirit pet's look, and a look chosen in the growth window goes on it
// for everyone in view.
TEST_F(RidingPracticeTest, TheSpiritChildWearsThePetsLookAndOthersSeeItChange) {
  Play("enter veteran\nwait 1");
  const int worn = RoleData::Vo().soulboy_lt_id;
  EXPECT_GT(worn, 0) << "the veteran's pet follows it from the start";
  PracticeBot ann(Server(), "Ann");
  ann.Send(CSGMCommand{"toscene", std::to_string(Scene::Instance().GetSceneId())});
  ann.Wait(0.5);

  constexpr int kEarlierLook = 9;
  // Were this look already worn, the wait below would pass at once with nothing changed.
  ASSERT_NE(worn, kEarlierLook);
  MountLingChongCtrl::SendLineReq(MOUTN_LINGCHONG_APPE_TYPE::LINGCHONG,
                                  LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_USE_IMAGE,
                                  kEarlierLook);
  ASSERT_TRUE(WaitFor([] { return RoleData::Vo().soulboy_lt_id == kEarlierLook; }, 5));
  EXPECT_EQ(SeenLook(ann, ROLE_APPE_TYPE_LINGCHONG), kEarlierLook);
  EXPECT_EQ(SeenLook(ann, ROLE_APPE_TYPE_LINGQI), std::nullopt) << "only the pet's look changed";
  EXPECT_NE(Hero().GetSoulBoyObj(), nullptr);
}

}  // namespace
}  // namespace corvanth
