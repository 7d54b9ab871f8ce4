/*
 * Drives the skill page through scripted taps and checks what it draws. The fixture starts a
 * client and opens the page, and each test first waits for the upgrade count 12/3, so that its
 * checks meet a filled page. Colours, texts and picture paths are then read straight from the node
 * tree, by the names of the nodes.
 */
#include <functional>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"
#include "player/skills/skill_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

class SkillPageTest : public PracticeTest {
 protected:
  void SetUp() override {
    StartClient();
    Play("enter veteran\ntap btn_bottom_state\ntap btn_skill");
  }

  // The "held/needed" words in the corner of the upgrade item.
  static const Label* CostCount() {
    // The lambda calls itself through the name find, which needs a declared type; with auto it
    // could not be named in its own body. The search goes depth first and returns the first
    // visible label with a slash in its text.
    const std::function<const Label*(const Node&)> find = [&](const Node& node) -> const Label* {
      const auto* label = dynamic_cast<const Label*>(&node);
      if (label && label->IsVisible() && label->Text().find('/') != std::string::npos) return label;
      for (const auto& child : node.Children()) {
        if (const Label* found = find(*child)) return found;
      }
      return nullptr;
    };
    const Node* cell = FindNode("ph_item");
    return cell ? find(*cell) : nullptr;
  }
};

TEST_F(SkillPageTest, TheUpgradeCountIsWhiteWhileEnoughIsHeldAndDarkRedOnceItIsShort) {
  Play("until ph_item 12/3");
  ASSERT_TRUE(CostCount());
  EXPECT_EQ(CostCount()->Style().color, COLOR3B::WHITE);
  // Each lesson takes the needed number from the held one: 12 - 3 = 9, 9 - 4 = 5, 5 - 4 = 1. At
  // 5/4 the count is still enough, so white must last until the third lesson. The final wait names
  // no needed number.
  Play("tap btn_skill_learn\nuntil ph_item 9/4\ntap btn_skill_learn\nuntil ph_item 5/4");
  EXPECT_EQ(CostCount()->Style().color, COLOR3B::WHITE);
  Play("tap btn_skill_learn\nuntil ph_item 1/");
  EXPECT_EQ(CostCount()->Style().color, COLOR3B::DARK_RED);
  SaveShot("skill_page_short");
}

TEST_F(SkillPageTest, ALearnedLevelReadsInDarkGreenAndAPassiveNoteInLightBrown) {
  const auto note = [] { return dynamic_cast<const Label*>(FindNode("lbl_skill_note")); };
  Play("until ph_item 12/3");
  ASSERT_TRUE(note());
  EXPECT_EQ(note()->Text().substr(0, 3), "LV.");
  EXPECT_EQ(note()->Style().color, COLOR3B::DARK_GREEN);
  Play("tap \"Passive\"\nuntil rich_next_content profession change 1");
  ASSERT_TRUE(note());
  EXPECT_NE(note()->Text().substr(0, 3), "LV.");
  EXPECT_EQ(note()->Style().color, COLOR3B::LIGHT_BROWN);
  SaveShot("skill_page_passive");
}

// The chosen skill stands on the bright plate with a ring over its icon; the others keep the plain
// plate, and the look follows a tap to another row.
TEST_F(SkillPageTest, TheChosenSkillsPlateGlowsAndItsIconIsRinged) {
  const auto plate = [](int row) {
    const Node* node = FindNode(Format("ph_skill_list_%d/img_skill_bg", row));
    // A missing row gives an empty path, which fails the comparison instead of stopping the test;
    // a node that is no Sprite would throw from the reference cast.
    return node ? dynamic_cast<const Sprite&>(*node).PicturePath() : std::string();
  };
  const auto ringed = [](int row) { return IsShown(Format("ph_skill_list_%d/img_select", row)); };
  Play("until ph_item 12/3");
  EXPECT_EQ(plate(1), "res/xui/skill/skill_bg2.png");
  EXPECT_EQ(plate(2), "res/xui/skill/skill_bg1.png");
  EXPECT_TRUE(ringed(1));
  EXPECT_FALSE(ringed(2));
  EXPECT_EQ(dynamic_cast<const Sprite&>(*FindNode("ph_skill_list_1/img_skill_mask")).PicturePath(),
            "res/xui/skill/skill_light.png");
  Play("tap ph_skill_list_2\nwait 0.2");
  EXPECT_EQ(plate(1), "res/xui/skill/skill_bg1.png");
  EXPECT_EQ(plate(2), "res/xui/skill/skill_bg2.png");
  EXPECT_FALSE(ringed(1));
  EXPECT_TRUE(ringed(2));
}

// One chosen row serves both tabs, and each tab rebuilds its list whenever it is shown.
TEST_F(SkillPageTest, BothTabsChooseTheSameRow) {
  const SkillData& data = SkillData::Instance();
  Play("until ph_item 12/3\ntap ph_skill_list_3\nwait 0.2\ntap \"Passive\"\nwait 0.2");
  // Rows count from 1 and the lists from 0, so row 3 is entry 2. The size is asserted first
  // because the index itself is not checked.
  ASSERT_GE(data.GetPassiveSkillList().size(), 3U);
  EXPECT_EQ(TextOf("lbl_passive_name"), data.GetPassiveSkillList()[2].name);

  Play("tap ph_skill_list_2\nwait 0.2\ntap \"Active\"\nwait 0.2");
  EXPECT_NE(TextOf("rich_skill_name").find(data.GetActiveSkillList()[1].skill_name),
            std::string::npos)
      << TextOf("rich_skill_name");
}

}  // namespace
}  // namespace corvanth
