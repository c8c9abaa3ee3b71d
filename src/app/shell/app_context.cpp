#include "shell/app_context.h"

#include <memory>

namespace trondavel {

namespace {
std::unique_ptr<AppContext>& holder() {
    static std::unique_ptr<AppContext> ctx = std::make_unique<AppContext>();
    return ctx;
}
}  // namespace

AppContext& app() { return *holder(); }

void resetApp() { holder() = std::make_unique<AppContext>(); }

}  // namespace trondavel
