/*
 * Runs the fetch of remote values against a real HTTP server on the loopback address and checks
 * the constants, the log, the trace and the requests the server got. A test starts a
 * LoopbackServer, hands its address to the configuration or the stored setting, creates the
 * service objects and steps frames. The server answers from its own thread in real time, so tests
 * of an ordinary fetch wait for a log text instead of a fixed number of frames. The once-per-run
 * flag firebasecall::remoteValuesApplied is process-wide, so a test that wants a second answer
 * applied must clear it first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/device/Device.hpp"
#include "progress/DataSaver.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/LoopbackServer.hpp"
#include "services/ServicesFixture.hpp"
#include "services/firebasecall.hpp"

namespace gv::test {
namespace {

class RemoteFetchTest : public ServicesTest {
 protected:
  void TearDown() override {
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    ServicesTest::TearDown();
  }
  // Frames run while the server thinks; the wall clock only bounds a test that would hang.
  int StepUntilLogged(const std::string& text) {
    // Running out of time is not reported here: the loop just ends, and the caller's own
    // expectations fail. A text that is already in the log returns 0 at once, so a caller that
    // waits twice for similar texts has to clear the log in between.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int frames = 0;
    while (log.All().find(text) == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
      world.Step();
      ++frames;
      // Gives the server thread real time to answer; it also makes the frame count a rough measure
      // of the milliseconds waited.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return frames;
  }
  std::vector<std::string> OtherEvents() const {
    std::vector<std::string> names;
    for (const auto& call : ServiceCalls())
      if (call["op"] == "AnalyticsManager.CustomOtherEvent") names.push_back(call["args"][0]);
    return names;
  }
  // A new run's services in the same process.
  void RestartServices() {
    // CreateServiceObjects hands back service objects that still exist, so the old ones have to be
    // gone before it is called; the step in between lets the destruction finish.
    for (auto* go : world.world().objects()) GameObject::Destroy(go);
    world.Step();
    CreateServiceObjects();
  }
};

// One server answer and its outcome. The logged text is also what ends the wait, so it must be a
// piece of the line written when the answer is dealt with.
struct ServerAnswer {
  int status;
  const char* body;
  int32_t intAdStartLvl;  // after the answer
  const char* logged;
};

TEST_F(RemoteFetchTest, TheServersAnswerIsAppliedOrLeavesTheInitialValues) {
  // The initial value is 3. 4294967301 is 2^32 + 5 and becomes 5; -4294967295 is -2^32 + 1 and
  // becomes 1. The HTTP 500 case carries a well-formed body with 0, so a status that went
  // unchecked would show as 0 instead of 3.
  const ServerAnswer cases[] = {
      {200, R"({"IntAdStartLvl": 4294967301, "ShowBanner": false})", 5, "remote value(s) applied from http://"},
      {200, R"({"IntAdStartLvl": -4294967295})", 1, "remote value(s) applied"},
      {500, R"({"IntAdStartLvl": 0})", 3, ": answered HTTP 500; the defaults stay"},
      {200, R"({"IntAdStartLvl": 0)", 3, ": not valid JSON"},
      {200, R"([1, 2])", 3, ": the top level is array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    LoopbackServer server(c.body, c.status);
    ConfigureRemoteValues(server.url(), true);
    firebasecall::remoteValuesApplied = false;
    // The second case waits for a text that the first case's line also contains; with the old
    // lines kept, its wait would end before any answer came.
    log.lines.clear();
    RestartServices();
    StepUntilLogged(c.logged);
    EXPECT_EQ(GlobalConstant::IntAdStartLvl, c.intAdStartLvl) << log.All();
    EXPECT_EQ(server.requests(), std::vector<std::string>{"GET /values HTTP/1.1"});
    // TearDown restores the constants only after the whole test, while each case counts on
    // starting from 3.
    GlobalConstant::IntAdStartLvl = 3;
    GlobalConstant::ShowBanner = true;
  }
  // The applied values name their source: the 32-bit value as the game holds it.
  const auto remote = world.TraceOfKind("remote");
  // Two records from the first case and one from the second; the three failed answers trace
  // nothing.
  ASSERT_EQ(remote.size(), 3u);
  // The two times are copied from the record itself, so the comparison fixes everything else, the
  // order of the keys included.
  EXPECT_EQ(remote[0].dump(), R"({"t":)" + remote[0]["t"].dump() + R"(,"rt":)" + remote[0]["rt"].dump() +
                                  R"(,"kind":"remote","key":"IntAdStartLvl","value":5,"source":"server"})");
  EXPECT_EQ(remote[1]["key"], "ShowBanner");
  EXPECT_EQ(remote[1]["value"], false);
  EXPECT_EQ(remote[2]["value"], 1) << "-(2^32 - 1) keeps its low 32 bits";
}

TEST_F(RemoteFetchTest, AServerThatNeverAnswersTimesOutWhileFramesRunAndTheInitialValuesStay) {
  LoopbackServer server(R"({"IntAdStartLvl": 0})");
  // Set before the services start, because the server reads the flag once it has received the
  // request.
  server.silent = true;
  RemoteConfig::SetServerTimeoutForTesting(0.3);
  ConfigureRemoteValues(server.url(), true);
  CreateServiceObjects();
  const int frames = StepUntilLogged("no answer (");
  EXPECT_GT(frames, 10) << "the frames went on while the fetch waited";
  EXPECT_NE(log.All().find("RemoteConfig: " + server.url() + ": no answer (Timeout"), std::string::npos) << log.All();
  // A few more frames, in which a value applied after the timeout would show.
  world.Step(5);
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 3);
  EXPECT_TRUE(world.TraceOfKind("remote").empty());
}

TEST_F(RemoteFetchTest, AHeadlessRunGetsTheServersAnswerAtTheFilesFrameWhateverTheNetworksSpeed) {
  LoopbackServer server(R"({"IntAdStartLvl": 6})");
  ConfigureRemoteValues(server.url(), true, true);
  CreateServiceObjects();
  // No waiting on the log here: the answer has to land on exactly the frame after these, however
  // fast the server was.
  world.Step(RemoteConfig::kFetchFrames);
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 3);
  world.Step();
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 6);
}

TEST_F(RemoteFetchTest, ValuesAreAppliedOncePerRun) {
  LoopbackServer first(R"({"IntAdStartLvl": 7})");
  ConfigureRemoteValues(first.url(), true);
  CreateServiceObjects();
  StepUntilLogged("applied from");
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 7);

  // The applied flag is deliberately left set. The second server offers 9, and the constant must
  // stay at the first server's 7.
  LoopbackServer second(R"({"IntAdStartLvl": 9})");
  ConfigureRemoteValues(second.url(), true);
  RestartServices();
  StepUntilLogged("ignored: this run has applied its values once");
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 7);
  EXPECT_EQ(world.TraceOfKind("remote").size(), 1u);
}

TEST_F(RemoteFetchTest, TheStoredAddressIsUsedWhenNoneIsGivenAndOnlyHttpIsFetched) {
  LoopbackServer server(R"({"AirstrikeShowLevel": 2})");
  // ConfigureRemoteValues is not called in this test, so the stored setting is the only address
  // there is.
  DataSaver::RemoteValuesUrl = server.url("/stored?key=secret");
  CreateServiceObjects();
  StepUntilLogged("applied from");
  EXPECT_EQ(GlobalConstant::AirstrikeShowLevel, 2);
  EXPECT_EQ(server.requests(), std::vector<std::string>{"GET /stored?key=secret HTTP/1.1"});
  EXPECT_EQ(log.All().find("secret"), std::string::npos) << "no key in the log: " << log.All();

  // Not http: nothing is fetched, not even the local file.
  WriteBytes(dataDir / RemoteConfig::kFileName, R"({"AirstrikeShowLevel": 9})");
  DataSaver::RemoteValuesUrl = "file:///etc/passwd";
  // With the flag still set, the unchanged value could be explained by the once-per-run rule
  // instead of by the refused address.
  firebasecall::remoteValuesApplied = false;
  log.lines.clear();
  RestartServices();
  // A local file would be applied on frame kFetchFrames + 1, so its 9 would show by now.
  world.Step(RemoteConfig::kFetchFrames + 2);
  EXPECT_EQ(GlobalConstant::AirstrikeShowLevel, 2);
  EXPECT_NE(log.All().find("stored setting RemoteValuesUrlString (" ), std::string::npos) << log.All();
  EXPECT_NE(log.All().find("is not an http or https address; no remote values are fetched"), std::string::npos);
}

TEST_F(RemoteFetchTest, WithoutTheCloudSdkNothingIsAskedOrSent) {
  LoopbackServer server(R"({"IntAdStartLvl": 0})");
  ConfigureRemoteValues(server.url(), false);
  CreateServiceObjects();
  world.Step(RemoteConfig::kFetchFrames + 2);
  // The server looks for connections every 20 ms of real time, so a request that had been sent
  // would be recorded within this pause.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(GlobalConstant::IntAdStartLvl, 3);
  EXPECT_FALSE(firebasecall::Instance->firebaseInitialized);
  EXPECT_TRUE(OtherEvents().empty());
  EXPECT_NE(log.All().find("the cloud analytics SDK is not available (status 7)"), std::string::npos);
}

TEST_F(RemoteFetchTest, TheStartUpTellsWhetherTheDeviceReachesTheInternet) {
  CreateServiceObjects();
  world.Step();
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  RestartServices();
  world.Step();
  // Each start sends one event. The trace outlives the restart, so both are seen, in the order of
  // the starts.
  EXPECT_EQ(OtherEvents(), (std::vector<std::string>{"Internet_Available", "Internet_Notavailable"}));
}

}  // namespace
}  // namespace gv::test
