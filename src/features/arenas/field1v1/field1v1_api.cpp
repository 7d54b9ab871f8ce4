/*
 * Forwards to the arena's controller when there is one; without it the rank is empty and no window
 * opens.
 */
#include "features/arenas/field1v1/field1v1_api.h"

#include "features/arenas/field1v1/field1v1_ctrl.h"

namespace corvanth::field1v1 {

std::optional<int> GetBestRank() {
  Field1v1Ctrl* ctrl = Field1v1Ctrl::TryInstance();
  return ctrl ? ctrl->Data().GetBestRank() : std::nullopt;
}

void OpenTiaoZhanPanel() {
  if (Field1v1Ctrl* ctrl = Field1v1Ctrl::TryInstance()) ctrl->OpenTiaoZhanPanel();
}

}  // namespace corvanth::field1v1
