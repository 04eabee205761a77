/*
 * Starts an asynchronous Emscripten sync; false selects the direction from memory to browser
 * storage.
 */
#include "platform/device/WebStorage.h"

#include <emscripten.h>

namespace engine {

void WebStorage::Flush()
{
    EM_ASM(FS.syncfs(false, function(error) {
        if (error)
            console.warn('popshot: saved progress could not be written to the browser storage (' + error + ')');
    }););
}

}
