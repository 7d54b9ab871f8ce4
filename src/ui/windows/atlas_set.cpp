/*
 * Loads a window's atlases at once or asynchronously, and records each one that arrived so that
 * Release gives back exactly those. A single failure releases the whole set.
 */
#include "ui/windows/atlas_set.h"

#include "base/log.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {

bool AtlasSet::Load(std::span<const std::string> paths) {
  if (is_loaded_) return true;
  for (const std::string& path : paths) {
    if (!ResourceMgr::Instance().loadPlist(path)) {
      ErrorLog("XuiBaseView:CreateUI fail 1:%s", path);
      Release();
      return false;
    }
    // Recorded only after success, so a failure further on releases just the atlases before it.
    loaded_path_list_.push_back(path);
  }
  return is_loaded_ = true;
}

void AtlasSet::AsyncLoad(std::span<const std::string> paths, std::function<void(bool)> done) {
  if (paths.empty()) is_loaded_ = true;
  if (is_loaded_) return done(true);

  const auto on_atlas = [this, done, count = paths.size()](const std::string& path, bool loaded) {
    const auto report = done;  // Release destroys this lambda.
    if (!loaded) {
      ErrorLog("XuiBaseView:AsyncLoadPlist fail:%s", path);
      Release();
      return report(false);
    }
    loaded_path_list_.push_back(path);
    // Each arrival adds one path, repeated ones included, so with three paths the third arrival
    // completes the set.
    is_loaded_ = loaded_path_list_.size() == count;
    if (is_loaded_) report(true);
  };
  for (const std::string& path : paths) {
    loads_ += ResourceMgr::Instance().asyncLoadPlist(path, on_atlas);
  }
}

void AtlasSet::Release() {
  // Dropped first, so that no pending load reports into a set that has been emptied.
  loads_.Clear();
  for (const std::string& path : loaded_path_list_) ResourceMgr::Instance().releasePlist(path);
  loaded_path_list_.clear();
  is_loaded_ = false;
}

}  // namespace corvanth
