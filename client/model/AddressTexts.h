#pragma once

// The texts that a street address and a place have in common.

#include <QString>

struct AddressTexts {
    QString county;
    QString displayValue;
    QString entrance;
    QString houseNumber;
    QString municipal;
    QString postArea;
    QString postCode;
    QString street;
};
