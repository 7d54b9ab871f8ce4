/*
 * Tests the task panel, the exit door and the entry window of the endless realm. Most tests push
 * two pieces of state, the sigils in the bag and the current layer, and check the words or
 * requests that follow from them. The last two pass through real gates on the practice server,
 * where the player's bag and scene change in answer to requests. Layers count from 1, and asking
 * for level 0 means entering from outside.
 */
#include "protocol/infinite_hell.h"
#include "engine/nodes/label.h"
#include "features/dungeons/infinite_hell/infinite_hell_ctrl.h"
#include "features/dungeons/infinite_hell/infinite_hell_task.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/scene/scene_panels.h"
#include "framework/constants/colors.h"
#include "player/items/item_data.h"
#include "protocol/knapsack.h"
#include "support/client_fixture.h"
#include "support/plate_check.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene_doors.h"

namespace corvanth {
namespace {

constexpr int kSigil = 27611;
constexpr int kLastLayer = 5;
// Each push of sigils goes to this one place in the bag, so a new count replaces the old one
// instead of adding to it.
constexpr int kSigilGrid = 90;

class InfiniteHellTest : public ClientTest {
 protected:
  void HoldSigils(int64_t count) {
    SCKnapsackItemChange change;
    change.index = kSigilGrid;
    // A count of zero also clears the item id, which leaves the place empty instead of holding
    // none of an item.
    change.item_id = count > 0 ? kSigil : 0;
    change.num = count;
    Push(change);
    Wait(0.2);
  }
  // The boss id follows the layer, so layer 2 brings boss 4702, whose name one test reads. Unless
  // told otherwise the boss is alive.
  void Layer(int layer, int boss_status = 1) {
    Push(SCWuJinShenYuSceneInfo{
        .cur_level = layer, .boss_status = boss_status, .boss_id = 4700 + layer});
    Wait(0.2);
  }
  void OpenPanel() {
    dungeon::Panels().Open(ScenePanelName::kInfiniteHellTask);
    Wait(0.5);
  }
  static std::string Ticket() { return TextOf("InfiniteHellTask/rich_item_desc"); }
};

TEST_F(InfiniteHellTest, TheTicketLineComparesTheSigilsHeldWithTheNextGates) {
  struct Case {
    int layer;
    int64_t held;
    const char* line;  // Layer n + 1 takes n + 1 sigils.
  };
  // Exactly enough is enough; one fewer is too few.
  const Case cases[] = {{1, 2, "Held 2, need 2: Abyss Sigil"},
                        {1, 1, "Too few: held 1, need 2: Abyss Sigil"},
                        {3, 9, "Held 9, need 4: Abyss Sigil"}};
  OpenPanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layer << " " << c.held);
    HoldSigils(c.held);
    Layer(c.layer);
    EXPECT_EQ(Ticket(), c.line);
  }
}

TEST_F(InfiniteHellTest, TheDeepestLayerHasNoNextGateAndShowsOnlyTheRewardsThere) {
  OpenPanel();
  HoldSigils(3);
  Layer(1);
  // Layer 2 gives two rewards, layer 3 three.
  EXPECT_TRUE(IsShown("InfiniteHellTask/ph_item_1"));
  // The panel shows the rewards of the layer below the current one, and its places count from 0.
  // The two rewards of layer 2 thus end at ph_item_1, and ph_item_2 stays hidden.
  EXPECT_FALSE(IsShown("InfiniteHellTask/ph_item_2"));
  EXPECT_EQ(TextOf("InfiniteHellTask/lbl_next_layer"), "Next: The Weeping Galleries");
  Layer(kLastLayer);
  EXPECT_EQ(TextOf("InfiniteHellTask/lbl_next_layer"), "This is the deepest layer");
  // With no gate left to pay for, the ticket line is emptied, even though the player still holds
  // three sigils.
  EXPECT_EQ(Ticket(), "");
}

TEST_F(InfiniteHellTest, EveryLineStandsOnThePanelAndItsGateBlock) {
  OpenPanel();
  const Node& gate = *FindNode("InfiniteHellTask/layout_info_bg");
  for (const int held : {3, 1}) {  // Enough sigils, and the longer line of too few.
    HoldSigils(held);
    Layer(1);
    ExpectWordsOnThePlate(*FindNode("InfiniteHellTask/layout_boss_task"),
                          *FindNode("InfiniteHellTask/img9_bg"));
    ExpectWordsOnThePlate(gate, gate, 4);
  }
  const Rect panel = FindNode("InfiniteHellTask/img9_bg")->BoundsOnScreen();
  // The part that two rectangles share equals the smaller one only when that one lies wholly
  // inside the other, so this keeps the gate block within the panel.
  EXPECT_EQ(panel.Intersection(gate.BoundsOnScreen()), gate.BoundsOnScreen());
}

TEST_F(InfiniteHellTest, TheBossLivesOnlyWhileItsStatusIsOne) {
  OpenPanel();
  // Status 2 makes sure that the panel compares with one: a mere test for non-zero would call this
  // boss alive.
  const struct {
    int status;
    const char* words;
    Color color;
  } cases[] = {{1, "Alive", COLOR3B::DARK_GREEN},
               {0, "Slain", COLOR3B::DARK_RED},
               {2, "Slain", COLOR3B::DARK_RED}};
  for (const auto& [status, words, color] : cases) {
    Layer(2, status);
    const auto* label = dynamic_cast<const Label*>(FindNode("InfiniteHellTask/lbl_boss_status"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), words);
    EXPECT_EQ(label->Style().color, color) << status;
  }
  EXPECT_EQ(TextOf("InfiniteHellTask/lbl_monster_name"), "Weeping Wraith");
}

TEST_F(InfiniteHellTest, ARecordOrASigilThatComesWhileClosedShowsAtTheNextOpening) {
  OpenPanel();
  Layer(1);
  dungeon::Panels().Close(ScenePanelName::kInfiniteHellTask);
  Wait(0.2);
  // The panel last drew layer 1. Had it kept those words, it would now name The Weeping Galleries
  // and a need of 2, not The Bone Orchard and 3.
  Layer(2);
  HoldSigils(7);
  OpenPanel();
  EXPECT_EQ(TextOf("InfiniteHellTask/lbl_next_layer"), "Next: The Bone Orchard");
  EXPECT_EQ(Ticket(), "Held 7, need 3: Abyss Sigil");
  // While it is open a sigil picked up shows at once.
  HoldSigils(8);
  EXPECT_EQ(Ticket(), "Held 8, need 3: Abyss Sigil");
}

TEST_F(InfiniteHellTest, TheExitDoorGoesOneLayerDownOnlyOnceTheLayerIsKnown) {
  const auto* door = PlaceSeams::Instance().door_actions.Find(DoorType::kEndlessRealmLevel);
  ASSERT_NE(door, nullptr);
  (*door)(1);
  // Before a layer has been received there is nothing to count from, so the door sends no request
  // at all.
  EXPECT_TRUE(Sent().All<CSWuJinShenYuEnterReq>().empty());
  Layer(3);
  (*door)(1);
  ASSERT_EQ(Sent().All<CSWuJinShenYuEnterReq>().size(), 1u);
  // The door is called with 1 both times; the level asked for comes from the known layer, 3 + 1 =
  // 4.
  EXPECT_EQ(Sent().Last<CSWuJinShenYuEnterReq>()->level, 4);
}

TEST_F(InfiniteHellTest, TheEntryWindowAsksForLayerZeroWhereverThePlayerWasBefore) {
  // A layer is set first so that a window that counted on from it, as the exit door does, would
  // ask for 5 and fail.
  Layer(4);
  InfiniteHellCtrl::Instance().Open();
  Wait(0.5);
  Tap("InfiniteHellView/btn_goto");
  EXPECT_EQ(Sent().Last<CSWuJinShenYuEnterReq>()->level, 0);
  // Its rewards are the activity hall's for the realm.
  EXPECT_TRUE(IsShown("InfiniteHellView/ph_cell_4"));
}

TEST_F(InfiniteHellTest, TheFoldedPanelKeepsItsPlaceWhenReopenedAndUnfoldsWhenRebuilt) {
  OpenPanel();
  Node* root = FindNode("InfiniteHellTask");
  ASSERT_NE(root, nullptr);
  const float open_x = root->Position().x;
  Tap("InfiniteHellTask/img_left");
  Wait(1);
  const float folded_x = FindNode("InfiniteHellTask")->Position().x;
  EXPECT_LT(folded_x, open_x);
  // Folded, nothing of the panel but its arrow is left on the screen.
  const auto walk = [](const Node& parent, const auto& self) -> void {
    for (const auto& child : parent.Children()) {
      if (!child->IsVisible()) continue;
      EXPECT_LE(child->BoundsOnScreen().Right(), 1) << child->Name();
      self(*child, self);
    }
  };
  walk(*FindNode("InfiniteHellTask/layout_boss_task"), walk);
  EXPECT_LE(FindNode("InfiniteHellTask/img9_bg")->BoundsOnScreen().Right(), 1);
  EXPECT_GT(FindNode("InfiniteHellTask/img_left")->BoundsOnScreen().Right(), 0);
  dungeon::Panels().Close(ScenePanelName::kInfiniteHellTask);
  Wait(0.2);
  OpenPanel();
  // Closing and opening the panel does not unfold it: the root comes back at its folded place.
  EXPECT_FLOAT_EQ(FindNode("InfiniteHellTask")->Position().x, folded_x);
}

using EndlessRealmAgainstServerTest = PracticeTest;

TEST_F(EndlessRealmAgainstServerTest, EachGateTakesItsSigilsAndTooFewAreRefused) {
  Play("enter veteran");
  const auto sigils = [] { return ItemData::Instance().GetItemNumInBagById(kSigil); };
  InfiniteHellCtrl::SendWuJinShenYuEnterReq(0);
  Play("until lbl_map_name The Ashen Threshold");
  // Counted after the entry, so that the later difference is the price of the second gate alone.
  const int64_t held = sigils();
  ASSERT_GE(held, 2);
  // No gate leads two layers down.
  InfiniteHellCtrl::SendWuJinShenYuEnterReq(3);
  // The refused request brings no event to wait for, so time is given before the layer and the
  // sigils are found unchanged.
  Wait(1);
  EXPECT_EQ(InfiniteHellCtrl::Instance().Data().GetWuJinShenYuSceneInfo().cur_level, 1);
  EXPECT_EQ(sigils(), held);
  InfiniteHellCtrl::SendWuJinShenYuEnterReq(2);
  Play("until lbl_map_name The Weeping Galleries");
  EXPECT_EQ(sigils(), held - 2);
}

TEST_F(EndlessRealmAgainstServerTest, TheEntryWindowClosesOnceTheFirstLayerIsEntered) {
  Play("enter veteran");
  InfiniteHellCtrl::Instance().Open();
  Play("tap InfiniteHellView/btn_goto");
  Play("until lbl_map_name The Ashen Threshold");
  // The boss line appears once the layer's record has been drawn. Waiting for it gives the entry
  // window its chance to close before it is looked for.
  Play("until InfiniteHellTask/lbl_boss_status Alive");
  EXPECT_FALSE(IsShown("InfiniteHellView"));
}

}  // namespace
}  // namespace corvanth
