/*
 * Checks the chat cosmetics: text colours, bubbles, big faces and frames. Their state comes in as
 * pushed server messages, or is set straight on ChatWinData's frames, and is read back from the
 * requests sent, the red dots, the window's nodes and the answers that ChatSeams gives to chat.
 * Many tests push a message or change the bag while a window is open, so they also check that it
 * redraws. A use or a raise is only asked for by the client; the window shows its effect once the
 * server's message arrives.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/cosmetics/chat_attr_tip_view.h"
#include "features/social/cosmetics/chat_win_ctrl.h"
#include "features/social/cosmetics/chat_win_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/knapsack.h"
#include "support/client_fixture.h"
#include "support/digit_bars.h"
#include "support/word_colors.h"

namespace corvanth {
namespace {

using enum CHAT_WIN_REQ_TYPE;

// Each item belongs to one cosmetic: the mask is the price of big faces, the ink of raising the
// text colour and the dew of bubbles, while the robe activates a chat frame.
constexpr int kMask = 26934;
constexpr int kInk = 26935;
constexpr int kDew = 26936;
constexpr int kRobe = 26969;
constexpr int kOpenCells = 60;

class ChatCosmeticsTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
    Push(SCKnapsackInfoAck{.max_knapsack_valid_num = kOpenCells});
  }

  // Sets the count to num and does not add to it: holding 1 and then 250000 leaves 250000, and
  // holding 0 empties the item out.
  void Hold(int item_id, int num) {
    SCKnapsackItemChange change;
    change.item_id = item_id;
    change.num = num;
    Push(change);
  }

  // The "held/needed" count in the corner of the cost cell.
  static const Label* CostCount() {
    // It is a std::function so that it can call itself. It searches depth first and takes the
    // first visible label with a slash in its text. The result is null when the cell or such a
    // label is missing, so the tests assert it once before they read it.
    const std::function<const Label*(const Node&)> find = [&](const Node& node) -> const Label* {
      const auto* label = dynamic_cast<const Label*>(&node);
      if (label && label->IsVisible() && label->Text().find('/') != std::string::npos) return label;
      for (const auto& child : node.Children()) {
        if (const Label* found = find(*child)) return found;
      }
      return nullptr;
    };
    const Node* cell = FindNode("ph_cost");
    return cell ? find(*cell) : nullptr;
  }

  static int Dot(std::string_view id) { return Remind::Instance().GetRemidNum(id); }

  // Puts the three fields in a tuple so that one comparison checks the whole request. At least one
  // such request must have been sent before the call.
  std::tuple<CHAT_WIN_REQ_TYPE, int, int> LastRequest() {
    const auto request = Sent().Last<CSPersonalizeWindowOperaReq>().value();
    return {request.req_type, request.param_1, request.param_2};
  }
};

TEST_F(ChatCosmeticsTest, TellsChatWhatMayBeUsed) {
  const ChatSeams& chat = ChatSeams::Instance();
  EXPECT_EQ(chat.text_color(0), std::nullopt);
  EXPECT_EQ(chat.text_color(1), Color::Rgb(0xffd24a));

  constexpr int kFirst = COMMON_CONSTS::BIGCHAT_TESHUFACE_ID_FIRST;
  EXPECT_EQ(chat.last_big_face(), std::nullopt);
  // Level 1 still unlocks nothing. Level 2 ends at offset 4, which makes five faces, and level 20
  // at offset 49, which makes all fifty.
  const std::pair<int, std::optional<int>> cases[] = {
      {1, std::nullopt}, {2, kFirst + 4}, {5, kFirst + 9}, {20, kFirst + 49}};
  for (const auto& [level, last_face] : cases) {
    Push(SCBigChatFaceAllInfo{level});
    EXPECT_EQ(chat.last_big_face(), last_face) << level;
  }
}

// The picker greys what the groups' rows list, so a group whose faces are out of order unlocks the
// very faces it names, not the five below the last sendable id.
TEST_F(ChatCosmeticsTest, ThePickerUnlocksTheFacesThatItsGroupsList) {
  const auto unlocked_at = [this](int level) {
    Push(SCBigChatFaceAllInfo{level});
    std::vector<int> seqs;
    for (const BigFaceTabEntry& entry : ChatWinData::Instance().GetCanSendBigFaceChatTab(49)) {
      // An entry marked active is one that is still locked, so the unlocked faces are those
      // without the mark.
      if (!entry.active) seqs.push_back(entry.seq);
    }
    return seqs;
  };
  EXPECT_EQ(ChatWinData::Instance().GetCanSendBigFaceChatTab(49).size(), 50U);
  EXPECT_EQ(unlocked_at(1), std::vector<int>{});
  EXPECT_EQ(unlocked_at(2), (std::vector<int>{0, 1, 2, 3, 4}));
  // The argument is the last face and not a count: 6 gives seven flags, for faces 0 to 6.
  EXPECT_EQ(ChatSeams::Instance().unlocked_big_faces(6),
            (std::vector<bool>{true, true, true, true, true, false, false}));

  WriteContent("scripts/config/auto_new/bigchatface_auto.json", R"({
    "group": [{"big_face_id": 1, "res_id": "3;9;1;12;2"}, {"big_face_id": 2, "res_id": "4;5"}],
    "level_cfg": [{"big_face_level": 0, "big_face_id": 0}, {"big_face_level": 1, "big_face_id": 1},
                  {"big_face_level": 2, "big_face_id": 2}]})");
  // The client is started again after the table is replaced, so that the new groups are the ones
  // in use.
  StartClient();
  EXPECT_EQ(unlocked_at(0), std::vector<int>{}) << "no group unlocks at level 0";
  // The table's ids count from 1 and the picker's from 0: "3;9;1;12;2" becomes 2, 8, 0, 11 and 1,
  // listed here in the picker's order. Level 2 adds 4 and 5 as 3 and 4 and keeps the earlier ones.
  EXPECT_EQ(unlocked_at(1), (std::vector<int>{0, 1, 2, 8, 11}));
  EXPECT_EQ(unlocked_at(2), (std::vector<int>{0, 1, 2, 3, 4, 8, 11}));
}

TEST_F(ChatCosmeticsTest, RedDotsFollowTheBagAndPriceTheNextRow) {
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  Push(SCBigChatFaceAllInfo{0});
  // The next row costs 11 masks, so 10 leave the dot off and one more lights it.
  Hold(kMask, 10);
  EXPECT_EQ(Dot(RemindId::face_big_face), 0);
  Hold(kMask, 11);
  EXPECT_EQ(Dot(RemindId::face_big_face), 1);
  EXPECT_TRUE(ChatSeams::Instance().has_cosmetics_reminder());
  // The bag is filled well past any shortage first, so the dot can go out only because of level
  // 20.
  Hold(kMask, 999);
  Push(SCBigChatFaceAllInfo{20});
  EXPECT_EQ(Dot(RemindId::face_big_face), 0);

  Hold(kDew, 999);
  // The two numbers are the bubble's level and whether it is active. The dew stays at 999 for both
  // pushes, so the second number alone turns the dot off.
  Push(SCBubbleWindowInfo{.bubble_level = {1, 0}});
  EXPECT_EQ(Dot(RemindId::face_bubble), 1);
  Push(SCBubbleWindowInfo{.bubble_level = {1, 1}});
  EXPECT_EQ(Dot(RemindId::face_bubble), 0) << "an active bubble asks for nothing";
}

// Each big-face row hangs from the one above it by two cords, and the rows overlap.
TEST_F(ChatCosmeticsTest, TheBigFaceRowsHangFromEachOther) {
  Push(SCBigChatFaceAllInfo{3});
  Play("route chat_win_view#bigfacechat_window\nuntil ph_groups_2");
  // The first row has nothing above it to hang from, so it has cords below and none on top.
  EXPECT_FALSE(IsShown("ph_groups_1/img_rope_up"));
  EXPECT_TRUE(IsShown("ph_groups_1/img_rope_down"));
  EXPECT_TRUE(IsShown("ph_groups_2/img_rope_up"));
  // The screen's y runs upwards: the second row's top stands 7 above the first row's bottom.
  const float first_bottom = FindNode("ph_groups_1")->BoundsOnScreen().y;
  EXPECT_FLOAT_EQ(FindNode("ph_groups_2")->BoundsOnScreen().Top(), first_bottom + 7);
}

TEST_F(ChatCosmeticsTest, OnlyUnlockedColoursAreChosenAndANewOneIsPutToUse) {
  // The message gives level 9, colour 1 in use and 3 as the last unlocked colour. The tap on
  // colour 4 therefore sends nothing, while colour 2 is asked for.
  Push(SCTuHaoJinInfo{9, 1, 3});
  Play("route chat_win_view\ntap btn_pillar_4");
  EXPECT_EQ(Sent().Count<CSUseTuHaoJinReq>(), 0);
  Tap("btn_pillar_2");
  EXPECT_EQ(Sent().Last<CSUseTuHaoJinReq>()->use_tuhaojin_color, 2);
  // A colour in use is ticked; a tap on the tick goes back to plain words.
  EXPECT_TRUE(IsShown("btn_plain/img_plain_check"));
  Tap("btn_plain");
  EXPECT_EQ(Sent().Last<CSUseTuHaoJinReq>()->use_tuhaojin_color, 0);
  // The last unlocked colour rises from 3 to 4, and the client asks for colour 4 by itself, with
  // no tap.
  Push(SCTuHaoJinInfo{10, 0, 4});
  EXPECT_EQ(Sent().Last<CSUseTuHaoJinReq>()->use_tuhaojin_color, 4);
  Step();
  EXPECT_FALSE(IsShown("btn_plain")) << "no colour is in use until the server says so";
}

TEST_F(ChatCosmeticsTest, RaisingAsksTheBagAsItIsNow) {
  Play("route chat_win_view\ntap btn_raise");
  Push(SCTuHaoJinInfo{});
  // The first raise costs 2 ink. The bag changes while the window stays open, so each tap has to
  // count anew: with 1 it shows the shortage and sends nothing, with 2 it sends the request.
  Hold(kInk, 1);
  Tap("btn_raise");
  EXPECT_EQ(Sent().Count<CSTuhaojinUpLevelReq>(), 0);
  EXPECT_TRUE(Shows("You need more Gilded Ink"));
  Hold(kInk, 2);
  Tap("btn_raise");
  EXPECT_EQ(Sent().Count<CSTuhaojinUpLevelReq>(), 1);
}

TEST_F(ChatCosmeticsTest, TheCostCountIsColouredByTabAndTheTopLevelKeepsItsRaise) {
  constexpr int kTopLevel = 20;
  // At level 20 the cell still shows a price of 42, and the raise button stays usable.
  Push(SCTuHaoJinInfo{kTopLevel, 0, 7});
  Hold(kInk, 1);
  Play("route chat_win_view\nuntil btn_raise");
  ASSERT_TRUE(CostCount());
  EXPECT_EQ(CostCount()->Text(), "1/42");
  EXPECT_EQ(CostCount()->Style().color, COLOR3B::DARK_RED);
  Hold(kInk, 250'000);
  EXPECT_EQ(CostCount()->Text(), "250000/42") << "the bag's count in plain digits";
  EXPECT_EQ(CostCount()->Style().color, COLOR3B::GREEN);
  EXPECT_FALSE(FindNode("lbl_top_level"));
  EXPECT_TRUE(IsShown("btn_raise"));
  Tap("btn_raise");
  EXPECT_EQ(Sent().Count<CSTuhaojinUpLevelReq>(), 1) << "the server answers a raise past the top";

  Play("route chat_win_view#bubble_window\nuntil btn_use");
  Push(SCBubbleWindowInfo{0, {3, 0}});
  Hold(kDew, 999);
  ASSERT_TRUE(CostCount());
  // The bubbles tab has colours of its own: white for enough and red for too few, where the text
  // colour tab uses green and dark red.
  EXPECT_EQ(CostCount()->Style().color, COLOR3B::WHITE);
  Hold(kDew, 0);
  EXPECT_EQ(CostCount()->Style().color, COLOR3B::RED);
}

TEST_F(ChatCosmeticsTest, BubblesAreUsedByTypeAndTheirCritAddsUp) {
  Play("route chat_win_view#bubble_window\nuntil btn_use");
  // Opening the tab asks the server for the bubbles; nothing has been tapped yet.
  EXPECT_EQ(LastRequest(), std::tuple(PERSONALIZE_WINDOW_BUBBLE_INFO, 0, 0));
  Push(SCBubbleWindowInfo{0, {3, 0}});
  // The first bubble, type 0, is the one in use, so its button asks for -1 in place of its own
  // type.
  Tap("btn_use");
  EXPECT_EQ(LastRequest(), std::tuple(PERSONALIZE_WINDOW_BUBBLE_USE, -1, 0));
  EXPECT_THAT(TitlePictures("ChatWinView"), testing::Contains("res/xui/tuhaojin/t_cool_chat.png"));
  // The plate is the first child of the button's first child. A missing button gives a readable
  // text instead of a path, so a failed comparison tells what was wrong.
  const auto plate = [](int tab) {
    const Node* button = FindNode(Format("ChatWinView/tabbar/tab_%d", tab));
    if (!button) return std::string("<not shown>");
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  EXPECT_EQ(plate(ChatWinViewIndex::TUHAOJIN), "res/xui/common/toggle_115.png");
  EXPECT_EQ(plate(ChatWinViewIndex::BUBBLE), "res/xui/common/toggle_115_select.png");
  const auto name_picture = [] {
    return dynamic_cast<const Sprite&>(*FindNode("img_name")).PicturePath();
  };
  EXPECT_EQ(name_picture(), "res/xui/chat/bubble_name_1.png");
  // Requests count bubbles from 0 and pictures from 1: the second bubble is used as type 1 and
  // named by bubble_name_2.
  Play("tap \"Bamboo Grove\"\ntap btn_use");
  EXPECT_EQ(LastRequest(), std::tuple(PERSONALIZE_WINDOW_BUBBLE_USE, 1, 0));
  EXPECT_EQ(name_picture(), "res/xui/chat/bubble_name_2.png");
  // The chosen row stands out by its plate and its white name.
  for (const auto& [name, is_chosen] : {std::pair{"Bamboo Grove", true}, {"Tea House", false}}) {
    SCOPED_TRACE(name);
    const Node* label = FindNode(Format("\"%s\"", name));
    ASSERT_NE(label, nullptr);
    // The label sits two levels below its row, and the row is what holds both the name and the
    // plate.
    const Node& row = *label->Parent()->Parent();
    EXPECT_EQ(ColorOfWordsIn(row, name), is_chosen ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
    const auto* row_plate = dynamic_cast<const Sprite*>(row.FindByName("img_row_bg"));
    ASSERT_NE(row_plate, nullptr);
    EXPECT_EQ(row_plate->PicturePath(),
              is_chosen ? "res/xui/common/img9_123.png" : "res/xui/common/img9_122.png");
  }

  Play("tap btn_attrs\nuntil ChatAttrTip/layout_lines 30");
  EXPECT_EQ(TextOf("ChatAttrTip/ph_power"), "349");
  EXPECT_EQ(DigitBarIn(FindNode("ChatAttrTip/ph_power"))->GetRootPath(), "res/xui/common/num_107_");
}

TEST_F(ChatCosmeticsTest, ThePowerCountsInPlainDigitsAndTheBubblesTabShowsNone) {
  Push(SCTuHaoJinInfo{9, 1, 3});
  Play("route chat_win_view\nuntil btn_raise");
  const NumberBar* power = DigitBarIn(FindNode("ph_power"));
  ASSERT_TRUE(power);
  EXPECT_EQ(power->GetRootPath(), "res/xui/common/num_107_");
  // The first digit is read next, and calling front on an empty list is undefined.
  ASSERT_FALSE(power->Children().empty());
  EXPECT_EQ(power->Children().front()->Position().x, 0) << "the digits stand from the left";
  EXPECT_TRUE(IsShown("lbl_power"));

  Play("route chat_win_view#bubble_window\nuntil btn_use");
  Push(SCBubbleWindowInfo{0, {3, 0}});
  // The power of the text colour tab was on show just before, so both the digits and their caption
  // have to go when the tab changes.
  EXPECT_FALSE(IsShown("ph_power"));
  EXPECT_FALSE(IsShown("lbl_power"));
}

TEST_F(ChatCosmeticsTest, OnlyTheTipsFirstThreeLinesPointToTheirNextValues) {
  // All four attributes are above 0 and so make four lines; the fourth is there to show that the
  // arrows end after the third.
  const CosmeticLevel level{.attr = {.max_hp = 300, .gong_ji = 20, .fang_yu = 10, .po_jia = 5}};
  ChatAttrTip::Instance().OpenFor("Bonus", level, level);
  Step(2);
  for (int row = 1; row <= 4; ++row) {
    ASSERT_TRUE(IsShown(Format("lbl_name_%d", row))) << row;
    EXPECT_EQ(IsShown(Format("img_arrow_%d", row)), row <= 3) << row;
  }
  // Without a next level there is nothing to point to, so the same four lines lose all their
  // arrows.
  ChatAttrTip::Instance().OpenFor("Bonus", level);
  Step(2);
  for (int row = 1; row <= 4; ++row) EXPECT_FALSE(IsShown(Format("img_arrow_%d", row))) << row;
}

// At a cosmetic's first level nothing is above 0: the tip holds its title alone, with no line and
// no arrow, though the next level has attributes.
TEST_F(ChatCosmeticsTest, ATipWithNoAttributeShowsOnlyItsTitle) {
  const CosmeticLevel next{.attr = {.max_hp = 300, .gong_ji = 20}};
  ChatAttrTip::Instance().OpenFor("Bonus", CosmeticLevel{}, next);
  Step(2);
  const Node* tip = FindNode("ChatAttrTip/layout_attr_tip");
  ASSERT_NE(tip, nullptr);
  std::vector<std::string> words;
  // A hidden node is left out together with what lies below it, so the list holds the words that
  // can be seen, in the order of the tree.
  const std::function<void(const Node&)> gather = [&](const Node& node) {
    if (!node.IsVisible()) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && !label->Text().empty()) words.push_back(label->Text());
    for (const auto& child : node.Children()) gather(*child);
  };
  gather(*tip);
  EXPECT_THAT(words, testing::ElementsAre("Bonus"));
  for (int row = 1; row <= 3; ++row) EXPECT_FALSE(IsShown(Format("img_arrow_%d", row))) << row;
}

TEST_F(ChatCosmeticsTest, TheTipGrowsByALineForEachAttribute) {
  // The same tip is opened again with each set of attributes, and two steps pass before its height
  // is read.
  const auto tip_height = [this](const CosmeticLevel& level) {
    ChatAttrTip::Instance().OpenFor("Bonus", level);
    Step(2);
    return FindNode("ChatAttrTip/layout_attr_tip")->ContentSize().height;
  };
  const float four =
      tip_height({.attr = {.max_hp = 300, .gong_ji = 20, .fang_yu = 10, .po_jia = 5}});
  const float two = tip_height({.attr = {.max_hp = 300, .gong_ji = 20}});
  const float line = FindNode("ChatAttrTip/layout_line_1")->ContentSize().height;
  EXPECT_GT(line, 0);
  // The title and the margins are the same in both tips and cancel out, which leaves the height of
  // the two lines that the second one lacks.
  EXPECT_FLOAT_EQ(four - two, 2 * line);
  EXPECT_FALSE(IsShown("ChatAttrTip/layout_line_3"));
}

TEST_F(ChatCosmeticsTest, TheFramesTotalsSignTheirValuesInBrightGreen) {
  // Two of the four part bits are set. At 200 health a part they make the +400 expected in the
  // first total.
  ChatWinData::Instance().Frames().SetBubbleRimInfo(2, 0b0101);
  ChatWinCtrl::Instance().OpenChatWinAttrTipView();
  Play("until ph_total +");
  const Node* total = FindNode("ph_total");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(TextOf("ph_total_1"), "Health  +400");
  EXPECT_EQ(ColorOfWordsIn(*total, "+400"), Color::Rgb(0x00ff00));
  // A set's header stands in white over its lines, which are grey until the set holds.
  const Node* chat_set = FindNode("ChatWinAttrTip/rich_set_1");
  ASSERT_NE(chat_set, nullptr);
  EXPECT_EQ(ColorOfWordsIn(*chat_set, "Five chat frames"), COLOR3B::WHITE);
  EXPECT_EQ(ColorOfWordsIn(*chat_set, "Power"), COLOR3B::GRAY);
}

TEST_F(ChatCosmeticsTest, AFrameIsActivatedFromTheBagAndThenUsed) {
  ChatWinCtrl::Instance().OpenFrames(ChatFrameKind::kBubble);
  // Neither tap can succeed here: no frame is active, and no item has been chosen to activate one.
  Play("tap btn_use\ntap btn_activate");
  EXPECT_TRUE(Shows("Choose a fashion item first."));

  Hold(kRobe, 1);
  Push(SCPersonalizeWindowBubbleRimInfo{});
  // The bag's count is the frame's items given and needed, and nothing more.
  EXPECT_EQ(TextOf("ChatActiveBagView/lbl_progress"), "0/1");
  Tap("btn_activate");
  EXPECT_EQ(LastRequest(), std::tuple(PERSONALIZE_WINDOW_BUBBLE_ITEM, 1, kRobe));

  // Bit 1 marks frame 1 as active, and the list says that it was given one item, which is where
  // the 1/1 comes from.
  Push(SCPersonalizeWindowBubbleRimInfo{.rim_active_flag = 0b10, .consume_list = {{1, 1}}});
  EXPECT_EQ(TextOf("ChatActiveBagView/lbl_progress"), "1/1");
  Play("key back\ntap btn_use");
  EXPECT_EQ(LastRequest(), std::tuple(PERSONALIZE_WINDOW_USE_BUBBLE_RIM, 1, 0));
}

// Each kind shows its frames at a scale of its own, and the bubble's button speaks of bubbles.
TEST_F(ChatCosmeticsTest, EachKindOfFrameHasItsPreviewScaleAndTitles) {
  // Frame 1 is both active and in use, so the button of the bubble frames offers to take it off.
  Push(SCPersonalizeWindowBubbleRimInfo{.rim_active_flag = 0b10, .cur_use_seq = 1});
  for (const auto& [kind, scale, in_use] :
       {std::tuple{ChatFrameKind::kChatWindow, 0.6F, "ImageSelect"},
        std::tuple{ChatFrameKind::kHorn, 1.0F, "ImageSelect"},
        std::tuple{ChatFrameKind::kBubble, 1.3F, "BubbleCancelSelect"}}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ChatWinCtrl::Instance().OpenFrames(kind);
    Wait(1);
    ASSERT_TRUE(FindNode("img_preview"));
    EXPECT_FLOAT_EQ(FindNode("img_preview")->Scale().x, scale);
    if (kind == ChatFrameKind::kBubble) {
      EXPECT_EQ(TextOf("btn_use"), Lang("ChatWin", in_use));
    }
  }
}

TEST_F(ChatCosmeticsTest, FramesSumTheirItemsSetsAndSuits) {
  ChatFrames& frames = ChatWinData::Instance().Frames();
  const std::map<int, int> five = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
  // Counted from bit 0, the first mask has frames 1 to 5 and completes a set of five, while the
  // second lacks frame 5 and earns no set bonus. Both lists count five items, which makes ten.
  frames.SetPersonalizeWindowAllInfo({0b111110, 0, five}, {0b011110, 0, five}, {0b10}, {{1, 0xf}});
  // Four bits from 0xf and two from 0b0101 make the six parts, so the health is 16 x 200 = 3200,
  // plus 3000 and 400, or 6600 in all.
  frames.SetBubbleRimInfo(2, 0b0101);
  // Ten items and six parts at 200, the chat-window set, and the first bubble frame.
  EXPECT_EQ(frames.AllAttr().max_hp, 16 * 200 + 3000 + 400);

  EXPECT_FALSE(frames.GetBubbleSuitIsActiveByIndex(2));
  // In 0b0101 bits 0 and 2 are set and bit 1 is clear. That part is missing, and so the suit as a
  // whole does not hold.
  EXPECT_FALSE(frames.GetBubbleSuitIsActiveByIndexAndSeq(2, 1));
  EXPECT_TRUE(frames.GetBubbleSuitIsActiveByIndex(3));
  EXPECT_EQ(frames.GetSuitActiveCount(), 1);
  // The message names a count and no new part, yet the answer moves from 1 to 4: the server's
  // number is taken as it stands.
  Push(SCPersonalizeWindowBubbleRimInfo{.rim_suit_active_count = 4});
  EXPECT_EQ(frames.GetSuitActiveCount(), 4);
}

}  // namespace
}  // namespace corvanth
