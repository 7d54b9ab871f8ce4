#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/tips/tips_ctrl.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "features/growth/achievement/achievement_view.h"
#include "features/growth/achievement/card_pages.h"
#include "features/growth/achievement/heshen_luoshu_views.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/route.h"
#include "support/item_fixture.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

// The shipped table: the first suit's cards are items 27400 to 27415, green, worth 20 each when
// fed; the first card costs n copies for star n; the suit's level 1 needs 1650 and level 2 1700.
constexpr int kFirstCard = 27400;
constexpr int kSecondCard = 27401;

SCHeShenLuoShuAllInfo Suit(std::map<int, int> stars, int level = 0, int64_t exp = 0) {
  SCHeShenLuoShuAllInfo info;
  for (int index = 0; index < 16; ++index) {
    info.data[0][0][index] = stars.contains(index) ? stars.at(index) : -1;
  }
  info.upgrade_data[0][0] = {.level = level, .exp = exp};
  return info;
}

// The scrolling list that a placeholder holds, or the placeholder itself.
ScrollView* ListIn(Node* node) {
  if (!node) return nullptr;
  if (auto* list = dynamic_cast<ScrollView*>(node)) return list;
  for (const auto& child : node->Children()) {
    if (ScrollView* list = ListIn(child.get())) return list;
  }
  return nullptr;
}

class CardCollectionTest : public ItemTest {
 protected:
  static AchievementCtrl& Ctrl() { return AchievementCtrl::Instance(); }
  static CardCollectionState& Data() { return Ctrl().Cards(); }
  void SetUp() override {
    ItemTest::SetUp();
    Data().select_type = 0;
    Data().select_seq = 0;
  }
};

// A feed row that leaves out its essence takes the sheet's default row's: the purple card's 100.
TEST_F(CardCollectionTest, AFeedRowWithoutItsEssenceTakesTheSheetsDefault) {
  std::vector<int64_t> essence;
  for (const HeShenDecomposeRow& row : Data().Rows().item_decompose) {
    essence.push_back(row.obtain_num);
  }
  EXPECT_EQ(essence, (std::vector<int64_t>{10, 20, 50, 100, 200}));
}

// A change before the full state, for a suit the server never sent, or a slot outside 0-15 is
// dropped; a good one rewrites the card and its suit's upgrade record.
TEST_F(CardCollectionTest, AChangeOnlyTouchesAKnownSlot) {
  const SCHeShenLuoShuChangeInfo good{
      .param1 = 0, .param2 = 0, .param3 = 2, .param4 = 4, .param5 = 7, .param6 = 90};
  EXPECT_FALSE(Data().SetHeShenLuoShuChangeInfo(good));
  Push(Suit({}));
  struct Case {
    int book, suit, slot;
  };
  for (const Case& c : {Case{1, 0, 2}, Case{0, 9, 2}, Case{0, 0, 16}, Case{0, 0, -1}}) {
    EXPECT_FALSE(Data().SetHeShenLuoShuChangeInfo(
        {.param1 = c.book, .param2 = c.suit, .param3 = c.slot, .param4 = 4}));
  }
  EXPECT_EQ(Data().Star(0, 0, 2), -1);
  EXPECT_TRUE(Data().SetHeShenLuoShuChangeInfo(good));
  EXPECT_EQ(Data().Star(0, 0, 2), 4);
  EXPECT_EQ(Data().Upgrade(0, 0)->level, 7);
  EXPECT_EQ(Data().Upgrade(0, 0)->exp, 90);
}

// The missing experience is the same suit's next level less what is gathered, from level 0 too.
TEST_F(CardCollectionTest, TheUpgradeNeedsTheSameSuitsNextLevel) {
  struct Case {
    int level;
    int64_t exp;
    int64_t missing;
  };
  for (const Case& c : {Case{0, 0, 1650}, Case{1, 100, 1600}, Case{99, 0, 6600}, Case{100, 0, 0}}) {
    Data().SetHeShenLuoShuAllInfo(Suit({}, c.level, c.exp));
    EXPECT_EQ(Data().GetUpgradeExp(0, 0), c.missing) << c.level;
  }
  // A top card with no copies does not light the upgrade dot at level 0.
  Data().SetHeShenLuoShuAllInfo(Suit({{0, 10}}));
  EXPECT_EQ(Data().RemindHeShenLuoShuUpgrade(), 0);
}

TEST_F(CardCollectionTest, TheActivationDotFollowsTheNextStarsCost) {
  struct Case {
    int star;
    int64_t copies;
    int dot;
  };
  for (const Case& c :
       {Case{9, 9, 0}, Case{9, 10, 1}, Case{0, 1, 1}, Case{-1, 1, 1}, Case{10, 50, 0}}) {
    SCOPED_TRACE(c.star);
    Deal({{0, {.item_id = kFirstCard, .num = c.copies}}});
    Data().SetHeShenLuoShuAllInfo(Suit({{0, c.star}}));
    EXPECT_EQ(Data().RemindHeShenLuoShuActive(), c.dot);
  }
}

// The tier panel names the highest tier reached, and the totals add that same tier, not the first
// one reached in sheet order.
TEST_F(CardCollectionTest, ThePanelAndTheTotalsBothTakeTheHighestTierReached) {
  Data().SetHeShenLuoShuAllInfo(Suit({}));
  auto [none, first] = Data().GetHeShenLuoShuSuitAttrCfg(0);
  EXPECT_EQ(none, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->suit_num, 2);
  EXPECT_EQ(Data().GetTotalCapability(0), 0);

  std::map<int, int> five;
  for (int index = 0; index < 5; ++index) five[index] = 0;
  Data().SetHeShenLuoShuAllInfo(Suit(five));
  const auto [tier, next] = Data().GetHeShenLuoShuSuitAttrCfg(5);
  ASSERT_NE(tier, nullptr);
  EXPECT_EQ(tier->suit_num, 4);
  EXPECT_EQ(next->suit_num, 8);
  Attribute cards;
  for (const HeShenStarRow& row : Data().GetHeShenLuoShuAllDataByTypeAndSeq()) {
    cards =
        CommonDataManager::AddAttributeAttr(cards, CommonDataManager::GetAttributteByClass(row));
  }
  EXPECT_EQ(Data().GetHeShenLuoShuSuitAttrList(), tier);
  EXPECT_EQ(Data().GetHeShenLuoShuSuitAttr().gong_ji, cards.gong_ji + tier->gongji);
  // The grand total holds every card of the suit that arrived, at its star, and no suit bonus.
  EXPECT_EQ(Data().GetHeShenLuoShuTotalData().size(), 16u);
  EXPECT_EQ(Data().GetHeShenLuoShuTotalAttr().gong_ji, cards.gong_ji);
  const auto [last, after] = Data().GetHeShenLuoShuSuitAttrCfg(16);
  EXPECT_EQ(last->suit_num, 16);
  EXPECT_EQ(after, nullptr);
}

// The upgrade bar fills in two seconds with its tail effect; rows keep their bound names, and a
// role that fights with magic reads its attack as magic attack.
TEST_F(CardCollectionTest, TheUpgradeTabFillsItsBarInTwoSecondsAndNamesAttackByProfession) {
  Push(Suit({{0, 10}, {1, 10}}, 0, 1155));
  Ctrl().Open(AchievementView::HSUP);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/prog9_process"); }, 5));
  const Node* holder = FindNode("AchievementView/prog9_process");
  const ProgressBar* bar = nullptr;
  for (const auto& child : holder->Children()) {
    if (!bar) bar = dynamic_cast<const ProgressBar*>(child.get());
  }
  ASSERT_NE(bar, nullptr);
  const bool has_tail = std::ranges::any_of(bar->Children(), [](const auto& child) {
    return dynamic_cast<const AnimateSprite*>(child.get()) != nullptr;
  });
  EXPECT_TRUE(has_tail);
  // 1155 of 1650 is 70%: two seconds for a full bar take 1.4 s for it.
  Wait(1);
  EXPECT_LT(bar->GetCurPercent(), 65);
  Wait(1);
  EXPECT_DOUBLE_EQ(bar->GetCurPercent(), 70);
  SaveShot("card_upgrade_tab");

  for (const auto& [prof, attack] :
       {std::pair{1, "Attack"}, {3, "Magic Attack"}, {14, "Magic Attack"}}) {
    SCOPED_TRACE(prof);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, prof);
    Push(Suit({{0, 10}, {1, 10}}, 0, 1155));
    Wait(0.5);
    ASSERT_TRUE(IsShown("AchievementView/lbl_attr_val_1"));
    bool reads_attack = false;
    for (int row = 1; row <= 5; ++row) {
      reads_attack |=
          TextOf(Format("AchievementView/lbl_attr_name_%d", row)) == std::string(attack) + ": ";
    }
    EXPECT_TRUE(reads_attack);
    EXPECT_TRUE(IsShown("AchievementView/img_attr_add_1"));
    EXPECT_TRUE(IsShown("AchievementView/lbl_attr_add_1"));
  }
}

// The bonus is floored; the next level's increase is not, so half a point still shows a row and
// its mark, with the increase written whole.
TEST_F(CardCollectionTest, TheUpgradeBonusIsFlooredAndAFractionOfAnIncreaseStillShows) {
  const Attribute suit{.max_hp = 1000, .gong_ji = 10};
  struct Case {
    double factor;
    double next_factor;
    int64_t attack_value;
    int64_t hp_value;
    int64_t hp_gain;
  };
  for (const Case& each : {Case{0, 0.05, 0, 0, 50}, Case{0.1, 0.15, 1, 100, 50}}) {
    SCOPED_TRACE(each.factor);
    const std::vector<CardUpgradePage::AttrRow> rows =
        CardUpgradePage::AttrRows(suit, each.factor, each.next_factor, 1);
    ASSERT_EQ(rows.size(), 2U) << "only the two attributes that the suit has";
    for (const CardUpgradePage::AttrRow& row : rows) {
      EXPECT_TRUE(row.increases) << row.line.key;
      if (row.line.key == "gong_ji") {
        EXPECT_EQ(row.line.value, each.attack_value);
        EXPECT_EQ(row.line.gain, 0) << "half a point, written whole";
      } else {
        EXPECT_EQ(row.line.value, each.hp_value);
        EXPECT_EQ(row.line.gain, each.hp_gain);
      }
    }
  }
  EXPECT_TRUE(CardUpgradePage::AttrRows(suit, 0.1, 0.1, 1).size() == 2U &&
              !CardUpgradePage::AttrRows(suit, 0.1, 0.1, 1)[0].increases)
      << "a bonus without a further increase keeps its row and loses its mark";
}

TEST_F(CardCollectionTest, TheMainTabDrawsItsCardsSmallerItsButtonsAtFourFifthsItsBooksLightBrown) {
  Push(Suit({{0, 6}, {1, 0}}));
  Ctrl().Open(AchievementView::HSMV);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/ph_main_grid_1"); }, 5));
  const auto* book =
      dynamic_cast<const Label*>(FindNode("AchievementView/ph_hecheng_list_1/lbl_name"));
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->Style().color, COLOR3B::LIGHT_BROWN);
  EXPECT_FLOAT_EQ(FindNode("AchievementView/ph_main_grid_1")->Scale().x, 0.85F);
  for (const std::string_view button :
       {"AchievementView/btn_suit_attr_info", "AchievementView/btn_total_attr_info"}) {
    EXPECT_FLOAT_EQ(FindNode(button)->Scale().x, 0.8F) << button;
  }
}

// Star levels 1 to 5 light that many stars; 6 to 10 keep five and turn that many less five into
// the second picture. A cell drawn again sets all five, so a cell of fewer stars keeps none over.
// A card not yet activated is greyed under the grey stamp, without stars.
TEST_F(CardCollectionTest, ACardCellLightsItsStarsAndGreysTillActivated) {
  const std::string cell = "AchievementView/ph_main_grid_1/";
  const auto stars = [&cell] {
    std::string shown;
    for (int star = 1; star <= 5; ++star) {
      const auto* image =
          dynamic_cast<const Sprite*>(FindNode(Format("%simg_star_%d", cell, star)));
      if (!image) continue;
      shown += image->PicturePath().find("start_102_select") != std::string::npos ? '2' : '1';
    }
    return shown;
  };
  Deal({{0, {.item_id = kFirstCard, .num = 1}}});
  Push(Suit({{0, 6}}));
  Ctrl().Open(AchievementView::HSMV);
  ASSERT_TRUE(WaitFor([&cell] { return IsShown(cell + "img_picture"); }, 5));
  const struct {
    int star;
    std::string_view stars;
  } cases[] = {{6, "21111"}, {10, "22222"}, {2, "11"}, {0, ""}};
  for (const auto& c : cases) {
    Push(Suit({{0, c.star}}));
    Step();
    EXPECT_EQ(stars(), c.stars) << c.star;
    EXPECT_FALSE(FindNode(cell + "img_picture")->IsGray()) << c.star;
  }
  Push(Suit({}));
  Step();
  EXPECT_EQ(stars(), "");
  const auto* stamp = dynamic_cast<const Sprite*>(FindNode(cell + "img_active"));
  ASSERT_NE(stamp, nullptr);
  EXPECT_THAT(stamp->PicturePath(), testing::HasSubstr("stamp_7"));
  EXPECT_TRUE(stamp->IsGray());
  EXPECT_TRUE(FindNode(cell + "img_picture")->IsGray());
  EXPECT_TRUE(IsShown(cell + "img_remind")) << "one copy activates it";
}

// Without a chosen card the main grid starts at its top whenever it redraws, and a chosen card
// keeps it where it was; the upgrade grid goes back to its top when another suit is chosen.
TEST_F(CardCollectionTest, TheGridsGoBackToTheirTopWithNoCardChosenAndOnAnotherSuit) {
  std::map<int, int> all_top;
  for (int index = 0; index < CardCollectionState::kSlots; ++index) all_top[index] = 10;
  SCHeShenLuoShuAllInfo info = Suit(all_top);
  for (int index = 0; index < CardCollectionState::kSlots; ++index) info.data[0][1][index] = 10;
  info.upgrade_data[0][1] = {};
  Push(info);
  Ctrl().Open(AchievementView::HSMV);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/ph_main_grid_1"); }, 5));
  ScrollView* cards = ListIn(FindNode("AchievementView/ph_main_grid"));
  ASSERT_NE(cards, nullptr);
  ASSERT_GT(cards->MaxOffset(), 0);
  cards->JumpToBottom();
  Push(info);
  Step();
  EXPECT_EQ(cards->Offset(), 0);

  Tap("AchievementView/ph_main_grid_1");
  Step();
  Play("key escape");
  cards->JumpToBottom();
  const float kept = cards->Offset();
  Push(info);
  Step();
  EXPECT_EQ(cards->Offset(), kept);

  Ctrl().Open(AchievementView::HSUP);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/ph_upgrade_grid_1"); }, 5));
  ScrollView* upgrades = ListIn(FindNode("AchievementView/ph_upgrade_grid"));
  ASSERT_NE(upgrades, nullptr);
  ASSERT_GT(upgrades->MaxOffset(), 0);
  upgrades->JumpToBottom();
  Tap("AchievementView/ph_hecheng_list_1_2");
  Step();
  EXPECT_EQ(Data().select_seq, 1);
  EXPECT_EQ(upgrades->Offset(), 0);
}

// A suit with no ten-star card leaves nothing to feed: the button is off, and the item cell is
// emptied of the card chosen in the suit before, its count as well.
TEST_F(CardCollectionTest, ASuitWithoutATenStarCardEmptiesTheFeedCellAndTurnsTheButtonOff) {
  Deal({{0, {.item_id = kFirstCard, .num = 2}}});
  SCHeShenLuoShuAllInfo info = Suit({{0, 10}}, 1, 20);
  for (int index = 0; index < CardCollectionState::kSlots; ++index) info.data[0][1][index] = 3;
  Push(info);
  Ctrl().Open(AchievementView::HSUP);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/ph_upgrade_grid_1"); }, 5));
  Wait(0.2);
  const auto enabled = [] {
    const auto* button = dynamic_cast<PushButton*>(FindNode("AchievementView/btn_upgrade"));
    return button && button->IsEnabled();
  };
  EXPECT_TRUE(enabled());
  EXPECT_THAT(TextOf("AchievementView/ph_cell_upgrade"), testing::HasSubstr("2/1"));

  Tap("AchievementView/ph_hecheng_list_1_2");
  Wait(0.2);
  ASSERT_EQ(Data().select_seq, 1);
  EXPECT_FALSE(enabled());
  EXPECT_FALSE(IsShown("AchievementView/ph_upgrade_grid_1"));
  EXPECT_EQ(TextOf("AchievementView/ph_cell_upgrade"), "");
  EXPECT_EQ(TextOf("AchievementView/lbl_proess"), "-- / --");
}

TEST_F(CardCollectionTest, OpeningForACardSelectsItsSuitAndCardAndItsButtonAsks) {
  Deal({{0, {.item_id = kSecondCard, .num = 3}}});
  Push(Suit({{0, 10}, {1, 0}}));
  RouteParams params;
  params.item_id = kSecondCard;
  Ctrl().Open(AchievementView::HSMV, params);
  ASSERT_TRUE(WaitFor([] { return IsShown("HeShenLuoShuItemView/lbl_item_name"); }, 5));
  EXPECT_EQ(Data().select_index, 2);
  EXPECT_EQ(TextOf("HeShenLuoShuItemView/lbl_uplevel"), "3/1");
  Tap("HeShenLuoShuItemView/btn_levelup");
  const std::optional<CSHeShenLuoShuReq> sent = Sent().Last<CSHeShenLuoShuReq>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->opera_type, HESHENLUOSHU_REQ_TYPE_UPGRADELEVEL);
  EXPECT_EQ(sent->param1, kSecondCard);
}

// The pop-up stays open while the server raises the card: not yet active, a middle star, the top.
TEST_F(CardCollectionTest, TheCardPopUpFollowsTheCardsStarThroughItsCostButtonAndRows) {
  Deal({{0, {.item_id = kFirstCard, .num = 3}}});
  Push(Suit({}));
  RouteParams params;
  params.item_id = kFirstCard;
  Ctrl().Open(AchievementView::HSMV, params);
  ASSERT_TRUE(WaitFor([] { return IsShown("HeShenLuoShuItemView/lbl_item_name"); }, 5));
  const std::string name = ItemData::GetItemConfig(kFirstCard)->name;
  const std::string attack =
      CommonDataManager::GetAttrName("gong_ji", RoleData::GetRoleBaseProf().base);
  struct Case {
    int star;
    std::string title, cost;
    bool top;
    std::string caption, attack_row, attack_next;
  };
  const Case cases[] = {
      {-1, name + Lang("Common", "NoActivate"), "3/1", false, Lang("Common", "Activate"),
       attack + ": 0", "70"},
      {3, name + " lv 3", "3/4", false, Lang("Appearance", "JinJie"), attack + ":226", "278"},
      {10, name + " lv 10", "-- / --", true, Lang("Appearance", "JinJie"), attack + ":590", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.star);
    if (c.star >= 0) Push(SCHeShenLuoShuChangeInfo{.param4 = c.star});
    Step();
    EXPECT_EQ(TextOf("HeShenLuoShuItemView/lbl_item_name"), c.title);
    EXPECT_EQ(TextOf("HeShenLuoShuItemView/lbl_uplevel"), c.cost);
    EXPECT_EQ(IsShown("HeShenLuoShuItemView/lbl_max_level"), c.top);
    auto* button = dynamic_cast<PushButton*>(FindNode("HeShenLuoShuItemView/btn_levelup"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsEnabled(), !c.top);
    EXPECT_EQ(button->Caption().Text(), c.caption);
    // The star rows give attack and piercing only: attack first, in the attribute set's order.
    EXPECT_EQ(TextOf("HeShenLuoShuItemView/lbl_shuxingname1"), c.attack_row);
    EXPECT_TRUE(IsShown("HeShenLuoShuItemView/img_bg2"));
    EXPECT_FALSE(IsShown("HeShenLuoShuItemView/img_bg3"));
    EXPECT_EQ(IsShown("HeShenLuoShuItemView/lbl_att1"), !c.top);
    if (!c.top) EXPECT_EQ(TextOf("HeShenLuoShuItemView/lbl_att1"), c.attack_next);
  }
}

// In play the way in is the card's own tip: its button routes with the card's item.
TEST_F(CardCollectionTest, ACardsTipInTheBagOpensTheWindowAtThatCard) {
  Deal({{4, {.item_id = kSecondCard, .num = 2, .index = 4}}});
  Push(Suit({{0, 10}, {1, 0}}));
  TipsCtrl::OpenItem(*ItemData::Instance().GetGridData(4), ItemTip::FROM_BAG);
  Step();
  Tap("ItemTip/btn_use");
  ASSERT_TRUE(WaitFor([] { return IsShown("HeShenLuoShuItemView/lbl_item_name"); }, 5));
  EXPECT_TRUE(Ctrl().ViewIsOpen());
  EXPECT_EQ(Data().select_index, 2);
  EXPECT_EQ(TextOf("HeShenLuoShuItemView/lbl_uplevel"), "2/1");
}

// A tier row lists its rates last, a total lists them first; attack reads as magic attack for the
// professions that fight with magic; only positive values make lines.
TEST_F(CardCollectionTest, AnAttributeTextFollowsItsFormsOrderAndTheProfessionsAttackName) {
  using Form = HeShenLuoShuAttrView::AttrForm;
  const Attribute attribute{
      .max_hp = 900, .gong_ji = 70, .po_jia = 5, .bao_ji = 12, .fa_fang_yu = 30, .per_baoji = 250};
  const auto names = [](const std::string& text) {
    std::vector<std::string> first_words;
    for (const std::string& line : Split(text, "\n")) first_words.push_back(Split(line, "  ")[0]);
    return first_words;
  };
  struct Case {
    int prof;
    Form form;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {1,
       Form::kRow,
       {"Health", "Attack", "Magic Defence", "Critical", "Piercing", "Critical Rate"}},
      {1,
       Form::kSet,
       {"Critical Rate", "Health", "Attack", "Magic Defence", "Critical", "Piercing"}},
      {3,
       Form::kRow,
       {"Health", "Magic Attack", "Magic Defence", "Critical", "Piercing", "Critical Rate"}},
  };
  for (const Case& c : cases) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, c.prof);
    EXPECT_EQ(names(HeShenLuoShuAttrView::UpdataStar(attribute, c.form)), c.names)
        << "prof " << c.prof << (c.form == Form::kRow ? ", row" : ", set");
  }
  const std::string text = HeShenLuoShuAttrView::UpdataStar(attribute, Form::kRow);
  EXPECT_NE(text.find("70"), std::string::npos);
  EXPECT_NE(text.find("2.5%"), std::string::npos);
  EXPECT_EQ(HeShenLuoShuAttrView::UpdataStar({}, Form::kSet), "");
}

}  // namespace
}  // namespace corvanth
