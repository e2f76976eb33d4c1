/*
 * Keeps one outstanding request. startRequest replaces any previous request, destroying and so
 * cancelling it, before starting the new one; cancel() and the destructor cancel explicitly and
 * then release.
 */
#include "SingleRequestFacade.h"

SingleRequestFacade::SingleRequestFacade(std::unique_ptr<NetworkClient> client, QObject* parent)
    : QObject(parent)
    , m_client(std::move(client)) {}

SingleRequestFacade::~SingleRequestFacade() {
    cancel();
}

void SingleRequestFacade::cancel() {
    if (!m_request)
        return;
    m_request->cancel();
    m_request.reset();
}

NetworkRequest* SingleRequestFacade::startRequest(std::unique_ptr<NetworkRequest> request) {
    setRequest(std::move(request));
    m_request->start();
    return m_request.get();
}
