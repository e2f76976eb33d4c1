#pragma once

// A company's authorisation badge.

#include <QString>

struct AuthorizationMark {
    QString caption;
    QString imagePath;
};
