#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "protocol/message.h"
#include "support/expected_log.h"
#include "support/message_log.h"

namespace corvanth {

class Driver;
class Node;
struct ClientOptions;

namespace practice {
class Server;
}

// The whole client, headless and signed in to nothing: the test plays the server. Nodes are named
// by paths (app/script/node_query.h), and a step that cannot be taken fails the test.
class ClientTest : public testing::Test {
 protected:
  ClientTest();
  ~ClientTest() override;

  void SetUp() override { StartClient(); }
  // The chance to change the settings before the client is made.
  virtual void Configure(ClientOptions&) {}
  // Ends the client, if there is one, and makes a new one on the same save folder.
  void StartClient();

  // Delivers a server message through the codec, then lets the windows redraw.
  void Push(MessageRef message);
  // What the client has sent: Sent().Last<CSLanternRaise>(), .Count<T>(), .Clear().
  SentMessages& Sent();

  // Plays steps of a script (docs/scripts.md), one a line.
  void Play(std::string_view script, Origin origin = Origin::current());
  void Tap(std::string_view path, Origin origin = Origin::current());
  void Step(int frames = 1);
  void Wait(double seconds);
  // For `condition` to hold, at most that many seconds of the game's clock.
  [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds = 60);
  Driver& GetDriver();

  static Node* FindNode(std::string_view path);
  static bool IsShown(std::string_view path) { return FindNode(path) != nullptr; }
  // The words of the node and of those below it; "<not shown>" without one.
  static std::string TextOf(std::string_view path);
  // Whether any node on the screen shows these words.
  static bool Shows(std::string_view words);
  // The pictures on a window's title plate; a title drawn as a picture stands there.
  static std::vector<std::string> TitlePictures(std::string_view view);

  // Saves NAME.png into the folder that CORVANTH_SHOTS names, if that is set.
  static void SaveShot(std::string_view name);
  // Lays a file over the shipped content. It takes effect for whatever has not been loaded yet.
  void WriteContent(std::string_view path, std::string_view bytes);

  // The practice realm may start as one merged with others that many days ago.
  void StartServer(std::optional<int> merged_days_ago = {});
  practice::Server& Server();

 private:
  struct Rig;

  std::unique_ptr<Rig> rig_;
};

// The same against the practice server, over real sockets. Begin with Play("enter veteran").
class PracticeTest : public ClientTest {
 protected:
  PracticeTest() { StartServer(); }
};

}  // namespace corvanth
