#include "practice/features/character/roles.h"
#include "practice/features/growth/advanced.h"
#include "protocol/advance.h"
#include "protocol/fashion.h"
#include "protocol/scene_view.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

namespace Upgrade = ADVANCED_UPGRADE_TYPE;
namespace Req = UPGRADE_REQ_TYPE;

constexpr int kStormQuill = 32003;  // 200 experience to the wings.
constexpr int kWingLook = 1;
constexpr int kAzureWings = 2;  // The veteran holds its pattern.
constexpr int kAzureWingsLook = 3;

class UpgradeLinesPracticeTest : public PracticeTest {
 protected:
  static UpgradeRecord Line(PracticeBot& bot, int type) {
    return bot.Last<SCUpgradeInfo>()->upgrade_param.at(type);
  }
  RoleVo& Vo(PracticeBot& bot) {
    return Server().Use<practice::Roles>().Vo(*Server().FindPlayer(bot.GetRole().role_id));
  }
  static void Wear(PracticeBot& bot, int type, int look) {
    bot.Send(CSUpgradeReq{
        .opera_type = Req::UPGRADE_REQ_TYPE_USE_IMAGE, .param1 = type, .param2 = look});
  }
};

// The quill's 200 carries the wings from 30 of 60 through level 1 (100) to 70 into level 2.
TEST_F(UpgradeLinesPracticeTest, AnItemLevelsUpAsFarAsItReachesAndWearingTellsTheScene) {
  PracticeBot veteran(Server(), "veteran");
  ASSERT_TRUE(veteran.Last<SCUpgradeInfo>().has_value());
  EXPECT_EQ(Line(veteran, Upgrade::UPGRADE_TYPE_WING).level, 0);
  EXPECT_EQ(Line(veteran, Upgrade::UPGRADE_TYPE_WING).uplevel_exp_val, 30);

  veteran.Send(CSUpgradeReq{.opera_type = Req::UPGRADE_REQ_TYPE_UPLEVEL,
                            .param1 = Upgrade::UPGRADE_TYPE_WING,
                            .param2 = kStormQuill});
  EXPECT_EQ(Line(veteran, Upgrade::UPGRADE_TYPE_WING).level, 2);
  EXPECT_EQ(Line(veteran, Upgrade::UPGRADE_TYPE_WING).uplevel_exp_val, 70);

  // The veteran's Dawn Wings draw the line's first look too: the line takes the request, and the
  // piece is taken off.
  veteran.Clear();
  Wear(veteran, Upgrade::UPGRADE_TYPE_WING, kWingLook);
  EXPECT_EQ(Line(veteran, Upgrade::UPGRADE_TYPE_WING).use_image_id, kWingLook);
  ASSERT_TRUE(veteran.Last<SCShizhuangInfo>().has_value());
  EXPECT_EQ(Vo(veteran).wing_appeid, kWingLook);
}

// A piece worn over a line shows at login; without one, the line's own look does, and wearing the
// line's look again takes the piece off and tells the scene.
TEST_F(UpgradeLinesPracticeTest, ALoginShowsTheWornPieceOverALineElseTheLinesOwnLook) {
  auto veteran = std::make_unique<PracticeBot>(Server(), "veteran");
  const auto relog = [&] {
    veteran.reset();
    veteran = std::make_unique<PracticeBot>(Server(), "veteran");
  };
  // The treasure, weapon and bow are raised and worn, and no piece of theirs is.
  EXPECT_EQ(Vo(*veteran).fabao_appeid, 1);
  EXPECT_EQ(Vo(*veteran).shenwu_appeid, 1);
  EXPECT_EQ(Vo(*veteran).soulboy_lg_id, 1);

  veteran->Send(CSUpgradeReq{.opera_type = Req::UPGRADE_REQ_TYPE_UPLEVEL,
                             .param1 = Upgrade::UPGRADE_TYPE_WING,
                             .param2 = kStormQuill});
  Wear(*veteran, Upgrade::UPGRADE_TYPE_WING, kWingLook);
  veteran->Send(CSShizhuangOperate{.operate = SHIZHUANG_OPERATE::SHIZHUANG_UPLEVEL,
                                   .param1 = SHIZHUANG_TYPE::WING,
                                   .param2 = kAzureWings});
  Wear(*veteran, Upgrade::UPGRADE_TYPE_WING, kAzureWingsLook);
  relog();
  EXPECT_EQ(Vo(*veteran).wing_appeid, kAzureWingsLook);
  EXPECT_EQ(Line(*veteran, Upgrade::UPGRADE_TYPE_WING).use_image_id, kWingLook);

  veteran->Clear();
  Wear(*veteran, Upgrade::UPGRADE_TYPE_WING, kWingLook);
  const std::optional<SCRoleAppeChange> seen = veteran->Last<SCRoleAppeChange>();
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(std::tie(seen->appe_type, seen->appe_image_id),
            std::tuple(ROLE_APPE_TYPE::ROLE_APPE_TYPE_WING, kWingLook));
  relog();
  EXPECT_EQ(Vo(*veteran).wing_appeid, kWingLook);
}

// Five treasure pills fit at level 8, but only the three that the veteran holds go in; a second try
// fails with the line's number.
TEST_F(UpgradeLinesPracticeTest, PillsGoInUpToWhatIsHeldThenTheFailureNamesTheLine) {
  PracticeBot veteran(Server(), "veteran");
  const auto use = [&] {
    veteran.Send(CSUpgradeReq{.opera_type = Req::UPGRADE_REQ_TYPE_USE_SHUXINGDAN,
                              .param1 = Upgrade::UPGRADE_TYPE_FABAO,
                              .param2 = 0,
                              .param3 = 5});
  };
  use();
  EXPECT_EQ(Line(veteran, Upgrade::UPGRADE_TYPE_FABAO).shuxingdan_list.at(0), 3);
  use();
  ASSERT_TRUE(veteran.Last<SCUseUPgradeShuxingdanFailInfo>().has_value());
  EXPECT_EQ(veteran.Last<SCUseUPgradeShuxingdanFailInfo>()->type, Upgrade::UPGRADE_TYPE_FABAO);
}

// A look that is not the line's own is left to the rows that other features add.
TEST_F(UpgradeLinesPracticeTest, ALookTheLineDoesNotKnowGoesToTheNextRow) {
  constexpr int kFashionLook = 7;
  std::optional<int> taken;
  Server().Use<practice::Advanced>().AddUpgradeHandler(
      Req::UPGRADE_REQ_TYPE_USE_IMAGE, [&](practice::Player&, const CSUpgradeReq& request) {
        taken = request.param2;
        return true;
      });
  PracticeBot veteran(Server(), "veteran");
  veteran.Clear();
  veteran.Send(CSUpgradeReq{.opera_type = Req::UPGRADE_REQ_TYPE_USE_IMAGE,
                            .param1 = Upgrade::UPGRADE_TYPE_FABAO,
                            .param2 = kFashionLook});
  EXPECT_EQ(taken, kFashionLook);
  EXPECT_FALSE(veteran.Last<SCRoleAppeChange>().has_value());
}

}  // namespace
}  // namespace corvanth
