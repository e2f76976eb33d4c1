#pragma once

// The social network's public graph, as the details page asks it for a page's id:
//   GET /graph/<page name>  {"id": "<digits>", "name": "<page name>"} for a page of the sample
//       companies (their profile addresses end in /pages/<page name>/<id>); 404 with an error
//       object and no id for any other name.

#include "devserver/Directory.h"
#include "devserver/HttpReply.h"

#include <QHash>

#include <memory>

namespace devserver {

class Router;

class GraphService {
public:
    explicit GraphService(const Directory& directory);

    void addRoutes(Router& router) const;
    HttpReply page(const QString& pageName) const;

private:
    // Page name -> id, from the sample companies' social-network contact points.
    QHash<QString, QString> m_pageIds;
};

} // namespace devserver
