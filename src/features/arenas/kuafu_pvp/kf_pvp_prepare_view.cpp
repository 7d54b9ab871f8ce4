/*
 * Draws the waiting phase before a fight: portraits, side totals and a count-down. Opening starts
 * the clock from the phase's end time, and each flush redraws portraits and totals without
 * touching the clock. Closing stops the clock and takes the portraits away; release also lets go
 * of the digits. The portraits are added at run time beside the layout's placeholders, so this
 * class keeps track of them and must remove them itself.
 */
#include "features/arenas/kuafu_pvp/kf_pvp_prepare_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_pvp/kuafu_pvp_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr const char* kDigits = "res/xui/common/num_125_";
constexpr int kScoreFont = 22;
// The portrait is chosen by the last digit of prof: 13 and 3 both give role_img3.
constexpr int kBaseProfDivisor = 10;
constexpr Color kOwnColor{0x00, 0x00, 0xff};
constexpr Color kOtherColor{0xff, 0x00, 0x00};

// Two padded digits per channel, so the own colour gives "0000ff", ready to be put into the score
// markup.
std::string HexOf(Color color) { return Format("%02x%02x%02x", color.r, color.g, color.b); }

}  // namespace

KfPVPPrepareView::KfPVPPrepareView(const KuafuPVPData& data)
    : XuiBaseView({.name = "KfPVPPrepareView",
                   .config_tab = {{"kuafu_pvp_ui_cfg", "layout_kf3v3_ready"}},
                   .texture_path_list = {"res/xui/kf_3v3.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

KfPVPPrepareView::~KfPVPPrepareView() = default;

void KfPVPPrepareView::LoadCallBack(int, int loaded_times) {
  // Without this a repeated load would place a second set of digits.
  if (loaded_times > 1) return;
  NumberBar& digits = Place<NumberBar>("ph_count_down", kDigits, NumberBarGravity::Center);
  digits.SetName("num_prepare_time");
  digits_ = digits;
  OnClick("btn_game_rule", [] {
    DescTip::SetContent(Lang("KuafuPVP", "KfPvPAfterTips"), Lang("KuafuPVP", "KfPvPTips"));
  });
}

// The clock starts only here, so an end time that changes while the view is open does not move it.
void KfPVPPrepareView::OpenCallBack() { StartCountDown(); }

void KfPVPPrepareView::OnFlush(const FlushRequests&, int) { Redraw(); }

void KfPVPPrepareView::CloseCallBack(CloseReason) {
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  RemovePortraits();
}

// Stops the clock again, which does no harm after a close, and drops the digits so that
// ShowSeconds skips them.
void KfPVPPrepareView::ReleaseCallBack() {
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  digits_ = {};
}

void KfPVPPrepareView::ShowSeconds(double seconds_left) {
  // Rounding up turns 12.3 into 13. The number is kept even when there are no digits to draw it,
  // and ShownSeconds returns it.
  shown_seconds_ = static_cast<int>(std::ceil(seconds_left));
  if (NumberBar* digits = digits_.Get()) digits->SetNumber(shown_seconds_);
}

// The digits show the whole seconds left, rounded up; the count-down ends with nothing of its
// own, since the next phase closes the view.
void KfPVPPrepareView::StartCountDown() {
  const double left =
      static_cast<double>(data_.GetPrepareInfo().next_state_time) - TimeCtrl::GetServerTime();
  // A phase already over shows 0 and starts nothing.
  if (left <= 0) {
    ShowSeconds(0);
    return;
  }
  // The old count-down under this key is cleared before a new one takes its place.
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  ShowSeconds(left - 1);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = left, .interval = 1, .on_update = [this](double elapsed, double total) {
         // The final tick, with nothing left, is skipped, so the digits keep their last number
         // until the view closes.
         if (total - elapsed > 0) ShowSeconds(total - elapsed);
       }});
}

void KfPVPPrepareView::RemovePortraits() {
  for (Handle<Sprite>& portrait : portraits_) {
    // Clearing the vector alone would drop only the handles and leave the sprites on screen.
    if (Sprite* sprite = portrait.Get()) sprite->RemoveFromParent();
  }
  portraits_.clear();
}

// The first three are drawn at the left places, facing the others; each side's total is the sum
// of its fighters' scores before the match.
void KfPVPPrepareView::Redraw() {
  // Flushes repeat while the view is open, so old portraits go first; otherwise each flush would
  // lay another set on top.
  RemovePortraits();
  int first_total = 0;
  int second_total = 0;
  const std::vector<CrossMultiuserParticipant>& users = data_.GetPrepareInfo().user_info_list;
  // Stops at six fighters, since there are three places a side; a shorter list just leaves places
  // bare.
  for (size_t position = 0; position < users.size() && position < 2 * kPerSide; ++position) {
    const CrossMultiuserParticipant& user = users[position];
    const bool first_side = position < kPerSide;
    // Places count from 1 on each side: position 4, the fifth fighter, gives 4 % 3 + 1 = 2 and so
    // ph_red2.
    const int place = static_cast<int>(position % kPerSide) + 1;
    Node& holder = GetNode(Format(first_side ? "ph_blue%d" : "ph_red%d", place));
    Sprite& portrait = holder.Parent()->Add<Sprite>(
        ResPath::GetKf3V3(Format("role_img%d", user.prof % kBaseProfDivisor)));
    // The placeholder only lends its position and depth; the portrait is its sibling, one step
    // above it.
    portrait.SetPosition(holder.Position());
    portrait.SetFlipX(first_side);
    portrait.SetZOrder(holder.ZOrder() + 1);
    portrait.SetName(Format("img_portrait_%d", static_cast<int>(position) + 1));
    portraits_.emplace_back(portrait);
    (first_side ? first_total : second_total) += user.origin_score;
  }
  const std::vector<std::string> sides = LangList("KuafuPVP", "SideToRole");
  const auto side_name = [&](size_t entry) {
    // A language list that is too short gives an empty name instead of a read past its end.
    return entry < sides.size() ? sides[entry] : std::string();
  };
  const bool on_first = data_.GetRoleInfo().self_side == KF3V3_SIDE::SIDE_0;
  const std::string own = side_name(on_first ? 0 : 1);
  const std::string other = side_name(on_first ? 1 : 0);
  Rich("rich_red_score")
      .Set(HtmlTool::GetHtml(Lang("KuafuPVP", "TeamGrade", own, HexOf(kOwnColor), first_total),
                             COLOR3B::WHITE, kScoreFont));
  Rich("rich_blue_score")
      .Set(HtmlTool::GetHtml(Lang("KuafuPVP", "TeamGrade", other, HexOf(kOtherColor), second_total),
                             COLOR3B::WHITE, kScoreFont));
}

}  // namespace corvanth
