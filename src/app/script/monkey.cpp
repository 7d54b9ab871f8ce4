#include "app/script/monkey.h"

#include "app/script/enter_step.h"
#include "base/random.h"
#include "engine/input/input.h"
#include "engine/stage/stage.h"
#include "features/login/login_controller.h"
#include "framework/restart.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kInputsWhileSignedOut = 40;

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
constexpr Key kKeys[] = {Key::kBack, Key::kBack,      Key::kEnter, Key::kBackspace,
                         Key::kLeft, Key::kSelectAll, Key::kCut,   Key::kPaste};
constexpr int kScenes[] = {101, 102, 103, 107};

bool IsInGame() { return LoginController::TryInstance() && LoginController::Instance().IsInGame(); }

void CollectControls(const Node& node, std::vector<const Node*>& controls) {
  if (!node.IsVisible()) return;
  if (node.IsTouchEnabled()) controls.push_back(&node);
  for (const auto& child : node.Children()) CollectControls(*child, controls);
}

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(SharedRandom::Instance().Next()) {}

  void Act() {
    struct Habit {
      int weight;
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {5200, &Monkey::TapControl}, {2200, &Monkey::TapAnywhere}, {900, &Monkey::Drag},
        {300, &Monkey::Wheel},       {500, &Monkey::Type},         {500, &Monkey::PressKey},
        {300, &Monkey::OpenWindow},  {60, &Monkey::Linger},        {15, &Monkey::Resize},
        {20, &Monkey::ChangeScene},  {5, &Monkey::DropConnection},
    };
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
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
      if (Input::Instance().NodeAt(point) == control) return Input::Instance().Tap(point);
    }
    TapAnywhere();
  }

  void TapAnywhere() { Input::Instance().Tap(AnyPoint()); }
  void Wheel() { Input::Instance().Wheel(AnyPoint(), static_cast<float>(random_.Int(-5, 5))); }
  void Type() { Input::Instance().TypeText(random_.Pick(kWords)); }
  void PressKey() { Input::Instance().PressKey(random_.Pick(kKeys)); }
  void Linger() { driver_.Wait(random_.Real(0.5, 3)); }

  // Half of the drags leave the finger down for whatever comes next.
  void Drag() {
    Input::Instance().TouchDown(AnyPoint());
    driver_.Step();
    const Vec2 end = AnyPoint();
    Input::Instance().TouchMove(end);
    if (random_.Chance(0.5)) Input::Instance().TouchUp(end);
  }

  void Resize() {
    Stage::Instance().Resize(random_.Int(Stage::kMinWidth, Stage::kMaxWidth), Stage::kHeight);
  }

  void OpenWindow() {
    const std::vector<std::string> names = Tour::Instance().Names();
    if (IsInGame() && !names.empty()) Tour::Instance().Find(random_.Pick(names))->open();
  }

  void ChangeScene() { SysMsgCtrl::SendGmCommand("toscene", Format("%d", random_.Pick(kScenes))); }

  void DropConnection() {
    if (random_.Chance(0.5)) return GameNet::Instance().DisconnectGameServer();
    SysMsgCtrl::SendGmCommand("kick", "");
  }

  Driver& driver_;
  Random random_;
};

}  // namespace

Result<> RunMonkey(Driver& driver, int inputs, std::string_view account) {
  Monkey monkey(driver);
  int inputs_signed_out = 0;
  for (int input = 1; input <= inputs; ++input) {
    monkey.Act();
    inputs_signed_out = IsInGame() ? 0 : inputs_signed_out + 1;
    if (inputs_signed_out < kInputsWhileSignedOut) continue;
    ReStart();
    driver.Step();
    const Result<> entered = Enter(driver, account);
    if (!entered) return Fail("after %d inputs: %s", input, entered.Message());
  }
  return {};
}

}  // namespace corvanth
