#pragma once

// The postal address of a person or company.

#include <QString>

struct PostAddress {
    QString displayValue;
    QString text;
    QString area;
    QString box;
    QString code;
};
