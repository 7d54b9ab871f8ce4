#pragma once

#include "features/hud/hud.h"
#include "features/hud/parts/hud_piece.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class Label;
class RichText;
class Sprite;
struct Touch;

// One effect on the counter's touch bar: its picture, and under it the time it has left.
class EffectIconRender : public Node {
 public:
  static constexpr Size kSize{88, 88};
  // An effect that lasts this long or longer counts as lasting for good: its time is not shown.
  static constexpr double kEndless = 864000;

  EffectIconRender();
  // None hides the icon; an effect shows from now on.
  void SetData(std::optional<HudBuff> buff);
  const std::optional<HudBuff>& GetData() const { return data_; }
  void UpdateEffectTime();
  const Label& TimeLabel() const { return text_time_; }
  // "01:02:05" from an hour up, "02:05" below it, and "00:00" once nothing is left.
  static std::string FormatSecond(double seconds);

 private:
  std::optional<HudBuff> data_;
  double begin_time_ = 0;  // Frame time of the last SetData.
  Sprite& img_icon_;
  Label& text_time_;
};

// The number of the main role's effects in digits beside its word, below the head panel.
class BuffCounter : public HudPiece {
 public:
  BuffCounter();

  void OpenCallback() override;
  void Refresh() override;
  // Every icon of the touch bar counts its time down anew.
  void UpdateEffectTime();

 private:
  // Beside the counter hangs a bar of effect icons that a finger runs along, each describing
  // itself while the finger is on it. Nothing hands the bar its icons, so it stays hidden and its
  // touch finds none; the buff list behind the counter is what players read.
  void BuildBuffBar();
  void OnTouchBuffBar(const Touch& touch);
  void ShowBuffDesc(const EffectIconRender& icon);

  NumberBar& number_;
  Node& layout_buff_bar_;
  std::vector<EffectIconRender*> mainrole_effect_icon_list_;
  EffectIconRender* cur_effect_icon_ = nullptr;
  Node* layout_buff_desc_ = nullptr;  // Made when first needed.
  RichText* rich_buff_desc_ = nullptr;
};

// An effect, and the frame time at which the list was filled, so that its row may be drawn at any
// moment.
struct ListedBuff {
  HudBuff buff;
  double filled_at = 0;
};

// A row of the list. Rows are not chosen, so none shows a mark when tapped.
class MainuiBuffItem : public UnmarkedRender<ListedBuff> {
 private:
  void OnFlush() override;
  void UpdataNextTime();
};

// The list behind the counter, as it stood when it was opened. A tap beside it closes it.
class MainuiBuff : public HudPiece {
 public:
  static constexpr int kZOrder = 999;  // Over all else of its layer, so that a tap anywhere closes.

  MainuiBuff();
  // Does nothing without an effect to show.
  void BuffOpen();

 private:
  void OnResize() override;

  ListView<MainuiBuffItem>& list_;
};

}  // namespace corvanth
