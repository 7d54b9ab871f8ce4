/*
 * Passes other features' requests to the appearance controller and model, and turns the model's
 * table pointers into plain values for the caller.
 */
#include "features/growth/appearance/appearance_api.h"

#include "features/character/titles/titles_api.h"
#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/appearance/appearance_data.h"
#include "framework/util/common_data_manager.h"

namespace corvanth::appearance {

void SendOnOpenView(OPEN_VIEW_TYPE view_type) { AppearanceCtrl::SendOnOpenView(view_type); }

std::optional<ItemLook> GetFashionResByItemId(int item_id) {
  const AppearanceData& data = AppearanceData::Instance();
  const std::optional<AppearanceLook> look = data.GetFashionResByItemId(item_id);
  if (!look) return std::nullopt;
  ItemLook result{.look_id = look->look_id, .line = look->line};
  // A look found by item carries either a title row or an image row, so the other branch can read
  // the image without checking it.
  if (look->title) {
    result.title_id = look->title->title_id;
    result.power = titles::TitleCapability(result.title_id);
  } else if (const MountLineImageGradeRow* first =
                 data.GetMountLingChongImageUpgrade(look->line, look->image->image_id, 1)) {
    result.power = CommonDataManager::GetCapability(CommonDataManager::GetAttributteByClass(first));
  }
  return result;
}

}  // namespace corvanth::appearance
