#pragma once

#include "base/handle.h"
#include "base/token.h"
#include "protocol/kuafu_3v3.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuPVPData;

// A fighter's row of the finish view: name, kills, strongholds taken, honour won and assists,
// on the colour of the fighter's side, with the MVP's mark.
class Kf3V3ResultItemRender : public UnmarkedRender<CrossMultiuserParticipant> {
 protected:
  void OnFlush() override;
};

// The end of a three-against-three: won or lost, and the six fighters' rows. Its two buttons
// take the player home; left alone it closes after ten seconds and the player stays.
class KfPVPFisish : public XuiBaseView {
 public:
  static constexpr double kCloseSeconds = 10;

  explicit KfPVPFisish(const KuafuPVPData& data);
  ~KfPVPFisish() override;

  void QuiteScene();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  const KuafuPVPData& data_;
  Handle<ListView<Kf3V3ResultItemRender>> list_;
  Token close_timer_;
};

}  // namespace corvanth
