#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class DefenseFbData;
class Node;
class NumberBar;
struct BuildTowerFbInfo;

// One line of the run's rewards: its words, its colour and how many.
struct DefenseRewardEntry {
  std::string text;
  Color color;
  int count = 0;
};

// The rewards of a run, in the order they are listed: souls by colour grade, then soul stones,
// then soul fragments; only those above 0.
std::vector<DefenseRewardEntry> DefenseRewardEntries(const BuildTowerFbInfo& info);

// The tower-defence buttons in the top right corner: start the next wave now, call an extra boss
// for gold (whose confirmation may switch on automatic calls), and the rewards gained, listed
// while the button is held down.
class DefenseFbSceneBtnView : public XuiBaseView {
 public:
  static constexpr int kRewardRows = 6;
  static constexpr float kRowHeight = 30;
  static constexpr float kListPadding = 50;

  explicit DefenseFbSceneBtnView(DefenseFbData& data);
  ~DefenseFbSceneBtnView() override;

  // Starts the boss button's wobble with true; does nothing before the panel is built.
  void ShowBossBtnAction(bool flag);
  void ShowBossBtnStartImg();
  // Slides the panel up out of the way, or back.
  void OnChangeFbSceneBtnView(bool flag);
  void OnClickDefenseStart();
  void OnClickDefenseBoss();
  void OnClickDefenseAward(bool held);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void BuildConfirmation();

  DefenseFbData& data_;
  std::unique_ptr<Alert> boss_alert_;
  Handle<NumberBar> award_total_;
  Vec2 boss_hint_rest_;
  Vec2 start_hint_rest_;
  Vec2 root_rest_;
};

}  // namespace corvanth
