#include "shell/app_context.h"

#include <memory>

#include "shell/main_window_rules.h"

namespace trondavel {

namespace {
std::unique_ptr<AppContext> makeApp() {
    auto ctx = std::make_unique<AppContext>();
    // Entries that show or change the campaign wait until it has been loaded.
    const AppContext* state = ctx.get();
    ctx->windows.setRule([state](const QString& entryName) { return entryUsable(entryName, *state); });
    return ctx;
}
std::unique_ptr<AppContext>& holder() {
    static std::unique_ptr<AppContext> ctx = makeApp();
    return ctx;
}
}  // namespace

AppContext& app() { return *holder(); }

void resetApp() { holder() = makeApp(); }

}  // namespace trondavel
