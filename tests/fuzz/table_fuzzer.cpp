#include "features/character/talents/talent_data.h"
#include "framework/tables/table.h"
#include "fuzz_target.h"
#include "platform/settings.h"
#include "player/unlock/fun_open_row.h"
#include "protocol/item_config.h"

namespace corvanth {

struct ItemRows {
  std::map<int, ItemConfig> rows;
  FIELDS(rows)
};

template <typename T>
static void ReadAs(const Json& json) {
  for (const UnknownKeys unknown : {UnknownKeys::kReject, UnknownKeys::kIgnore}) {
    T table{};
    if (ReadTable(json, ValueRef::Of(table), unknown)) ToJson(table).Dump();
  }
}

void Fuzz(std::string_view input) {
  const Result<Json> json = Json::Parse(input);
  if (!json) return;
  ReadAs<TalentTable>(*json);
  ReadAs<FunOpenTable>(*json);
  ReadAs<ItemRows>(*json);
  static_cast<void>(FromJson<ClientSettings>(*json));
}

}  // namespace corvanth
