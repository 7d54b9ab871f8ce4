#pragma once

#include <vector>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class MapData;

// The limited-time treasure realm: its rewards, the keys the role carries, the stay left, and the
// buttons to fetch or use a key, enter and read the rules. The labels change only when the server
// says, never on the tap itself.
class MapDaBaoView : public XuiBaseView {
 public:
  explicit MapDaBaoView(const MapData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;

  void OnClickHaloUsKey() const;
  static void OnClickHaloEnterScene();
  static void OnClickToTips();

  const MapData& data_;
  std::vector<Handle<BaseCell>> cells_;
};

}  // namespace corvanth
