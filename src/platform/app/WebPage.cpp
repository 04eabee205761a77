/*
 * Connects the program to the browser's frame loop and unload event, and adapts the options to the
 * page. Emscripten takes plain function pointers, so the callables are kept in function-local
 * statics, where the callbacks find them after main() has returned. Each static holds one
 * callable, and setting another replaces it.
 */
#include "platform/app/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>

#include "platform/app/Runner.h"

namespace engine {
namespace {

std::function<bool()>& WebPageFrame()
{
    static std::function<bool()> frame;
    return frame;
}

std::function<void()>& WebPageUnload()
{
    static std::function<void()> quitting;
    return quitting;
}

void RunWebPageFrame()
{
    if (!WebPageFrame()())
        emscripten_cancel_main_loop();
}

// Returning null lets the page close without a confirmation prompt.
const char* OnWebPageUnload(int, const void*, void*)
{
    if (WebPageUnload())
        WebPageUnload()();
    return nullptr;
}

}

void WebPage::RunFrames(std::function<bool()> frame)
{
    // Stored before the loop is set, since RunWebPageFrame calls it unchecked.
    WebPageFrame() = std::move(frame);
    // Timed by the browser's animation frames; main() returns and the page keeps running.
    emscripten_set_main_loop(RunWebPageFrame, 0, false);
}

void WebPage::OnUnload(std::function<void()> quitting)
{
    WebPageUnload() = std::move(quitting);
    emscripten_set_beforeunload_callback(nullptr, OnWebPageUnload);
}

// Changes autoplay runs only; a data folder given on the command line is kept.
Options WebPage::ForPage(Options options)
{
    if (!options.Autoplay)
        return options;
    options.Headless = false;
    if (options.DataDir.empty())
        options.DataDir = "/tmp/popshot-autoplay";
    return options;
}

// Pictures are taken by the desktop build: they need an off-screen EGL context.
int RunScreenshot(const Options&, const RegisterTypes&)
{
    std::cerr << "popshot: --screenshot is not available in the browser; take pictures with the desktop build" << std::endl;
    return 2;
}

}
