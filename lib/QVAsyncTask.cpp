/*
 * Runs work on a shared thread pool of at most ten threads. execute wraps the task in an
 * AsyncTaskOperation that holds only a weak reference. It queues the operation's main and keeps
 * the task alive in the static active list. cancel stops the operation and removes the task from
 * that list through cleanup.
 */
#include "QVAsyncTask.h"

#include "AsyncTaskOperation.h"

namespace {
constexpr int kMaxConcurrentTasks = 10;
}

QVAsyncTask::QVAsyncTask(AsyncBlock asyncBlock, FinishBlock finishBlock, ErrorBlock errorBlock)
    : m_asyncBlock(std::move(asyncBlock))
    , m_finishBlock(std::move(finishBlock))
    , m_errorBlock(std::move(errorBlock)) {}

std::shared_ptr<QVAsyncTask> QVAsyncTask::startAsyncBlock(AsyncBlock asyncBlock, FinishBlock finishBlock,
                                                          ErrorBlock errorBlock) {
    auto task =
        std::make_shared<QVAsyncTask>(std::move(asyncBlock), std::move(finishBlock), std::move(errorBlock));
    task->execute();
    return task;
}

void QVAsyncTask::execute() {
    // The weak reference lets a cancelled task die even while its queued work still holds the
    // operation.
    m_operation = std::make_shared<AsyncTaskOperation>(weak_from_this());
    sharedTaskQueue()->start([operation = m_operation] { operation->main(); });
    // shared_from_this requires that the task is already owned by a std::shared_ptr.
    activeTaskList().append(shared_from_this());
}

void QVAsyncTask::cancel() {
    // The active list may hold the last other reference to this task.
    const std::shared_ptr<QVAsyncTask> self = shared_from_this();
    if (m_operation)
        m_operation->cancel();
    cleanup();
}

void QVAsyncTask::cleanup() {
    // Matches by address, so every entry for this task is removed.
    activeTaskList().removeIf(
        [this](const std::shared_ptr<QVAsyncTask>& task) { return task.get() == this; });
}

QThreadPool* QVAsyncTask::sharedTaskQueue() {
    // Created once, on first use; static local initialisation is thread-safe.
    static const std::unique_ptr<QThreadPool> queue = [] {
        auto pool = std::make_unique<QThreadPool>();
        pool->setMaxThreadCount(kMaxConcurrentTasks);
        return pool;
    }();
    return queue.get();
}

QList<std::shared_ptr<QVAsyncTask>>& QVAsyncTask::activeTaskList() {
    static QList<std::shared_ptr<QVAsyncTask>> tasks;
    return tasks;
}
