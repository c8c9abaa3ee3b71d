#pragma once
// The commands of the "Ay&uda" menu that use the server. Each returns at once;
// what the server answers is shown when it arrives.
#include <QString>

namespace trondavel {

// True when "servidor.txt" names a usable server; otherwise says so to the user.
bool serverReady();
// "&Web programa" and "Ayuda en &línea": the page of the server in the browser.
void openServerPage(const QString& path);
// "Comprobar &actualizaciones": "Error de conexión", "No existen actualizaciones
// en este momento" or the updater window.
void checkForUpdates();
// "Actualizar ahora": after two questions, the update file in the browser and the
// exit with saving.
void updateNow();

}  // namespace trondavel
