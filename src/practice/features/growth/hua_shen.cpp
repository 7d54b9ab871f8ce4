// Transformations: each level request takes its essence (or gold for what is missing) and adds
// evolution progress, answered by an operation result that lets a one-key run go on or stops it;
// the image is worn or taken off; guardian spirits take jade and gain experience.

#include <algorithm>
#include <array>

#include "base/maths.h"
#include "framework/tables/hua_shen_table.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/game_enum.h"
#include "protocol/huashen.h"
#include "protocol/huashen_rows.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

constexpr int kForms = GameEnum::HUASHEN_MAX_ID;
constexpr int kSpirits = GameEnum::HUASHEN_SPIRIT_MAX_ID_LIMIT + 1;
constexpr int kMaterialGold = 20;  // A missing piece of essence or jade, bought.
constexpr int kProgressPerRequest = 100;
constexpr int kEssence = 61300;
constexpr int kVeteranEssence = 14;
constexpr int kExpPerUpgrade = 50;
constexpr int kAutoUpgrades = 10;  // An automatic spirit upgrade feeds up to this many.

struct HuaShenState {
  static constexpr std::string_view kSaveName = "huashen";
  SCHuaShenAllInfo info;
  std::vector<std::vector<HuaShenSpiritRecord>> spirits;  // By transformation, then spirit.
  FIELDS(info, spirits)

  void Init(Role& role) {
    info.activie_flag.assign(kForms, 0);
    info.level_info_list.assign(kForms, {});
    info.cur_huashen_id = -1;
    spirits.assign(kForms, std::vector<HuaShenSpiritRecord>(kSpirits));
    if (!role.is_veteran) return;
    // The fourth stands at the top of its rows.
    constexpr std::array<int, 4> kLevels = {3, 1, 5, 10};
    for (int id = 0; id < std::ssize(kLevels); ++id) {
      info.activie_flag[id] = 1;
      info.level_info_list[id] = {.level = kLevels[id], .jinhua_val = 40 * id};
    }
    info.cur_huashen_id = 0;
    spirits[0] = {{2, 120}, {1, 60}, {0, 30}, {0, 0}, {3, 900}};
  }
};

class HuaShen : public Feature {
 public:
  explicit HuaShen(Server& server) : Feature(server) {
    On(&HuaShen::OnRequest);
    // Enough essence for the storm roc's next level, though not for the emberfang's.
    Use<Bag>().AddVeteranKit({{kEssence, kVeteranEssence}});
  }

  void OnEnter(Player& player) override {
    player.Send(player.State<HuaShenState>().info);
    for (int id = 0; id < kForms; ++id) SendSpirits(player, id);
  }

 private:
  void OnRequest(Player& player, const CSHuaShenOperaReq& request) {
    switch (request.req_type) {
      case HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_ALL_INFO:
        return OnEnter(player);
      case HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UP_LEVEL:
        return player.Send(SCOperateResult{MODULE_OPERATE_TYPE::OP_HUASHEN_UPLEVEL,
                                           UpLevel(player, request) ? 1 : 0});
      case HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_CHANGE_IMAGE:
        return ChangeImage(player, request.param_1);
      case HUASHEN_REQ_TYPE::HUASHEN_REQ_TYPE_UPGRADE_SPIRIT:
        return UpgradeSpirit(player, request);
    }
  }

  void SendSpirits(Player& player, int id) {
    const auto& spirits = player.State<HuaShenState>().spirits;
    if (const auto* list = At(spirits, id)) player.Send(SCHuaShenSpiritInfo{id, *list});
  }

  const HuaShenLevelRow* LevelRow(int id, int level) const {
    for (const HuaShenLevelRow& row : Table<HuaShenTable>().huashen_level) {
      if (row.id == id && row.level == level) return &row;
    }
    return nullptr;
  }

  const HuaShenSpiritRow* SpiritRow(int spirit, int level) const {
    for (const HuaShenSpiritRow& row : Table<HuaShenTable>().huashen_spirit) {
      if (row.id == spirit && row.level == level) return &row;
    }
    return nullptr;
  }

  bool TakeOrBuy(Player& player, int item_id, int num, bool buys) {
    if (!buys && Bag::Count(player, item_id) < num) return false;
    return Use<Bag>().TakeOrBuy(player, item_id, num, kMaterialGold);
  }

  // True while another request may follow: paid for, and the top not reached.
  bool UpLevel(Player& player, const CSHuaShenOperaReq& request) {
    SCHuaShenAllInfo& info = player.State<HuaShenState>().info;
    const int id = request.param_1;
    HuaShenLevelInfo* level = At(info.level_info_list, id);
    const int* active = At(info.activie_flag, id);
    if (!level || !active || *active != 1) {
      player.Refuse("That transformation is not yours yet.");
      return false;
    }
    const HuaShenLevelRow* next = LevelRow(id, level->level + 1);
    if (!next) {
      player.Refuse("Fully evolved.");
      return false;
    }
    if (!TakeOrBuy(player, next->stuff_id, next->stuff_num, request.param_2 == 1)) {
      player.Refuse("Not enough essence.");
      return false;
    }
    level->jinhua_val += kProgressPerRequest;
    if (level->jinhua_val >= next->jinhua_val) {
      level->jinhua_val = 0;
      ++level->level;
    }
    player.Send(info);
    return LevelRow(id, level->level + 1) != nullptr;
  }

  void ChangeImage(Player& player, int id) {
    SCHuaShenAllInfo& info = player.State<HuaShenState>().info;
    const int* active = At(info.activie_flag, id);
    if (!active || *active != 1) return player.Refuse("That transformation is not yours yet.");
    info.cur_huashen_id = info.cur_huashen_id == id ? -1 : id;
    player.Send(info);
  }

  void UpgradeSpirit(Player& player, const CSHuaShenOperaReq& request) {
    auto* spirits = At(player.State<HuaShenState>().spirits, request.param_1);
    HuaShenSpiritRecord* record = spirits ? At(*spirits, request.param_2) : nullptr;
    if (!record) return player.Refuse("No such guardian spirit.");
    const int feeds = request.param_3 == 1 ? kAutoUpgrades : 1;
    int fed = 0;
    for (int feed = 0; feed < feeds; ++feed) {
      const HuaShenSpiritRow* row = SpiritRow(request.param_2, record->level);
      if (!row || !SpiritRow(request.param_2, record->level + 1)) break;
      if (!TakeOrBuy(player, row->consume_item_id, row->consume_item_count, true)) break;
      ++fed;
      record->exp_val += kExpPerUpgrade;
      if (record->exp_val < row->need_exp_val) continue;
      record->exp_val -= row->need_exp_val;
      ++record->level;
      break;  // A new level ends an automatic upgrade, so the player sees it.
    }
    if (fed == 0) return player.Refuse("The spirit cannot take more now.");
    SendSpirits(player, request.param_1);
  }
};

}  // namespace

REGISTER_FEATURE(HuaShen);

}  // namespace corvanth::practice
