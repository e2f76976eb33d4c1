#pragma once

// A latitude and a longitude in degrees.

struct QVCoordinate {
    double latitude = 0;
    double longitude = 0;
};
