#pragma once

// Runs one block of work on the shared task queue and hands its result to the GUI thread: an error
// result to the error callback, any other result to the finish callback.
// Start and cancel tasks on the GUI thread only. A task is always held by std::shared_ptr; the
// active task list keeps it alive from execute() until its callback has run or it is cancelled.

#include <functional>
#include <memory>

#include <QList>
#include <QThreadPool>
#include <QVariant>

#include "platform/foundation/Error.h"

class AsyncTaskOperation;

class QVAsyncTask : public std::enable_shared_from_this<QVAsyncTask> {
public:
    // The work's result: any value, a null QVariant for nothing, or a foundation::Error.
    using AsyncBlock = std::function<QVariant()>;
    using FinishBlock = std::function<void(const QVariant& result)>;
    using ErrorBlock = std::function<void(const foundation::Error& error)>;

    // The finish and error callbacks may be empty; their results are then dropped.
    QVAsyncTask(AsyncBlock asyncBlock, FinishBlock finishBlock, ErrorBlock errorBlock);
    Q_DISABLE_COPY_MOVE(QVAsyncTask)

    // Creates a task and starts it.
    static std::shared_ptr<QVAsyncTask> startAsyncBlock(AsyncBlock asyncBlock, FinishBlock finishBlock,
                                                        ErrorBlock errorBlock = {});

    // Queues the work and keeps the task in the active list until it ends.
    void execute();
    // Ends the task at once: work that has not started never runs, and neither callback runs after
    // this returns (work already running goes on to its end unseen).
    void cancel();
    // Removes the task from the active list.
    void cleanup();

    // At most 10 blocks run at the same time.
    static QThreadPool* sharedTaskQueue();
    // The tasks that have started and not yet ended. GUI thread only.
    static QList<std::shared_ptr<QVAsyncTask>>& activeTaskList();

    const std::shared_ptr<AsyncTaskOperation>& operation() const { return m_operation; }
    const AsyncBlock& asyncBlock() const { return m_asyncBlock; }
    const FinishBlock& finishBlock() const { return m_finishBlock; }
    const ErrorBlock& errorBlock() const { return m_errorBlock; }
    void setAsyncBlock(AsyncBlock block) { m_asyncBlock = std::move(block); }
    void setFinishBlock(FinishBlock block) { m_finishBlock = std::move(block); }
    void setErrorBlock(ErrorBlock block) { m_errorBlock = std::move(block); }

private:
    std::shared_ptr<AsyncTaskOperation> m_operation;
    AsyncBlock m_asyncBlock;
    FinishBlock m_finishBlock;
    ErrorBlock m_errorBlock;
};
