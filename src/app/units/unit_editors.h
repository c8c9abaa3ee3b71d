#pragma once
// The one way into the unit editors: the week editor and the list view call
// openUnitEditor with the TypeCode of the slot; the editor works on the slot the
// application's editor context describes and returns when it has closed.
class QWidget;

namespace trondavel {

struct AppContext;
class PlanViews;

// Opens the editor of typeCode (1, 2, 3, 4, 5, 7, 8) modally; other codes open nothing.
void openUnitEditor(AppContext& app, PlanViews* views, int typeCode, QWidget* parent);
// The route list (FrmLista) and the circuit list (FrmListaFuerza), modal.
void openRouteList(AppContext& app, QWidget* parent);
void openCircuitList(AppContext& app, QWidget* parent);

}  // namespace trondavel
