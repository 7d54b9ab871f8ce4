#pragma once

#include <memory>

#include "features/dungeons/infinite_hell/infinite_hell_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class InfiniteHellTask;
class InfiniteHellView;

// The endless realm: the entry window outside, the layer panel inside, and the way down through
// each layer's exit door.
class InfiniteHellCtrl : public BaseController, public Singleton<InfiniteHellCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[InfiniteHellCtrl] attempt to create singleton twice!";

  InfiniteHellCtrl();
  ~InfiniteHellCtrl() override;

  InfiniteHellData& Data() { return data_; }

  void Open();
  void OpenInfiniteHellTask();
  void CloseInfiniteHellTask();
  // 0 from outside the realm, otherwise the layer to go down to.
  static void SendWuJinShenYuEnterReq(int level) { Send(CSWuJinShenYuEnterReq{.level = level}); }

 private:
  void OnWuJinShenYuSceneInfo(const SCWuJinShenYuSceneInfo& info);
  void ItemChangeCallBack(int item_id);
  // The exit door of a layer leads one layer down, once the realm has said where the player is.
  void OnExitDoor() const;

  // Made in this order and ended in the reverse one. The plain rule would end the window, then
  // the model, then the panel, which would leave the panel reading a model already gone.
  std::unique_ptr<InfiniteHellView> view_;
  InfiniteHellData data_;
  std::unique_ptr<InfiniteHellTask> task_;
};

}  // namespace corvanth
