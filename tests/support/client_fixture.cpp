/*
 * Runs a whole client under test in frames that advance the practice server first, if there is
 * one, and then the client. Taps, steps, waits and scripts all go through one driver, which calls
 * back for each such frame. The rig holds what these calls share: the scratch folder, the server,
 * the client and the log of sent messages. A server has to be started before the client, which
 * takes its settings from it and signs in only if it exists.
 */
#include "support/client_fixture.h"

#include <cstdlib>

#include "app/client.h"
#include "app/script/node_query.h"
#include "app/script/script_runner.h"
#include "base/files.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "framework/game_net.h"
#include "practice/server.h"

namespace corvanth {
namespace {

constexpr int kFramesToRedraw = 3;

// The failure is fatal but returns only from this function, so the calling test runs on. Passing
// the caller's origin makes the report point at the test's own line.
void Check(const Result<>& result, const Origin& origin = Origin::current()) {
  if (result) return;
  GTEST_FAIL_AT(origin.file_name(), static_cast<int>(origin.line())) << result.Message();
}

}  // namespace

struct ClientTest::Rig {
  std::vector<std::filesystem::path> ContentRoots() const {
    // WriteContent writes into the front entry, so the scratch folder has to stay first.
    return {scratch.Path() / "content", ContentRoot::ShippedFolder()};
  }

  void RunFrame(double seconds) {
    if (server) server->Advance(seconds);
    client->RunFrame(seconds);
  }

  // Members are destroyed from the bottom up: the log goes before the client, the client before
  // the server, and the scratch folder last.
  TemporaryFolder scratch;
  std::unique_ptr<practice::Server> server;
  std::optional<Client> client;
  std::optional<SentMessages> sent;
  Driver driver{[this](double seconds) { RunFrame(seconds); }};
};

ClientTest::ClientTest() : rig_(std::make_unique<Rig>()) {}
ClientTest::~ClientTest() = default;

void ClientTest::StartServer(std::optional<int> merged_days_ago) {
  auto started = practice::Server::Start(
      {.content_roots = rig_->ContentRoots(), .merged_days_ago = merged_days_ago});
  ASSERT_TRUE(started) << started.Message();
  rig_->server = std::move(*started);
}

// Needs a successful StartServer first; the pointer is null until then.
practice::Server& ClientTest::Server() { return *rig_->server; }

void ClientTest::StartClient() {
  ClientOptions options;
  options.base.content_roots = rig_->ContentRoots();
  options.platform.save_folder = rig_->scratch.Path() / "save";
  options.signs_in = rig_->server != nullptr;
  if (rig_->server) options.settings = rig_->server->Settings();
  // Comes after the settings above, so that a test's override has the last word.
  Configure(options);
  // The new log is connected only once the new client stands, so it starts empty and holds nothing
  // sent during the client's construction.
  rig_->sent.reset();
  rig_->client.reset();
  rig_->client.emplace(std::move(options));
  rig_->sent.emplace();
}

void ClientTest::Push(MessageRef message) {
  GameNet::Instance().Deliver(message);
  Step(kFramesToRedraw);
}

SentMessages& ClientTest::Sent() { return *rig_->sent; }

void ClientTest::Play(std::string_view script, Origin origin) {
  Check(RunScript(rig_->driver, script), origin);
}

void ClientTest::Tap(std::string_view path, Origin origin) {
  Check(rig_->driver.Tap(path), origin);
}
void ClientTest::Step(int frames) { rig_->driver.Step(frames); }
void ClientTest::Wait(double seconds) { rig_->driver.Wait(seconds); }

bool ClientTest::WaitFor(const std::function<bool()>& condition, double seconds) {
  return rig_->driver.WaitFor(condition, seconds);
}

Driver& ClientTest::GetDriver() { return rig_->driver; }

Node* ClientTest::FindNode(std::string_view path) { return FindShownNode(path); }

std::vector<std::string> ClientTest::TitlePictures(std::string_view view) {
  std::vector<std::string> pictures;
  const Node* plate = FindShownNode(std::string(view) + "/layout_commmon_panel3");
  if (!plate) return pictures;
  // Looks at direct children only; a sprite nested deeper is not listed.
  for (const std::unique_ptr<Node>& child : plate->Children()) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
      pictures.push_back(sprite->PicturePath());
  }
  return pictures;
}

std::string ClientTest::TextOf(std::string_view path) {
  const Node* node = FindShownNode(path);
  return node ? ShownTextOf(*node) : "<not shown>";
}

// Quotes turn the words into a path: Start is looked up as "Start".
bool ClientTest::Shows(std::string_view words) { return IsShown(Format("\"%s\"", words)); }

void ClientTest::SaveShot(std::string_view name) {
  const char* folder = std::getenv("CORVANTH_SHOTS");
  if (folder) Check(Stage::Instance().SaveScreenshot(Format("%s/%s.png", folder, name)));
}

void ClientTest::WriteContent(std::string_view path, std::string_view bytes) {
  Check(WriteFileAtomically(rig_->ContentRoots().front() / path, bytes));
}

}  // namespace corvanth
