/*
 * Works the interface controls as a player would: the tests open or place a control, then tap,
 * drag, type or let time pass, and compare what is shown with what is expected. Callbacks made by
 * Note, and some lambdas, add a word to one shared list of calls. TakeCalls hands that list over
 * and empties it, so a check sees only what came since the last one. The Token from an Ask owns
 * the open box, and resetting it takes the box away.
 */
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/label_atlas_image.h"
#include "ui/controls/num_keypad.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/tabbar.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/edit_checks.h"
#include "ui/window_fixture.h"
#include "ui/windows/ui_drag.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public WindowTest {
 protected:
  // Gives each way out its own note, so the recorded calls tell which answer the alert gave.
  AlertOptions Question(std::string remember_as = {}) {
    return {.text = "Spend {wordcolor;f2cd72;20 gold} on one more entry to the Sunken Tower today?",
            .on_ok = Note("ok"),
            .on_cancel = Note("cancel"),
            .on_close = Note("close"),
            .remember_as = std::move(remember_as)};
  }

  // Puts a node straight on the UI root with no window around it. The root owns the node, so the
  // reference is good only until the node is removed.
  template <typename T, typename... Args>
  T& Put(const Rect& frame, Args... args) {
    T& node = RenderUnit::Instance().UiRoot().Add<T>(args...);
    node.SetFrame(frame);
    return node;
  }
};

TEST_F(ControlsTest, AnAlertGivesExactlyOneAnswerAndNoneOnceItsOwnerIsGone) {
  // An answer closes the alert, so each button needs a question of its own. Three taps must leave
  // exactly three calls: a button that also ran the close callback would add a fourth.
  for (const char* button : {"btn_ok", "btn_cancel", "btn_close_window"}) {
    const Token question = Alert::Ask(Question());
    Tap(button);
    EXPECT_FALSE(question.Active() || Shown("Alert"));
  }
  EXPECT_THAT(TakeCalls(), ElementsAre("ok", "cancel", "close"));

  Token question = Alert::Ask(Question());
  // The point is taken while the button is still there, because the owner lets go between the
  // press and the release. The release then lands where the button was and must call nothing.
  const Vec2 ok = Shown("btn_ok")->BoundsOnScreen().Center();
  Input::Instance().TouchDown(ok);
  question.Reset();
  Input::Instance().TouchUp(ok);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(ControlsTest, OnlyATickedOkSilencesAQuestion) {
  Token question = Alert::Ask(Question("tower"));
  SaveShot("alert");
  // A cancel is remembered no more than a plain OK is: the next question under the same name must
  // still open for its button to be tapped.
  Tap("btn_cancel");
  question = Alert::Ask(Question("tower"));
  Tap("btn_ok");  // The box starts clear: an OK alone silences nothing.
  question = Alert::Ask(Question("tower"));
  Tap("check_dont_ask");
  Tap("btn_ok");
  question = Alert::Ask(Question("tower"));
  // The silenced question shows no box but still answers itself with OK. That is the last "ok" in
  // the list, after one cancel, one plain OK and one ticked OK.
  EXPECT_FALSE(Shown("Alert"));
  EXPECT_THAT(TakeCalls(), ElementsAre("cancel", "ok", "ok", "ok"));
  // The silence belongs to the remembered name, so a question under another name opens as usual.
  question = Alert::Ask(Question("another"));
  EXPECT_TRUE(Shown("Alert"));
}

TEST_F(ControlsTest, AnAlertWithoutACloseButtonMustBeAnswered) {
  Alert alert(Question());
  alert.Open();
  alert.UseOne();
  alert.NoCloseButton();
  alert.SetLableString("The connection to the server was lost.");
  // A tap near the corner of the screen, the back key and a call to close all views each try to
  // dismiss the alert, and none may.
  Tap({20, 20});
  Input::Instance().PressKey(Key::kBack);
  ViewManager::Instance().CloseAllView();
  SaveShot("alert_one");
  EXPECT_TRUE(alert.IsOpen());
  // With one button left, OK stands in the middle: 667 is half of a stage 1334 wide, and after the
  // resize it must move to 512, half of 1024.
  EXPECT_NEAR(Shown("btn_ok")->BoundsOnScreen().Center().x, 667, 1);
  Step();
  Stage::Instance().Resize(1024, Stage::kHeight);
  EXPECT_NEAR(Shown("btn_ok")->BoundsOnScreen().Center().x, 512, 1);
}

TEST_F(ControlsTest, LongRulesScroll) {
  std::string rules;
  // Nine rules make a text taller than the scroll area, so there is something left to scroll to.
  for (int rule = 1; rule <= 9; ++rule) {
    rules += Format(
        "%d. Each floor must be cleared within {wordcolor;72e06a;five minutes}, or the run ends "
        "and its rewards are sent by mail.\n",
        rule);
  }
  DescTip::SetContent(rules, "Sunken Tower");
  SaveShot("desc_tip");
  EXPECT_GT(DescTip::Instance().Scroll("scroll_desc").MaxOffset(), 0);
}

TEST_F(ControlsTest, TheKeypadKeepsWithinItsLimits) {
  // The keys and the number that OK must hand over. With no key the starting 7 stays. The first
  // digit replaces it, as 4 and 2 give 42 and not 742. 999 is held at the maximum of 250, 0 is
  // raised to the minimum of 1, and deleting the last digit of 250 leaves 25.
  const std::pair<std::vector<std::string>, int64_t> cases[] = {{{}, 7},
                                                                {{"num_4", "num_2"}, 42},
                                                                {{"num_9", "num_9", "num_9"}, 250},
                                                                {{"num_0"}, 1},
                                                                {{"max", "delete"}, 25}};
  for (const auto& [keys, expected] : cases) {
    // Starts outside the range of 1 to 250, so an OK that calls nothing cannot pass for an answer.
    int64_t entered = -1;
    const Token pad = NumKeypad::Ask(
        {.value = 7, .min = 1, .max = 250, .on_ok = [&](int64_t n) { entered = n; }});
    for (const std::string& key : keys) Tap("btn_" + key);
    if (expected == 42) SaveShot("keypad");
    Tap("btn_ok");
    EXPECT_EQ(entered, expected);
  }

  int64_t typed = 0;
  // The largest 64-bit number has 19 digits. Typing 25 nines must stop at that limit and not
  // overflow into a wrong or negative number.
  const Token pad = NumKeypad::Ask({.max = INT64_MAX, .on_ok = [&](int64_t n) { typed = n; }});
  Input::Instance().TypeText(std::string(25, '9'));
  Input::Instance().PressKey(Key::kEnter);
  EXPECT_EQ(typed, INT64_MAX);
}

TEST_F(ControlsTest, EditGuardsCutToFontUnitsAndSayWhenTheyCut) {
  struct Case {
    // Chooses the guard: ExamineEditNameNum when true, ExamineEditTextNum when false.
    bool name;
    std::string typed;
    std::string kept;
    // Whether the player must see the tip that the text was too long.
    bool told;
  };
  // Six font units: a wide character counts two.
  const Case cases[] = {
      {false, "abcdef", "abcdef", false},    {false, "abcdefg", "abcdef", true},
      {false, "剑剑剑剑", "剑剑剑", true},   {false, "a b c d", "a b c ", true},
      {true, " a\tb\u3000c ", "abc", false}, {true, "剑 剑\u3000剑 剑", "剑剑剑", true}};
  const std::string tip = Lang("Chat", "ContentToLong");
  for (const Case& c : cases) {
    EditBox& box = Put<EditBox>(Rect{100, 100, 300, 40});
    box.SetText(c.typed);
    (c.name ? ExamineEditNameNum : ExamineEditTextNum)(box, 6);
    EXPECT_EQ(box.GetText(), c.kept) << c.typed;
    Wait(0.5);
    EXPECT_EQ(ShowsText(tip), c.told) << c.typed;
    box.RemoveFromParent();
    // Lets the tip of this case fade, or the next case would find it still on the screen.
    Wait(5);
  }
}

TEST_F(ControlsTest, AMenuStaysOnTheScreenAndIgnoresDisabledEntries) {
  // The menu is asked for at x 1330, a few points from the right edge, so it has to move inwards
  // to be tapped at all. The first entry is disabled by its false.
  const Token menu = PopupMenu::Ask({{"Whisper", Note("whisper"), false},
                                     {"Add friend", Note("add")},
                                     {"Applications", {}, true, true}},
                                    Vec2{1330, 10});
  SaveShot("menu");
  Tap("btn_menu_1");
  // This tap can land only if the one on the disabled entry left the menu open. It calls back once
  // and closes the menu.
  Tap("btn_menu_2");
  EXPECT_THAT(TakeCalls(), ElementsAre("add"));
  EXPECT_FALSE(Shown("PopupMenu"));
}

// The pictures of a digit field, left to right.
std::vector<std::string> DigitPictures(const NumberBar& field) {
  std::vector<std::string> paths;
  // The digit sprites lie two levels down, inside the field's own children. Anything there that is
  // not a Sprite is passed over.
  for (const auto& row : field.Children()) {
    for (const auto& glyph : row->Children()) {
      if (const auto* sprite = dynamic_cast<const Sprite*>(glyph.get())) {
        paths.push_back(sprite->PicturePath());
      }
    }
  }
  return paths;
}

// A digit field covers its parent and shows nothing until a number is written; the digit set is
// part of each write, and writing what is shown builds no new pictures.
TEST_F(ControlsTest, ADigitFieldDrawsEachNumberInTheDigitSetItIsWrittenWith) {
  Node& holder = Put<Node>({400, 500, 200, 40});
  NumberBar& field = CommonDataManager::CreateLabelAtlasImage(holder, NumberBarGravity::Right);
  EXPECT_EQ(field.BoundsOnScreen(), holder.BoundsOnScreen());
  EXPECT_EQ(field.ShownText(), "");

  // The digit set may be named with or without its ".png". The digit goes in before the ending, so
  // 42 is drawn with num_100_4.png and num_100_2.png.
  CommonDataManager::SetUiLabelAtlasImage(42, field, "res/xui/common/num_100_.png");
  EXPECT_EQ(field.ShownText(), "42");
  EXPECT_THAT(DigitPictures(field),
              ElementsAre("res/xui/common/num_100_4.png", "res/xui/common/num_100_2.png"));
  // Remembers the node that holds the digits. Writing 42 again, with the same set named the other
  // way, must leave this very node in place.
  const Node* drawn = field.Children().front().get();
  CommonDataManager::SetUiLabelAtlasImage(42, field, "res/xui/common/num_100_");
  EXPECT_EQ(field.Children().front().get(), drawn) << "the same digits are not drawn again";

  CommonDataManager::SetUiLabelAtlasImage(7, field, "res/xui/common/green_num_");
  EXPECT_THAT(DigitPictures(field), ElementsAre("res/xui/common/green_num_7.png"));
  // The last picture of the row is the rightmost digit, which right gravity sets against the
  // holder's edge.
  const Rect digit = field.Children().front()->Children().back()->BoundsOnScreen();
  EXPECT_NEAR(digit.Right(), holder.BoundsOnScreen().Right(), 0.5) << "against the right edge";
}

TEST_F(ControlsTest, BarsShowTheirValues) {
  NumberBar& power = Put<NumberBar>({400, 500, 400, 40});
  power.SetHasPlus(true);
  // Rolling makes the number climb to its new value over time, which is why this bar is checked
  // twice further down: short of its goal after 0.1 seconds, and there after another second.
  power.SetNumRoll(true);
  power.SetNumber(100);
  power.SetNumber(9'000'000'001);
  FuBenTimeNumberBar& clock = Put<FuBenTimeNumberBar>({400, 440, 400, 40});
  // 3725 seconds are one hour (3600), two minutes (120) and five seconds.
  clock.SetNumber(3725);
  EXPECT_EQ(clock.ShownText(), "01:02:05");
  // Large units read in English sizes, whole or shortened.
  float y = 500;
  // A "wan" is ten thousand and a "yi" a hundred million: 12 wan are 120,000, read as 120K, and 3
  // yi are 300M. The sign is kept, and zero keeps its unit letter.
  for (const auto& [unit, count, reads] : {std::tuple("wan", 12, "120K"),
                                           {"yi", 3, "300M"},
                                           {"wan", -7, "-70K"},
                                           {"wan", 0, "0K"},
                                           {"percent", 45, "45%"}}) {
    NumberBar& bar = Put<NumberBar>({850, y, 300, 40});
    bar.SetNumUnit(unit);
    bar.SetNumber(count);
    EXPECT_EQ(bar.ShownText(), reads) << unit;
    // The bars are 40 high, so steps of 44 stack them without overlap. The next loop goes on from
    // the same y.
    y -= 44;
  }
  // Shortened numbers are cut and not rounded: 99,999,999 reads 99999.9K where rounding would give
  // 100000.0K, and 123,456,789,012 reads 123456M. A number as small as 9,999 is written in full.
  for (const auto& [count, reads] : {std::pair<int64_t, std::string_view>(11'300, "11.3K"),
                                     {99'999'999, "99999.9K"},
                                     {250'000'000, "250M"},
                                     {123'456'789'012, "123456M"},
                                     {3'000'000'000'000, "3.00T"},
                                     {9'999, "9999"}}) {
    ExpNumberBarTwo& bar = Put<ExpNumberBarTwo>({850, y, 300, 40});
    bar.SetNumber(count);
    EXPECT_EQ(bar.ShownText(), reads) << count;
    y -= 44;
  }

  ProgressBar& exp = Put<ProgressBar>({400, 380, 400, 26});
  exp.SetCompleteCallback(Note("arrived"));
  exp.SetPercent(80);
  // The target of 30 lies below the present 80, yet the moving fill goes up first, past 80, and
  // comes to 30 by way of a full bar, as experience does at a new level. The callback comes once,
  // on arrival; the direct SetPercent before it calls nothing.
  exp.SetValue(30, 100, true);
  Wait(0.1);
  EXPECT_GT(exp.GetCurPercent(), 80);
  EXPECT_NE(power.ShownText(), "+9000000001");
  Wait(1);
  EXPECT_DOUBLE_EQ(exp.GetCurPercent(), 30);
  EXPECT_THAT(TakeCalls(), ElementsAre("arrived"));
  EXPECT_EQ(power.ShownText(), "+9000000001");

  Tabbar& tabs = Put<Tabbar>({400, 300, 400, 48});
  tabs.CreateWithNameList({"All", "Equipment", "Materials", "Potions", "Gems", "Other"});
  // Tabs count from 1, so this chooses the last of the six. It must end at the bar's right edge,
  // 400 + 400 = 800, to within 4 points.
  tabs.ChangeToIndex(6);
  tabs.SetRemindNumByIndex(5, 1);
  EXPECT_NEAR(tabs.GetToggleByIndex(6)->BoundsOnScreen().Right(), 800, 4);
  SaveShot("bars");
}

// Finds the tail by its type, as the bar's first animated child, and gives null when there is
// none. The bar keeps ownership.
const AnimateSprite* TailOf(const ProgressBar& bar) {
  for (const auto& child : bar.Children()) {
    if (const auto* tail = dynamic_cast<const AnimateSprite*>(child.get())) return tail;
  }
  return nullptr;
}

// A tail rides a moving fill only, unless the bar keeps it at rest: then it stands at the end of
// a partly filled bar, and on neither an empty nor a full one.
TEST_F(ControlsTest, ABarKeepsItsTailAtRestOnlyWhenAskedAndOnlyWhilePartlyFilled) {
  ProgressBar& bar = Put<ProgressBar>({400, 380, 400, 26});
  bar.SetTailEffect(3047);
  // This pointer is used to the end of the test, so the bar has to show and hide one sprite and
  // not build a new one for each change.
  const AnimateSprite* tail = TailOf(bar);
  ASSERT_NE(tail, nullptr);
  bar.SetPercent(40);
  EXPECT_FALSE(tail->IsVisible()) << "a plain bar at rest";
  bar.SetPercent(60, true);
  Wait(0.1);
  EXPECT_TRUE(tail->IsVisible()) << "moving";
  Wait(2);
  EXPECT_FALSE(tail->IsVisible()) << "arrived";

  // The bar stands at 60 percent, partly filled, so asking for the tail at rest shows it at once,
  // with no new value set.
  bar.SetTailAtRest(true);
  EXPECT_TRUE(tail->IsVisible()) << "kept where it arrived";
  // 25 comes last because the position check after the loop needs a quarter-filled bar: 400 / 4 =
  // 100.
  for (const auto& [percent, shown] : {std::pair{0.0, false}, {100.0, false}, {25.0, true}}) {
    bar.SetPercent(percent);
    EXPECT_EQ(tail->IsVisible(), shown) << percent;
  }
  EXPECT_NEAR(tail->Position().x, bar.ContentSize().width / 4, 3) << "at the end of the fill";
}

// A bar given a picture dresses every tab in it, the chosen one in its "_select" twin, and gives
// their titles the size asked for; a group's folded tabs keep the theme's row look.
TEST_F(ControlsTest, TabsWearTheBarsOwnPictureAndTheChosenOneItsTwin) {
  constexpr std::string_view kPicture = "res/xui/common/toggle_115.png";
  constexpr std::string_view kChosen = "res/xui/common/toggle_115_select.png";
  Tabbar& tabs = Put<Tabbar>({400, 300, 400, 48});
  tabs.SetToggleImage(kPicture);
  tabs.SetTitleSize(24);
  // The last two tabs share the group "More". The group's own button is named after its first tab,
  // hence tab_group_3 below.
  tabs.Init({{1, "10 buyers"}, {2, "50 buyers"}, {3, "Gems", "More"}, {4, "Pills", "More"}});
  tabs.ChangeToIndex(1);
  // Reads a tab's background picture and title size. The background is the first child of the
  // button's first child; a cast to a reference throws if that structure changes, which fails the
  // test.
  const auto face = [&](std::string_view name) {
    auto& button = dynamic_cast<ToggleButton&>(*tabs.Inner().FindByName(name));
    const auto& back = dynamic_cast<const Sprite&>(*button.Children().front()->Children().front());
    return std::pair{back.PicturePath(), button.Caption().Style().size};
  };
  EXPECT_EQ(face("tab_1"), std::pair(std::string(kChosen), 24.0F));
  EXPECT_EQ(face("tab_2"), std::pair(std::string(kPicture), 24.0F));
  EXPECT_EQ(face("tab_group_3").first, kPicture);
  EXPECT_NE(face("tab_3").first, kPicture) << "a folded tab keeps its row look";
  // Choosing another tab must both dress the new one in the twin and give the old one its plain
  // picture back.
  tabs.ChangeToIndex(2);
  EXPECT_EQ(face("tab_1").first, kPicture);
  EXPECT_EQ(face("tab_2").first, kChosen);
  SaveShot("tabs_with_a_picture");
}

// A tab told to count wears its number on a badge, capped at 99, where the others keep the dot;
// a locked tab shows neither, and a bar filled again still counts on that tab.
TEST_F(ControlsTest, ACountedTabShowsItsNumberWhereOthersShowADot) {
  Tabbar& tabs = Put<Tabbar>({400, 300, 400, 48});
  tabs.CreateWithNameList({"Tasks", "Bosses", "Dungeons"});
  tabs.ShowRemindCount(1);
  const auto button = [&](int index) {
    return dynamic_cast<ToggleButton*>(tabs.GetToggleByIndex(index));
  };
  // The picture and the number of a tab's badge, or two empty strings when the tab has no visible
  // badge to find.
  const auto badge = [&](int index) -> std::pair<std::string, std::string> {
    const Node* shown = button(index)->FindByName("remind_count");
    if (!shown) return {};
    const auto& picture = dynamic_cast<const Sprite&>(*shown);
    const auto& number = dynamic_cast<const Label&>(*shown->FindByName("lbl_remind_count"));
    return {picture.PicturePath(), number.Text()};
  };
  const std::string one_digit = "res/xui/common/remind_bg.png";
  const std::string two_digits = "res/xui/common/remind_bg2.png";
  const std::tuple<int, std::pair<std::string, std::string>> cases[] = {
      {0, {}}, {3, {one_digit, "3"}}, {11, {two_digits, "11"}}, {150, {two_digits, "99"}}};
  // The counts follow each other on one tab, so each round also proves that the badge replaces
  // what it showed before: 3 takes the small picture, 11 the other one, and 150 reads 99.
  for (const auto& [count, shown] : cases) {
    tabs.SetRemindNumByIndex(1, count);
    EXPECT_EQ(badge(1), shown) << count;
    EXPECT_FALSE(button(1)->HasRedDot()) << count;
  }
  tabs.SetRemindNumByIndex(2, 5);
  EXPECT_TRUE(button(2)->HasRedDot());
  EXPECT_EQ(badge(2), (std::pair<std::string, std::string>{})) << "a plain tab keeps its dot";
  SaveShot("tab_count_badge");

  // The tab gets both a lock and a count of 4; the lock wins, and the badge left from 150 goes
  // too.
  tabs.SetTabState(1, {.lock_tip = "Later", .remind_num = 4});
  EXPECT_EQ(badge(1), (std::pair<std::string, std::string>{}));
  // Filling the bar again drops the lock, but the wish to count on tab 1 stays without a second
  // call to ShowRemindCount.
  tabs.CreateWithNameList({"Tasks", "Bosses", "Dungeons"});
  tabs.SetRemindNumByIndex(1, 7);
  EXPECT_EQ(badge(1).second, "7");
}

TEST_F(ControlsTest, ADraggedNodeTellsBothSidesOrFliesBack) {
  Node& item = Put<ColorRect>({100, 100, 80, 80});
  Node& slot = Put<ColorRect>({400, 100, 80, 80});
  UiDrag source;
  UiDrag target;
  source.SetUi(&item, 7, "bag");
  target.SetUi(&slot, {}, "belt");
  source.BindDragComplete([&](const auto& done) { calls_.push_back("onto " + done.area_name); });
  // Each side learns about the other: the source gets the target's area name, the target gets the
  // source's value and area name. The value travels as std::any, so it must be read as the int it
  // was set as.
  target.BindOnHit([&](const UiDrag::Hit& hit) {
    calls_.push_back(Format("%d from %s", std::any_cast<int>(hit.source), hit.area_name));
  });

  Drag({140, 140}, {440, 140});
  // The source hears of the drop before the target does.
  EXPECT_THAT(TakeCalls(), ElementsAre("onto belt", "7 from bag"));

  // Three drops that must miss: exactly on the slot's left edge at x 400, which does not count as
  // inside; on the slot while hidden; and on the slot shown again but locked.
  const std::pair<std::function<void()>, Vec2> misses[] = {
      {[] {}, {400, 140}},
      {[&] { slot.SetVisible(false); }, {440, 140}},
      {[&] {
         slot.SetVisible(true);
         target.SetIsLock(true);
       },
       {440, 140}}};
  for (const auto& [prepare, drop] : misses) {
    prepare();
    Drag({140, 140}, drop);
    // A miss is reported only when the item has flown back, so nothing may come right after the
    // drop. The later call carries an empty area name.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Wait(0.3);
    EXPECT_THAT(TakeCalls(), ElementsAre("onto "));
    // Back under its old parent and in its old place, which the next round relies on, since it
    // presses at the same point.
    EXPECT_TRUE(item.Parent() == slot.Parent() && item.Position() == Vec2(100, 100));
  }
}

TEST_F(ControlsTest, ADropGoesToTheFirstMadeOfOverlappingTargetsAndTellsAShortDrag) {
  Node& belt = Put<ColorRect>({100, 100, 300, 80});
  Node& chest = Put<ColorRect>({100, 100, 300, 80});
  Node& item = Put<ColorRect>({100, 100, 80, 80});
  // Both targets cover the same area, so the order in which they are made and set up decides: belt
  // comes before chest and takes the drop, although the chest node was added later.
  UiDrag first;
  UiDrag second;
  UiDrag source;
  first.SetUi(&belt, {}, "belt");
  second.SetUi(&chest, {}, "chest");
  source.SetUi(&item, 7, "bag");
  source.BindDragComplete([&](const auto& done) {
    calls_.push_back(done.area_name + (done.is_week_drag ? " short" : " long"));
  });

  // The press is at (140, 140): 39 pixels away is a short drag, 40 is not.
  Drag({140, 140}, {179, 140});
  Drag({140, 140}, {180, 140});
  EXPECT_THAT(TakeCalls(), ElementsAre("belt short", "belt long"));

  // Without the fly-back there is nothing to wait for: the call is already there after the drop,
  // with an empty area name.
  source.SetIsFlybackOnHitNothing(false);
  Drag({140, 140}, {700, 140});
  EXPECT_THAT(TakeCalls(), ElementsAre(" long")) << "put back at once, with no fly-back";
  EXPECT_TRUE(item.Parent() == belt.Parent() && item.Position() == Vec2(100, 100));
}

TEST_F(ControlsTest, AProxyFollowsTheFingerAndALockStopsOnlyTheNextDrag) {
  Node& item = Put<ColorRect>({100, 100, 80, 80});
  Node& slot = Put<ColorRect>({400, 100, 80, 80});
  UiDrag source;
  UiDrag target;
  source.SetUi(&item, 7, "bag");
  target.SetUi(&slot, {}, "belt");
  // Watches the proxy without owning it, and turns empty when the drag destroys the node.
  Handle<Node> proxy;
  source.BindTouchBegan([&] {
    // The drag takes ownership of the returned picture, so the handle must be set before the
    // return.
    auto picture = std::make_unique<ColorRect>(kWhite, Size{40, 40});
    proxy = picture.get();
    return picture;
  });
  source.BindTouchMove([&] { calls_.push_back("move"); });
  source.BindTouchEnd([&] { calls_.push_back("end"); });
  target.BindOnHit([&](const UiDrag::Hit& hit) { calls_.push_back("hit " + hit.area_name); });

  Input::Instance().TouchDown({140, 140});
  Step();
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->Parent(), &RenderUnit::Instance().AboveUi());
  EXPECT_EQ(item.Parent(), slot.Parent()) << "the node stays while its proxy moves";
  Input::Instance().TouchMove({300, 140});
  Step();
  // The proxy's position is the finger's point itself, whatever the place of the press within the
  // item.
  EXPECT_EQ(proxy->Position(), Vec2(300, 140));
  // Locked in the middle of a drag: the drag under way still moves and still hits its target.
  source.SetIsLock(true);
  Input::Instance().TouchMove({440, 140});
  Step();
  Input::Instance().TouchUp({440, 140});
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("move", "move", "hit bag", "end"));
  EXPECT_FALSE(proxy) << "the proxy goes when the drag ends";

  // Under the lock the touch still reports its move and end, but no proxy is made and the target
  // is not hit.
  Drag({140, 140}, {440, 140}, 1);
  EXPECT_FALSE(proxy);
  EXPECT_THAT(TakeCalls(), ElementsAre("move", "end")) << "a locked source starts no drag";
}

TEST_F(ControlsTest, EffectBuildersPlaceScaleAndEndTheirAnimations) {
  Node& button = Put<Node>(Rect{100, 100, 336, 60});
  const AnimateSprite& glow = RenderUnit::CreateButtonEffect(button);
  // The glow is stretched to the button: 336 / 168 = 2 across and 60 / 60 = 1 down. It sits at the
  // button's middle, (168, 30).
  EXPECT_EQ(glow.Scale(), Vec2(2, 1)) << "drawn for a button of 168 by 60";
  EXPECT_EQ(glow.Position(), Vec2(168, 30));
  EXPECT_EQ(glow.Path(), ResPath::GetEffectAnimPath(3042));
  const AnimateSprite& placed =
      RenderUnit::CreateEffect(3005, button, {.position = Vec2(12, 8), .z_order = 7});
  EXPECT_EQ(placed.Position(), Vec2(12, 8));
  EXPECT_EQ(placed.ZOrder(), 7);

  // Nine loops end; ten, like none, go on for ever. The end's callback waits for the next frame.
  auto nine = RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(3005),
                                           {.frame_interval = 0.05, .loops = 9}, Note("stopped"));
  auto ten = RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(3005),
                                          {.frame_interval = 0.05, .loops = 10});
  auto& shown_nine = button.AddChild(std::move(nine));
  auto& shown_ten = button.AddChild(std::move(ten));
  // A second callback beside the one given at creation. They are told apart by time: "stopped"
  // comes in the frame in which the animation ends, this one in the frame after.
  RenderUnit::SetAnimateCallback(shown_nine, Note("next frame"));
  // Steps frame by frame to halt on the very frame that ends the animation. The limit of 6000
  // keeps an endless one from hanging the test.
  for (int frame = 0; frame < 6000 && shown_nine.IsPlaying(); ++frame) Step();
  EXPECT_FALSE(shown_nine.IsPlaying());
  EXPECT_THAT(TakeCalls(), ElementsAre("stopped"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("next frame"));
  Wait(30);
  EXPECT_TRUE(shown_ten.IsPlaying());
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST(RenderUnit, TilesAndWorldPixelsConvertByFlooring) {
  EXPECT_EQ(RenderUnit::LogicToWorldXY(2.7, 5), RenderUnit::LogicToWorld({2, 5}));
  // Rounding towards zero would put this pixel in tile 0; flooring puts it in tile -1, so tiles
  // left of and above the origin are as large as the others.
  EXPECT_EQ(RenderUnit::WorldToLogic({-1, -1}), (TilePos{-1, -1}));
  EXPECT_EQ(RenderUnit::WorldToLogic(RenderUnit::LogicToWorld({-3, 41})), (TilePos{-3, 41}));
  // The Ex pair keeps fractions of a tile, so a point inside a tile survives the way there and
  // back.
  EXPECT_EQ(RenderUnit::WorldToLogicEx(RenderUnit::LogicToWorldEx({1.5, 2.25})), Vec2(1.5, 2.25));
}

}  // namespace
}  // namespace corvanth
