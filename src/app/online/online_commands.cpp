// The "Ay&uda" entries that go to the server: "&Web programa", "Ayuda en &línea",
// "Comprobar &actualizaciones" and "Actualizar ahora".
#include "online/online_commands.h"

#include "online/online_client.h"
#include "online/updater_window.h"
#include "shell/app_context.h"
#include "shell/dialog_service.h"
#include "shell/entry_names.h"
#include "shell/window_registrar.h"

namespace trondavel {

namespace {

// One version check at a time: a second click while the first is under way is
// not a second request.
bool& checkUnderWay() { return OnlineClient::instance().commandUnderWay; }

// The version file for a menu command, one command at a time; `then` runs with
// the answer (or the failure) once it has arrived.
void fetchVersionForCommand(std::function<void(const OnlineClient::Result&)> then) {
    if (checkUnderWay() || !serverReady()) return;
    OnlineClient& client = OnlineClient::instance();
    checkUnderWay() = client.fetch(online::versionPath(), online::kTextLimit, online::kTextTimeoutMs, &client,
                                   [then = std::move(then)](const OnlineClient::Result& r) {
                                       checkUnderWay() = false;
                                       then(r);
                                   });
}

void askUpdateAndExit(bool newer) {
    if (!newer && dialogs().question(MessageIcon::Warning, online::updateTitle(), online::alreadyUpToDateQuestion(),
                                     Buttons::OkCancel) != Answer::Ok)
        return;
    if (dialogs().question(MessageIcon::Warning, online::updateTitle(), online::closeBeforeUpdateQuestion(),
                           Buttons::OkCancel) != Answer::Ok)
        return;
    OnlineClient& client = OnlineClient::instance();
    if (client.networkAlive()) client.openInBrowser(client.addressOf(online::updateNowPath()));
    exitForUpdate();
}

void registerOnlineCommands(WindowRegistry& registry) {
    registry.registerOpener(entry::WebPrograma, [] { openServerPage(online::programPagePath()); });
    registry.registerOpener(entry::AyudaLinea, [] { openServerPage(online::onlineHelpPath()); });
    registry.registerOpener(entry::ComprobarActualizaciones, [] { checkForUpdates(); });
    registry.registerOpener(entry::ActualizarAhora, [] { updateNow(); });
    // The program ends at once, whatever the server is doing.
    registry.onBeforeExit([] {
        OnlineClient::instance().cancelAll();
    });
}

}  // namespace

bool serverReady() {
    const online::ServerConfig config = OnlineClient::instance().server();
    const QString folder = app().stores.ProgramFolder;
    switch (config.state) {
    case online::ServerState::Ready: return true;
    case online::ServerState::NotConfigured:
        dialogs().message(MessageIcon::Information, kWarningTitle, online::noServerText(folder));
        return false;
    case online::ServerState::Invalid:
        dialogs().message(MessageIcon::Warning, kWarningTitle, online::invalidServerText(folder));
        return false;
    }
    return false;
}

void openServerPage(const QString& path) {
    if (!serverReady()) return;
    OnlineClient& client = OnlineClient::instance();
    client.openInBrowser(client.addressOf(path));
}

void checkForUpdates() {
    fetchVersionForCommand([](const OnlineClient::Result& r) {
        if (!r.ok) {
            dialogs().message(MessageIcon::Warning, QStringLiteral("Trondavel"), online::connectionErrorText());
            return;
        }
        OnlineClient& client = OnlineClient::instance();
        client.versionLine = online::firstLine(r.data);
        if (online::isNewerVersion(client.versionLine))
            showUpdaterWindow(client.versionLine);
        else
            dialogs().message(MessageIcon::Information, kWarningTitle, online::noUpdatesText());
    });
}

void updateNow() {
    fetchVersionForCommand([](const OnlineClient::Result& r) {
        OnlineClient& client = OnlineClient::instance();
        if (r.ok) client.versionLine = online::firstLine(r.data);
        askUpdateAndExit(online::isNewerVersion(client.versionLine));
    });
}

}  // namespace trondavel

TRONDAVEL_REGISTER_WINDOWS(trondavel::registerOnlineCommands)
