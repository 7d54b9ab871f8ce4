#include "engine/nodes/node.h"
#include "protocol/system.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

TEST_F(PracticeTest, TheConsoleWindowsTestObjectsComeAndGo) {
  Play("enter veteran\nwait 2\nopen\nuntil ClientCmdView/Block");
  const auto monsters = [] { return Scene::Instance().GetMonsterList().size(); };
  const auto before = monsters();

  Play("tap TestMonster\ntap AddMonster\ntap AddScale\ntap AddRole\ntap Block");
  Play("tap TestNpc\ntap TestDoor\ntap TestSkill\ntap ChongFeng");
  SaveShot("console");
  EXPECT_EQ(monsters(), before + 12 + 21);
  Play("wait 1");
  const Node* walk_grid = FindNode("block_show_node");
  ASSERT_NE(walk_grid, nullptr);
  EXPECT_FALSE(walk_grid->Children().empty()) << "the town's walls drew no panel";
  Play("tap TestMonster\ntap DelMonster\ntap DelRole");
  EXPECT_EQ(monsters(), before);

  Play("tap TestMonster\n/gm toscene:103\nwait 3\ngone block_show_node");
  const auto in_the_city = monsters();
  Play("tap TestMonster");
  EXPECT_EQ(monsters(), in_the_city + 12) << "the grid of the last scene was still remembered";

  Play("tap AddChat\nuntil \"has dug up\" Buried Keepsake");

  Sent().Clear();
  Play("tap EditInput\nuntil \"Please enter the activity ID\"");
  Play("tap edit_node\ntype 2001");
  SaveShot("console_activity_id");
  Play("tap EditInput");
  ASSERT_EQ(Sent().Count<CSGMCommand>(), 1);
  EXPECT_EQ(Sent().Last<CSGMCommand>()->command, "2001");
}

// Asked for the crane with the numbers 0, 0, 400 and 200, the role's icon flies its path and is set
// down at (0, 0) after the pass.
TEST_F(PracticeTest, ActEditFliesTheRolesIconAlongTheCranesPath) {
  Play("enter veteran\ntap btn_bottom_state\nwait 1");
  Node* icon = FindNode("btn_role");
  ASSERT_NE(icon, nullptr);
  const Vec2 home = icon->Position();
  Play("actedit xianhe_1\nwait 2.5");
  // A step of the script may start a frame or two late: 200 points a second make 7.
  EXPECT_LT(Distance(icon->Position(), home + Vec2(300, -50)), 10) << "halfway through the flight";
  Play("wait 2.2");
  EXPECT_EQ(icon->Position(), Vec2(0, 0));
  EXPECT_TRUE(icon->HasActions());
}

}  // namespace
}  // namespace corvanth
