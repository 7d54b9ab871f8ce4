#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/base_controller.h"
#include "protocol/flower.h"

namespace corvanth {

class FlowerBackView;
class FlowerView;

// Whom a flower goes to.
struct FlowerReceiver {
  int64_t role_id = 0;
  std::string role_name;
};

// Giving flowers: the send window, the pop-up of a flower received, and the rains they make.
class FlowerCtrl : public BaseController, public Singleton<FlowerCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[FlowerCtrl] attempt to create singleton twice!";

  FlowerCtrl();
  ~FlowerCtrl() override;

  // Asks for a receiver; a flower kind of that item id stands chosen.
  void Open(std::optional<int> item_id = {});
  void OpenSendFlowerView(int64_t role_id, std::string role_name);
  static void SendGiveFlower(int grid_index, int item_id, int64_t target_uid);

  // The last flower given that this client heard of.
  const SCGiveFlower& Data() const { return data_; }

 private:
  void OnGiveFlowerHandler(const SCGiveFlower& gift);

  SCGiveFlower data_;
  std::unique_ptr<FlowerView> view_;
  std::unique_ptr<FlowerBackView> back_view_;
};

}  // namespace corvanth
