#pragma once

// Opens the app's page in the store, where a user updates the app. GUI thread only.

class StorePage {
public:
    static void open();
};
