#pragma once
// How a window offers itself to the main window without the main window knowing
// it: in the window's .cpp file,
//
//   static void registerWeekEditor(trondavel::WindowRegistry& r) {
//       r.registerOpener(trondavel::entry::Entrenamientos, [] { ... });
//       r.onCampaignLoaded([] { ... });
//   }
//   TRONDAVEL_REGISTER_WINDOWS(registerWeekEditor)
//
// The program runs every registration once at start-up, before the first window
// is shown (tests call registerAllWindows themselves).
#include "shell/app_context.h"

namespace trondavel {

using WindowRegistration = void (*)(WindowRegistry&);

struct WindowRegistrar {
    explicit WindowRegistrar(WindowRegistration registration);
};

// Runs every registration into the registry.
void registerAllWindows(WindowRegistry& registry);

}  // namespace trondavel

#define TRONDAVEL_REGISTRAR_JOIN2(a, b) a##b
#define TRONDAVEL_REGISTRAR_JOIN(a, b) TRONDAVEL_REGISTRAR_JOIN2(a, b)
#define TRONDAVEL_REGISTER_WINDOWS(fn) \
    static const ::trondavel::WindowRegistrar TRONDAVEL_REGISTRAR_JOIN(trondavelRegistrar_, __LINE__){fn};
