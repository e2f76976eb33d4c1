#pragma once

// While it lives, an environment variable of the test process has the value given (a null one
// unsets it); the earlier value comes back when it ends.

#include <QByteArray>

class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : m_name(name)
        , m_earlier(qgetenv(name)) {
        set(value);
    }
    ~EnvironmentVariable() { set(m_earlier); }
    Q_DISABLE_COPY_MOVE(EnvironmentVariable)

private:
    void set(const QByteArray& value) const {
        if (value.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, value);
    }

    const char* m_name;
    QByteArray m_earlier;
};
