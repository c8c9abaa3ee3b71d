#pragma once
// What the shell's rules may ask the user: messages (MessageSink), yes/no and
// OK/cancel questions and one-line text input. The program answers through its
// dialog boxes; tests answer from a script.
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "model/messages.h"

namespace trondavel {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// The answer of a question's first button (Yes, or OK).
inline Answer firstAnswer(Buttons buttons) { return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok; }

class Prompter : public MessageSink {
public:
    // `defaultAnswer` is the button Enter presses. A question whose first answer
    // deletes or replaces data defaults to the other one (No, Cancel).
    virtual Answer question(MessageIcon icon, const QString& title, const QString& text, Buttons buttons,
                            Answer defaultAnswer) = 0;
    // A question whose first button is the default.
    Answer question(MessageIcon icon, const QString& title, const QString& text, Buttons buttons) {
        return question(icon, title, text, buttons, firstAnswer(buttons));
    }
    // The typed text, or nullopt when cancelled.
    virtual std::optional<QString> input(const QString& title, const QString& prompt, const QString& defaultText) = 0;
};

// Answers from queues filled beforehand and records every call. A question or an
// input box nobody scripted is reported through `unscripted` and answered with
// Cancel / nullopt, so a test never waits on a box.
class ScriptedPrompter : public Prompter {
public:
    struct Call {
        QString kind;  // "message", "question", "input", ...
        QString title;
        QString text;
        std::optional<Answer> defaultAnswer;  // questions only
    };

    using Prompter::question;

    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::vector<Call> calls;
    std::vector<RecordingMessageSink::Entry> messages;
    std::function<void(const QString&)> unscripted;

    void message(MessageIcon icon, const QString& title, const QString& text) override {
        calls.push_back({QStringLiteral("message"), title, text, std::nullopt});
        messages.push_back({icon, title, text});
    }
    Answer question(MessageIcon, const QString& title, const QString& text, Buttons buttons,
                    Answer defaultAnswer) override {
        calls.push_back({QStringLiteral("question"), title, text, defaultAnswer});
        if (answers.empty()) {
            fail(QStringLiteral("pregunta sin respuesta preparada: ") + text);
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> input(const QString& title, const QString& prompt, const QString&) override {
        calls.push_back({QStringLiteral("input"), title, prompt, std::nullopt});
        if (inputs.empty()) {
            fail(QStringLiteral("caja de texto sin respuesta preparada: ") + prompt);
            return std::nullopt;
        }
        const bool typed = inputs.front().has_value();
        const QString text = typed ? *inputs.front() : QString();
        inputs.pop_front();
        if (!typed) return std::nullopt;
        return text;
    }
    int count(const QString& kind) const {
        int n = 0;
        for (const Call& c : calls) n += c.kind == kind ? 1 : 0;
        return n;
    }
    // The texts of all questions asked, in order.
    std::vector<QString> questionTexts() const {
        std::vector<QString> out;
        for (const Call& c : calls)
            if (c.kind == QLatin1String("question")) out.push_back(c.text);
        return out;
    }

protected:
    void fail(const QString& what) {
        failures.push_back(what);
        if (unscripted) unscripted(what);
    }

public:
    std::vector<QString> failures;
};

}  // namespace trondavel
