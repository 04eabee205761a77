/*
 * Hands out the Application instance that Statics<Application>() holds for its callers.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"

namespace engine {

Application& Application::Current() { return Statics<Application>(); }

}
