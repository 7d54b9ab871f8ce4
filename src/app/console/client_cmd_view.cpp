/*
 * Builds a grid of test buttons when the panel first loads and ties each one to an action. Taps go
 * to the view's own test objects and block overlay, to console commands by way of
 * ClientCmdCtrl::Run, or to a GM command that takes its activity id from the edit box. The grid is
 * filled in the order of Buttons(), so a button's place in that list is its place on the screen.
 */
#include "app/console/client_cmd_view.h"

#include "app/console/client_cmd_ctrl.h"
#include "base/maths.h"
#include "base/text.h"
#include "engine/nodes/label.h"
#include "engine/nodes/shapes.h"
#include "features/login/channels/agent_adapter.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

constexpr Size kButtonSize{120, 50};
// The pitch counts from one button to the same point of the next, which leaves a gap of 10 each
// way.
constexpr Size kButtonPitch{130, 60};
constexpr Size kBoxSize{70, 48};   // Four digits of the edit style, with its padding.
constexpr float kBoxPadding = 24;  // Room beside the placeholder, so that it is not cut.
constexpr float kScreenMargin = 180;
constexpr float kScaleStep = 0.1F;
constexpr int kActivityIdLength = 4;

void ShowBuildInformation() {
  const std::optional<int> is_enforce_cfg = GLOBAL_CONFIG().param_list.is_enforce_cfg;
  SysMsgCtrl::ErrorRemind("spid:" + AgentAdapter::Instance().GetSpid());
  SysMsgCtrl::ErrorRemind("is_enforce_cfg:" +
                          (is_enforce_cfg ? Format("%d", *is_enforce_cfg) : ""));
  SysMsgCtrl::ErrorRemind(Format("is_free_version:%s", IS_FREE_VERSION() ? "true" : ""));
}

// The closure keeps views, not copies, of both texts, so they must outlive the button; the callers
// here pass literals. Run's result is dropped, so an unknown command does nothing when tapped.
std::function<void()> Command(std::string_view name, std::string_view argument = {}) {
  return [=] { ClientCmdCtrl::Instance().Run(name, argument); };
}

}  // namespace

ClientCmdView::ClientCmdView()
    : XuiBaseView({.can_penetrate = true, .open_mode = OpenMode::OpenToggle}) {}

std::vector<ClientCmdView::TestButton> ClientCmdView::Buttons() {
  return {
      {"Close", "Close panel", [this] { Close(); }},
      {"Block", "Walk grid", [this] { blocks_.Toggle(); }},
      {"TestMonster", "Test monsters", [this] { objects_.ToggleMonsterGrid(); }},
      {"TestNpc", "Test NPC", [this] { objects_.ToggleNpc(); }},
      {"AddMonster", "Add monsters", [this] { objects_.AddMonsters(); }},
      {"DelMonster", "Remove monsters", [this] { objects_.DeleteMonsters(); }},
      {"AddScale", "Scale up", [this] { objects_.ScaleMonstersBy(kScaleStep); }},
      {"DecScale", "Scale down", [this] { objects_.ScaleMonstersBy(-kScaleStep); }},
      {"TestSkill", "Test skill", [this] { objects_.PlayEffect(); }},
      {"TestDoor", "Test door", [this] { objects_.ToggleDoor(); }},
      {"ChongFeng", "Test charge", TestObjects::ChargeAtEnemy},
      {"AddRole", "Add roles", [this] { objects_.AddRoles(); }},
      {"DelRole", "Remove roles", [this] { objects_.DeleteRoles(); }},
      {"AddChat", "Test rumour", Command("addchat", "rumour")},
      {"CloseAct", "Close all activities", Command("closeact")},
      {"EditInput", "Enter activity id", [this] { AdvanceActivity(); }},
      {"SpidVersion", "Channel build", ShowBuildInformation},
      {"Test", "Test data", [] {}},
  };
}

void ClientCmdView::LoadCallBack(int, int loaded_times) {
  // The nodes are built on the first load only; a later one would add a second set of buttons.
  if (loaded_times > 1) return;
  const Size screen = HandleRenderUnit().GetSize();
  const Size size{screen.width - kScreenMargin, screen.height - kScreenMargin};
  GetRootNode()->SetContentSize(size);

  // A screen 1280 wide leaves 1100 for the panel, and 1100 / 130 rounds down to 8 columns. Place 9
  // is then row 1, column 1, with its centre at x = 1.5 * 130 = 195. Larger rows get a smaller y,
  // so the grid fills from the top down.
  const int columns = FloorToInt(size.width / kButtonPitch.width);
  int place = 0;
  for (const TestButton& button : Buttons()) {
    const int row = place / columns;
    Node& node = AddButton(button, {(place % columns + 0.5) * kButtonPitch.width,
                                    size.height - kButtonSize.height - row * kButtonPitch.height});
    // The box is placed relative to this button, so the button has to exist first.
    if (button.key == "EditInput") AddActivityBox(node);
    ++place;
  }
}

// The root node holds the panel and the panel holds its caption, so the returned reference is only
// for placing things beside it.
Node& ClientCmdView::AddButton(const TestButton& button, Vec2 position) {
  Node& panel = GetRootNode()->Add<ColorRect>(kBlack.WithAlpha(180), kButtonSize);
  panel.SetName(button.key);
  panel.SetAnchor(kAnchorCenter);
  panel.SetPosition(position);
  panel.SetOnClick(button.on_tap);
  Label& caption = panel.Add<Label>(button.caption, TextStyle{.size = 22});
  caption.SetBox(kButtonSize);
  caption.SetPosition(kButtonSize.Center());
  return panel;
}

// Below its button, where it covers no caption.
void ClientCmdView::AddActivityBox(Node& button) {
  WidgetStyle style = Theme::Style("edit");
  style.picture = {ResPath::GetCommon("img9_143")};
  const std::string placeholder = Lang("Chat", "PleaseInput");
  // Measured in the box's own font, since the translated text sets the width: one 100 wide makes a
  // box of 124, while a short one falls back to 70.
  const float placeholder_width = TextWidth(placeholder, TextStyle{.size = style.font});
  EditBox& box = GetRootNode()->Add<EditBox>(style);
  box.SetName("edit_node");
  box.SetMaxLength(kActivityIdLength);
  box.SetPlaceholder(placeholder);
  box.SetAnchor(kAnchorCenter);
  box.SetContentSize({std::max(kBoxSize.width, placeholder_width + kBoxPadding), kBoxSize.height});
  // One row down in the grid. That place is free with three or more columns, because only two
  // buttons follow this one in the list; buttons added after it can change that.
  box.SetPosition(button.Position() - Vec2{0, kButtonPitch.height});
  edit_node_ = box;
}

// Empty text, text that is no number, zero and negative numbers all end in the reminder. A valid
// id is sent as the text that was typed, not as the parsed number.
void ClientCmdView::AdvanceActivity() const {
  const std::string entry = edit_node_->GetText();
  if (ParseInt(entry).value_or(0) <= 0) {
    return SysMsgCtrl::ErrorRemind("Please enter the activity ID");
  }
  SysMsgCtrl::SendGmCommand("activitynextstate", entry);
}

}  // namespace corvanth
