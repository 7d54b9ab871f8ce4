#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"

namespace corvanth {

class AnimateSprite;

// A page whose event is played in another window: its description and one button, titled by the
// first field of the row's "title#..." (none: no button), which puts the hall away and opens
// that window. Until a window answers the route, the hall stays behind the router's "coming
// soon".
class ActWindowLinkView : public ActBaseDescView {
 public:
  ActWindowLinkView(const OperatorPageArgs& args, std::string_view module);

 private:
  void OnClickTopButton() const;

  std::string module_;
};

// The stepping board's page: a button to the board.
class ActMoLongView final : public ActWindowLinkView {
 public:
  explicit ActMoLongView(const OperatorPageArgs& args);
};

// The month card's page. Its row's "title#bought title#module#tab" titles the button by whether
// the card was bought; a module sends the player to that window (the hall stays open), and
// without one an unbought card is bought from here. A bought card lights the button while its
// reward of the day waits.
class ActMonthCardView final : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_month_card";
  static constexpr int kLight = 3042;

  explicit ActMonthCardView(const OperatorPageArgs& args);

  void RefreshView(std::string_view flush_param) override;

 private:
  void SetClickName();
  void OnClickTopButton();
  void ShowLight(bool shown);

  std::vector<std::string> fields_;  // Of top_btn.
  Handle<AnimateSprite> light_;
  Token payment_question_;
};

}  // namespace corvanth
