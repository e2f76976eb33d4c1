/*
 * Wraps a plain string as a suggestion whose row text is the string itself. itemWithValue returns
 * it as the shared pointer that suggestion lists hold.
 */
#pragma once

// A suggestion that is a plain text.

#include <memory>

#include "QVSuggestionsItem.h"

class QVStringSuggestionItem : public QVSuggestionsItem {
public:
    explicit QVStringSuggestionItem(const QString& value)
        : m_value(value) {}
    static std::shared_ptr<QVStringSuggestionItem> itemWithValue(const QString& value) {
        return std::make_shared<QVStringSuggestionItem>(value);
    }

    QString value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }
    QString suggestionText() const override { return m_value; }

private:
    QString m_value;
};
