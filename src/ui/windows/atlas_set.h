#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/token.h"

namespace corvanth {

// The atlases of one window: all of them loaded, or none.
class AtlasSet {
 public:
  AtlasSet() = default;
  AtlasSet(const AtlasSet&) = delete;
  ~AtlasSet() { Release(); }

  bool IsLoaded() const { return is_loaded_; }
  bool Load(std::span<const std::string> paths);
  // `done` hears whether all of them loaded: at once, if there is nothing to wait for.
  void AsyncLoad(std::span<const std::string> paths, std::function<void(bool)> done);
  // Aborts the loads under way too.
  void Release();

 private:
  std::vector<std::string> loaded_path_list_;
  bool is_loaded_ = false;
  Scope loads_;
};

}  // namespace corvanth
