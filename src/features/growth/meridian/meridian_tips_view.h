#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/singleton.h"
#include "features/growth/meridian/meridian_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The meridian titles: the one reached and the next, each with its six bonuses and the level that
// reaches it, for the training or for the root bone.
class MeridianTipsView : public XuiBaseView, public Singleton<MeridianTipsView> {
 public:
  // The plain rule would let a second pop-up take the first one's place; here the first stays,
  // since a replaced Instance() would name a destroyed pop-up once either of the two went.
  static constexpr const char* kSecondCopyLog =
      "[MeridianTipsView] Attemp to create a singleton twice !";

  enum VIEW_TAB : int { JINGMAI = 1, GENGU = 2 };

  explicit MeridianTipsView(const MeridianData& data);

  // Opens it in the form that the titles call for: both, the current one, or the next one; with
  // neither it opens nothing.
  void OpenFor(int tab_type);
  void SetTipsParam(int tab_type, Size size, std::optional<std::string> layout_name);

 private:
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void AdjustTipsWindow();
  void ShowTitle(std::string_view prefix, const MentalityTitleRow& row);

  const MeridianData& data_;
  int tab_type_ = JINGMAI;
  Size tips_size_ = {};
  std::optional<std::string> layout_name_;
};

}  // namespace corvanth
