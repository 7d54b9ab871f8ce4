// The preview card, the reminder list and the become-stronger window.
#include <limits>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/guidance/preview/feature_preview.h"
#include "features/guidance/preview/notice_desc_view.h"
#include "features/guidance/reminders/remind_ctrl.h"
#include "features/guidance/want/want_data.h"
#include "features/guidance/want/want_helper.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/guild_storage.h"
#include "protocol/role.h"
#include "support/expected_log.h"
#include "support/node_looks.h"
#include "support/scene_fixture.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/windows/tour.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Row 1 shows while a level reward waits, row 3 carries a figure, and row 4 needs task 7 handed
// in. Row 5 opens at 125, below its own range, which makes the levels to go negative. Row 6 has no
// words and an unknown place for its icon.
constexpr std::string_view kNotices = R"({"notice_list": [
  {"id": 1, "notice_type": 2, "start_level": 105},
  {"id": 2, "start_level": 101, "end_level": 110, "open_level": 110, "notice1": "Soon"},
  {"id": 3, "start_level": 110, "end_level": 120, "is_image": 1, "image_type": 99},
  {"id": 4, "start_level": 101, "end_level": "", "start_commitask": 7},
  {"id": 5, "start_level": 130, "end_level": 140, "open_level": 125, "file_location": "mainui",
   "open_icon": "btn_skill", "notice1": "Near", "notice2": "Close at hand"},
  {"id": 6, "start_level": 140, "end_level": 150, "file_location": "elsewhere",
   "open_icon": "btn_want"}]})";

// The default tables fill in what a row leaves out, so a helper row without a type belongs to the
// level tab and leads to the map. Module 1 has a band for level 100 alone, module 2 names a window
// that does not exist, and the missing module 4 makes the gap before module 5.
constexpr std::string_view kHelpers = R"({
  "capability_cal_default_table": {"open_param": "map", "cap_type": "1#2", "max_level": 99},
  "capability_cal": [
    {"module": 1, "suggest_cap": 1, "highest_cap": 2},
    {"module": 1, "min_level": 100, "max_level": 100, "suggest_cap": 500, "highest_cap": 1000},
    {"module": 2, "open_param": "no_such_window"},
    {"module": 3},
    {"module": 5}],
  "helper_list_default_table": {"type": 2, "module": "map", "execute": 2, "param_1": "map"},
  "helper_list": [
    {"title": "done", "remind_id": "none_left"},
    {"title": "locked", "module": "role_title", "remind_id": "some_left"},
    {"title": "uncounted"},
    {"title": "to do", "remind_id": "some_left", "condiction": "Left: %s", "star": 2},
    {"title": "guild", "remind_id": "act_guild_task"},
    {"title": "unbuilt", "param_1": "no_such_window"},
    {"type": 4, "title": "event", "execute": 3, "param_1": "6", "remind_id": "some_left"},
    {"type": 3, "module": "guaji"}]})";

// Keeps the title window shut for the test's role, which sends the helper row "locked" to the end
// of its list.
constexpr std::string_view kRules = R"({"funopen_list": {
  "locked": {"open_param": "role_title#map", "trigger_type": 3, "trigger_param": 300}}})";

class AdviceTest : public SceneTest {
 protected:
  // The tables must be in place before the client starts, or it would load others. The empty task
  // list means that no task is held until a test adds one.
  void SetUp() override {
    WriteContent("scripts/config/auto_new/notice_auto.json", kNotices);
    WriteContent("scripts/config/auto_new/helper_auto.json", kHelpers);
    WriteContent("scripts/config/auto_new/funopen_auto.json", kRules);
    StartClient();
    EnterScene();
    Push(SCTaskListAck{});
  }

  // The row is read right after the level is set, with no frame between, so the preview has to
  // follow the change at once.
  static int PreviewAt(int level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    return Preview();
  }
  // Row ids start at 1, which leaves 0 free to mean that no row is shown.
  static int Preview() {
    const NoticeRow* row = FeaturePreview::Instance().ShownRow();
    return row ? row->id : 0;
  }

  // A member of the reminder list whose count is `waiting_`.
  void AddReminder(std::string_view id, RemindCfg gate) {
    Remind::Instance().Groups().Append(RemindGroupId::WenXinRemind, id);
    // The callback reads waiting_ each time the reminder is counted. A test that changes waiting_
    // must therefore call DoRemind again before the new count shows.
    scope_ += Remind::Instance().RegisterOneRemind(id, [this] { return waiting_; }, {.gate = gate});
    Remind::Instance().DoRemind(id);
  }

  int waiting_ = 1;
  // Declared after waiting_ so that it is destroyed first, and the registrations that read the
  // count go before the count does.
  Scope scope_;
};

TEST_F(AdviceTest, ThePreviewFollowsLevelsRewardsAndHandIns) {
  EXPECT_FALSE(IsShown("NoticeView"));
  // A range includes its start and leaves out its end: 110 already belongs to row 3, and 120 to
  // none.
  EXPECT_EQ(PreviewAt(101), 2);
  EXPECT_EQ(PreviewAt(110), 3);
  EXPECT_EQ(PreviewAt(120), 0);

  bool is_waiting = true;
  FeaturePreview& preview = FeaturePreview::Instance();
  scope_ += preview.is_level_reward_waiting.Provide([&](int) { return is_waiting; });
  // The reward row starts at 105, so a waiting reward changes nothing at 104. At 115 it goes
  // before row 3, whose range also holds that level.
  EXPECT_EQ(PreviewAt(104), 2);
  EXPECT_EQ(PreviewAt(115), 1);
  is_waiting = false;
  // The provider's answer has changed, but the preview asks again only when it is told to.
  preview.lvRewardDataChange();
  EXPECT_EQ(Preview(), 3);

  // Taking the task on is not enough for row 4. Its removal from the list is what counts as the
  // hand-in.
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_ADD, {.task_id = 7}});
  EXPECT_EQ(Preview(), 3);
  Push(SCTaskInfo{GameEnum::DATALIST_CHANGE_REASON_REMOVE, {.task_id = 7}});
  EXPECT_EQ(Preview(), 4);
  // Rows 2 and 4 both cover level 103 now, and row 2 is the one shown.
  EXPECT_EQ(PreviewAt(103), 2);

  // Row 2 opens at 110, so at level 103 there are 7 levels to go.
  Tap("NoticeView");
  Play("until NoticeDescView/rich_open_need Soon. Levels to go: 7\nkey back\ngone NoticeDescView");

  // A card that shows a figure opens its description only from under the figure.
  EXPECT_EQ(PreviewAt(110), 3);
  Tap("NoticeView");
  // Gives the window time to open, so that its absence means the tap was ignored.
  Wait(0.5);
  EXPECT_FALSE(IsShown("NoticeDescView"));
  Tap("NoticeView/ph_model");
  Play("until NoticeDescView");
}

// A second description window is logged, and the first one goes on answering the card.
TEST_F(AdviceTest, ASecondDescriptionWindowIsLoggedAndLeavesTheFirst) {
  const NoticeDescView* first = NoticeDescView::TryInstance();
  ASSERT_NE(first, nullptr);
  {
    // The inner block destroys the second window before the last check, which thus covers its
    // destructor too: neither making it nor removing it may replace the first.
    const ExpectedLog twice(NoticeDescView::kSecondCopyLog);
    const NoticeDescView second;
    EXPECT_EQ(twice.Count(), 1);
  }
  EXPECT_EQ(NoticeDescView::TryInstance(), first);
}

TEST_F(AdviceTest, TheCardKeepsWhatARowLeavesOutAndCountsLevelsAsTheyStand) {
  const auto label = [](const char* name) {
    return dynamic_cast<const Label*>(FindNode(Format("NoticeView/%s", name)));
  };
  const auto icon = [] {
    return dynamic_cast<const Sprite&>(*FindNode("NoticeView/img_icon")).PicturePath();
  };
  EXPECT_EQ(PreviewAt(130), 5);
  Wait(0.1);
  ASSERT_NE(label("lbl_level"), nullptr);
  for (const char* name : {"lbl_level", "lbl_desc"}) {
    EXPECT_EQ(label(name)->Style().color, COLOR3B::DEEP_BROWN) << name;
  }
  // The picture comes from the row's open_icon, looked up in the place its file_location names.
  EXPECT_EQ(icon(), ResPath::GetMainui("btn_skill"));

  // No words and an icon from nowhere the card knows: it keeps the last ones.
  EXPECT_EQ(PreviewAt(140), 6);
  Wait(0.1);
  // Row 6 is the one shown here, yet the words are still those of row 5.
  EXPECT_EQ(label("lbl_level")->Text(), "Near");
  EXPECT_EQ(label("lbl_desc")->Text(), "Close at hand");
  EXPECT_EQ(icon(), ResPath::GetMainui("btn_skill"));

  // A role past the opening level sees the count below zero, as it is.
  EXPECT_EQ(PreviewAt(130), 5);
  Tap("NoticeView");
  // Row 5 opens at 125 and the role is at 130, so 125 - 130 = -5 is shown without being cut to
  // zero.
  Play("until NoticeDescView/rich_open_need Near. Levels to go: -5");
}

// The tour shows the description of a row that the card offers: the role's own, or, for a role
// past every row, the last one standing a few levels ahead of it.
TEST_F(AdviceTest, TheToursDescriptionCountsLevelsToGoAsTheCardOffersThem) {
  const Tour::Stop* stop = Tour::Instance().Find("NoticeDescView");
  ASSERT_NE(stop, nullptr);
  struct Case {
    int level;
    const char* text;
  };
  // At 101 row 2 applies, and 110 - 101 leaves 9. At 200 no range holds the role, so the last row
  // is offered as if it opened at 205.
  for (const Case& c :
       {Case{101, "Soon. Levels to go: 9"}, Case{200, "Opens at level 205. Levels to go: 5"}}) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, c.level);
    // The stop picks its row from the role's level, so the level has to be set before this call.
    stop->open();
    Play(Format("until NoticeDescView/rich_open_need %s\nkey back\ngone NoticeDescView", c.text));
  }
}

// The one glow found beside a node, among its siblings.
const AnimateSprite* GlowBeside(const Node& node) {
  // Returns the first animated sprite in child order, so it tells something definite only where a
  // single glow shares the parent. The node must have a parent.
  for (const auto& sibling : node.Parent()->Children()) {
    if (const auto* glow = dynamic_cast<const AnimateSprite*>(sibling.get())) return glow;
  }
  return nullptr;
}

TEST_F(AdviceTest, TheCardsIconStartsAsTheMountsAndTheGlowsSitByTheirIcons) {
  EXPECT_EQ(PreviewAt(103), 2);
  Wait(0.1);
  // Row 2 names no icon and no row before it has set one, so the card still shows the picture it
  // started with.
  const Node& icon = *FindNode("NoticeView/img_icon");
  EXPECT_EQ(dynamic_cast<const Sprite&>(icon).PicturePath(),
            ResPath::GetMainui("btn_mount_lingchong"));
  const AnimateSprite* frame = GlowBeside(icon);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->ZOrder(), icon.ZOrder() - 1) << "the card's frame glows from behind its icon";

  Tap("NoticeView");
  Play("until NoticeDescView");
  const Node& pop_icon = *FindNode("NoticeDescView/img_icon");
  const AnimateSprite* glow = GlowBeside(pop_icon);
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->ZOrder(), 7);
  EXPECT_GT(glow->ZOrder(), pop_icon.ZOrder());
  // The glow is centred one unit to the right of the icon's middle, not exactly on it.
  EXPECT_FLOAT_EQ(glow->Position().x, pop_icon.BoundsInParent().Center().x + 1);
}

TEST_F(AdviceTest, TheChannelsMeetingPlaceStandsOnTheHudInYellow) {
  const Node* line = FindNode("rich_contact_group");
  ASSERT_NE(line, nullptr);
  // The words are looked up in the language table rather than written here, so the test checks
  // their colour and survives a change of wording.
  const std::optional<std::string> words = Language::Instance().Find("Notice", "ContactGroups.dev");
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(looks::ColorOfWords(*line, *words), COLOR3B::YELLOW);
}

TEST_F(AdviceTest, TheReminderButtonComesAndGoesWithItsRedDots) {
  EXPECT_FALSE(IsShown("btn_remind"));
  AddReminder("chore", {.open_view_name = GuideModuleName::Map, .btn_name = "Skill"});
  Tap("btn_remind");
  Play("until RemindView Train a skill");
  EXPECT_EQ(hud::GetUiIcon("btn_remind")->GetRemindNum(), 1);

  // The count alone changes nothing on the screen; DoRemind passes it on. With nothing left to do,
  // the open list closes along with its button.
  waiting_ = 0;
  Remind::Instance().DoRemind("chore");
  Step(2);
  EXPECT_FALSE(IsShown("RemindView"));
  EXPECT_FALSE(IsShown("btn_remind"));
}

// Light brown words on the common button plate, and a reminder without its row keeps a place of
// its own: a blank button that leads nowhere.
TEST_F(AdviceTest, TheReminderListKeepsABlankButtonForAReminderWithoutItsRow) {
  AddReminder("chore", {.open_view_name = GuideModuleName::Map, .btn_name = "Skill"});
  // An empty configuration: no window to open and no button name, hence the blank caption.
  AddReminder("unnamed", {});
  Tap("btn_remind");
  Play("until RemindView Train a skill");
  // Rows are numbered from the top, but reminders stack from the bottom, so "chore", added first,
  // is row 2.
  const Node* top = FindNode("RemindView/row_1/btn_entry");
  const Node* bottom = FindNode("RemindView/row_2/btn_entry");
  ASSERT_TRUE(top && bottom);
  EXPECT_EQ(top->ShownText(), "");
  EXPECT_EQ(bottom->ShownText(), "Train a skill");
  EXPECT_EQ(looks::ColorOfWords(*bottom, "Train a skill"), COLOR3B::LIGHT_BROWN);
  EXPECT_THAT(looks::PicturesUnder(*bottom), Contains(ResPath::GetCommon("btn_103")));

  // The blank button leaves the list open. The named one opens its window and closes the list.
  Tap("RemindView/row_1/btn_entry");
  EXPECT_TRUE(IsShown("RemindView"));
  Tap("RemindView/row_2/btn_entry");
  Play("until MapView");
  EXPECT_FALSE(IsShown("RemindView"));
}

// The list grows by 58 a button up to 330, then scrolls; the first of the group sits at the bottom.
TEST_F(AdviceTest, TheReminderListStopsGrowingAtItsTallestAndClosesOnAnyTap) {
  // Five buttons need 5 * 58 = 290 and fit. Seven would need 406 and are held at 330.
  const std::pair<int, float> cases[] = {{5, 290}, {7, 330}};
  for (const auto& [count, height] : cases) {
    // Drops the registrations of the round before, since this round registers the same ids again.
    scope_.Clear();
    for (int i = 1; i <= count; ++i) {
      AddReminder(Format("chore_%d", i),
                  {.open_view_name = GuideModuleName::Map, .btn_name = "Skill"});
    }
    Tap("btn_remind");
    Play("until RemindView Train a skill");
    // The plate behind the buttons leaves 10 above and below them.
    const Sprite* plate =
        looks::FindSprite(*FindNode("RemindView"), ResPath::GetCommon("img9_big_bg"));
    ASSERT_TRUE(plate) << count;
    // 290 gives a plate of 310, and 330 one of 350.
    EXPECT_FLOAT_EQ(plate->ContentSize().height, height + 2 * 10) << count;
    const Node* scroll = FindNode("RemindView/scroll_view_1");
    ASSERT_TRUE(scroll) << count;
    EXPECT_FLOAT_EQ(scroll->ContentSize().height, height) << count;
    EXPECT_TRUE(IsShown("RemindView/row_1")) << "the list starts from its top";
    // The list covers its own button: opening it again closes it, and so does a tap beside it.
    RemindCtrl::Instance().Open();
    Step(1);
    EXPECT_FALSE(IsShown("RemindView"));
    RemindCtrl::Instance().Open();
    Play("until RemindView\ntap 20 20\ngone RemindView");
  }
}

TEST_F(AdviceTest, AReminderLeadsToItsWindowAndMayThenFallSilent) {
  std::vector<std::string> params;
  // The route records the parameter it is opened with instead of opening a window, so the order
  // and content of both visits can be compared at the end.
  scope_ += FunOpen::Instance().RegisterRoute(
      "there", [&](std::optional<int>, const RouteParams& p) { params.push_back(p.open_param); });
  const std::string_view once = RemindId::free_jl_lottery;
  // Both reminders fall silent once visited. They differ in is_only, which decides whether a later
  // recount may bring them back.
  AddReminder(once, {.open_view_name = "there", .btn_name = "Skill", .is_show_once = true});
  AddReminder(
      "only",
      {.open_view_name = "there", .btn_name = "Talent", .is_show_once = true, .is_only = true});

  Play("tap btn_remind\ntap RemindView/\"Train a skill\"\nwait 0.1");
  Play("tap btn_remind\ntap RemindView/\"Spend talent points\"\nwait 0.1");
  // The first id carries a parameter of its own to the route; the second has none, so its
  // parameter is empty.
  EXPECT_THAT(params, ElementsAre("liequ", ""));
  EXPECT_FALSE(IsShown("btn_remind"));

  // A recount of everything wakes the reminder that was only shown once, while the one marked
  // is_only stays at 0.
  Remind::Instance().RemidAll();
  EXPECT_EQ(Remind::Instance().GetRemidNum(once), 1);
  EXPECT_EQ(Remind::Instance().GetRemidNum("only"), 0);
}

TEST(WantGradeTest, EachThresholdMustBeExceeded) {
  // With a highest power of 1000 the steps lie at 200, 600 and 900. Exactly 200 is still grade 1,
  // and 201 is grade 2.
  const std::pair<int64_t, int> cases[] = {{0, 1},   {200, 1}, {201, 2}, {600, 2},
                                           {900, 3}, {901, 4}, {5000, 4}};
  for (const auto& [power, grade] : cases) {
    EXPECT_EQ((WantCapabilityItem{.current = power, .highest_cap = 1000}).Grade(), grade) << power;
  }
}

TEST_F(AdviceTest, PowerIsSummedAndHeldAgainstTheBandOfTheLevel) {
  Play("route want");
  // The default cap_type "1#2" adds the two kinds of power: 300 + 45 = 345.
  RoleData::Instance().SetCapabilityList({{CapabilityType{1}, 300}, {CapabilityType{2}, 45}});
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::capability, 345);
  Step(2);
  EXPECT_EQ(TextOf("ph_option_list_1/text_recommand_curcap"), "345");
  // 500 comes from the row whose band is level 100. The other row of module 1 would have given 1.
  EXPECT_EQ(TextOf("ph_option_list_1/text_recommand_cap"), "500");

  const auto items = WantHelper::Instance().Data().CapabilityItems();
  // Modules 1 and 3 are left. Module 3 has no highest power to be measured against, so it gets no
  // grade.
  ASSERT_EQ(items.size(), 2U) << "one has no window, and one lies beyond a gap";
  EXPECT_FALSE(items[1].Grade());
}

TEST_F(AdviceTest, WhatIsLeftToDoComesFirst) {
  scope_ += Remind::Instance().RegisterOneRemind("none_left", [] { return 0; });
  scope_ += Remind::Instance().RegisterOneRemind("some_left", [] { return 3; });
  Remind::Instance().DoRemind("some_left");
  // A finished row is marked with "!", so that one comparison checks both the order and the state.
  const auto titles = [] {
    std::vector<std::string> list;
    for (const WantHelperItem& item : WantHelper::Instance().Data().HelperItems(WantTab::kLevel)) {
      list.push_back(item.row.title + (item.is_finished ? "!" : ""));
    }
    return list;
  };
  // The guild row counts the guild tasks left of the week, as the server last told them.
  Push(SCGuildTaskInfo{.commit_times = 8});
  // Rows with something left come first, then those without a count, then the finished and at last
  // the locked. "unbuilt" is missing because its window does not exist.
  EXPECT_THAT(titles(), ElementsAre("to do", "guild", "uncounted", "done!", "locked"));

  Play("route want#want_levelup");
  // The count of 3 replaces the %s in the row's condition text.
  EXPECT_THAT(TextOf("ph_option_list_1"), HasSubstr("Left: 3"));
  // The row's words and its gold stars.
  const auto size_of = [](std::string_view name) {
    return dynamic_cast<const RichText&>(*FindNode(name)).Style().size;
  };
  const auto color_of = [](std::string_view name) {
    return dynamic_cast<const RichText&>(*FindNode(name)).Style().color;
  };
  EXPECT_FLOAT_EQ(size_of("ph_option_list_1/rich_condiction"), 22);
  EXPECT_FLOAT_EQ(size_of("ph_option_list_1/rich_activity_desc"), 20);
  EXPECT_EQ(color_of("ph_option_list_1/rich_condiction"), COLOR3B::DARK_BROWN);
  EXPECT_EQ(color_of("ph_option_list_1/rich_activity_desc"), COLOR3B::LIGHT_BROWN);
  // The paper-brown count stands on its pale plate, which a row without a count leaves out.
  EXPECT_TRUE(IsShown("ph_option_list_1/img_condiction_plate"));
  // Row 3 is "uncounted", which has no condition to show.
  EXPECT_FALSE(IsShown("ph_option_list_3/img_condiction_plate"));
  // The row has two stars: the second is lit, and there is no third.
  const auto* star = dynamic_cast<const Sprite*>(FindNode("ph_option_list_1/img_star_2"));
  ASSERT_TRUE(star);
  EXPECT_EQ(star->PicturePath(), ResPath::GetCommon("start_100_select"));
  EXPECT_FALSE(IsShown("ph_option_list_1/img_star_3"));
  // Row 4 is the finished one, and it offers no button to go anywhere.
  EXPECT_FALSE(IsShown("ph_option_list_4/btn_goto"));
  Play("tap ph_option_list_1/btn_goto\nuntil MapView");
}

// The frame: the word picture for a title, and the five tabs in their order, pink words on the
// plain plate and white ones on the chosen plate, with no red dot.
TEST_F(AdviceTest, TheTabsStandInOrderAndOnlyTheChosenOneIsLit) {
  Play("route want#want_levelup");
  EXPECT_THAT(TitlePictures("WantView"), testing::Contains(ResPath::GetWant("t_want")));
  struct Face {
    std::string picture;
    std::string words;
    float size;
    Color color;
    float top;
    bool operator==(const Face&) const = default;
  };
  const auto face = [](int tab) {
    auto* button = dynamic_cast<ToggleButton*>(FindNode(Format("WantView/tabbar/tab_%d", tab)));
    // A missing tab gives a face that matches nothing expected, so the test fails with a readable
    // value instead of following a null pointer.
    if (!button) return Face{"<not shown>"};
    EXPECT_FALSE(button->HasRedDot()) << tab;
    // The plate is reached by position, as the first child of the button's first child. A change
    // in how the button is built breaks this cast.
    const auto& plate =
        dynamic_cast<const Sprite&>(*button->Children().front()->Children().front());
    const Label& caption = button->Caption();
    return Face{plate.PicturePath(), caption.Text(), caption.Style().size, caption.Style().color,
                button->BoundsOnScreen().Top()};
  };
  const std::string_view labels[] = {"CapCalcul", "WantLevel", "WantMoney", "WantEquip",
                                     "WantPower"};
  // Starts at the largest float so that the first tab passes. Every later top must be strictly
  // smaller, because height on the screen grows upwards.
  float above = std::numeric_limits<float>::max();
  for (int tab = 1; tab <= 5; ++tab) {
    SCOPED_TRACE(tab);
    const bool chosen = tab == static_cast<int>(WantTab::kLevel);
    const Face shown = face(tab);
    EXPECT_EQ(shown.picture,
              ResPath::GetCommon(chosen ? "toggle_100_select" : "toggle_100_normal"));
    EXPECT_EQ(shown.words, Lang("Guide", labels[tab - 1]));
    EXPECT_FLOAT_EQ(shown.size, 26);
    EXPECT_EQ(shown.color, chosen ? COLOR3B::WHITE : COLOR3B::SKIN_PINK);
    EXPECT_LT(shown.top, above) << "each tab stands below the one before";
    above = shown.top;
  }
  Tap("WantView/tabbar/tab_4");
  // Choosing a tab must also put out the one lit before, in its words and its plate alike.
  EXPECT_EQ(face(4).color, COLOR3B::WHITE);
  EXPECT_EQ(face(2).color, COLOR3B::SKIN_PINK);
  EXPECT_EQ(face(2).picture, ResPath::GetCommon("toggle_100_normal"));
}

// An event of the helper's lists says that it is under way while its activity is open.
TEST_F(AdviceTest, AnOpenEventSaysItIsUnderWay) {
  scope_ += Remind::Instance().RegisterOneRemind("some_left", [] { return 3; });
  const auto condition = [] {
    const std::vector<WantHelperItem> items =
        WantHelper::Instance().Data().HelperItems(WantTab::kEquip);
    // The wrong number of items turns into a text that the comparison reports, rather than an
    // access past the end.
    return items.size() == 1 ? items[0].condiction : std::string("<not one item>");
  };
  EXPECT_EQ(condition(), "");
  // Type 6 is matched against the row's param_1, "6". The items are built anew at each call, so
  // the second reading sees the change without a frame between.
  Push(SCActivityStatus{.activity_type = 6, .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
  EXPECT_EQ(condition(), "Under way");
}

TEST_F(AdviceTest, HuntingStartsAutomaticBattleAndClosesTheWindow) {
  // The one row of this tab has the module "guaji", so its button starts the battle instead of
  // opening a window.
  WantHelper::Instance().OpenWantView(static_cast<int>(WantTab::kMoney));
  Tap("WantView/btn_goto");
  EXPECT_TRUE(GetScene().GetSceneLogic().GetIsGuaiJiing());
  EXPECT_FALSE(IsShown("WantView"));
}

}  // namespace
}  // namespace corvanth
