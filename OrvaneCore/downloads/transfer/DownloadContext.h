#pragma once

#include "OrvaneCore/downloads/request/DownloadConfiguration.h"
#include "OrvaneCore/downloads/storage/ResumeStore.h"
#include "OrvaneCore/downloads/transfer/DownloadSession.h"

#include <memory>

namespace orvane {

/// What a service hands to each of its tasks, and a bundle to each of its children.
struct DownloadContext {
    DownloadConfiguration configuration;
    std::shared_ptr<DownloadSession> session;
    std::shared_ptr<ResumeStore> resumeStore;
};

}  // namespace orvane
