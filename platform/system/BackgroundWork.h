#pragma once

#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <exception>

namespace platform {

/// Runs `work` on the shared pool. The main thread then gets its result through `onSuccess`, or what it threw through
/// `onFailure`. Once `token` has been cancelled on the main thread, neither is called.
template <typename Work, typename OnSuccess>
void runInBackground(const CancellationToken& token, Work work, OnSuccess onSuccess,
                     std::function<void(const std::exception&)> onFailure = {}) {
    TaskPool::shared().submit(TaskPriority::userInitiated, token, [=, work = std::move(work)] {
        MainQueue::Work report;
        try {
            report = [onSuccess, result = work()] { onSuccess(result); };
        } catch (const std::exception&) {
            report = [onFailure, failure = std::current_exception()] {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& error) {
                    if (onFailure)
                        onFailure(error);
                }
            };
        }
        MainQueue::post([token, report = std::move(report)] {
            if (!token.isCancelled())
                report();
        });
    });
}

}  // namespace platform
