#pragma once

#include "Penloom/remote/RemoteAPIClient.h"
#include "tests/support/net/LoopbackServer.h"

namespace test {

/// A plot server on 127.0.0.1 with the three routes. It answers 401 to any key but `kAPIKey`.
class PlotServer {
public:
    static constexpr const char* kAPIKey = "s3cret-key";
    static constexpr const char* kVersionPath = "/api/v1/version";
    static constexpr const char* kSettingsPath = "/api/v1/settings";
    static constexpr const char* kJobsPath = "/api/v1/jobs";
    static constexpr const char* kSettings = R"({
        "pause_between_layers_default": true, "pause_after_job_default": false, "delete_on_complete_default": true,
        "speed_pendown_default": 25, "speed_penup_default": 200, "acceleration_default": 50,
        "optimize_svg_default": true, "optimize_svg_linemerge_default": false,
        "optimize_svg_linesimplify_default": true, "optimize_svg_linesort_default": true,
        "optimize_svg_reloop_default": false})";

    /// A job as it arrived.
    struct Job {
        platform::JsonValue metadata;
        std::string filename;
        std::string contentType;
        std::string svg;
    };

    PlotServer();

    /// A client that gives up on a silent server almost at once.
    [[nodiscard]] static penloom::RemoteAPIClient impatientClient();

    /// Stores this server's address and key in the settings.
    void configureApplication() const;
    /// Makes `path` close the connection in the middle of its answer.
    void dropConnection(const std::string& path);

    /// For its address and its requests, and to make a route misbehave.
    [[nodiscard]] LoopbackServer& http() noexcept { return http_; }
    /// The accepted jobs, in order.
    [[nodiscard]] std::vector<Job> jobs() const;

private:
    void route(const std::string& method, const std::string& path, LoopbackServer::Handler handler);
    void acceptJob(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex mutex_;
    std::vector<Job> jobs_;
    LoopbackServer http_;
};

}  // namespace test
