#pragma once
// The seven-step assistant that helps a new user set the program up: the steps,
// their texts, which button is enabled and where the focus goes, and the two
// naming actions of steps 1 and 2.
#include <QString>

#include "shell/prompts.h"
#include "shell/shell_state.h"

namespace trondavel {

inline constexpr int kAssistantSteps = 7;

// What the action button of a step does.
enum class AssistantAction {
    NameAthleteFile,   // step 1
    NameCampaign,      // step 2
    Macrocycles,       // step 3
    AthleteCard,       // step 4
    Paces,             // step 5
    StrengthCircuits,  // step 6
    Routes,            // step 7
};

// The control that gets the focus.
enum class AssistantFocus { Unchanged, Action, Back, Next };

class AssistantNavigator {
public:
    int step() const { return step_; }
    AssistantAction action() const { return static_cast<AssistantAction>(step_ - 1); }

    // "&Siguiente >" and "< &Atrás"; outside 1..7 nothing happens.
    void next();
    void back();

    bool backEnabled() const { return step_ > 1; }
    bool nextEnabled() const { return step_ <= kAssistantSteps - 1; }

    QString actionCaption() const;
    QString heading() const;
    // The step's text as shown in the panel: paragraphs separated by a line break,
    // each starting with five blanks.
    QString text() const { return panelText(step_); }

    // Where the focus goes after a move, a click on the text panel and an action.
    AssistantFocus focusAfterMove() const { return step_ == kAssistantSteps ? AssistantFocus::Back : AssistantFocus::Unchanged; }
    AssistantFocus focusAfterPanelClick() const;
    AssistantFocus focusAfterAction() const { return step_ > 6 ? AssistantFocus::Back : AssistantFocus::Next; }

    static QString panelText(int step);

private:
    int step_ = 1;
    bool reachedStepOneBack_ = false;  // step 1 shown again through "< &Atrás"
};

// Title of the assistant's own messages.
QString assistantMessageTitle();  // "Aviso de trondavel"

// How a name typed in the assistant is taken.
enum class AssistantName {
    Unchanged,          // cancelled or empty: nothing changes
    SpecialCharacters,  // holds one of : , ( ) = / \ ^
    NotAFileName,       // cannot become part of a file name (blank, "." / "..", control characters)
    Accepted,
};
AssistantName checkAssistantName(const QString& answer);
// True when the name holds one of the characters the assistant refuses.
bool hasAssistantSpecialCharacter(const QString& name);

// Step 1: asks for the athlete file name. After the first start only tells the user
// where to do it. Returns true when `AthleteFileName` changed.
bool assistantNameAthleteFile(ShellState& state, Prompter& prompter);
// Step 2: asks for the name of the first campaign (the default campaign name).
// Returns true when it changed.
bool assistantNameCampaign(ShellState& state, Prompter& prompter);

}  // namespace trondavel
