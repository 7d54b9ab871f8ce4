#pragma once

namespace corvanth {

// Why a connection was closed on purpose.
enum class DisconnectReason { kNormal, kMultiLogin };

}  // namespace corvanth
