#pragma once
// The stage table of the progressive test (Grid1): stage number, the three time
// columns and the heart rate. Only the heart rate is typed in, through a small
// editor that opens over the cell when a printable key is pressed.
#include <QTableWidget>

class QLineEdit;

namespace trondavel {

class StageGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kHeartRateColumn = 3;

    explicit StageGrid(QWidget* parent = nullptr);

    // The editor over the heart rate of `stage` (1..18), holding `text`.
    void openEditor(int stage, const QString& text);
    // Empties and hides the editor without storing.
    void closeEditor();
    bool editing() const;
    QLineEdit* editor() const { return editor_; }
    int currentStage() const { return currentRow() + 1; }
    void setCurrentStage(int stage);

signals:
    // Any key typed into the editor.
    void editorKey();
    // Enter in the editor, an arrow key or the editor losing the focus: the text
    // is to be stored for the stage. `move` is -1 (up), +1 (down) or 0.
    void storeRequested(int stage, const QString& text, int move);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeEditor();
    void requestStore(int move);

    QLineEdit* editor_ = nullptr;
    int editorStage_ = 0;
};

}  // namespace trondavel
