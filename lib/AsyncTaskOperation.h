#pragma once

// The queued part of a QVAsyncTask: runs the task's block on the shared task queue and delivers
// the result on the GUI thread unless it was cancelled. Cancel it on the GUI thread only.
// Does not own its task: a task that has gone gets nothing delivered.

#include <atomic>
#include <memory>

#include <QVariant>

class QVAsyncTask;

class AsyncTaskOperation : public std::enable_shared_from_this<AsyncTaskOperation> {
public:
    explicit AsyncTaskOperation(std::weak_ptr<QVAsyncTask> asyncTask);
    Q_DISABLE_COPY_MOVE(AsyncTaskOperation)

    // Runs on a thread of the shared task queue.
    void main();
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    std::shared_ptr<QVAsyncTask> asyncTask() const { return m_asyncTask.lock(); }

private:
    // Hands the result to the task's callbacks; runs on the GUI thread.
    void deliver(const QVariant& result);

    std::weak_ptr<QVAsyncTask> m_asyncTask;
    std::atomic<bool> m_cancelled = false;
};
