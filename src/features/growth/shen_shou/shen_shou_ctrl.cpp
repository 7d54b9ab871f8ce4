/*
 * Owns the beast-equipment data and its tip, has the pack mirrored from the server into that data,
 * and sends requests. Both the tour and a tapped cell open the tip through OpenEquipTip.
 */
#include "features/growth/shen_shou/shen_shou_ctrl.h"

#include "ui/windows/tour.h"

namespace corvanth {

// The tip keeps a reference to data_, which must therefore stay declared before tip_.
ShenShouCtrl::ShenShouCtrl() : tip_(std::make_unique<ShenShouEquipTip>(data_)) {
  RegisterMirror(data_.backpack);
  RegisterProtocol<CSShenshouOperaReq>();
  scope_ += Tour::Add(*tip_, [this] { OpenTipForTour(); });
}

ShenShouCtrl::~ShenShouCtrl() = default;

void ShenShouCtrl::SendShenshouOperaReq(SHENSHOU_REQ_TYPE type, int param_1, int param_2,
                                        int param_3, int param_4) {
  Send(CSShenshouOperaReq{type, param_1, param_2, param_3, param_4});
}

void ShenShouCtrl::OpenEquipTip(const ShenShouEquipItem& piece, ShenShouEquipTip::From from) {
  tip_->SetData(piece, from);
}

// The first piece of the pack.
void ShenShouCtrl::OpenTipForTour() {
  // Calling front() on an empty list is undefined, so an empty pack opens no tip.
  if (data_.backpack->grid_list.empty()) return;
  OpenEquipTip(data_.backpack->grid_list.front(), ShenShouEquipTip::FROM_SHENSHOU_BAG);
}

REGISTER_CONTROLLER(ShenShouCtrl);

}  // namespace corvanth
