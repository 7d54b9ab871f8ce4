/*
 * Checks the suit list and the suit window by pushing server messages and then reading the data
 * object or the nodes on screen. A pushed message carries a bit mask of a suit's active parts,
 * which the list, the card stamps, the item count and the button follow. A suit without such a
 * message reads as complete, so tests that need an inactive part announce one before they open the
 * window. The short fixture repeats this over a small table of its own, and the last test sends
 * requests under the practice fixture and waits for their effects.
 */
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/growth/appearance_suits/appearance_suits_ctrl.h"
#include "features/growth/appearance_suits/appearance_suits_view.h"
#include "features/social/cosmetics/chat_win_ctrl.h"
#include "features/social/cosmetics/chat_win_data.h"
#include "framework/constants/colors.h"
#include "player/items/item_data.h"
#include "support/item_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using enum CHAT_WIN_REQ_TYPE;

// The first suit's parts, from our table.
constexpr int kFirstSuitStuff[] = {27101, 27102, 27103, 27104};
// One bit for each of the four parts above: part n is bit n, so the whole suit is 15.
constexpr int kWholeSuit = 0b1111;

class AppearanceSuitsTest : public ItemTest {
 protected:
  static AppearanceSuitsData& Data() { return AppearanceSuitsCtrl::Instance().GetData(); }

  // Bit n of `parts` marks part n active: 0b0101 has parts 0 and 2 and lacks 1 and 3.
  void Announce(int seq, int parts) {
    Push(SCPersonalizeWindowBubbleSuitSingleInfo{.seq = seq, .suit_active_flag = parts});
  }

  // A failed ASSERT_TRUE leaves this helper but not the calling test, which then goes on without a
  // ready window.
  void OpenWindow() {
    AppearanceSuitsCtrl::Instance().Open();
    ASSERT_TRUE(WaitFor([] { return IsShown("AppearanceSuitsView/btn_active"); }, 5));
    Wait(0.2);
  }

  // This reader and the two below dereference what they find, so the window has to be open. They
  // search anew on each call, so a test holds no node across a redraw.
  static const Label& Stuff() {
    return *dynamic_cast<const Label*>(FindNode("AppearanceSuitsView/lbl_stuff"));
  }
  static const PushButton& ActiveButton() {
    return *dynamic_cast<const PushButton*>(FindNode("AppearanceSuitsView/btn_active"));
  }
  static const BaseCell& StuffCell() {
    // The cell is taken as the placeholder's first child; another node put in front of it would
    // break the cast.
    return *dynamic_cast<const BaseCell*>(
        FindNode("AppearanceSuitsView/ph_stuff_cell")->Children().front().get());
  }
  // Hidden nodes are not found.
  static bool CardShows(int index, std::string_view node) {
    return IsShown(Format("AppearanceSuitsView/ph_fashion_item_%d/%s", index, node));
  }
};

TEST_F(AppearanceSuitsTest, TheSuitListTakesEachSuitOnceAndASuitWithoutARecordIsComplete) {
  Announce(1, 0b0101);
  Announce(2, kWholeSuit);
  const std::vector<BubbleSuitEntry> suits = Data().GetSuitNameCfg();
  // The size is asserted because the loop below indexes `expected`, which has three rows.
  ASSERT_EQ(suits.size(), 3u);
  const std::tuple<int, std::string, bool> expected[] = {
      {0, "Jade Pavilion", true}, {1, "Crimson Phoenix", false}, {2, "Silver Tide", true}};
  for (size_t i = 0; i < suits.size(); ++i) {
    const auto& [seq, name, active] = expected[i];
    EXPECT_EQ(suits[i].seq, seq);
    EXPECT_EQ(suits[i].suit_name, name);
    EXPECT_EQ(suits[i].active, active) << name;
  }
  // The announcement lands in the chat cosmetics, which count the whole suits it knows of.
  EXPECT_EQ(ChatWinData::Instance().Frames().GetSuitActiveCount(), 1);
  // The mask comes back as pushed, while a suit never announced gives nullopt and not 0. That
  // keeps "no record", which reads as complete, apart from "no part active". It also explains the
  // count of 1 above: suit 2 is whole, suit 1 lacks two parts and suit 0 has no record.
  EXPECT_EQ(Data().GetBubbleRimInfoBySeq(1), 0b0101);
  EXPECT_EQ(Data().GetBubbleRimInfoBySeq(0), std::nullopt);
}

TEST_F(AppearanceSuitsTest, APartIsActiveByItsOwnBitAndEveryPartOfAnUnknownSuitIs) {
  Announce(1, 0b0101);
  const std::pair<int, std::vector<int>> cases[] = {{1, {1, 0, 1, 0}}, {0, {1, 1, 1, 1}}};
  for (const auto& [seq, flags] : cases) {
    std::vector<int> shown;
    for (const BubbleSuitPart& part : Data().GetFashionCfgBySeq(seq)) {
      // Before the push, the size is the number of parts already read, so the parts must come in
      // order from 0 without a gap.
      EXPECT_EQ(part.part, static_cast<int>(shown.size()));
      shown.push_back(part.active_flag);
    }
    EXPECT_EQ(shown, flags) << seq;
  }
  EXPECT_TRUE(Data().GetFashionCfgBySeq(7).empty());
}

// Mask 0b0011 leaves parts 2 and 3 inactive. The first card stands for part 2, as the item put in
// the bag and the part in the request both show.
TEST_F(AppearanceSuitsTest, OpeningChoosesTheTopLeftCardOfTheFirstSuitAndCountsItsItem) {
  Announce(0, 0b0011);
  OpenWindow();
  EXPECT_EQ(StuffCell().GetData().item_id, kFirstSuitStuff[AppearanceSuitsView::kFirstCard]);
  EXPECT_TRUE(CardShows(AppearanceSuitsView::kFirstCard, "img_select_frame"));
  // Held over needed: none in the bag, one wanted. The shortage turns the text red but leaves the
  // button enabled. Later "2/1" shows that the held number is not cut to the need.
  EXPECT_EQ(Stuff().Text(), "0/1");
  EXPECT_EQ(Stuff().Style().color, COLOR3B::RED);
  EXPECT_TRUE(ActiveButton().IsEnabled());

  Put(0, {.item_id = kFirstSuitStuff[2], .num = 2});
  Announce(0, 0b0011);  // Any announcement redraws the open window.
  Wait(0.2);
  EXPECT_EQ(Stuff().Text(), "2/1");
  EXPECT_EQ(Stuff().Style().color, COLOR3B::GREEN);

  Tap("AppearanceSuitsView/btn_active");
  const auto request = Sent().Last<CSPersonalizeWindowOperaReq>().value();
  EXPECT_EQ(request.req_type, PERSONALIZE_WINDOW_ACTIVE_BUBBLE_RIM_SUIT);
  EXPECT_EQ(request.param_1, 0);
  EXPECT_EQ(request.param_2, 2);
}

TEST_F(AppearanceSuitsTest, AnAnnouncementKeepsTheChosenCardAndShowsItsPartActive) {
  Announce(0, 0b0001);
  OpenWindow();
  Tap("AppearanceSuitsView/ph_fashion_item_1");
  Wait(0.1);
  EXPECT_FALSE(CardShows(2, "img_select_frame"));
  EXPECT_TRUE(CardShows(1, "img_select_frame"));
  EXPECT_FALSE(CardShows(1, "img_stamp"));
  EXPECT_TRUE(CardShows(0, "img_stamp"));
  EXPECT_TRUE(ActiveButton().IsEnabled());
  // One active part out of four does not make a collected suit; the full mask below raises the
  // number to 1.
  EXPECT_EQ(TextOf("AppearanceSuitsView/rich_has_collect_num"), "Suits collected: 0");

  Announce(0, kWholeSuit);
  Wait(0.2);
  EXPECT_TRUE(CardShows(1, "img_select_frame"));
  EXPECT_TRUE(CardShows(1, "img_stamp"));
  EXPECT_FALSE(ActiveButton().IsEnabled());
  // With the part active the count gives way to dashes, while the cell goes on showing the part's
  // item.
  EXPECT_EQ(Stuff().Text(), "-/-");
  EXPECT_EQ(StuffCell().GetData().item_id, kFirstSuitStuff[1]);
  EXPECT_EQ(TextOf("AppearanceSuitsView/rich_has_collect_num"), "Suits collected: 1");
}

TEST_F(AppearanceSuitsTest, ASuitWithoutARecordShowsEveryPartActiveAndCannotBeActivated) {
  OpenWindow();
  for (int card = 0; card < AppearanceSuitsView::kCards; ++card) {
    EXPECT_TRUE(CardShows(card, "img_stamp")) << card;
  }
  EXPECT_FALSE(ActiveButton().IsEnabled());
  EXPECT_EQ(Stuff().Text(), "-/-");
  // Green goes with the active part here, not with a sufficient stock: the test puts no item in
  // the bag.
  EXPECT_EQ(Stuff().Style().color, COLOR3B::GREEN);
}

// The rows of a suit after its first, and any that stand out of order, open no entry; a suit of
// two parts leaves two cards empty, and choosing one changes nothing.
constexpr std::string_view kShortSuits = R"({
  "bubble_rim_suit": [
    {"seq": 0, "suit_name": "Dawn", "part": 0, "active_stuff": 27101},
    {"seq": 0, "suit_name": "Later Dawn", "part": 1, "active_stuff": 27102},
    {"seq": 2, "suit_name": "Stray", "part": 0, "active_stuff": 27109},
    {"seq": 1, "suit_name": "Dusk", "part": 0, "active_stuff": 27105},
    {"seq": 1, "suit_name": "Dusk", "part": 1, "active_stuff": 27106},
    {"seq": 1, "suit_name": "Dusk", "part": 2, "active_stuff": 27107}
  ]
})";

class AppearanceSuitsShortTest : public AppearanceSuitsTest {
 protected:
  // The base set-up runs first, and the short table is in place before the test body reads a suit.
  void SetUp() override {
    AppearanceSuitsTest::SetUp();
    WriteContent("scripts/config/auto_new/personalize_window_auto.json", kShortSuits);
  }
};

TEST_F(AppearanceSuitsShortTest, RowsOutOfOrderOpenNoEntryAndAnEmptyCardCannotBeChosen) {
  std::vector<std::string> names;
  for (const BubbleSuitEntry& suit : Data().GetSuitNameCfg()) names.push_back(suit.suit_name);
  // After Dawn, number 0, the next entry has to be number 1: Stray with 2 is passed over, and Dusk
  // with 1 is still taken after it.
  EXPECT_EQ(names, (std::vector<std::string>{"Dawn", "Dusk"}));

  // The zero mask matters: without a record the suit would read as complete, and the button would
  // be disabled for that reason instead.
  Announce(0, 0);
  OpenWindow();
  // Card 2 has no part in a suit of two, so nothing is chosen and nothing can be sent.
  EXPECT_FALSE(CardShows(2, "img_select_frame"));
  Tap("AppearanceSuitsView/btn_active");
  EXPECT_FALSE(Sent().Last<CSPersonalizeWindowOperaReq>().has_value());

  Tap("AppearanceSuitsView/ph_fashion_item_3");
  // The tap on card 1 follows one on empty card 3, so it also shows that the dead tap does not
  // block a later choice.
  Tap("AppearanceSuitsView/ph_fashion_item_1");
  Wait(0.1);
  EXPECT_TRUE(CardShows(1, "img_select_frame"));
  Tap("AppearanceSuitsView/btn_active");
  EXPECT_EQ(Sent().Last<CSPersonalizeWindowOperaReq>()->param_2, 1);
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

using AppearanceSuitsPracticeTest = PracticeTest;

TEST_F(AppearanceSuitsPracticeTest, TheLastPartOfASuitTakesItsItemAndDressesTheChatLines) {
  Play("enter veteran\nwait 1");
  const ChatWinData& cosmetics = ChatWinData::Instance();
  const std::optional<int> before = cosmetics.GetCurrChooseBubble();
  ASSERT_TRUE(before);
  // The items run on from suit to suit, four to each: 27101 + 4 × 1 + 3 = 27108 is part 3 of suit
  // 1.
  const int64_t items = ItemData::Instance().GetItemNumInBagById(27108);
  ASSERT_GT(items, 0);

  // The Crimson Phoenix lacks its last part only.
  ChatWinCtrl::SendCSPersonalizeWindowOperaReq(PERSONALIZE_WINDOW_ACTIVE_BUBBLE_RIM_SUIT, 1, 3);
  ASSERT_TRUE(WaitFor([&] { return cosmetics.Frames().GetBubbleSuitIsActiveByIndex(1); }, 5));
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(27108), items - 1);
  ASSERT_TRUE(WaitFor([&] { return cosmetics.GetCurrChooseBubble() != before; }, 5));
  EXPECT_EQ(cosmetics.Frames().GetSuitActiveCount(), 2);

  // The part is had now: a second request takes nothing.
  ChatWinCtrl::SendCSPersonalizeWindowOperaReq(PERSONALIZE_WINDOW_ACTIVE_BUBBLE_RIM_SUIT, 1, 3);
  // A refused request gives nothing to wait for, so a fixed pause lets a wrong deduction arrive
  // before the count is read.
  Wait(0.5);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(27108), items - 1);
}

}  // namespace
}  // namespace corvanth
