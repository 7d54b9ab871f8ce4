#include "features/character/titles/titles_api.h"

#include "features/character/titles/title_data.h"

namespace corvanth::titles {

int64_t TitleCapability(int title_id) { return TitleData::GetTitleCapabilityByID(title_id); }

}  // namespace corvanth::titles
