#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "app/CommandLine.hpp"
#include "platform/net/HttpAddress.hpp"
#include "platform/sdk/AnalyticsUploader.hpp"
#include "services/AnalyticsConsent.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/ServicesFixture.hpp"
#include "support/LocalHttpServer.hpp"

namespace gv::test {
namespace {

using json = nlohmann::ordered_json;
using Gate = AnalyticsUploader::Gate;

// Every event the server received, in order, from the JSON arrays of its requests.
std::vector<json> Received(const LocalHttpServer& server) {
  std::vector<json> events;
  for (const auto& body : server.bodies())
    for (const auto& event : json::parse(body)) events.push_back(event);
  return events;
}

std::vector<std::string> Names(const std::vector<json>& events) {
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e["name"]);
  return names;
}

// A data directory whose consent prefs grant (or refuse) measurement where consent is required.
class AnalyticsDeliveryTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    AnalyticsConsent::ResetForTesting();
    Prefs::SetInt(AnalyticsConsent::kGdprAppliesKey, 1);
    Prefs::SetString(AnalyticsConsent::kPurposeConsentsKey, "1111111111");
  }
  void TearDown() override {
    AnalyticsUploader::Stop();
    AnalyticsConsent::ResetForTesting();
    ServicesTest::TearDown();
  }
  void StartDelivery() {
    std::string error;
    ASSERT_TRUE(AnalyticsUploader::Start(dataDir.path(), server.url(), error)) << error;
  }
  std::string QueueFile() const { return ReadBytes(dataDir.path() / AnalyticsUploader::kQueueFileName); }

  LocalHttpServer server;
};

TEST_F(AnalyticsDeliveryTest, EventsWaitForTheConsentAnswerThenTravelOnceInABatch) {
  StartDelivery();
  AnalyticsManager::CustomBtnEvent("Play");
  AnalyticsManager::CustomScreenEvent("Arsenal");
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(server.requests(), 0u) << "nothing leaves before consent is answered";
  EXPECT_EQ(AnalyticsUploader::pending(), 4u);

  AnalyticsConsent::Answered();
  ASSERT_TRUE(AnalyticsUploader::WaitUntilDelivered(5));
  ASSERT_EQ(server.requests(), 1u);
  const auto events = Received(server);
  EXPECT_EQ(Names(events), (std::vector<std::string>{"BTN_Play", "GD_BTN_Play", "SCREEN_Arsenal", "GD_SCREEN_Arsenal"}));
  EXPECT_EQ(events[0]["backend"], "cloud");
  EXPECT_EQ(events[0].size(), 5u);  // id, t, backend, name, params
  EXPECT_EQ(QueueFile(), "") << "delivered events leave the queue";

  AnalyticsManager::CustomBtnEvent("Next");
  ASSERT_TRUE(AnalyticsUploader::WaitUntilDelivered(5));
  const auto all = Received(server);
  std::set<std::string> ids;
  for (const auto& e : all) ids.insert(e["id"]);
  EXPECT_EQ(all.size(), 6u);
  EXPECT_EQ(ids.size(), 6u);
}

TEST_F(AnalyticsDeliveryTest, AFailedBatchIsSentAgainWithTheSameIds) {
  server.QueueStatus(500);
  StartDelivery();
  AnalyticsConsent::Answered();
  AnalyticsManager::CustomOtherEvent("Retry");
  ASSERT_TRUE(AnalyticsUploader::WaitUntilDelivered(10));
  const auto bodies = server.bodies();
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0], bodies[1]);
  EXPECT_NE(log.All().find("HTTP 500"), std::string::npos);
}

TEST(AnalyticsRetryDelay, DoublesUpTo64Seconds) {
  const std::vector<std::pair<int, double>> cases{{1, 1}, {2, 2}, {3, 4}, {7, 64}, {8, 64}, {1000, 64}};
  for (const auto& [failures, seconds] : cases) EXPECT_EQ(AnalyticsUploader::RetryDelay(failures), seconds) << failures;
}

// A child process queues events, has some delivered, queues more and is killed; the next
// process delivers the rest, and no event reaches the server twice.
TEST_F(AnalyticsDeliveryTest, TheQueueSurvivesAKilledProcessAndSendsEachEventOnce) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    if (!AnalyticsUploader::Start(dataDir.path(), server.url(), error)) ::_exit(2);
    AnalyticsUploader::SetGate(Gate::Send);
    for (int i = 0; i < 5; ++i) AnalyticsManager::CustomBtnEvent("Sent" + std::to_string(i));
    if (!AnalyticsUploader::WaitUntilDelivered(5)) ::_exit(3);
    AnalyticsUploader::SetGate(Gate::Hold);
    for (int i = 0; i < 3; ++i) AnalyticsManager::CustomBtnEvent("Waiting" + std::to_string(i));
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with " << status;
  ASSERT_EQ(Received(server).size(), 10u);

  StartDelivery();
  EXPECT_EQ(AnalyticsUploader::pending(), 6u);
  AnalyticsConsent::Answered();
  ASSERT_TRUE(AnalyticsUploader::WaitUntilDelivered(5));
  AnalyticsUploader::Stop();
  StartDelivery();  // a third run: nothing is left to send
  AnalyticsConsent::Answered();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));

  const auto events = Received(server);
  std::set<std::string> ids;
  for (const auto& e : events) ids.insert(e["id"]);
  EXPECT_EQ(events.size(), 16u);
  EXPECT_EQ(ids.size(), 16u);
  const auto names = Names(events);
  EXPECT_EQ(std::vector<std::string>(names.begin() + 10, names.end()),
            (std::vector<std::string>{"BTN_Waiting0", "GD_BTN_Waiting0", "BTN_Waiting1", "GD_BTN_Waiting1",
                                      "BTN_Waiting2", "GD_BTN_Waiting2"}));
}

// Consent required, the purpose text, whether events may be sent.
struct ConsentCase {
  const char* what;
  int gdprApplies;  // -1: not stored
  const char* purposes;
  bool maySend;
};

TEST_F(AnalyticsDeliveryTest, OnlyConsentToStorageAndMeasurementLetsEventsLeave) {
  const std::vector<ConsentCase> cases{
      {"not required", 0, "", true},
      {"no regulation stored", -1, "", true},
      {"everything granted", 1, "1111111111", true},
      {"storage and measurement only", 1, "1000000100", true},
      {"storage and market research only", 1, "1000000010", true},
      {"storage refused", 1, "0111111111", false},
      {"measurement and research refused", 1, "1111111001", false},
      {"too short for purpose 8", 1, "1111111", false},
      {"nothing stored", 1, "", false},
      // A withdrawal stores all zeros: the next run honours it where no regulation applies too.
      {"not required, withdrawn in an earlier run", 0, "0000000000", false},
  };
  for (const auto& c : cases) {
    AnalyticsConsent::ResetForTesting();
    if (c.gdprApplies < 0)
      Prefs::DeleteKey(AnalyticsConsent::kGdprAppliesKey);
    else
      Prefs::SetInt(AnalyticsConsent::kGdprAppliesKey, c.gdprApplies);
    Prefs::SetString(AnalyticsConsent::kPurposeConsentsKey, c.purposes);
    EXPECT_FALSE(AnalyticsConsent::MaySend()) << c.what << ": not before the answer";
    AnalyticsConsent::Answered();
    EXPECT_EQ(AnalyticsConsent::MaySend(), c.maySend) << c.what;
    AnalyticsConsent::Withdrawn();
    EXPECT_FALSE(AnalyticsConsent::MaySend()) << c.what << ": withdrawn";
  }
}

TEST_F(AnalyticsDeliveryTest, NothingIsSentOrKeptWithoutConsent) {
  StartDelivery();
  AnalyticsManager::CustomBtnEvent("BeforeAnswer");
  Prefs::SetString(AnalyticsConsent::kPurposeConsentsKey, "0000000000");
  AnalyticsConsent::Answered();  // refused: the waiting events go, later ones are not kept
  AnalyticsManager::CustomBtnEvent("AfterRefusal");
  EXPECT_EQ(AnalyticsUploader::pending(), 0u);
  EXPECT_EQ(QueueFile(), "");

  AnalyticsUploader::Stop();  // a later run with the same refusal sends nothing left from before
  StartDelivery();
  AnalyticsConsent::Answered();
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(server.requests(), 0u);
}

TEST_F(AnalyticsDeliveryTest, WithdrawingConsentStopsTheSendingAndEmptiesTheQueue) {
  server.QueueStatus(503);  // the first try fails: the events are still queued when consent goes
  StartDelivery();
  AnalyticsConsent::Answered();
  AnalyticsManager::CustomBtnEvent("Play");
  ASSERT_TRUE(server.WaitForRequests(1, 5));
  AnalyticsConsent::Withdrawn();
  AnalyticsManager::CustomBtnEvent("AfterWithdrawal");
  EXPECT_EQ(AnalyticsUploader::pending(), 0u);
  EXPECT_EQ(QueueFile(), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the retry delay
  EXPECT_EQ(server.requests(), 1u);
}

TEST(AnalyticsAddress, OnlyHttpAddressesAreUsedAndTheLogShowsNoSecrets) {
  const std::vector<std::pair<const char*, bool>> cases{
      {"http://127.0.0.1:8080/events", true}, {"HTTPS://collector.example/e", true},
      {"ftp://collector.example/", false},    {"file:///etc/passwd", false},
      {"http://", false},                     {"https://host/a b", false},
      {"", false},                            {"collector.example/events", false},
  };
  for (const auto& [url, usable] : cases) EXPECT_EQ(!HttpAddress::Problem(url).has_value(), usable) << url;
  EXPECT_EQ(HttpAddress::ForLog("https://user:secret@collector.example:8443/in?key=abc#x"),
            "https://collector.example:8443/in");

  TempDir dir;
  std::string error;
  EXPECT_FALSE(AnalyticsUploader::Start(dir.path(), "ftp://user:secret@host/", error));
  EXPECT_EQ(error.find("secret"), std::string::npos) << error;
  EXPECT_FALSE(AnalyticsUploader::running());
}

TEST_F(AnalyticsDeliveryTest, TheCommandLineAddressWinsOverTheStoredOneAndABadOneSendsNothing) {
  std::string error;
  EXPECT_FALSE(CommandLine::Parse({"--analytics-url", "ftp://collector.example/"}, error));
  EXPECT_NE(error.find("--analytics-url"), std::string::npos) << error;
  const auto cl = CommandLine::Parse({"--analytics-url", server.url()}, error);
  ASSERT_TRUE(cl);
  EXPECT_EQ(cl->analyticsUrl, server.url());

  Prefs::SetString(kAnalyticsUrlKey, "ftp://user:secret@collector.example/");
  StartAnalyticsDelivery(dataDir.path(), "");
  EXPECT_FALSE(AnalyticsUploader::running());
  EXPECT_NE(log.All().find("stored AnalyticsUrl"), std::string::npos);
  EXPECT_EQ(log.All().find("secret"), std::string::npos);

  StartAnalyticsDelivery(dataDir.path(), server.url());
  EXPECT_TRUE(AnalyticsUploader::running());
  Prefs::SetString(kAnalyticsUrlKey, server.url());
  StopAnalyticsDelivery();
  StartAnalyticsDelivery(dataDir.path(), "");
  AnalyticsConsent::Answered();
  AnalyticsManager::CustomBtnEvent("Stored");
  EXPECT_TRUE(AnalyticsUploader::WaitUntilDelivered(5));
  EXPECT_EQ(Names(Received(server)), (std::vector<std::string>{"BTN_Stored", "GD_BTN_Stored"}));
}

}  // namespace
}  // namespace gv::test
