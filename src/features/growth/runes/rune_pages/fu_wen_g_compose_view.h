#pragma once

#include <array>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "ui/lists/base_render.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A rune record drawn as its picture with its level in the corner.
class ComposeFuWenCell : public BaseRender<RuneGRecord> {
 public:
  explicit ComposeFuWenCell(const FuWenGData& data) : data_(data) {}

 private:
  void OnFlush() override;
  const FuWenGData& data_;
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
