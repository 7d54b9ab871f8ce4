/*
 * Puts an arriving horn message in a bar over the HUD and keeps its text rolling until the bar's
 * time is up. The constructor connects to ChatData's horn_arrived signal through the node's scope,
 * and the signal runs OpenHorn, which picks the pictures for a local or wider horn, starts the
 * ticker and begins the countdown. No horn is queued here: a newer one takes over the bar at once.
 */
#include "features/social/chat/strip/mainui_horn_bar.h"

#include "engine/actions/actions.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/horn_ticker.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr double kShownSeconds = 10;
constexpr float kFontSize = 22;
// Two points every hundredth of a second.
constexpr float kSpeed = 200;
constexpr Color kNameGreen{0, 255, 0};
// Clear of the strip, the tip icons and the guild's bubble.
constexpr float kHeightOnScreen = 268;

}  // namespace

MainuiHornBar::MainuiHornBar()
    : bar_(&Add<LayoutPanel>("chat_ui_cfg", "layout_horn_bar")),
      ticker_(&bar_->Place<HornTicker>("ph_ticker", HornTicker::Look{.font_size = kFontSize,
                                                                     .name_color = kNameGreen,
                                                                     .text_color = COLOR3B::YELLOW,
                                                                     .speed = kSpeed,
                                                                     .colours_colon = true})) {
  bar_->SetAnchor(kAnchorCenter);
  bar_->SetVisible(false);
  GetScope() +=
      ChatData::Instance().horn_arrived.Connect([this](const ChatLine& horn) { OpenHorn(horn); });
}

void MainuiHornBar::OnResize() { bar_->SetPosition({ContentSize().width / 2, kHeightOnScreen}); }

void MainuiHornBar::OpenHorn(const ChatLine& horn) {
  const bool is_local = horn->speaker_type == SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
  bar_->Image("img_horn").SetPicture(ResPath::GetMainui(is_local ? "horn_1" : "horn_2"));
  bar_->Image("img_reach").SetPicture(ResPath::GetMainui(is_local ? "word_benfu" : "word_kuafu"));
  RollAgainAndAgain(horn);

  using namespace actions;
  bar_->SetVisible(true);
  // Drops the countdown of the horn before. Without this, a horn that arrives 8 seconds into
  // another's 10 would be hidden after 2.
  bar_->StopAllActions();
  bar_->RunAction(Sequence({Delay(kShownSeconds), Hide(), Call([this] { ticker_->Stop(); })}));
}

// The callback holds its own copy of the line and calls this method again, so the roll has no
// count of its own; the Stop at the end of OpenHorn's sequence is what breaks the loop.
void MainuiHornBar::RollAgainAndAgain(const ChatLine& horn) {
  ticker_->Roll(*horn, [this, horn] { RollAgainAndAgain(horn); });
}

}  // namespace corvanth
