#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "engine/nodes/node.h"

namespace corvanth {

// How the currency bars learn the main role's balances. The role's model plugs into both.
struct RoleBalances : Singleton<RoleBalances> {
  Seam<int64_t(const std::string& attribute)> value{"value"};
  Signal<> changed;
};

// The player's balances, each an icon and a number, kept up to date:
//   CommonBar::AddTo(*GetRootNode(), {"gold", "bind_gold"});
class CommonBar : public Node {
 public:
  static constexpr float Width = 640;
  static constexpr float Height = 50;
  static constexpr float kItemPitch = 150;

  // `top_right` is in the parent's space. Without it, the bar stands on a window's frame.
  static CommonBar& AddTo(Node& parent, const std::vector<std::string>& attributes,
                          std::optional<Vec2> top_right = {});

  explicit CommonBar(const std::vector<std::string>& attributes = {});

  // From left to right, against the bar's right end.
  void SetBar(const std::vector<std::string>& attributes);

 private:
  void AddItem(const std::string& attribute, float x);
};

}  // namespace corvanth
