#pragma once

#include "framework/tables/baby_table.h"
#include "framework/tables/table.h"
#include "protocol/marry_baby_rows.h"

namespace corvanth {}  // namespace corvanth
