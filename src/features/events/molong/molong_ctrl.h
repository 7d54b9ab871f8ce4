#pragma once

#include <memory>

#include "base/singleton.h"
#include "features/events/molong/molong_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class MolongView;

// The stepping board: the server moves the role along it as it spends gold, and the client keeps
// the event's status itself, opening it from the eighth day of the server.
class MolongCtrl : public BaseController, public Singleton<MolongCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[MolongCtrl] attempt to create singleton twice!";

  static constexpr int kFirstOpenDay = 8;

  MolongCtrl();
  ~MolongCtrl() override;

  void Open();
  const MolongData& Data() const { return data_; }

 private:
  void OnMolongInfo();
  // Sets the event's status from the open day and the build.
  void DayChangeTwo();
  int CheckMolongRemind() const;

  MolongData data_;
  std::unique_ptr<MolongView> view_;
  bool is_remind_ = true;  // Until the board is first opened.
};

}  // namespace corvanth
