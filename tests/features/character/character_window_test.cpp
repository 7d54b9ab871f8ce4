/*
 * Drives the character window of a running client with short scripts, pushed server messages and
 * direct writes to the role, then checks the texts, pictures, dots and requests that come of it.
 * The fixture starts the client and makes the role level 100 with profession 11, so a test sets
 * just what it varies. Those values live in shared singletons such as RoleData and Remind. What is
 * set before the route script must show as the window opens, and what is set or pushed after it
 * must reach a window that is already open.
 */
#include <algorithm>

#include "base/event_bus.h"
#include "base/text.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/character/strategy/equip_strategy_data.h"
#include "features/character/window/role_view.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/guide/guide_targets.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/equip.h"
#include "protocol/game_enum.h"
#include "protocol/knapsack.h"
#include "protocol/meridian.h"
#include "protocol/server_activity.h"
#include "support/client_fixture.h"
#include "support/digit_bars.h"
#include "support/hall_page_fixture.h"
#include "ui/lists/list_core.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kPlainSword = 5100;
constexpr int kFineSword = 5103;
constexpr int kRealmCrystal = 27493;
constexpr int kIntroTab = 11;

class CharacterWindowTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    Set(&RoleVo::level, 100);
    Set(&RoleVo::prof, 11);
  }

  // The field alone fixes T, because type_identity_t keeps the value out of deduction. So
  // Set(&RoleVo::guild_name, "Cranes") converts the literal to the field's own type instead of
  // failing on two different guesses for T.
  template <typename T, typename Owner>
  void Set(T Owner::*field, std::type_identity_t<T> value) {
    RoleData::Instance().SetMainRoleVoValue(field, std::move(value));
    // Lets the client run on, so that a check straight after Set already sees what the change
    // caused.
    Step(2);
  }

  // A count of 0 sends the same piece and slot with nothing in it, which is how the last test
  // takes the sword off again.
  void WearSword(int count = 1) {
    Push(SCEquipChange{
        .equip_data = {.item_id = kPlainSword, .num = count, .index = GameEnum::EQUIP_INDEX_WUQI}});
  }

  // Climbs from the first attribute's row to the list that holds it, so the result is the list's
  // own count. A missing row and a row outside a list both give 0.
  static int AttributeCount() {
    Node* node = FindNode("ph_role_info_attri_1");
    while (node && !dynamic_cast<ListCore*>(node)) node = node->Parent();
    return node ? static_cast<ListCore*>(node)->GetCount() : 0;
  }
};

TEST_F(CharacterWindowTest, ListsTheAttributesThatMatterToTheRole) {
  // Both attacks are set, so the first row tells which one the profession picks: 11 shows "Attack:
  // 70" and 13 shows "Magic Attack: 90".
  Set(&RoleVo::gong_ji, 70);
  Set(&RoleVo::fa_gong_ji, 90);
  Play("route role_view\nuntil ph_role_info_attri_1 Attack: 70");
  EXPECT_EQ(AttributeCount(), 26);

  Set(&RoleVo::prof, 13);
  EXPECT_EQ(TextOf("ph_role_info_attri_1"), "Magic Attack: 90");
  // The rate is held in hundredths of a percent: 1234 is shown as 12.34%.
  Set(&RoleVo::per_baoji, 1234);
  EXPECT_TRUE(Shows("12.34%"));
  Set(&RoleVo::huo, 5);
  // The profession, per_baoji and huo have changed since the count of 26, so 34 holds for the
  // three together.
  EXPECT_EQ(AttributeCount(), 34);
}

TEST_F(CharacterWindowTest, IsTitledByItsOwnPicture) {
  Play("route role_view\nuntil guild_name_txt No guild");
  const std::vector<std::string> pictures = PicturesUnder(FindNode("RoleView"));
  // A count of exactly one rules out a missing title as well as one drawn twice.
  EXPECT_EQ(std::ranges::count(pictures, ResPath::GetRole("renwu")), 1);
  SaveShot("character_window_title");
}

TEST_F(CharacterWindowTest, FollowsTheGuildAndTheExperienceBonus) {
  Play("route role_view\nuntil guild_name_txt No guild");
  // Opening the window sends the request by itself, and just once; "None" stands in until the
  // reply is pushed below.
  EXPECT_EQ(Sent().Count<CSGetExpExtraPer>(), 1);
  EXPECT_EQ(TextOf("exp_txt"), "None");

  Push(SCRoleExpExtraPer{.exp_extra_per = 15});
  Set(&RoleVo::guild_name, "Cranes");
  EXPECT_EQ(TextOf("exp_txt"), "15%");
  EXPECT_EQ(TextOf("guild_name_txt"), "Cranes");
}

// The VIP level and the power are digit pictures; the ranks with a title show it instead.
TEST_F(CharacterWindowTest, TheVipLevelAndThePowerStandInDigits) {
  Set(&RoleVo::capability, 40321);
  Play("route role_view\nuntil ph_vipdata_name");
  const NumberBar* power = DigitBarIn(FindNode("ph_capability"));
  ASSERT_NE(power, nullptr);
  EXPECT_THAT(power->GetRootPath(), HasSubstr("common/num_107_"));
  EXPECT_EQ(power->GetNumber(), 40321);
  // The levels are the two edges of the titled range and their outer neighbours: 19 and 24 show
  // the title, 18 and 25 the digits. Ending on 25 also proves that the digits come back after a
  // title.
  for (const int level : {18, 19, 24, 25}) {
    Set(&RoleVo::vip_level, level);
    const bool has_title = level >= 19 && level <= 24;
    EXPECT_EQ(IsShown("ph_vipdata_name"), !has_title) << level;
    EXPECT_EQ(IsShown("img_super_vip_font"), has_title) << level;
    if (has_title) continue;
    const NumberBar* vip = DigitBarIn(FindNode("ph_vipdata_name"));
    ASSERT_NE(vip, nullptr);
    EXPECT_THAT(vip->GetRootPath(), HasSubstr("vip/num_101_"));
    EXPECT_EQ(vip->GetNumber(), level);
  }
}

TEST_F(CharacterWindowTest, ABetterPieceLightsTheDotAndAWornOneComesOff) {
  WearSword();
  // With just the plain sword worn the count is 0, so the 1 below comes from the finer sword
  // reaching the bag.
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::equip_can_operate), 0);
  SCKnapsackItemChange gain;
  gain.item_id = kFineSword;
  gain.num = 1;
  Push(gain);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::equip_can_operate), 1);

  Play("route role_view\nuntil ph_equip_cell_5");
  // The target registered under "105" must sit directly in cell 5, the same cell that the next
  // script taps to take off the piece at EQUIP_INDEX_WUQI.
  const auto target = GuideTargets::Instance().Find("role_view", "equip_cell", {"105"});
  ASSERT_TRUE(target);
  EXPECT_EQ(target->node->Parent(), FindNode("ph_equip_cell_5"));
  Play("tap ph_equip_cell_5\ntap ItemTip/\"Take Off\"");
  EXPECT_EQ(Sent().Last<CSTakeOffEquip>()->index, GameEnum::EQUIP_INDEX_WUQI);
}

// The intro toggle follows whichever of the equipment and realm dots changed last.
TEST_F(CharacterWindowTest, TheIntroToggleShowsTheDotThatChangedLast) {
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  WearSword();
  Play("route role_view\nuntil ph_equip_cell_5");
  // Reads the number from the tab bar of the open role_view. It gives -1 when there is no such
  // window or it has no tab bar, so that case can't pass for a dot that is out.
  const auto intro_count = [] {
    for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
      const auto* tabbed = dynamic_cast<const TabbedView*>(view.Get());
      if (tabbed && view->GetViewName() == "role_view" && tabbed->GetTabbar()) {
        return tabbed->GetTabbar()->GetRemindNumByIndex(kIntroTab);
      }
    }
    return -1;
  };
  RoleData::Instance().role_vo.capability = 1'000'000;
  RoleData::Instance().RoleInfoOk();
  Push(SCRoleJingJie{.jingjie_level = 0});
  // The index is the bag slot and a num of 0 empties it. The crystals and the sword go to slots 3
  // and 4, so neither overwrites the other.
  const auto put = [this](int index, int item_id, int64_t num) {
    SCKnapsackItemChange change;
    change.index = index;
    change.item_id = item_id;
    change.num = num;
    Push(change);
    Step(2);
  };
  // Each reminder is asserted before the toggle is read, so a failing toggle check points at the
  // toggle and not at the reminders behind it.
  put(3, kRealmCrystal, 5);
  ASSERT_EQ(Remind::Instance().GetRemidNum(RemindId::role_jingjie), 1);
  put(4, kFineSword, 1);
  ASSERT_EQ(Remind::Instance().GetRemidNum(RemindId::equip_can_operate), 1);
  // Both dots are lit here, so a sum would read 2.
  EXPECT_EQ(intro_count(), 1) << "the last one to change, not the sum";
  // The sword still lies in slot 4, yet the toggle falls to 0, because the realm dot is the latest
  // to change.
  put(3, kRealmCrystal, 0);
  ASSERT_EQ(Remind::Instance().GetRemidNum(RemindId::role_jingjie), 0);
  EXPECT_EQ(intro_count(), 0) << "the realm dot went out last";
}

// The level-race picture answers only while the opening event runs and today's race is the levels'.
TEST_F(CharacterWindowTest, TheLevelRaceShowsOnlyOnItsDayOfARunningOpeningEvent) {
  // The event's state and today's race arrive in separate messages, so each can be changed while
  // the other stands.
  const auto status = [this](ACTIVITY_STATUS value) {
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::OPEN_SERVER,
                          .status = static_cast<int>(value)});
  };
  const auto race = [this](int rush_type) {
    Push(SCOpenGameActivityInfo{.oga_today_rush_type = rush_type});
  };
  EXPECT_FALSE(RoleView::IsShowActivityImg()) << "before any word";
  status(ACTIVITY_STATUS::OPEN);
  race(RUSH_TYPE::RUSH_TYPE_LEVEL);
  EXPECT_TRUE(RoleView::IsShowActivityImg());
  race(RUSH_TYPE::RUSH_TYPE_GEM);
  EXPECT_FALSE(RoleView::IsShowActivityImg()) << "another race";
  // The race goes back to the levels' first, so that the closed event alone can explain the last
  // refusal.
  race(RUSH_TYPE::RUSH_TYPE_LEVEL);
  status(ACTIVITY_STATUS::CLOSE);
  EXPECT_FALSE(RoleView::IsShowActivityImg()) << "the event is over";
}

TEST_F(CharacterWindowTest, OnlyARouteLeadsToTheMoneyTab) {
  // Gold belongs to RoleInfo and shengwang to RoleVo, hence the two setters. Rows 1 and 5 of one
  // list therefore draw on two different stores.
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, 77);
  Set(&RoleVo::shengwang, 123);
  Play("route role_view#role_money\nuntil ph_huobi_list_1/label_much 77");
  EXPECT_EQ(TextOf("ph_huobi_list_5/label_much"), "123");
  // The route has opened the page although its tab is not on show.
  EXPECT_FALSE(IsShown("tab_13"));
  EXPECT_TRUE(IsShown("ph_huobi_list_1/btn_huobi_use"));
  EXPECT_FALSE(IsShown("ph_huobi_list_3/btn_huobi_use"));
}

TEST_F(CharacterWindowTest, TheGuideAdvisesByProfessionAndTransfer) {
  // No window is needed: the advice follows the role's profession at the time of each call.
  // Profession 51 gives a null pointer, so a caller must check the result before reading the
  // pieces.
  const EquipStrategyData& data = EquipStrategyData::Instance();
  EXPECT_THAT(data.GetEquipGongLveCfg()->equips,
              testing::ElementsAre(5132, 5133, 5133, 5134, 5134, 5134));
  Set(&RoleVo::prof, 33);
  EXPECT_EQ(data.GetEquipGongLveCfg()->equips[0], 5350);
  Set(&RoleVo::prof, 51);
  EXPECT_EQ(data.GetEquipGongLveCfg(), nullptr);
}

TEST_F(CharacterWindowTest, TheGuideComparesWithWhatIsWornNow) {
  Play("route role_view\nuntil role_name_txt");
  // With nothing worn the entrance to the guide is hidden. Wearing the sword must bring it out in
  // the open window, since the next script taps it.
  EXPECT_FALSE(IsShown("layout_gongnue"));
  WearSword();
  Play("tap layout_gongnue\nuntil ph_attr_list_1 4.8%");
  // The cells carry the guide's star marks at their top left, one for each star recommended.
  const int marks[] = {0, 1, 2, 1, 2, 3};
  for (int cell = 1; cell <= 6; ++cell) {
    const Node* row = FindNode(Format("RoleEquipGongNue/ph_cell_%d/layout_stars", cell));
    // A missing star layout counts as no stars, so cell 1 passes whether its layout is empty or
    // absent.
    const auto shown = row ? std::ssize(row->Children()) : 0;
    EXPECT_EQ(shown, marks[cell - 1]) << "cell " << cell;
    for (int mark = 0; mark < shown; ++mark) {
      EXPECT_EQ(dynamic_cast<const Sprite&>(*row->Children()[mark]).PicturePath(),
                "res/xui/common/equip_star.png");
    }
  }
  // The guide's title is its own picture.
  EXPECT_THAT(TitlePictures("RoleEquipGongNue"),
              testing::Contains("res/xui/role/equip_gongnue_title.png"));
  SaveShot("strategy_view");
  // The weights glide once from the top to their end, each step's move taking half a second.
  const Node* place = FindNode("RoleEquipGongNue/ph_attr_list");
  ASSERT_TRUE(place && !place->Children().empty());
  const auto* weights = dynamic_cast<const ScrollView*>(place->Children().front().get());
  ASSERT_NE(weights, nullptr);
  // Without room to scroll, the check for the end further down would prove nothing.
  ASSERT_GT(weights->MaxOffset(), 0);
  // Two looks tell a glide from a jump: after one second the list has moved but is less than a
  // fifth of the way, and six seconds later it has arrived.
  Wait(1);
  EXPECT_GT(weights->Offset(), 0);
  EXPECT_LT(weights->Offset(), weights->MaxOffset() * 0.2F) << "trailing its tenth step's mark";
  Wait(6);
  EXPECT_TRUE(weights->IsAtEnd());
  Play("tap RoleEquipGongNue/ph_cell_6\nuntil rich_legend_2 Comes with 3");
  EXPECT_TRUE(IsShown("layout_piece_1"));
  // Each half names the level and the class it asks for, in white, over its kind of item.
  // The colours of the words that a rich text is drawn with.
  const auto ColoursOf = [](std::string_view name) {
    std::vector<Color> colours;
    const std::function<void(const Node&)> read = [&](const Node& node) {
      if (const auto* words = dynamic_cast<const Label*>(&node)) {
        colours.push_back(words->Style().color);
      }
      for (const auto& child : node.Children()) read(*child);
    };
    read(*FindNode(name));
    return colours;
  };
  // The two prefixes name the two halves of the tip, for example rich_zb_level and rich_level.
  for (const std::string_view prefix : {"rich_zb_", "rich_"}) {
    const std::string level = Format("%slevel", prefix);
    const std::string job = Format("%sjob", prefix);
    EXPECT_THAT(TextOf(level), testing::StartsWith("Needs level "));
    EXPECT_THAT(TextOf(job), testing::StartsWith("Class: "));
    EXPECT_THAT(ColoursOf(level), testing::Each(COLOR3B::WHITE));
    EXPECT_THAT(ColoursOf(job), testing::Each(COLOR3B::WHITE));
    // Each() also holds for an empty list, so without this line the check on the level's colour
    // would pass with no label found.
    EXPECT_FALSE(ColoursOf(level).empty());
    EXPECT_EQ(TextOf(Format("%stype", prefix)), "Equipment");
  }
  // Each caption lies on its plate; the halves stand on their quality's glow.
  const auto PictureOf = [](std::string_view name) {
    return dynamic_cast<const Sprite&>(*FindNode(name)).PicturePath();
  };
  EXPECT_EQ(PictureOf("layout_caption_base_2"), "res/xui/common/bg_136.png");
  EXPECT_TRUE(IsShown("layout_legend_2"));
  EXPECT_FALSE(IsShown("layout_legend_1"));
  EXPECT_THAT(PictureOf("img_equip_bg_2"), HasSubstr("equipment/equipcolor_bg_"));
  EXPECT_NE(PictureOf("img_equip_bg_1"), PictureOf("img_equip_bg_2"));
  // Each attribute's name in green and its "+value" in yellow; the promised ones in purple.
  std::vector<Color> values;
  int green_names = 0;
  const std::function<void(const Node&)> read = [&](const Node& node) {
    if (const auto* words = dynamic_cast<const Label*>(&node)) {
      const Color colour = words->Style().color;
      // A label counts as a value by its leading "+" and as a name by its green. Equal totals
      // below then mean one green name for each value, and labels that are neither stay out of
      // both.
      if (words->Text().starts_with("+")) values.push_back(colour);
      green_names += colour == COLOR3B::DARK_GREEN ? 1 : 0;
    }
    for (const auto& child : node.Children()) read(*child);
  };
  read(*FindNode("rich_attr_2"));
  EXPECT_THAT(values, testing::Each(COLOR3B::YELLOW));
  EXPECT_FALSE(values.empty());
  EXPECT_EQ(green_names, std::ssize(values));
  SaveShot("strategy_tips");

  // The sword goes while the tip is still open. The tip has to be gone before cell 1 is tapped,
  // and the new tip must then show its note for an empty half.
  WearSword(0);
  Play("tap 20 20\ngone RoleGongLveTips\ntap RoleEquipGongNue/ph_cell_1\nuntil lbl_nothing_1");
  EXPECT_FALSE(IsShown("layout_legend_2"));
}

}  // namespace
}  // namespace corvanth
