#pragma once

#include <memory>

#include "base/singleton.h"
#include "features/guidance/want/want_data.h"

namespace corvanth {

class WantView;

// The become-stronger helper: owns its window, and takes the player where its rows point.
class WantHelper : public Singleton<WantHelper> {
 public:
  WantHelper();
  ~WantHelper();

  WantData& Data() { return data_; }
  void OpenWantView(std::optional<int> tab = {});
  void CloseWantView();
  void Go(const WantHelperRow& row);

 private:
  WantData data_;
  std::unique_ptr<WantView> want_view_;
  Scope scope_;
};

}  // namespace corvanth
