#include "protocol/meridian.h"
#include "protocol/scene_view.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"

namespace corvanth {
namespace {

class RealmPracticeTest : public PracticeTest {};

// A promotion is told to everyone in view, the promoted role too, as a new realm on its record.
TEST_F(RealmPracticeTest, APromotionTellsTheSceneOfTheNewRealm) {
  PracticeBot veteran(Server(), "veteran");
  const int realm = veteran.Last<SCRoleJingJie>()->jingjie_level;

  veteran.Send(
      CSPromoteJingJie{.opera_type = CS_ROLE_JINGJIE_OPERA::CS_ROLE_JINGJIE_OPERA_PROMOTE_LEVEL});
  veteran.Wait(0.1);
  ASSERT_EQ(veteran.Last<SCRoleJingJie>()->jingjie_level, realm + 1);
  const std::optional<SCRoleAppeChange> told = veteran.Last<SCRoleAppeChange>();
  ASSERT_TRUE(told.has_value());
  EXPECT_EQ(told->appe_type, ROLE_APPE_TYPE::ROLE_APPE_TYPE_JINGJIE);
  EXPECT_EQ(told->appe_image_id, realm + 1);
}

}  // namespace
}  // namespace corvanth
