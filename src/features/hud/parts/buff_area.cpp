/*
 * Shows the main role's effects as a counter and as a list, and holds the icon and touch bar that
 * can describe a single effect. The counter and the list both get their effects from Hud::buffs
 * through ShownBuffs, but at different moments. The counter asks again on each event it listens
 * to, while the list asks once per opening and keeps that copy. Nothing subtracts from a stored
 * duration: each display keeps the frame time at which it got the effect and works out what is
 * left from the time passed since.
 */
#include "features/hud/parts/buff_area.h"

#include <cmath>

#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/input/touch.h"
#include "engine/nodes/label.h"
#include "engine/nodes/nine_slice.h"
#include "engine/nodes/sprite.h"
#include "features/hud/mainui_data.h"
#include "features/social/rank/rank_api.h"
#include "framework/resources/res_path.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "world/fight/fight_events.h"

namespace corvanth {
namespace {

constexpr float kRowPitch = 80;
constexpr float kTallestList = 300;  // Part of a fourth row shows that there are more.
constexpr float kPlateBelowList = 5;
// The counter's right part, beside the word on its picture.
constexpr Rect kCounterDigits{Vec2{56, 7}, Size{34, 20}};
// Rows look at the clock four times a second, so a step of the shown second comes about a quarter
// of a second late at worst.
constexpr double kClockInterval = 0.25;
// Frame times are sums of fractions, so two seconds may come out as 1.9999999. Adding this before
// rounding down gives 2 there, not 1.
constexpr double kTickTolerance = 1e-6;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr Vec2 kIconPlace{44, 50};
constexpr Vec2 kTimePlace{44, 12};
constexpr Size kTimeBox{80, 18};
constexpr float kTimeFontSize = 18;
// The touch bar hangs off the counter's right end; its frame is stretched inside these insets.
constexpr Vec2 kBarPlace{295, 15};
constexpr Size kBarSize{84, 100};
constexpr Rect kBarFrameMiddle{13, 25, 11, 11};
constexpr int kBarZOrder = 2;
constexpr Size kDescSize{250, 250};
constexpr Size kDescTextSize{210, 210};
constexpr Vec2 kDescFromIcon{66, 22};
constexpr float kDescFontSize = 20;

// Asks afresh on every call and caches nothing. The vector goes through whatever is connected to
// Hud::buffs, and stays empty if nothing adds to it.
std::vector<HudBuff> ShownBuffs() {
  std::vector<HudBuff> buffs;
  Hud::Instance().buffs.CallAll(buffs);
  return buffs;
}

}  // namespace

EffectIconRender::EffectIconRender()
    : img_icon_(Add<Sprite>()), text_time_(Add<Label>("", TextStyle{.size = kTimeFontSize})) {
  SetContentSize(kSize);
  img_icon_.SetAnchor(kAnchorCenter);
  img_icon_.SetPosition(kIconPlace);
  text_time_.SetName("text_time");
  text_time_.SetAnchor(kAnchorCenter);
  text_time_.SetContentSize(kTimeBox);
  text_time_.SetPosition(kTimePlace);
  SetVisible(false);
}

// Restarts the clock: cd_time is counted from this call, so handing over the same effect later
// shows its full duration again. The start must be noted before UpdateEffectTime, which subtracts
// it.
void EffectIconRender::SetData(std::optional<HudBuff> buff) {
  data_ = std::move(buff);
  SetVisible(data_.has_value());
  if (!data_) return;
  begin_time_ = Status::NowTime();
  img_icon_.SetPicture(ResPath::GetBuff(data_->client_effect_type));
  UpdateEffectTime();
}

// The label moves only when this is called. With a cd_time of 90 and 30 seconds passed, 60 are
// left and it reads "01:00". At zero the label is hidden, but the icon stays until SetData is
// given none.
void EffectIconRender::UpdateEffectTime() {
  if (!data_ || data_->cd_time >= kEndless) return;
  const double left = data_->cd_time - (Status::NowTime() - begin_time_);
  text_time_.SetVisible(left > 0);
  if (left > 0) text_time_.Set(FormatSecond(left));
}

// Fractions are dropped, so 3725.9 becomes 3725: 1 hour, 62 % 60 = 2 minutes and 5 seconds, giving
// "01:02:05". Anything under a second already reads "00:00".
std::string EffectIconRender::FormatSecond(double seconds) {
  if (seconds <= 0) return "00:00";
  const auto whole = static_cast<int64_t>(std::floor(seconds));
  const int64_t hours = whole / kSecondsPerHour;
  const int64_t minutes = whole / kSecondsPerMinute % kSecondsPerMinute;
  const int64_t rest = whole % kSecondsPerMinute;
  return hours > 0 ? Format("%02d:%02d:%02d", hours, minutes, rest)
                   : Format("%02d:%02d", minutes, rest);
}

// The base constructor has built the layout record by the time the members are initialised, so
// they can look up its nodes by name. The digits read 0 until the first Refresh.
BuffCounter::BuffCounter()
    : HudPiece("layout_buff_counter"),
      number_(GetNode("btn_buffs")
                  .Add<NumberBar>(ResPath::GetMainuiRoot() + "num3_", NumberBarGravity::Center)),
      layout_buff_bar_(GetNode("layout_buff_counter").Add()) {
  number_.SetName("number_buffs");
  number_.SetFrame(kCounterDigits);
  number_.SetNumber(0);
  BuildBuffBar();
}

void BuffCounter::BuildBuffBar() {
  layout_buff_bar_.SetName("layout_buff_bar");
  layout_buff_bar_.SetZOrder(kBarZOrder);
  layout_buff_bar_.SetAnchor({0, 1});
  layout_buff_bar_.SetFrame({kBarPlace, kBarSize});
  layout_buff_bar_.SetVisible(false);
  Sprite& frame = layout_buff_bar_.Add<Sprite>(ResPath::GetBuff("buff_fram"), kBarSize);
  StretchInside(frame, kBarFrameMiddle);
  frame.SetOnTouch([this](const Touch& touch) { OnTouchBuffBar(touch); });
}

// Lifting or losing the finger forgets the current icon, so touching the same one again describes
// it again. While the finger is down, only reaching a different icon changes the text; a gap
// between icons keeps the last description.
void BuffCounter::OnTouchBuffBar(const Touch& touch) {
  if (touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCancelled) {
    cur_effect_icon_ = nullptr;
    if (layout_buff_desc_) layout_buff_desc_->SetVisible(false);
    return;
  }
  const auto under_finger = [&touch](const EffectIconRender* icon) {
    return icon->IsVisible() && icon->HitTest(icon->ConvertFromScreen(touch.location));
  };
  EffectIconRender* const* found = FindIf(mainrole_effect_icon_list_, under_finger);
  if (!found || *found == cur_effect_icon_) return;
  cur_effect_icon_ = *found;
  ShowBuffDesc(**found);
}

// The plate and its text are built on the first call and reused afterwards, when only the place
// and the words change. Being children of the bar, they are hidden along with it.
void BuffCounter::ShowBuffDesc(const EffectIconRender& icon) {
  if (!layout_buff_desc_) {
    layout_buff_desc_ = &layout_buff_bar_.Add();
    layout_buff_desc_->SetZOrder(1);
    layout_buff_desc_->SetAnchor({1, 1});
    layout_buff_desc_->SetContentSize(kDescSize);
    Sprite& plate = layout_buff_desc_->Add<Sprite>(ResPath::GetMainui("chat_bg"), kDescSize);
    plate.SetAnchor(kAnchorCenter);
    plate.SetPosition(kDescSize.Center());
    rich_buff_desc_ = &layout_buff_desc_->Add<RichText>("", TextStyle{.size = kDescFontSize});
    rich_buff_desc_->SetBox(kDescTextSize);
    rich_buff_desc_->SetAnchor(kAnchorCenter);
    rich_buff_desc_->SetPosition(kDescSize.Center());
  }
  layout_buff_desc_->SetPosition(icon.Position() + kDescFromIcon);
  layout_buff_desc_->SetVisible(true);
  rich_buff_desc_->Set(icon.GetData() ? icon.GetData()->desc : "");
}

void BuffCounter::UpdateEffectTime() {
  for (EffectIconRender* icon : mainrole_effect_icon_list_) icon->UpdateEffectTime();
}

// Effect changes of other objects are ignored through is_own. The role's level, its VIP level and
// the world level also trigger a new count.
void BuffCounter::OpenCallback() {
  GetScope() += GlobalEventSystem::Bind(ObjectEventType::FIGHT_EFFECT_CHANGE, [this](bool is_own) {
    if (is_own) Refresh();
  });
  GetScope() +=
      GlobalEventSystem::Bind(OtherEventType::WORLD_LEVEL_CHANGE, [this](int) { Refresh(); });
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::vip_level, [this] { Refresh(); });
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this] { Refresh(); });
}

void BuffCounter::Refresh() {
  // The HUD's menu never unfolds over this corner, so the scene type alone decides; there is no
  // hiding while a menu opens and no showing again once it has closed.
  SetVisible(MainuiData::CanShowPartsTopLeft());
  // A tap with nothing to list opens nothing.
  number_.SetNumber(static_cast<int64_t>(ShownBuffs().size()));
}

// The time is written once at once, so that a freshly filled row does not wait for the first tick
// of the timer.
void MainuiBuffItem::OnFlush() {
  const HudBuff& buff = GetData().buff;
  const int type = buff.client_effect_type;
  Image("img_buff").SetPicture(type > 0 ? ResPath::GetBuff(type) : "");
  Rich("rich_desc").Set(buff.desc);
  UpdataNextTime();
  FlushScope() += GlobalTimerQuest::AddRunQuest([this] { UpdataNextTime(); }, kClockInterval);
}

// The time left steps once a whole second from the filling, and empties when the effect ends.
void MainuiBuffItem::UpdataNextTime() {
  const ListedBuff& row = GetData();
  const double since_filled = Status::NowTime() - row.filled_at;
  // With a cd_time of 10 and 2.3 seconds passed, 2 whole seconds are taken off and the row shows
  // 8. A cd_time of 10.5 leaves 8.5, which is rounded up to 9.
  const double whole_seconds = std::floor(since_filled + kTickTolerance);
  // A cd_time of zero or less is an effect without a countdown, and its time stays blank. The same
  // tolerance is used as above, so the text empties on the tick that would otherwise show 0.
  const bool runs = row.buff.cd_time > 0 && since_filled + kTickTolerance < row.buff.cd_time;
  const int seconds = CeilToInt(row.buff.cd_time - whole_seconds);
  Text("lbl_time").Set(runs ? TimeUtil::FormatSecond(seconds) : "");
}

MainuiBuff::MainuiBuff()
    : HudPiece("layout_buffs"), list_(Place<ListView<MainuiBuffItem>>("ph_buff_list")) {
  SetVisible(false);
  // The rows stay as they are until the next opening fills them again.
  SetOnClick([this] { SetVisible(false); });
}

// With no effects it returns before touching the list. The rows must be set before OnResize, which
// takes the height from their count, and it is called by hand because new rows alone do not resize
// the piece.
void MainuiBuff::BuffOpen() {
  std::vector<ListedBuff> rows;
  for (const HudBuff& buff : ShownBuffs()) rows.push_back({buff, Status::NowTime()});
  if (rows.empty()) return;
  list_.SetDataList(std::move(rows));
  SetVisible(true);
  OnResize();
}

// The plate and the list keep their top edge, and are as tall as the rows.
void MainuiBuff::OnResize() {
  // The base puts the nodes back in their layout places first, and the heights are then cut to the
  // rows. Two rows give 160 for the list and 165 for the plate; four would need 320 and are held
  // to 300, the rest being reached by scrolling.
  HudPiece::OnResize();
  const float height = std::min(kTallestList, kRowPitch * static_cast<float>(list_.GetCount()));
  const auto shorten = [](Node& node, float to) {
    const Size room = node.Parent()->ContentSize();
    // Heights count from the bottom, so the origin is raised by what is cut off to keep the top
    // edge in place.
    node.SetFrame({0, room.height - to, room.width, to});
  };
  shorten(list_, height);
  shorten(GetNode("img_buff_plate"), height + kPlateBelowList);
  // The plate takes taps itself, so that they do not fall through to the piece, whose click closes
  // the list.
  GetNode("img_buff_plate").SetTouchEnabled(true);
}

}  // namespace corvanth
