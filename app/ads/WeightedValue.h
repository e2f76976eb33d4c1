#pragma once

// One choice of a weighted random choice (here an ad network's name) with its weight.

#include <QString>

class WeightedValue {
public:
    WeightedValue(QString value, double weight)
        : m_value(std::move(value))
        , m_weight(weight) {}

    QString value() const { return m_value; }
    double weight() const { return m_weight; }

private:
    QString m_value;
    double m_weight = 0;
};
