#pragma once

// Records, in one list and in the order they happen, the usage events the shared logger writes
// ("event <type> <data>") and the URLs the app hands to other applications ("open <url>"), so a
// test sees that an action logged before it acted. Install it for the length of a test; the
// event writer is attached to the shared logger once and forwards to the installed log.

#include <QStringList>
#include <QUrl>

#include "client/logging/ClientEvent.h"
#include "client/logging/ClientEventWriter.h"
#include "client/logging/SharedClientLogger.h"
#include "platform/ui/Application.h"
#include "platform/ui/UrlOpener.h"

class HandOffLog final : public ui::UrlOpener {
public:
    explicit HandOffLog(QSet<QString> schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                 QStringLiteral("tel"), QStringLiteral("sms"),
                                                 QStringLiteral("mailto")})
        : m_schemes(std::move(schemes)) {
        Forwarder::attached().log = this;
        SharedClientLogger::setEnabled(true);
        ui::Application::shared().setUrlOpener(this);
    }
    ~HandOffLog() override {
        ui::Application::shared().setUrlOpener(nullptr);
        Forwarder::attached().log = nullptr;
    }
    Q_DISABLE_COPY_MOVE(HandOffLog)

    bool openURL(const QUrl& url) override {
        entries.append(QStringLiteral("open ") + url.toString(QUrl::FullyEncoded));
        return canOpenURL(url);
    }
    bool openURLText(const QString& text) override {
        entries.append(QStringLiteral("open ") + text);
        return m_schemes.contains(schemeOf(text));
    }
    bool canOpenURL(const QUrl& url) const override { return m_schemes.contains(url.scheme()); }
    void setSchemes(QSet<QString> schemes) { m_schemes = std::move(schemes); }

    // The opened URLs only.
    QStringList opened() const {
        QStringList urls;
        for (const QString& entry : entries) {
            if (entry.startsWith(QLatin1String("open ")))
                urls.append(entry.mid(5));
        }
        return urls;
    }

    QStringList entries;

private:
    class Forwarder final : public ClientEventWriter {
    public:
        // The shared logger lives until the process ends, so the forwarder does too.
        static Forwarder& attached() {
            static Forwarder* const forwarder = [] {
                auto* made = new Forwarder;
                SharedClientLogger::sharedLogger().log().addWriter(made);
                return made;
            }();
            return *forwarder;
        }
        void writeEvent(const ClientEvent& event) override {
            if (log)
                log->entries.append(QStringLiteral("event ") + event.type + QLatin1Char(' ') + event.data);
        }
        void setEnabled(bool /*enabled*/) override {}

        HandOffLog* log = nullptr;
    };

    QSet<QString> m_schemes;
};
