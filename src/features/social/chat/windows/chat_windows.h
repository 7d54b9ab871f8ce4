#pragma once

namespace corvanth {

// The windows that ChatCtrl owns.
class ChatWindows {};

}  // namespace corvanth
