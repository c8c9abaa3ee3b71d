#pragma once
// The configuration panel "Configuración": four groups (macrocycles, paces and
// heart rates, strength circuits, routes), each with an icon, a title and a
// description. A click selects a group and moves the highlight bar to it; a double
// click (or Enter on the selected group) opens its window modally. A group whose
// window does not exist yet is shown disabled.
#include <QDialog>
#include <QFrame>
#include <array>

class QGroupBox;
class QLabel;

namespace trondavel {

class ConfigGroup : public QFrame {
    Q_OBJECT
public:
    ConfigGroup(int number, QWidget* parent);
    int number() const { return number_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* descriptionLabel() const { return description_; }
    void setTextColour(const QColor& colour);

signals:
    void selected(int number);
    void activated(int number);
    void moveRequested(int number, int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    QLabel* icon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
};

class ConfigPanel : public QDialog {
    Q_OBJECT
public:
    explicit ConfigPanel(QWidget* parent = nullptr);

    ConfigGroup* group(int number) const { return groups_[static_cast<std::size_t>(number - 1)]; }
    QFrame* highlightBar() const { return highlight_; }
    // Group shown selected; 0 before the first click.
    int selectedGroup() const { return selected_; }

    // The menu entry whose window group 1..4 opens.
    static QString entryForGroup(int number);
    // Highlight top of group 1..4, in twips inside the frame.
    static int highlightTopTwips(int number);

    void selectGroup(int number);
    void openGroup(int number);

private:
    QGroupBox* frame_ = nullptr;
    QFrame* highlight_ = nullptr;
    std::array<ConfigGroup*, 4> groups_{};
    int selected_ = 0;
};

}  // namespace trondavel
