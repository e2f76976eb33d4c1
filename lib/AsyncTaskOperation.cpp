/*
 * Runs a task's block on a queue thread and posts its result to the main queue. There the result
 * goes to the task's error or finish block, and then cleanup runs.
 */
#include "AsyncTaskOperation.h"

#include "QVAsyncTask.h"
#include "platform/foundation/MainQueue.h"

AsyncTaskOperation::AsyncTaskOperation(std::weak_ptr<QVAsyncTask> asyncTask)
    : m_asyncTask(std::move(asyncTask)) {}

void AsyncTaskOperation::main() {
    if (isCancelled())
        return;
    QVAsyncTask::AsyncBlock work;
    if (const std::shared_ptr<QVAsyncTask> task = asyncTask())
        work = task->asyncBlock();
    else
        return;
    QVariant result = work ? work() : QVariant();
    // Cancellation is checked again here and on delivery, because cancel may come while the block
    // runs or while delivery waits.
    if (isCancelled())
        return;
    // shared_from_this keeps the operation alive until delivery, so the operation must be owned by
    // a shared_ptr.
    foundation::MainQueue::async(
        [operation = shared_from_this(), result = std::move(result)] { operation->deliver(result); });
}

void AsyncTaskOperation::deliver(const QVariant& result) {
    const std::shared_ptr<QVAsyncTask> task = asyncTask();
    if (isCancelled() || !task)
        return;
    if (result.metaType() == QMetaType::fromType<foundation::Error>()) {
        if (task->errorBlock())
            task->errorBlock()(result.value<foundation::Error>());
    } else if (task->finishBlock()) {
        task->finishBlock()(result);
    }
    task->cleanup();
}
