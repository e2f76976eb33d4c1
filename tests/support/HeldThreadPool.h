#pragma once

// Holds every thread of a pool until released, so that a test can show that some work waits for that
// pool: what is queued on it meanwhile runs only after release(), or once the holder goes.

#include <memory>

#include <QSemaphore>
#include <QThreadPool>

class HeldThreadPool {
public:
    explicit HeldThreadPool(QThreadPool& pool)
        : m_threads(pool.maxThreadCount()) {
        for (int thread = 0; thread < m_threads; ++thread)
            pool.start([held = m_held] { held->acquire(); });
    }
    ~HeldThreadPool() { release(); }
    Q_DISABLE_COPY_MOVE(HeldThreadPool)

    void release() {
        m_held->release(m_threads);
        m_threads = 0;
    }

private:
    // Shared with the holding tasks, which may outlive the holder.
    std::shared_ptr<QSemaphore> m_held = std::make_shared<QSemaphore>();
    int m_threads;
};
