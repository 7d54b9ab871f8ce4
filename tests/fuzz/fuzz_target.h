#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "app/client.h"
#include "base/files.h"
#include "engine/nodes/node_cleaner.h"

namespace corvanth {

// Each fuzzer defines this.
void Fuzz(std::string_view input);

// One headless client for the whole run, with a scratch folder laid over the shipped content.
class FuzzRig {
 public:
  // Never destroyed: libFuzzer ends the process from wherever it likes.
  static FuzzRig& Get() {
    static auto* rig = new FuzzRig;
    return *rig;
  }

  void WriteContent(std::string_view path, std::string_view bytes) const {
    const std::filesystem::path file = scratch_.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  FuzzRig() {
    std::atexit([] { std::filesystem::remove_all(Get().scratch_.Path()); });
  }

  TemporaryFolder scratch_;
  Client client_{{.base = {.content_roots = {scratch_.Path(), ContentRoot::ShippedFolder()}},
                  .platform = {.save_folder = scratch_.Path() / "save"},
                  .signs_in = false}};
};

}  // namespace corvanth

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvanth::FuzzRig::Get();
  corvanth::Fuzz({reinterpret_cast<const char*>(data), size});
  corvanth::NodeCleaner::Instance().EndFrame();
  return 0;
}
