/*
 * Gives callers a title's power and description as plain values, so that they need not include
 * TitleData or its rows.
 */
#include "features/character/titles/titles_api.h"

#include "features/character/titles/title_data.h"

namespace corvanth::titles {

int64_t TitleCapability(int title_id) { return TitleData::GetTitleCapabilityByID(title_id); }

std::optional<std::string> TitleDesc(int title_id) {
  const TitleRow* row = TitleData::GetTitleConfig(title_id);
  if (!row) return std::nullopt;
  return row->desc;
}

}  // namespace corvanth::titles
