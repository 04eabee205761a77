// remote.json as the publisher would send it: any bytes give remote values or a warning.
#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Environment.h"
#include "platform/core/Log.h"
#include "platform/sdk/LocalSdk.h"

// The input becomes the remote.json of a fresh engine, which is stepped three times before one
// value is asked for, so parsing and lookup both meet the fuzzed bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path folder = fuzzing::ScratchFolder() / "remote";
    std::filesystem::create_directories(folder);
    fuzzing::WriteFile(folder / "remote.json", data, size);
    // Declared before the engine and so destroyed after it, which keeps the capture in place
    // during engine teardown.
    engine::LogCapture quiet;
    engine::Engine engine;
    engine.Statics<engine::Environment>().DataDir = folder;
    engine::InstallSdk(engine);
    engine::LocalSdk* sdk = engine::LocalSdk::Current();
    if (!sdk)
        return 0;
    sdk->Settings.RemoteFetchSeconds = 0.0f;
    for (int frame = 0; frame < 3; ++frame)
        engine.Step(16'667);
    sdk->RemoteValue("CanDestroyShield");
    return 0;
}
