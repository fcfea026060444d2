/*
 * Turns the feedback into its wire record and sends it through the API client, passing the
 * cancellation token along and discarding any result.
 */
#include "Penloom/remote/FeedbackSubmission.h"

#include "Penloom/remote/OrvaneAPIRouter.h"

namespace penloom {

void submitFeedback(const orvane::APIClient& client, const Feedback& feedback,
                    const platform::CancellationToken& cancellation) {
    client.request(OrvaneAPIRouter::feedbackSubmit(feedback.dto()), cancellation);
}

}  // namespace penloom
