#pragma once

#include <cstdint>
#include <string_view>

#include "ui/controls/number_bar.h"

namespace corvanth {

// Digit fields of CommonDataManager. They are nodes, so they live with the controls rather than
// beside the attribute arithmetic.
//   NumberBar& level = CommonDataManager::CreateLabelAtlasImage(cell, NumberBarGravity::Right);
//   CommonDataManager::SetUiLabelAtlasImage(12, level, ResPath::GetCommon("num_100_"));
namespace CommonDataManager {

// An empty field of digit pictures, a child of `parent` and as large as it. The digits stand
// against the side that the gravity names, centred in the field's height. Nothing is drawn until
// a number is written into it.
NumberBar& CreateLabelAtlasImage(Node& parent, NumberBarGravity gravity = NumberBarGravity::Left);

// Writes a number in the digit pictures whose paths begin with `digits`, such as
// "res/xui/common/green_num_". Writing the shown number again redraws nothing.
void SetUiLabelAtlasImage(int64_t number, NumberBar& field, std::string_view digits);

}  // namespace CommonDataManager
}  // namespace corvanth
