/*
 * Plays the baby feature from both ends: scripted client scenes drive requests through MarryCtrl
 * and watch the client's own data change, while the naming rules are tested by bots talking
 * straight to a practice server. In the client tests a request goes out, the server answers, and
 * the test polls until the answer shows in the baby data or on the hero in the scene. Baby state
 * must have arrived before anything is asked of it, so those that read it first wait for baby 1 to
 * show 120 bless.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/social/marriage/marry_ctrl.h"
#include "player/role/role_data.h"
#include "practice/features/social/marriage/marry_state.h"
#include "protocol/marry_baby.h"
#include "protocol/scene_view.h"
#include "protocol/system.h"
#include "support/client_fixture.h"
#include "support/practice_bot.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Req = BABY_REQ_TYPE;

class MarryBabiesPracticeTest : public PracticeTest {
 protected:
  static const MarryBabyData& Babies() { return MarryData::Instance().babies; }
  // Gives -1 while the client holds no record of the baby, so a polling WaitFor can call it before
  // the server's data has come.
  static int Bless(int id) {
    const BabyGradeInfo* baby = Babies().GetBabyListInfoByType(0, id);
    return baby ? baby->bless_value : -1;
  }
};

TEST_F(MarryBabiesPracticeTest, AStepFeedsTheBabyAndTheBabyShownWalksBesideTheVeteranForAll) {
  Play("enter veteran\nwait 1");
  ASSERT_TRUE(WaitFor([] { return Bless(1) == 120; }, 5));

  MarryCtrl::SendBabyOperaReq(Req::BABY_REQ_TYPE_UPGRADE, 0, 1);
  EXPECT_TRUE(WaitFor([] { return Bless(1) == 130; }, 5)) << "one item adds 10 bless";

  // The third baby waits for the second to grow.
  MarryCtrl::SendBabyOperaReq(Req::BABY_REQ_TYPE_ACTIVE_BABY, 0, 2);
  // A refusal leaves no change to poll for, so a fixed pause gives a wrong activation time to show
  // itself.
  Wait(0.5);
  EXPECT_FALSE(Babies().IsActive(0, 2));

  PracticeBot ann(Server(), "Ann");
  // Ann has to be in the hero's scene before the baby is changed, since she is to receive the
  // change as an onlooker.
  ann.Send(CSGMCommand{"toscene", std::to_string(Scene::Instance().GetSceneId())});
  ann.Wait(0.5);
  MarryCtrl::SendBabyOperaReq(Req::BABY_REQ_TYPE_CHANGE_BABY, 0, 1);
  ASSERT_TRUE(WaitFor([] { return Babies().UseBabyId() == 1; }, 5));
  MainRole& hero = Scene::Instance().GetMainRole();
  EXPECT_TRUE(WaitFor([&hero] { return hero.GetVo().use_baby_id == 1; }, 5));
  ann.Wait(0.2);
  bool seen = false;
  // Searches all the changes Ann received, because the one about the hero's baby need not be the
  // last.
  for (const SCRoleAppeChange& change : ann.All<SCRoleAppeChange>()) {
    seen |= change.obj_id == hero.GetObjId() &&
            change.appe_type == ROLE_APPE_TYPE::ROLE_APPE_TYPE_BABY && change.appe_image_id == 1;
  }
  EXPECT_TRUE(seen) << "another player sees the baby too";
}

// A skill is active exactly when the baby's grade has reached the grade its row asks.
TEST_F(MarryBabiesPracticeTest, TheSkillsLitAreThoseTheGradeHasReached) {
  Play("enter veteran\nwait 1");
  ASSERT_TRUE(WaitFor([] { return Bless(1) == 120; }, 5));
  for (const int id : {0, 1}) {
    const BabyGradeInfo& baby = *Babies().GetBabyListInfoByType(0, id);
    const std::vector<BabySkillRow> skills = Babies().GetBabySkillCfg(0, id);
    // With no skills the loop below would check nothing and the test would pass idly.
    ASSERT_FALSE(skills.empty());
    for (size_t k = 0; k < skills.size(); ++k) {
      // Bit k of the flag belongs to row k: if rows asked grades 1, 3 and 5, a baby at grade 3
      // would need the low bits 011.
      EXPECT_EQ((baby.skill_act_flag >> k) & 1, skills[k].act_need_grade <= baby.grade ? 1 : 0)
          << "baby " << id << ", skill " << k + 1 << " at grade " << baby.grade;
    }
  }
}

TEST_F(MarryBabiesPracticeTest, TheVeteranNamesHisBornBabyThroughTheDialog) {
  Play(
      "enter veteran\nwait 1\nroute marry_baby_rename\nuntil BabyRenameView/edit_input_4_4\n"
      "tap BabyRenameView/edit_input_4_4\ntype Pip\ntap BabyRenameView/btn_rename_confirm\n"
      "tap Alert/btn_ok");
  EXPECT_TRUE(WaitFor([] { return Shows("Your baby has its new name."); }, 5));
  practice::Player& me = *Server().FindPlayer(RoleData::Vo().role_id);
  // Compares the whole map, so a name stored under another index fails too.
  EXPECT_EQ(me.State<practice::BabyState>().born_names, (std::map<int, std::string>{{0, "Pip"}}));
}

// The veteran has one born baby; the server holds a name to the client's rules and the baby to
// its place.
class BabyNamesServerTest : public ::testing::Test {
 protected:
  practice::Player& Me() { return *server_->FindPlayer(me_.GetRole().role_id); }
  const std::map<int, std::string>& Names() { return Me().State<practice::BabyState>().born_names; }
  std::string Answer(PracticeBot& bot, int index, const std::string& name) {
    bot.Send(CSBabyRenameReq{.index = index, .name = name});
    bot.Wait();
    const std::optional<SCSystemMsg> last = bot.Last<SCSystemMsg>();
    return last ? last->content : std::string();
  }

  // Declared before the bot, which is built on it: members are made in this order and destroyed in
  // reverse, so the server outlives its bot.
  std::unique_ptr<practice::Server> server_ = StartPracticeServer();
  PracticeBot me_{*server_, "veteran"};
};

TEST_F(BabyNamesServerTest, ABadPlaceOrNameIsRefusedAndAGoodNameKept) {
  struct Case {
    int index;
    std::string name;
    std::string_view notice;
  };
  const Case cases[] = {
      {1, "Pip", "There is no such baby."},
      {-1, "Pip", "There is no such baby."},
      {0, "", "Give the baby a name."},
      {0, "Abcdefg", "That name is too long."},
      {0, "P*p", "That name is not allowed."},
      {0, "P p", "That name is not allowed."},
      {0, "P\u3000p", "That name is not allowed."},
      {0, "P\tp", "That name is not allowed."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Answer(me_, c.index, c.name), c.notice) << c.index << " " << c.name;
  }
  EXPECT_TRUE(Names().empty());
  // Six characters pass though they take 18 bytes in UTF-8, while the seven letters of "Abcdefg"
  // were refused: length is counted in characters, not bytes.
  EXPECT_EQ(Answer(me_, 0, "一二三四五六"), "Your baby has its new name.");
  EXPECT_EQ(Names(), (std::map<int, std::string>{{0, "一二三四五六"}}));

  // The index and name would suit the veteran, so only being unmarried can cause this refusal.
  PracticeBot single(*server_, "Tamsin");
  EXPECT_EQ(Answer(single, 0, "Pip"), "Babies come to married couples.");
}

}  // namespace
}  // namespace corvanth
