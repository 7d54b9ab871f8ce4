#pragma once

#include <functional>
#include <memory>

#include "app/script/driver.h"
#include "base/files.h"
#include "measure.h"

namespace corvanth {
class Client;
namespace practice {
class Server;
}
}  // namespace corvanth

namespace corvanth::bench {

inline constexpr double kFrameBudgetMs = 16;

// The real client against the practice server. It paints in the background and batches each frame
// as it does in a window, but hands the batches to nobody.
class Rig {
 public:
  Rig();
  ~Rig();

  // Signs in as `veteran`, and waits until the scene is painted.
  void Enter();
  // Gives the client's time for a frame, in milliseconds. The server's is left out.
  double Frame();
  // The slowest of the frames that `play` takes. They keep real time, as the painting must.
  double SlowestFrame(const std::function<void(Driver&)>& play);
  // Waits for the painting under way.
  static void FinishPainting();

  // What a frame does after the update.
  std::function<void()> draw;

 private:
  TemporaryFolder save_;
  std::unique_ptr<practice::Server> server_;
  std::unique_ptr<Client> client_;
};

}  // namespace corvanth::bench
