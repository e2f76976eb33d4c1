#pragma once

// Converts each element of a reply's list, in the reply's order; an absent list gives an empty one.

#include <optional>
#include <type_traits>

#include <QList>

template <typename From, typename Convert>
auto convertEach(const std::optional<QList<From>>& list, Convert convert) {
    QList<std::decay_t<std::invoke_result_t<Convert&, const From&>>> converted;
    if (!list)
        return converted;
    converted.reserve(list->size());
    for (const From& element : *list)
        converted.append(convert(element));
    return converted;
}
