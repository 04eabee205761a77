#pragma once

namespace engine {

// The web build's saved-data folder, which the browser keeps in IndexedDB across page reloads (the
// page reads it in before the game starts).
class WebStorage {
public:
    // Copies the folder out to the browser's storage in the background; called after every save of
    // the preferences, so a reload finds what the last save wrote.
    static void Flush();
};

}
