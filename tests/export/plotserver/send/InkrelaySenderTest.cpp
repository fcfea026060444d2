/*
 * Sends documents to a test plot server over HTTP and checks what arrives there and which toasts
 * the user gets. A send captures the model, writes a temporary SVG file, posts it as a job with
 * its metadata, and reports through the started and finished signals. The tests run the main loop
 * with settle() before they look at results. After each test the fixture also checks that no
 * temporary file is left and that the API key is not in the log.
 */
#include "Penloom/export/plotserver/send/InkrelaySender.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainLoop.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/document/SampleDocument.h"
#include "tests/support/net/RefusingPort.h"
#include "tests/support/plotserver/PlotServer.h"

#include <gmock/gmock.h>

#include <atomic>

namespace penloom {
namespace {
using namespace platform;
using orvane::ToastViewModel;
using test::PlotServer;
using namespace testing;

class InkrelaySenderTest : public Test {
protected:
    InkrelaySenderTest() {
        // Points the application's settings at the test server, which the sends rely on.
        server.configureApplication();
        makeSender(RemoteAPIClient());
    }
    ~InkrelaySenderTest() override {
        // Runs after the test's body, while the members still exist, so this covers failed and
        // abandoned sends as well as successful ones.
        EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
        EXPECT_THAT(log.text(), Not(HasSubstr(PlotServer::kAPIKey)));
    }

    // Replaces the sender, so the signals of the new one must be connected again. Both handlers
    // count into the same members, and a test may change clients midway.
    void makeSender(RemoteAPIClient client) {
        sender.emplace(std::move(client));
        connections.push_back(sender->started.connect([this] { ++startedCount; }));
        connections.push_back(
            sender->finished.connect([this](const ToastViewModel& toast) { toasts.push_back(toast); }));
    }
    // The default passes options that are present but untouched; std::nullopt instead leaves the
    // choice to the server's settings.
    void send(const std::optional<InkrelayJobOptions>& overrides = InkrelayJobOptions{}) {
        sender->send(model, "Wave", overrides);
        test::settle();
    }
    /// Sends, and gives the message of the failure toast.
    /// The message of the one failure toast, which goes after `lifetime` milliseconds.
    std::string failure(std::uint64_t lifetime = 6000) {
        // Forgets earlier toasts, so that one test can call this for many cases and still demand
        // exactly one toast.
        toasts.clear();
        send();
        EXPECT_FALSE(sender->isSending());
        EXPECT_THAT(toasts, ElementsAre(FieldsAre(StartsWith("inkrelay-failure-"), ToastViewModel::ToastStyle::error, _,
                                                  _, lifetime)));
        // The check above does not end the test when it fails, so at() throws on an empty list
        // where an index would be undefined behaviour.
        return toasts.at(0).message;
    }
    static std::string unreachable(const std::string& hostname) {
        return localizedFormat("Settings.Inkrelay.errorUnreachableFormat%@", hostname);
    }

    const TemporaryDirectory temporary;
    // Must follow the folder that it names, as members are initialised in order. With TMPDIR
    // pointing there, the sender's files land in a folder that the destructor can inspect.
    const test::ScopedEnvironment temporaryFolder{"TMPDIR", temporary.path()};
    test::LogCapture log;
    PlotServer server;
    PenloomDocumentModel model = test::modelWith({test::svgLayer()});
    std::optional<InkrelaySender> sender;
    int startedCount = 0;
    std::vector<ToastViewModel> toasts;
    // Declared last and so destroyed first, before the toast list that the handlers fill.
    std::vector<Connection> connections;
};

TEST_F(InkrelaySenderTest, ServerGetsTheVisibleLayersTheOptionsAndTheWritersFile) {
    // The hidden layer comes first on purpose: the expected metadata gives index 0 to "Text", so
    // hidden layers take up no index.
    auto hidden = test::patternLayer("Draft");
    hidden.isVisible = false;
    auto text = test::textLayer();
    text.plotterSpeed = {10, 20, 30};
    model = test::modelWith({hidden, text, test::patternLayer(), test::svgLayer(), test::calibrationLayer()});
    AppSettings::setExportResolutionMM(0.5);
    // The line break must be trimmed before the key goes into a header; the success below shows
    // that the server accepted it.
    AppSettings::setInkrelayAPIKey(std::string(PlotServer::kAPIKey) + "\n");
    // Built before the send from the same model and resolution, so that the uploaded file can be
    // compared as text.
    const std::string svg = SVGExporter::svgString(ExportInputs::capture(model).makeSnapshot(0.5));

    sender->send(model, "a/b",
                 InkrelayJobOptions{.autoPlot = true,
                                    .pauseAfterJob = true,
                                    .optimizeSvgToleranceMm = 0.25,
                                    .optimizeSvgLinemerge = true,
                                    .optimizeSvgLinesort = true,
                                    .speedPendown = 1,
                                    .speedPenup = 2,
                                    .acceleration = 3});
    // Renames the text layer after send() has returned but before the main loop runs. The job
    // still says "Text", so the names are captured during send().
    DocumentEditor(PenloomDocument::create(model), nullptr).setName(model.layers[1], "Renamed too late");
    test::settle();

    const PlotServer::Job job = server.jobs().at(0);
    EXPECT_EQ(job.svg, svg);
    EXPECT_EQ(job.filename, "a/b.svg");
    EXPECT_EQ(job.contentType, "image/svg+xml");
    // The expected text is parsed and dumped again, so its layout does not matter. The text layer
    // carries its own speeds 10, 20 and 30 beside the job's 1, 2 and 3; layers without speeds
    // leave those keys out.
    EXPECT_EQ(job.metadata.dump(), JsonValue::parse(R"json({
        "name": "a/b (Penloom)", "paper_size": {"name": "A4", "orientation": "portrait"},
        "layers": [
            {"index": 0, "name": "Text", "type": "text", "speed_pendown": 10, "speed_penup": 20, "acceleration": 30},
            {"index": 1, "name": "Pattern", "type": "pattern"},
            {"index": 2, "name": "Drawing", "type": "svg"},
            {"index": 3, "name": "Calibration", "type": "calibration"}],
        "auto_plot": true, "pause_between_layers": false, "pause_after_job": true, "delete_on_complete": false,
        "speed_pendown": 1, "speed_penup": 2, "acceleration": 3,
        "optimize_svg": false, "optimize_svg_tolerance_mm": 0.25, "optimize_svg_linemerge": true,
        "optimize_svg_linesimplify": false, "optimize_svg_linesort": true, "optimize_svg_reloop": false})json")
                                       .dump());
    EXPECT_EQ(startedCount, 1);
    EXPECT_THAT(toasts, ElementsAre(FieldsAre("inkrelay-success-1", ToastViewModel::ToastStyle::success,
                                              "“a/b” was sent to Inkrelay.", _, 5000u)));
}

TEST_F(InkrelaySenderTest, EmptyCustomLandscapePageGoesWithTheServersDefaults) {
    model = test::modelWith({});
    // A custom size sends its measures and unit, where A4 above sends its name. Landscape does not
    // swap them: width stays 100.5 and height 150.5, and the orientation tells the rest.
    model.page.pageSize = PaperSize::custom("Card", 100.5, 150.5);
    model.page.orientation = PageOrientation::landscape;
    // Without overrides the job takes its options from the server's settings, such as the speeds
    // 25, 200 and 50.
    send(std::nullopt);
    EXPECT_EQ(server.jobs().at(0).metadata.dump(), JsonValue::parse(R"json({
        "name": "Wave (Penloom)", "layers": [],
        "paper_size": {"name": "Card", "width": 100.5, "height": 150.5, "unit": "mm", "orientation": "landscape"},
        "auto_plot": false, "pause_between_layers": true, "pause_after_job": false, "delete_on_complete": true,
        "speed_pendown": 25, "speed_penup": 200, "acceleration": 50,
        "optimize_svg": true, "optimize_svg_tolerance_mm": 0.05, "optimize_svg_linemerge": false,
        "optimize_svg_linesimplify": true, "optimize_svg_linesort": true, "optimize_svg_reloop": false})json")
                                                       .dump());
}

TEST_F(InkrelaySenderTest, ABlankHostnameDoesNothingAndABlankKeySendsNone) {
    AppSettings::setInkrelayHostname(" ");
    // A blank hostname ends the send before the started signal, so neither a toast nor a request
    // follows.
    send();
    EXPECT_EQ(startedCount, 0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(server.http().requests().empty());

    // For a server that needs no key; this one wants one and refuses the job.
    server.configureApplication();
    // White space alone counts as no key, so the header is left out instead of being sent empty.
    AppSettings::setInkrelayAPIKey(" \n");
    EXPECT_EQ(failure(), "Inkrelay did not accept the API key.");
    EXPECT_EQ(startedCount, 1);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(server.http().requests().empty());
    for (const auto& request : server.http().requests())
        EXPECT_FALSE(request.headers.contains("X-API-Key")) << request.target;
}

TEST_F(InkrelaySenderTest, EachBadAnswerHasItsText) {
    // Here the server itself refuses the key; the cases further down use prepared answers.
    AppSettings::setInkrelayAPIKey("wrong");
    EXPECT_EQ(failure(), "Inkrelay did not accept the API key.");
    EXPECT_THAT(log.text(), HasSubstr("Inkrelay send failed: "));

    server.configureApplication();
    const std::string generic = localizedString("Inspector.Document.inkrelaySendErrorGeneric");
    // A 403 reads like a refused key, and 503 and 400 have texts of their own. Other error codes
    // fall back to a text with the number. A 200 whose body cannot be decoded is still a failure,
    // because nothing confirms the job.
    const std::tuple<int, const char*, std::string> cases[] = {
        {403, "", localizedString("Settings.Inkrelay.errorUnauthorized")},
        {503, "", localizedString("Settings.Inkrelay.errorServiceUnavailable")},
        {400, "", localizedString("Inspector.Document.inkrelaySendErrorBadRequest")},
        {404, "", "Inkrelay answered with an error (HTTP 404)."},
        {599, "", "Inkrelay answered with an error (HTTP 599)."},
        {200, "", generic},
        {200, "{broken", generic},
    };
    for (const auto& [status, body, message] : cases) {
        server.http().answer(PlotServer::kJobsPath, status, body);
        EXPECT_EQ(failure(), message) << status;
    }
}

// A server that took the whole job may plot it even though no answer came: sending again could plot it twice. The
// user must check the server first, so the message stays until dismissed.
TEST_F(InkrelaySenderTest, AJobSentWholeWithoutAnAnswerMayHaveArrived) {
    const std::string mayHaveArrived =
        localizedFormat("Inspector.Document.inkrelaySendErrorNoAnswerFormat%@", server.http().url());
    // If both texts were equal, the checks below could not tell a lost answer from a server that
    // was never reached.
    EXPECT_NE(mayHaveArrived, unreachable(server.http().url()));
    server.dropConnection(PlotServer::kJobsPath);
    EXPECT_EQ(failure(ToastViewModel::kUntilDismissed), mayHaveArrived);

    server.http().neverAnswer(PlotServer::kJobsPath);
    // This client gives up soon, so the test does not wait out the usual time limit.
    makeSender(PlotServer::impatientClient());
    EXPECT_EQ(failure(ToastViewModel::kUntilDismissed), mayHaveArrived);
}

TEST_F(InkrelaySenderTest, RefusedConnectionsAreUnreachable) {
    const test::RefusingPort port;
    AppSettings::setInkrelayHostname(" " + port.url() + " ");
    // No connection was made, so no job can have arrived: the toast goes after the usual time,
    // unlike the one for a missing answer. The spaces around the address do not show in the
    // message.
    EXPECT_EQ(failure(), unreachable(port.url()));
}

TEST_F(InkrelaySenderTest, MalformedHostnameIsReported) {
    AppSettings::setInkrelayHostname(" my plotter ");
    EXPECT_EQ(failure(), "“my plotter” is not a valid host name or address.");
}

TEST_F(InkrelaySenderTest, UnwritableTemporaryFileSendsNothing) {
    // The lambda bounds the limit: it holds while failure() sends and settles, and is lifted
    // before the message is compared.
    const std::string message = [this] {
        const test::FileSizeLimit limit(16);
        return failure();
    }();
    EXPECT_EQ(message, localizedString("Inspector.Document.inkrelaySendErrorGeneric"));
    // The file is written before the server is contacted, so a failed write leaves no trace there.
    EXPECT_TRUE(server.http().requests().empty());
}

TEST_F(InkrelaySenderTest, OverlappingSendsReportApart) {
    // Not settled, so the second send starts while this one is still under way.
    sender->send(model, "Other", std::nullopt);
    send();
    ASSERT_EQ(toasts.size(), 2u);
    // Each toast needs its own id, even when two sends end close together.
    EXPECT_NE(toasts[0].id, toasts[1].id);
    EXPECT_EQ(server.jobs().size(), 2u);
    EXPECT_FALSE(sender->isSending());
}

TEST_F(InkrelaySenderTest, DestroyingTheSenderStopsAWaitingSendSilently) {
    // Atomic, so that the server's callback may set it from another thread while runUntil() reads
    // it.
    std::atomic<bool> hasArrived = false;
    server.http().neverAnswer(PlotServer::kJobsPath, [&] { hasArrived = true; });
    sender->send(model, "Wave", InkrelayJobOptions{});
    // Waits until the request is at the server, so that the sender is destroyed during the wait
    // for an answer and not before the upload.
    ASSERT_TRUE(test::runUntil([&] { return hasArrived.load(); }));
    EXPECT_TRUE(sender->isSending());
    sender.reset();
    test::settle();
    // The user hears nothing of an abandoned send. The fixture's destructor then checks that its
    // temporary file is gone too.
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
}  // namespace penloom
