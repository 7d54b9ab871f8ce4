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
  Play("tap TestMonster\ntap DelMonster\ntap DelRole");
  EXPECT_EQ(monsters(), before);

  Play("tap TestMonster\n/gm toscene:103\nwait 3\ngone block_show_node");
  const auto in_the_city = monsters();
  Play("tap TestMonster");
  EXPECT_EQ(monsters(), in_the_city + 12) << "the grid of the last scene was still remembered";

  Play("tap AddChat\nuntil \"has dug up\" Buried Keepsake");

  Sent().Clear();
  Play("tap EditInput\nuntil \"Please enter the activity ID\"");
  Play("tap edit_node\ntype 2001\ntap EditInput");
  ASSERT_EQ(Sent().Count<CSGMCommand>(), 1);
  EXPECT_EQ(Sent().Last<CSGMCommand>()->command, "2001");
}

}  // namespace
}  // namespace corvanth
