#pragma once
// What every unit editor shares: the messages and focus moves an editor step asks
// the window for, the edit session that finds or appends the unit and undoes a
// cancelled edit, and small text helpers.
#include <QString>
#include <optional>
#include <vector>

#include "model/messages.h"
#include "model/model.h"
#include "plan/editor_context.h"

namespace trondavel {

extern const QString kAppTitle;  // "Trondavel"

struct EditorMessage {
    MessageIcon icon = MessageIcon::Information;
    QString title;
    QString text;
    bool operator==(const EditorMessage&) const = default;
};

// The result of one editor step: the messages to show (in order), the control
// (by objectName) that gets the focus, and whether the dialog closes.
struct Outcome {
    enum class Close { Stay, Accepted, Cancelled };
    std::vector<EditorMessage> messages;
    QString focus;
    Close close = Close::Stay;

    // A plain message with an OK button and the program's title.
    void say(const QString& text) { messages.push_back({MessageIcon::Information, kAppTitle, text}); }
    // An error message titled "¡Aviso de Trondavel!".
    void error(const QString& text) { messages.push_back({MessageIcon::Error, kWarningTitle, text}); }
    void append(const Outcome& other);
    bool accepted() const { return close == Close::Accepted; }
    bool cancelled() const { return close == Close::Cancelled; }
    // The texts of the messages, for tests and logs.
    QStringList texts() const;
};

// Collects the messages of the shared time reader into an outcome.
class OutcomeSink : public MessageSink {
public:
    explicit OutcomeSink(Outcome& out) : out_(out) {}
    void message(MessageIcon icon, const QString& title, const QString& text) override {
        out_.messages.push_back({icon, title, text});
    }

private:
    Outcome& out_;
};

// "(Entrenamiento programado)" or "(Entrenamiento realizado)".
QString sideLabel(PlanSide side);
// Settings name of a level 1..7, empty outside.
QString levelName(const Settings& settings, int level);

// Seconds of a box text read as a time (first seven characters must read as one).
std::optional<double> timeBoxSeconds(const QString& text);
// Seconds of an "mm:ss" box ("0:" put in front).
std::optional<double> minuteBoxSeconds(const QString& text);
// The five characters around the colon of an "mm:ss" text.
QString cutToMinutesSeconds(const QString& text);

template <class Unit> UnitList<Unit>& unitListOf(Campaign& campaign, PlanSide side);
template <> inline UnitList<ContinuousRunUnit>& unitListOf(Campaign& c, PlanSide s) { return c.units[s].continuous; }
template <> inline UnitList<IntervalRunUnit>& unitListOf(Campaign& c, PlanSide s) { return c.units[s].intervals; }
template <> inline UnitList<FartlekUnit>& unitListOf(Campaign& c, PlanSide s) { return c.units[s].fartlek; }
template <> inline UnitList<ProgressiveRunUnit>& unitListOf(Campaign& c, PlanSide s) { return c.units[s].progressive; }
template <> inline UnitList<ModularIntervalUnit>& unitListOf(Campaign& c, PlanSide s) { return c.units[s].modular; }
template <> inline UnitList<HillIntervalUnit>& unitListOf(Campaign& c, PlanSide s) { return c.units[s].hills; }
template <> inline UnitList<StrengthCircuitUnit>& unitListOf(Campaign& c, PlanSide s) { return c.units[s].strength; }

// One edit of one unit. Opening finds the unit of the type at ActivePosition on
// ActiveSide or appends a new record there, and keeps a copy of the record as it
// was. The record is worked on in place; cancel() restores the copy (or removes
// the appended record again); accept() writes through acceptUnit. A session that
// is neither accepted nor cancelled is cancelled when it ends.
template <class Unit>
class UnitEditSession {
public:
    UnitEditSession(Stores& stores, EditorContext& ctx) : stores_(stores), ctx_(ctx), side_(ctx.ActiveSide) {
        UnitList<Unit>& list = unitListOf<Unit>(stores_.campaign, side_);
        index_ = list.find(ctx_.ActivePosition);
        if (index_ == 0) {
            Unit fresh{};
            fresh.Position = static_cast<int16>(ctx_.ActivePosition);
            index_ = list.append(fresh);
            isNew_ = true;
        }
        kept_ = list.at(index_);
    }
    ~UnitEditSession() {
        if (!accepted_ && !cancelled_) cancel(nullptr);
    }
    UnitEditSession(const UnitEditSession&) = delete;
    UnitEditSession& operator=(const UnitEditSession&) = delete;

    // The record being edited; once the session has ended, a scratch copy that
    // late events may still touch without reaching the list.
    Unit& record() {
        if (!isOpen()) return scratch_;
        return unitListOf<Unit>(stores_.campaign, side_).at(index_);
    }
    const Unit& kept() const { return kept_; }
    bool isNew() const { return isNew_; }
    bool isOpen() const { return !accepted_ && !cancelled_; }
    int index() const { return index_; }
    PlanSide side() const { return side_; }
    Stores& stores() { return stores_; }
    const Stores& stores() const { return stores_; }
    EditorContext& context() { return ctx_; }

    void accept(const QString& slotText, PlanViews* views) {
        if (!isOpen()) return;
        Unit unit = record();
        acceptUnit(stores_, ctx_, unitListOf<Unit>(stores_.campaign, side_), unit, slotText, views);
        accepted_ = true;
        scratch_ = unit;
    }
    void cancel(PlanViews* views) {
        if (!isOpen()) return;
        UnitList<Unit>& list = unitListOf<Unit>(stores_.campaign, side_);
        scratch_ = list.at(index_);
        if (isNew_)
            list.removeAt(index_);
        else
            list.at(index_) = kept_;
        cancelled_ = true;
        if (views) views->ClearGridTooltips();
    }

private:
    Stores& stores_;
    EditorContext& ctx_;
    PlanSide side_;
    int index_ = 0;
    bool isNew_ = false;
    bool accepted_ = false;
    bool cancelled_ = false;
    Unit kept_{};
    Unit scratch_{};
};

}  // namespace trondavel
