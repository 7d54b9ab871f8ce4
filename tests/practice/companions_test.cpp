#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "protocol/role.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kPetTitle = 9001;

class CompanionsTest : public testing::Test {
 protected:
  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot bot_{*server_, "veteran"};
};

TEST_F(CompanionsTest, TheVeteranBringsAPetAndASmallPet) {
  bot_.Send(CSAllInfoReq{});
  const RoleVo vo = bot_.Last<SCRoleInfoAck>()->attr_t;
  EXPECT_GE(vo.pet_id, 0);
  EXPECT_GT(vo.use_fazhen_grade, 0);
  EXPECT_GT(vo.use_fly_img, 0);
  EXPECT_GT(vo.smallpet_using_id, 0);
  EXPECT_FALSE(vo.smallpet_name.empty());
}

// The spirit's looks go by other names on the way into view than in the role's record.
TEST_F(CompanionsTest, OthersFollowersArriveWithTheirGuisesHalosAndTitles) {
  bot_.Send(CSGMCommand{"addbots", "12"});
  const auto roles = bot_.All<SCVisibleObjEnterRole>();
  const auto has = [&](auto test) { return std::ranges::any_of(roles, test); };
  EXPECT_TRUE(has([](const SCVisibleObjEnterRole& role) {
    return role.jingling_id > 0 && role.jingling_phantom_img >= 0 && role.jingling_halo_img > 0 &&
           role.jingling_use_imageid > 0;
  }));
  EXPECT_TRUE(has([](const SCVisibleObjEnterRole& role) {
    return role.jingling_id > 0 && role.jingling_name.empty();
  }));
  EXPECT_TRUE(has([](const SCVisibleObjEnterRole& role) {
    return role.pet_id >= 0 && role.use_fazhen_grade > 0 && role.pet_special_img > 0 &&
           std::ranges::count(role.used_title_list, kPetTitle) == 1;
  }));
  EXPECT_TRUE(has([](const SCVisibleObjEnterRole& role) {
    return role.pet_id >= 0 && !role.pet_name.empty();
  }));
}

// Followers go with a flier by themselves: the server tells only of the bot.
// A flier goes up at one rest and down at the next; a leaper sets off with a jump, jumps again
// in the air and lands.
TEST_F(CompanionsTest, SomeBotsFlyAtTheirRestsAndSomeLeapAsTheySetOff) {
  using namespace MOVE_MODE;
  bot_.Send(CSGMCommand{"addbots", "20"});
  bot_.Wait(30);
  std::map<int, std::vector<int>> modes;
  for (const SCObjMoveMode& change : bot_.All<SCObjMoveMode>()) {
    modes[change.obj_id].push_back(change.move_mode);
  }
  const std::vector<int> flight{MOVE_MODE_FLY, MOVE_MODE_NORMAL};
  const std::vector<int> leap{MOVE_MODE_JUMP1, MOVE_MODE_JUMP2, MOVE_MODE_NORMAL};
  std::set<int> kinds;
  for (const auto& [obj_id, changes] : modes) {
    const std::vector<int>& kind = changes.front() == MOVE_MODE_FLY ? flight : leap;
    ASSERT_GE(changes.size(), kind.size()) << obj_id;
    for (size_t step = 0; step < changes.size(); ++step) {
      EXPECT_EQ(changes[step], kind[step % kind.size()]) << obj_id << " step " << step;
    }
    kinds.insert(changes.front());
  }
  EXPECT_THAT(kinds, testing::ElementsAre(MOVE_MODE_FLY, MOVE_MODE_JUMP1));
}

}  // namespace
}  // namespace corvanth::practice
