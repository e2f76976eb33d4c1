/*
 * Converts between libplist node trees and QVariant trees: it reads any bytes libplist parses and
 * writes XML. fromData screens the bytes with PropertyListPrecheck before libplist parses them,
 * then copies the nodes into variants. toXml builds nodes from a variant and fails as a whole when
 * any value in it has no property-list form.
 */
#include "PropertyList.h"

#include <limits>
#include <memory>

#include <QDateTime>
#include <QFile>

#include <plist/plist.h>

#include "FileSystem.h"
#include "PropertyListPrecheck.h"

namespace foundation {
namespace {

// Property-list dates count seconds from 2001-01-01 00:00:00 UTC.
const QDateTime kReferenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Lets a unique_ptr free a node tree with plist_free when it goes out of scope.
struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

QVariant toVariant(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return qint64(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        // A null text pointer gives an empty string.
        return QString::fromUtf8(text, text ? qsizetype(length) : 0);
    }
    case PLIST_DATA: {
        char* bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        // The bytes are copied out, and the buffer libplist allocated for them is then freed with
        // free.
        QByteArray result(bytes, qsizetype(length));
        free(bytes);
        return result;
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t micros = 0;
        plist_get_date_val(node, &seconds, &micros);
        // Microseconds are cut to milliseconds: 1 s and 500000 µs give 1500 ms after the reference
        // date.
        return kReferenceDate.addMSecs(qint64(seconds) * 1000 + micros / 1000);
    }
    case PLIST_ARRAY: {
        // libplist finds an item of a list it read by counting from the first, so the items are
        // walked in turn rather than fetched by their index.
        QVariantList list;
        list.reserve(plist_array_get_size(node));
        plist_array_iter iter = nullptr;
        plist_array_new_iter(node, &iter);
        for (;;) {
            plist_t item = nullptr;
            plist_array_next_item(node, iter, &item);
            if (!item)
                break;
            list.append(toVariant(item));
        }
        // The iterator is allocated by libplist and freed here by the caller.
        free(iter);
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iter, &key, &value);
            if (!key)
                break;
            // The key is copied into a QString before its buffer is freed.
            map.insert(QString::fromUtf8(key), toVariant(value));
            free(key);
        }
        free(iter);
        return map;
    }
    default:
        // Other node types read as an invalid QVariant; inside a list or a map they stay as
        // invalid entries.
        return {};
    }
}

// Returns a new node that the caller owns, or nullptr when the value, or anything inside it, has
// no property-list form.
plist_t toNode(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(value.toDouble());
    case QMetaType::QString:
        // Text with a NUL character is refused rather than cut short.
        return PropertyList::canHoldText(value.toString())
                   ? plist_new_string(value.toString().toUtf8().constData())
                   : nullptr;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QDateTime: {
        const qint64 ms = kReferenceDate.msecsTo(value.toDateTime());
        // Milliseconds are split into seconds and microseconds: 1500 ms gives 1 s and 500000 µs.
        return plist_new_date(int32_t(ms / 1000), int32_t((ms % 1000) * 1000));
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        plist_t array = plist_new_array();
        for (const QVariant& item : value.toList()) {
            plist_t child = toNode(item);
            // One child without a node fails the whole list; the items appended so far are freed
            // with the array.
            if (!child) {
                plist_free(array);
                return nullptr;
            }
            plist_array_append_item(array, child);
        }
        return array;
    }
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // A key with a NUL fails the map, just as a value without a node does.
            plist_t child = PropertyList::canHoldText(it.key()) ? toNode(it.value()) : nullptr;
            if (!child) {
                plist_free(dict);
                return nullptr;
            }
            plist_dict_set_item(dict, it.key().toUtf8().constData(), child);
        }
        return dict;
    }
    default:
        return nullptr;
    }
}

} // namespace

QVariant PropertyList::fromData(const QByteArray& bytes) {
    // Sizes beyond int32's range are refused before the cast to uint32 below, and the precheck
    // bounds depth, object count and size before libplist reads anything.
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<int32_t>::max() ||
        !PropertyListPrecheck::isSafeToParse(bytes, kMaximumDepth, kMaximumObjects, kMaximumBytes))
        return {};
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    if (!root)
        return {};
    // The tree is freed when owner goes, after toVariant has copied everything out of it.
    PlistPtr owner(root);
    return toVariant(root);
}

QVariant PropertyList::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromData(file.readAll());
}

QByteArray PropertyList::toXml(const QVariant& value) {
    plist_t root = toNode(value);
    if (!root)
        return {};
    PlistPtr owner(root);
    char* xml = nullptr;
    uint32_t length = 0;
    // The XML buffer belongs to libplist and is released with plist_to_xml_free once it has been
    // copied.
    plist_to_xml(root, &xml, &length);
    QByteArray result(xml, qsizetype(length));
    plist_to_xml_free(xml);
    return result;
}

bool PropertyList::writeFile(const QString& path, const QVariant& value) {
    const QByteArray xml = toXml(value);
    // An empty result means the value could not be converted, and then nothing is written.
    return !xml.isEmpty() && FileSystem::writeAtomically(path, xml);
}

bool PropertyList::canHoldText(const QString& text) {
    // libplist takes texts as C strings too, which would cut a text at its first NUL character.
    return !text.contains(QChar::Null);
}

} // namespace foundation
