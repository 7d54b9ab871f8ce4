#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/tower/welkin_rows.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class FuWenJieSuoItemRender;

// A rune attribute's value as the card shows it: "+150" as "+1.5%" for the attributes that are
// shares.
std::string RuneAttrValueText(int attr_type, int64_t value);

// Shown before the next-floor panel when a floor unlocks runes; it hands over to that panel when
// it closes, by its button or after half a minute.
class FuWenJieSuoView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "next_level";

  FuWenJieSuoView();

  void SetEndData(std::vector<RuneFetchRow> runes) { end_data_ = std::move(runes); }
  void SetDataForNextView(const CommonPassVo& pass) { next_view_data_ = pass; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;
  void PlaceCards();
  void OnClose();

  std::optional<std::vector<RuneFetchRow>> end_data_;
  std::optional<CommonPassVo> next_view_data_;
  std::vector<Handle<FuWenJieSuoItemRender>> cards_;
};

}  // namespace corvanth
