#pragma once

// A test double for the ad-network kit: keeps every request until the test answers it.

#include <QList>
#include <QPointer>

#include "platform/kits/AdSource.h"

namespace kits {

class RecordingAdSource final : public AdSource {
public:
    struct Request {
        QString slotId;
        QPointer<QObject> context;
        Completion done;
    };

    void fetch(const QString& slotId, QObject* context, Completion done) override {
        fetchedSlotIds.append(slotId);
        requests.append({slotId, context, std::move(done)});
    }

    // Answers the oldest open request; false when none is open.
    bool answer(const AdReply& reply) {
        if (requests.isEmpty())
            return false;
        const Request request = requests.takeFirst();
        if (request.context)
            request.done(reply);
        return true;
    }

    // Every slot asked for, in order, answered or not.
    QStringList fetchedSlotIds;
    // The requests not answered yet, oldest first.
    QList<Request> requests;
};

} // namespace kits
