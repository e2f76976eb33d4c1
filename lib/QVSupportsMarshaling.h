#pragma once

// A record that travels as a JSON object: it writes its fields into a dictionary and reads them
// back from the decoded object.

#include <QJsonObject>
#include <QVariantMap>

class QVSupportsMarshaling {
public:
    virtual ~QVSupportsMarshaling() = default;

    // Writes every field that holds a value; absent fields are left out, never written as null.
    virtual void fillDictionary(QVariantMap& dictionary) const = 0;
    // Reads the fields with the null-safe getters; absent or wrong-typed values leave them empty.
    virtual void readDictionary(const QJsonObject& dictionary) = 0;
};
