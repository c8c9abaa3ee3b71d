/*
 * Keeps the registration functions added by static WindowRegistrar objects and runs each one into
 * a registry, skipping null ones.
 */
#include "shell/window_registrar.h"

#include <vector>

namespace trondavel {

namespace {
std::vector<WindowRegistration>& registrations() {
    // A function-local static exists before first use, whichever file's registrar is constructed
    // first.
    static std::vector<WindowRegistration> all;
    return all;
}
}  // namespace

WindowRegistrar::WindowRegistrar(WindowRegistration registration) { registrations().push_back(registration); }

void registerAllWindows(WindowRegistry& registry) {
    for (WindowRegistration r : registrations())
        if (r) r(registry);
}

}  // namespace trondavel
