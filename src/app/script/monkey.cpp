/*
 * Plays the client with weighted random inputs until their number is reached or something fails.
 * RunMonkey owns the diary and the monkey, and for each input lets the diary watch, the monkey act
 * and then looks for trouble. Acts go through the input, stage and network singletons, or out as
 * GM commands, and are noted in the diary before they are carried out, so that the act that breaks
 * the client is among the last ones named.
 */
#include "app/script/monkey.h"

#include <cstdio>

#include "app/script/enter_step.h"
#include "app/script/monkey_diary.h"
#include "app/script/node_query.h"
#include "base/random.h"
#include "engine/input/input.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/stage.h"
#include "features/login/login_controller.h"
#include "framework/restart.h"
#include "framework/tables/scene_list.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// Counted in inputs in a row: if the client is signed out after inputs 101 to 140, it starts again
// after input 140. One input that ends in the game sets the count back to 0.
constexpr int kInputsWhileSignedOut = 40;
// A long run tells how far it has come, so that a slow one can be told from a stuck one.
constexpr int kInputsPerProgressLine = 10'000;

// Awkward on purpose: a number too large for 32 bits, a negative one, a lone space, printf
// directives, unclosed markup, a path that climbs, and characters of several bytes in UTF-8.
constexpr std::string_view kWords[] = {
    "hello",
    "0",
    "99999999999",
    "-1",
    " ",
    "青云剑客",
    "%s%n%d",
    "{wordcolor;ff0000;",
    "{i;1;2;3}",
    "<font color='",
    "../../x",
    "😀",
    "a rather long line of words that must wrap",
};
// "back" stands here twice and so is drawn two times in eight.
constexpr std::string_view kKeys[] = {"back", "back",       "enter", "backspace",
                                      "left", "select_all", "cut",   "paste"};
constexpr int kFirstMonsterId = 1001;
constexpr int kLastMonsterId = 1010;

// While there is no login controller, the client counts as signed out.
bool IsInGame() { return LoginController::TryInstance() && LoginController::Instance().IsInGame(); }

// A hidden node hides all below it, so the walk stops there. Covered and clipped controls are
// still collected; TapControl sorts them out.
void CollectControls(const Node& node, std::vector<const Node*>& controls) {
  if (!node.IsVisible()) return;
  if (node.IsTouchEnabled()) controls.push_back(&node);
  for (const auto& child : node.Children()) CollectControls(*child, controls);
}

class Monkey {
 public:
  // One draw from the shared generator seeds the monkey's own, so later draws from the shared one
  // do not shift the monkey's choices.
  Monkey(Driver& driver, MonkeyDiary& diary)
      : driver_(driver), diary_(diary), random_(SharedRandom::Instance().Next()) {}

  void Act() {
    struct Habit {
      int weight;
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {5200, &Monkey::TapControl}, {2200, &Monkey::TapAnywhere}, {900, &Monkey::Drag},
        {300, &Monkey::Wheel},       {500, &Monkey::Type},         {500, &Monkey::PressKey},
        {300, &Monkey::OpenWindow},  {60, &Monkey::Linger},        {15, &Monkey::Resize},
        {20, &Monkey::ChangeScene},  {5, &Monkey::DropConnection}, {40, &Monkey::PickFight},
        {100, &Monkey::Look},
    };
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    // The weights add up to 10140, so the draw is 0 to 10139. Each habit takes its weight off
    // until the draw falls below zero: 7500 becomes 2300 after TapControl, 100 after TapAnywhere
    // and -800 at Drag, which is then the act. New habits need no other change, as the total is
    // summed here.
    int draw = random_.Int(0, total - 1);
    for (const Habit& habit : kHabits) {
      if ((draw -= habit.weight) >= 0) continue;
      (this->*habit.act)();
      break;
    }
    // Now and then two inputs fall into one frame.
    driver_.Step(random_.Int(0, 2));
  }

 private:
  Vec2 AnyPoint() {
    const Size screen = Stage::Instance().ScreenSize();
    return {random_.Real(0, screen.width), random_.Real(0, screen.height)};
  }

  // Most controls lie under a window, so it looks at several for one that a finger can reach.
  void TapControl() {
    constexpr int kTries = 8;
    std::vector<const Node*> controls;
    CollectControls(Stage::Instance().GetGameScene(), controls);
    for (int tries = 0; tries < kTries && !controls.empty(); ++tries) {
      const Node* control = random_.Pick(controls);
      const Vec2 point = control->BoundsOnScreen().Center();
      // The touch must land on the control itself; a hit on one of its children does not count.
      // Picks may repeat, so eight tries can cover fewer than eight controls.
      if (Input::Instance().NodeAt(point) == control) return Tap(point);
    }
    TapAnywhere();
  }

  void TapAnywhere() { Tap(AnyPoint()); }

  void Tap(Vec2 point) {
    const Node* node = Input::Instance().NodeAt(point);
    diary_.Note(Format("tap %s", node ? PathOf(*node) : "nothing"));
    Input::Instance().Tap(point);
  }

  void Wheel() {
    diary_.Note("wheel");
    Input::Instance().Wheel(AnyPoint(), static_cast<float>(random_.Int(-5, 5)));
  }

  void Type() {
    const std::string_view word = random_.Pick(kWords);
    diary_.Note(Format("type %s", word));
    Input::Instance().TypeText(word);
  }

  void PressKey() {
    const std::string_view name = random_.Pick(kKeys);
    diary_.Note(Format("key %s", name));
    // value() relies on KeyFromName knowing each name in kKeys, so check there before adding one.
    Input::Instance().PressKey(KeyFromName(name).value());
  }

  void Linger() {
    diary_.Note("wait");
    driver_.Wait(random_.Real(0.5, 3));
  }

  // A headless client draws only when it is asked to, and then paints every new picture on the
  // spot, which costs far more than the drawing. So most looks draw what is painted already, as a
  // window's frame does while the background paints the rest; a few paint everything.
  void Look() {
    constexpr double kPaintingShare = 0.1;
    const bool paints = random_.Chance(kPaintingShare);
    diary_.Note(paints ? "paint and draw" : "draw");
    // The token has to be a named local: it lives until the function returns and so covers
    // BuildFrame, where an unnamed temporary would be gone before the frame is built.
    const Token held = paints ? Token() : ResourceMgr::Instance().HoldPainting();
    Stage::Instance().BuildFrame();
  }

  // Half of the drags leave the finger down for whatever comes next.
  void Drag() {
    diary_.Note("drag");
    // The step below puts touching down and moving into different frames; the release, if it
    // comes, follows the move at once.
    Input::Instance().TouchDown(AnyPoint());
    driver_.Step();
    const Vec2 end = AnyPoint();
    Input::Instance().TouchMove(end);
    if (random_.Chance(0.5)) Input::Instance().TouchUp(end);
  }

  void Resize() {
    diary_.Note("resize");
    // Only the width varies; the height stays at the stage's fixed one.
    Stage::Instance().Resize(random_.Int(Stage::kMinWidth, Stage::kMaxWidth), Stage::kHeight);
  }

  void OpenWindow() {
    const std::vector<std::string> names = Tour::Instance().Names();
    // Returning here leaves no note in the diary, yet RunMonkey counts the input all the same.
    if (!IsInGame() || names.empty()) return;
    const std::string& name = random_.Pick(names);
    diary_.Note(Format("open %s", name));
    Tour::Instance().Find(name)->open();
  }

  void ChangeScene() {
    // The choice is thinned out anew on each call: common scenes always stay in, each other one
    // with a chance of a quarter. Should none be left, nothing is sent.
    const Table<SceneListTable> scenes;
    std::vector<int> ids;
    for (const auto& [id, scene] : scenes->rows) {
      // The dungeons outnumber the open world, where there is more to do.
      if (scene.sceneType == SceneType::Common || random_.Chance(0.25)) ids.push_back(id);
    }
    if (!ids.empty()) Command("toscene", Format("%d", random_.Pick(ids)));
  }

  // The second chance is drawn only if the first fails, so the shares are 10% hurtme, 27% ambush
  // (0.9 * 0.3) and 63% addmonster.
  void PickFight() {
    if (random_.Chance(0.1)) return Command("hurtme");
    if (random_.Chance(0.3)) return Command("ambush");
    Command("addmonster", Format("%d", random_.Int(kFirstMonsterId, kLastMonsterId)));
  }

  void DropConnection() {
    if (random_.Chance(0.5)) return Command("kick");
    diary_.Note("disconnect");
    GameNet::Instance().DisconnectGameServer();
  }

  void Command(const std::string& type, const std::string& words = {}) {
    diary_.Note(Format("/gm %s:%s", type, words));
    SysMsgCtrl::SendGmCommand(type, words);
  }

  Driver& driver_;
  MonkeyDiary& diary_;
  Random random_;
};

void PrintProgress(int inputs, const MonkeyDiary& diary) {
  std::puts(Format("monkey: %d inputs; %s", inputs, diary.Summary()).c_str());
  // Output to a pipe or a file is buffered in blocks, so without the flush a progress line could
  // show up long after its time.
  std::fflush(stdout);
}

// A frame runs between the restart and signing in, so Enter does not begin in the frame that
// restarted.
Result<> StartAgain(Driver& driver, std::string_view account) {
  ReStart();
  driver.Step();
  return Enter(driver, account);
}

}  // namespace

Result<> RunMonkey(Driver& driver, int inputs, std::string_view account) {
  MonkeyDiary diary;
  Monkey monkey(driver, diary);
  int inputs_signed_out = 0;
  for (int input = 1; input <= inputs; ++input) {
    diary.Watch();
    monkey.Act();
    inputs_signed_out = IsInGame() ? 0 : inputs_signed_out + 1;
    Result<> went;
    if (inputs_signed_out >= kInputsWhileSignedOut) {
      diary.Note("start again");
      went = StartAgain(driver, account);
      inputs_signed_out = 0;
    }
    // Checked after a new start as well, so errors logged while signing in count too. A logged
    // error takes the place of the message from a failed start.
    if (diary.LoggedError()) went = Fail("the client logged: %s", *diary.LoggedError());
    if (!went) return Fail("at input %d: %s\n%s", input, went.Message(), diary.LastActs());
    // The last input is left out because the line after the loop reports it: a run of 20000 prints
    // at 10000 and once at the end.
    if (input % kInputsPerProgressLine == 0 && input < inputs) PrintProgress(input, diary);
  }
  PrintProgress(inputs, diary);
  return {};
}

}  // namespace corvanth
