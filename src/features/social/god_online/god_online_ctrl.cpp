/*
 * Stores the announced top player and then opens the window, in that order, because the window
 * reads the same data_ by reference. The tour opens it with the player's own role at rank 1.
 */
#include "features/social/god_online/god_online_ctrl.h"

#include "features/social/god_online/god_online_view.h"
#include "player/role/role_data.h"
#include "ui/windows/tour.h"

namespace corvanth {

GodOnlineCtrl::GodOnlineCtrl() : view_(std::make_unique<GodOnlineView>(data_)) {
  RegisterProtocol(&GodOnlineCtrl::BackSCCapabilityRankTopInfo);
  scope_ += Tour::Add(*view_, [this] {
    data_.SetDataInfo({RoleData::Vo().role_id, 1});
    Open();
  });
}

// Defined where GodOnlineView is complete, which unique_ptr needs to delete it.
GodOnlineCtrl::~GodOnlineCtrl() = default;

void GodOnlineCtrl::Open() {
  view_->Open();
  view_->Flush();
}

// A lower role keeps the notice without seeing it.
void GodOnlineCtrl::BackSCCapabilityRankTopInfo(const SCCapabilityRankTopInfo& info) {
  data_.SetDataInfo(info);
  if (RoleData::Vo().level >= kLeastLevel) Open();
}

REGISTER_CONTROLLER(GodOnlineCtrl);

}  // namespace corvanth
