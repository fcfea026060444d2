/*
 * Imitates a plot server on top of LoopbackServer, with fixed answers for the version and the
 * settings and a job route that stores what it receives. The routes share one wrapper that checks
 * method and key before the actual handler runs. Handlers work on server threads while the test
 * reads the jobs, so both sides take the mutex.
 */
#include "tests/support/plotserver/PlotServer.h"

#include "Penloom/foundation/AppSettings.h"

#include <httplib.h>

namespace test {
using namespace platform;
namespace {

constexpr const char* kJson = "application/json";

class ImpatientSession final : public orvane::URLSessionProtocol {
public:
    HttpResponse data(const HttpRequest& request, const CancellationToken& cancellation) const override {
        // The request arrives as const, so the shorter timeout goes into a copy; the shared
        // session still does the real transfer.
        HttpRequest hurried = request;
        hurried.idleTimeout = std::chrono::milliseconds(50);
        return orvane::URLSession::shared()->data(hurried, cancellation);
    }
};

}  // namespace

PlotServer::PlotServer() {
    route("GET", kVersionPath,
          [](const auto&, auto& response) { response.set_content(R"({"version": "2.4"})", kJson); });
    route("GET", kSettingsPath, [](const auto&, auto& response) { response.set_content(kSettings, kJson); });
    // The handler uses the mutex and the jobs, which are declared before the server and so outlive
    // it during destruction.
    route("POST", kJobsPath, std::bind_front(&PlotServer::acceptJob, this));
}

penloom::RemoteAPIClient PlotServer::impatientClient() {
    return penloom::RemoteAPIClient(std::make_shared<orvane::NetworkConfiguration>(),
                                    std::make_shared<ImpatientSession>());
}

void PlotServer::configureApplication() const {
    penloom::AppSettings::setInkrelayHostname(http_.url());
    penloom::AppSettings::setInkrelayAPIKey(kAPIKey);
}

// Replaces the whole route, including its method and key checks. The answer promises 100 bytes,
// but the provider fails before it writes one, so the client sees a truncated body.
void PlotServer::dropConnection(const std::string& path) {
    http_.handle(path, [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(100, kJson, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    });
}

std::vector<PlotServer::Job> PlotServer::jobs() const {
    const std::scoped_lock lock(mutex_);
    return jobs_;
}

// A path holds one handler, so a second route at the same path would replace the first. The method
// is checked first: a wrong one gives 405 even without a key.
void PlotServer::route(const std::string& method, const std::string& path, LoopbackServer::Handler handler) {
    http_.handle(path, [method, handler](const httplib::Request& request, httplib::Response& response) {
        if (request.method != method)
            response.status = 405;
        else if (request.get_header_value("X-API-Key") != kAPIKey)
            response.status = 401;
        else
            handler(request, response);
    });
}

void PlotServer::acceptJob(const httplib::Request& request, httplib::Response& response) {
    const auto file = request.get_file_value("file");
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(
        {JsonValue::parse(request.get_file_value("metadata").content), file.filename, file.content_type, file.content});
    response.status = 201;
    // The number is the count after adding, so the first job gets "1"; holding the lock until here
    // keeps numbers unique.
    response.set_content(JsonValue::object({{"job_id", std::to_string(jobs_.size())}, {"status", "queued"}}).dump(),
                         kJson);
}

}  // namespace test
