/*
 * Carries out a whole upload on the calling thread: it settles the options, draws the SVG into a
 * temporary file, combines it with the job's metadata in a multipart form and submits that. When
 * the server has to be asked for its defaults, this happens before the drawing, so a failed
 * request costs no drawing time.
 */
#include "Penloom/export/plotserver/send/InkrelayUpload.h"

#include "Penloom/export/plotserver/api/InkrelayAPIRouter.h"
#include "Penloom/export/plotserver/api/InkrelayServerSettings.h"
#include "Penloom/export/plotserver/send/JobMetadata.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/foundation/Localization.h"
#include "platform/net/HttpTransportError.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

namespace penloom {
using namespace platform;
namespace {

orvane::MultipartFormBody makeForm(const InkrelayUpload& upload, const InkrelayJobOptions& options,
                                   const CancellationToken& cancellation) {
    // The document's name stays out of the path, where it could be too long or lead elsewhere.
    const TemporaryDirectory folder;
    const auto file = folder.path() / "job.svg";
    writeFileAtomically(file, SVGExporter::svgString(upload.inputs.makeSnapshot(upload.resolutionMM, cancellation)));

    const std::string jobName =
        localizedFormat("InkrelaySend.jobName%@%@", upload.baseName, BundleInfo::main().displayName());
    // The form is given the document's own name, such as "Map.svg" for the base name "Map",
    // although the file on disk is "job.svg".
    return InkrelayAPIRouter::makeSubmitJobBody(file, upload.baseName + ".svg",
                                                jobMetadata(upload.inputs, jobName, options));
}

}  // namespace

DTO::InkrelayJob InkrelayUpload::perform(const orvane::APIClient& client, const std::string& apiKey,
                                         const CancellationToken& cancellation) const {
    // A lambda, so that the request is made only when there are no overrides; with them, the
    // submission is the only request.
    const auto serverDefaults = [&] {
        const auto route = InkrelayAPIRouter::getSettings(hostname, apiKey);
        return client.request<DTO::InkrelayServerSettings>(route, cancellation).jobOptions(resolutionMM);
    };
    auto form = makeForm(*this, overrides ? *overrides : serverDefaults(), cancellation);
    // A cancelled drawing is incomplete and must not be plotted.
    if (cancellation.isCancelled())
        throw HttpTransportError(HttpTransportError::Kind::cancelled);
    // The form is moved into the route and cannot be used again; another attempt has to build a
    // new one.
    return client.request<DTO::InkrelayJob>(InkrelayAPIRouter::submitJob(hostname, apiKey, std::move(form)),
                                            cancellation);
}

}  // namespace penloom
