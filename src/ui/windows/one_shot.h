#pragma once

#include <memory>

#include "base/token.h"

namespace corvanth {

class XuiBaseView;

// Opens a window that is used once. It goes when it closes, or without a word when the token ends.
Token OpenOnce(std::unique_ptr<XuiBaseView> view);

}  // namespace corvanth
