#pragma once
// The core never shows anything itself: every message for the user goes through
// a sink that the application turns into a message box.
#include <QString>
#include <vector>

namespace trondavel {

enum class MessageIcon { Information, Warning, Error, Question };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void message(MessageIcon icon, const QString& title, const QString& text) = 0;
};

// Keeps every message; used by tests and by the command-line companion.
class RecordingMessageSink : public MessageSink {
public:
    struct Entry {
        MessageIcon icon;
        QString title;
        QString text;
    };
    void message(MessageIcon icon, const QString& title, const QString& text) override {
        entries.push_back({icon, title, text});
    }
    std::vector<Entry> entries;
};

extern const QString kWarningTitle;  // "¡Aviso de Trondavel!"

}  // namespace trondavel
