/*
 * Puts messages on the screen, whether they come from the server or from other code. The
 * constructor registers the two protocol handlers, which turn a notice number or a system message
 * into an error hint, a floating label or a rolling notice through SystemHint. Floating texts,
 * amounts and side notices are built here as nodes that run an action ending in their own removal,
 * so nothing needs to keep track of them.
 */
#include "ui/notices/sys_msg_ctrl.h"

#include "engine/actions/actions.h"
#include "framework/err_num_callbacks.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "ui/notices/system_hint.h"
#include "ui/notices/text_plate.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

using namespace actions;

constexpr int kFloatingZOrder = 9999;
constexpr Vec2 kFloatingRise{0, 70};
constexpr Size kFloatingIconSize{44, 44};
constexpr double kSlideSeconds = 0.35;
constexpr double kSideNoticeSeconds = 4;

void FloatAway(Node& node, double seconds) {
  // The node rises for the whole time but fades only in the last part: over 1 second it stays
  // opaque for 0.6 and fades for 0.4. The removal follows both.
  const Action fade = Sequence({Delay(seconds * 0.6), FadeOut(seconds * 0.4)});
  node.RunAction(Sequence({Spawn({MoveBy(seconds, kFloatingRise), fade}), RemoveSelf()}));
}

}  // namespace

SysMsgCtrl::SysMsgCtrl() {
  RegisterProtocol(&SysMsgCtrl::OnNoticeNum);
  RegisterProtocol(&SysMsgCtrl::OnSystemMsg);
}

void SysMsgCtrl::ErrorRemind(std::string text) { SystemHint::FloatingError(std::move(text)); }

void SysMsgCtrl::FloatingLabel(std::string text) { SystemHint::FloatingLabel(std::move(text)); }

void SysMsgCtrl::RollingEffect(std::string text, GUNDONGYOUXIAN priority) {
  SystemHint::Roll(std::move(text), priority);
}

void SysMsgCtrl::FloatingText(Node& over, std::string_view text, std::optional<Vec2> position,
                              double seconds) {
  // The words become a child of the given node, so the position is in that node's coordinates and
  // they go when it goes.
  RichText& words =
      over.AddChild(std::make_unique<RichText>(text, Theme::Font("floating")), kFloatingZOrder);
  words.SetName("rich_floating");
  words.SetAnchor(kAnchorCenter);
  words.SetPosition(position.value_or(over.ContentSize().Center()));
  FloatAway(words, seconds);
}

void SysMsgCtrl::FloatingCoustom(int amount, std::string_view icon_path) {
  // The node has no size of its own: the icon's right edge and the number's left edge meet at its
  // origin, which is the pinned point.
  Node& floating = SystemHint::Instance().Layer().Add<Node>("floating_amount", {0.5, 0.55});
  Sprite& icon = floating.Add<Sprite>(icon_path, kFloatingIconSize);
  icon.SetFit(Sprite::Fit::kContain);
  icon.SetAnchor({1, 0.5});
  // A negative number brings its own sign, so only the others get a plus; 0 reads "+0".
  Label& number =
      floating.Add<Label>(Format(amount < 0 ? "%d" : "+%d", amount), Theme::Font("floating"));
  number.SetAnchor({0, 0.5});
  if (amount < 0) number.SetColor(Theme::GetColor("red"));
  FloatAway(floating, 1);
}

void SysMsgCtrl::RightNoticeRemind(const std::string& text, int role_level,
                                   NoticeDirection direction, Vec2 offset) {
  // A row without words would slide in an empty plate.
  if (text.empty() || VoStore::MainRole().level != role_level) return;
  // The second member tells whether the entry is new, so a repeat stops here. The level is tested
  // first, so that a call made at another level does not use up the notice.
  if (!level_notices_shown_.emplace(role_level, text).second) return;

  const float side = direction == NoticeDirection::kLeft ? 0 : 1;
  Node& edge = SystemHint::Instance().Layer().Add<Node>("side_notice", {side, 0.56});
  TextPlate& plate = edge.Add<TextPlate>(text, "toast");
  plate.SetAnchor({1 - side, 0.5});
  // The plate starts just outside its edge and slides in by its own width. One 200 wide moves +200
  // from the left edge or -200 from the right. offset.x is added as it is, so a positive one
  // shifts the plate to the right on both sides.
  const Vec2 slide{plate.ContentSize().width * (1 - 2 * side) + offset.x, 0};
  plate.SetPosition({0, offset.y});
  plate.RunAction(MoveBy(kSlideSeconds, slide));
  // The delay runs from the same moment as the slide in, so the notice is gone about 4.35 seconds
  // after it was made.
  edge.RunAction(Sequence({Delay(kSideNoticeSeconds), FadeOut(kSlideSeconds), RemoveSelf()}));
}

void SysMsgCtrl::SendGmCommand(std::string type, std::string command) {
  Send(CSGMCommand{std::move(type), std::move(command)});
}

void SysMsgCtrl::OnNoticeNum(const SCNoticeNum& notice) {
  const int number = notice.notice_num;
  // The callbacks run first, but a number that has a text shows it even when one of them handled
  // it. The unknown error appears only when there is neither.
  const bool handled = ErrNumCallbacks::Instance().Dispatch(number);
  if (auto text = Language::Instance().Find("ErrorInfo", std::to_string(number))) {
    ErrorRemind(std::move(*text));
  } else if (!handled) {
    ErrorRemind(Lang("Notice", "UnknownError", number));
  }
}

void SysMsgCtrl::OnSystemMsg(const SCSystemMsg& message) {
  using enum SYS_MSG_TYPE;
  switch (message.msg_type) {
    case SYS_MSG_PERSONAL:
    case SYS_MSG_CENTER_PERSONAL_NOTICE:
      ErrorRemind(message.content);
      break;
    case SYS_MSG_FLOATING:
      FloatingLabel(message.content);
      break;
    case SYS_MSG_PUBLIC_NOTICE:
      RollingEffect(message.content);
      break;
    case SYS_MSG_ROLL:
    case SYS_MSG_CENTER_AND_ROLL:
    case SYS_MSG_SPECIAL_SCENE_CENTER_AND_ROLL:
      RollingEffect(message.content, GUNDONGYOUXIAN::HEARSAY_TYPE);
      break;
    default:
      break;
  }
  // Sent for each message, including the types that show nothing above, and after the display has
  // been asked for.
  Fire(SysMsgEventType::SYSTEM_MSG, message);
}

REGISTER_CONTROLLER(SysMsgCtrl);

}  // namespace corvanth
