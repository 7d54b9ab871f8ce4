// Requests that windows send on the side: the story dungeon's quick pass, the team-mates' places
// on the map, the renewal of an imp that has run out and the neutral zone's inspiration.

#include <gmock/gmock.h>

#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/equip.h"
#include "protocol/fuben.h"
#include "protocol/knapsack.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"
#include "protocol/society.h"
#include "protocol/story_fb.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int kStoryDrop = 22000;
constexpr int kImp = 10100;  // A month's imp, 13320 gold.
constexpr int64_t kImpPrice = 13320;
constexpr int64_t kMonth = 30 * 86400;
constexpr int kNeutralZone = 130;

class SideRequestsTest : public testing::Test {
 protected:
  SideRequestsTest() : bot_(*server_, "veteran") {}

  Player& Me() { return *server_->FindPlayer(bot_.GetRole().role_id); }
  int Refusals() const { return bot_.Count<SCSystemMsg>(); }
  int StoryEntries(int chapter, int level) {
    const auto info = bot_.Last<SCStoryFbInfo>();
    for (const StoryFbLevelInfo& played : info->level_list) {
      if (played.chapter == chapter && played.level == level) return played.day_times;
    }
    return 0;
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot bot_;
};

// The veteran has cleared up to the third difficulty of the fifth chapter; the second chapter's
// first difficulty gives two entries a day.
TEST_F(SideRequestsTest, AStorySweepSpendsTheDaysEntriesOfAClearedDifficulty) {
  const int64_t drops = Bag::Count(Me(), kStoryDrop);
  for (int sweep = 1; sweep <= 2; ++sweep) {
    bot_.Send(CSStoryFBAutoReq{.chapter = 1, .level = 0});
    EXPECT_EQ(StoryEntries(1, 0), sweep);
    EXPECT_EQ(Bag::Count(Me(), kStoryDrop), drops + sweep);
  }
  const int refusals = Refusals();
  bot_.Send(CSStoryFBAutoReq{.chapter = 1, .level = 0});
  bot_.Send(CSStoryFBAutoReq{.chapter = 4, .level = 2, .is_recycle = 1});
  bot_.Send(CSStoryFBAutoReq{.chapter = 99, .level = -1});
  EXPECT_EQ(Refusals(), refusals + 3);
  EXPECT_EQ(StoryEntries(1, 0), 2);
  EXPECT_EQ(Bag::Count(Me(), kStoryDrop), drops + 2);
}

// Only those in the player's scene are on its map, and the player is not among them.
TEST_F(SideRequestsTest, TeamMatesPositionsAreThoseInThePlayersScene) {
  bot_.Send(CSReqTeamMemberPos{});
  EXPECT_THAT(bot_.Last<SCTeamMemberPosList>()->team_member_list, IsEmpty());

  const WorldObject* mate = nullptr;
  for (auto& [obj_id, object] : World::PlaceOf(Me()).Objects()) {
    if (object.As<RoleVo>() && object.As<RoleVo>()->is_shadow == 0) mate = &object;
  }
  ASSERT_NE(mate, nullptr) << "the town has bots about";
  const RoleVo& vo = std::get<RoleVo>(mate->record);
  bot_.Send(CSCreateTeam{});
  bot_.Send(CSInviteUser{.role_id = vo.role_id});
  bot_.Send(CSReqTeamMemberPos{});
  EXPECT_THAT(bot_.Last<SCTeamMemberPosList>()->team_member_list,
              ElementsAre(AllOf(Field(&TeamMemberPos::role_id, vo.role_id),
                                Field(&TeamMemberPos::role_name, vo.role_name),
                                Field(&TeamMemberPos::pos_x, mate->Tile().x),
                                Field(&TeamMemberPos::pos_y, mate->Tile().y))));
}

// A renewal buys a month from the expiry, or from now once that has passed, worn or in the bag;
// the bag's renewal is paid in bound gold when asked.
TEST_F(SideRequestsTest, AnImpIsRenewedForItsPriceWornOrInTheBag) {
  using enum IMP_GUARD_REQ_TYPE;
  Bag& bag = server_->Use<Bag>();
  const auto now = static_cast<int64_t>(server_->Now());
  bag.SetGrid(Me(), 0, {.item_id = kImp, .num = 1, .invalid_time = now - 10});
  const int64_t gold = Roles::Balance(Me(), Money::kGold);
  const int64_t bound = Roles::Balance(Me(), Money::kBindGold);
  ASSERT_GE(bound, kImpPrice);

  bot_.Send(CSImpGuardOperaReq{
      .opera_type = IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK, .param1 = 0, .param2 = 1});
  EXPECT_EQ(Bag::Grid(Me(), 0)->invalid_time, now + kMonth);
  EXPECT_EQ(Roles::Balance(Me(), Money::kBindGold), bound - kImpPrice);
  EXPECT_EQ(Roles::Balance(Me(), Money::kGold), gold);

  BagState& owned = Me().State<BagState>();
  owned.imp = {1, {.item_id = kImp, .num = 1, .invalid_time = now + 100}};
  bot_.Send(CSImpGuardOperaReq{.opera_type = IMP_GUARD_REQ_TYPE_RENEW_PUTON});
  EXPECT_EQ(bot_.Last<SCImpGuardInfo>()->item_wrapper.invalid_time, now + 100 + kMonth);
  EXPECT_EQ(Roles::Balance(Me(), Money::kGold), gold - kImpPrice);

  // Nothing to renew: an empty cell, or an imp that never runs out.
  const int refusals = Refusals();
  bag.SetGrid(Me(), 1, {.item_id = kImp, .num = 1});
  bot_.Send(CSImpGuardOperaReq{.opera_type = IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK, .param1 = 1});
  bot_.Send(CSImpGuardOperaReq{.opera_type = IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK, .param1 = 999});
  EXPECT_EQ(Refusals(), refusals + 2);
  EXPECT_EQ(Roles::Balance(Me(), Money::kGold), gold - kImpPrice);
}

// Putting an imp on is told to the scene, so that everyone in view sees it follow.
TEST_F(SideRequestsTest, AnImpPutOnIsShownToTheScene) {
  Me().State<BagState>().imp = {};
  server_->Use<Roles>().Vo(Me()).xiao_gui_id = 0;
  server_->Use<Bag>().SetGrid(Me(), 0, {.item_id = kImp, .num = 1});
  bot_.Send(CSUseItem{.index = 0, .num = 1});
  const int imp = server_->Use<Roles>().Vo(Me()).xiao_gui_id;
  ASSERT_GT(imp, 0);
  const std::optional<SCRoleAppeChange> told = bot_.Last<SCRoleAppeChange>();
  ASSERT_TRUE(told.has_value());
  EXPECT_EQ(told->appe_type, ROLE_APPE_TYPE::ROLE_APPE_TYPE_IMP);
  EXPECT_EQ(told->appe_image_id, imp);
}

// The inspiration is had in the neutral zone alone, for gold or for coin.
TEST_F(SideRequestsTest, AnInspirationInTheNeutralZoneTakesItsPrice) {
  const int64_t gold = Roles::Balance(Me(), Money::kGold);
  const int refusals = Refusals();
  bot_.Send(CSNeutralAreaGuwuReq{.is_gold = 1});
  EXPECT_EQ(Refusals(), refusals + 1);
  EXPECT_EQ(Roles::Balance(Me(), Money::kGold), gold);

  ASSERT_TRUE(server_->Use<World>().Teleport(Me(), kNeutralZone));
  bot_.Send(CSNeutralAreaGuwuReq{.is_gold = 1});
  EXPECT_EQ(Roles::Balance(Me(), Money::kGold), gold - 20);
  EXPECT_EQ(Refusals(), refusals + 1);
}

}  // namespace
}  // namespace corvanth::practice
