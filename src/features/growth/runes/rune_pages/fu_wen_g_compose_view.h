#pragma once

#include <array>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "ui/lists/base_render.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ModelAnimate;
class NumberBar;
class Sprite;

// A rune record drawn as its picture, ringed in its quality, with its level in digit pictures in
// the bottom-right corner.
class ComposeFuWenCell : public BaseRender<RuneGRecord> {
 public:
  static constexpr std::string_view kBgTa = "img_bg_ta";
  static constexpr std::string_view kQualityIcon = "img_quality";
  static constexpr std::string_view kLevelDigits = "num_level";
  static constexpr std::string_view kTzTypeIcon = "img_tz_type";
  static constexpr std::string_view kShenEffect = "eff_shen";

  explicit ComposeFuWenCell(const FuWenGData& data) : data_(data) {}

  // A cell that is not open takes no rune: it keeps what it shows and logs the attempt.
  void SetData(const RuneGRecord& record);
  void SetOpen(bool is_open) { is_open_ = is_open; }
  bool IsOpen() const { return is_open_; }

  // A picture of the loaded atlas, centred over the cell.
  void SetQualityIcon(std::string_view path);
  // The level in digit pictures at the bottom right, while the corner is switched on.
  void SetRightBottomImageNumText(int value);
  void SetRightBottomTexVisible(bool shown);
  // What the cell shows under no rune, washed grey; a rune with a row covers it.
  void SetBgTa(std::string_view path);
  // The suit-type mark in the top-left corner. Drawing a rune hides it again.
  void SetTzTypeIcon(bool show, int type);
  void SetIsTzType(bool is_tz_type) { is_tz_type_ = is_tz_type; }
  bool IsTzType() const { return is_tz_type_; }
  // A looping effect laid over the cell; hiding it removes it.
  void SetShenEffect(bool show, int effect_id);

 private:
  void OnFlush() override;
  void ClearAllParts();

  const FuWenGData& data_;
  Handle<Sprite> bg_ta_;
  Handle<Sprite> quality_icon_;
  Handle<NumberBar> level_digits_;
  Handle<Sprite> tz_type_icon_;
  Handle<ModelAnimate> shen_effect_;
  bool is_open_ = true;
  bool shows_right_bottom_ = true;
  bool is_tz_type_ = false;
};

// Three bag runes as stuff, sent to the server to be composed into one; the result cell shows
// what the server made.
class FuWenGComposeView : public XuiBaseView {
 public:
  explicit FuWenGComposeView(FuWenGData& data);
  ~FuWenGComposeView() override;

  void ComposeReset();
  void ComposeCellCallBack(int slot);
  // The rune the player chose in the inlay pop-up for the slot last tapped.
  void SetStuffCellDataList(const RuneGRecord& record);
  void ComposeHandler();
  void ComposeResultSetdata(const RuneGRecord& record);
  // The stuff cell of a slot, 1 to 3; null before the window is built.
  ComposeFuWenCell* ComposeCell(int slot) const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int /*index*/) override { ComposeReset(); }
  void ReleaseCallBack() override;

  void SetComposeItemInfo(const RuneGRecord& record);
  void DrawSlots();
  static void SendCompose(const std::map<int, RuneGRecord>& slots);

  FuWenGData& data_;
  int click_type_ = 0;
  std::array<Handle<ComposeFuWenCell>, FuWenGData::kComposeSlots> compose_cell_;
  Handle<ComposeFuWenCell> compose_result_cell_;
  Token compos_window_;
};

}  // namespace corvanth
