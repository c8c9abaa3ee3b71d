#pragma once
// The cover screen shown at start: a picture, the logo and title, four links and
// the switch that skips the cover at the next start.
#include <QAbstractButton>
#include <QWidget>
#include <array>

#include "shell/cover_rules.h"

class QCheckBox;
class QLabel;

namespace trondavel {

// A link of the cover: text in Arial 15.75 in its current colour. It is a button
// for the keyboard (Tab, Space, Enter) and for screen readers; keyboard focus
// underlines it.
class CoverLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    CoverLinkButton(CoverLink link, QWidget* parent);
    CoverLink link() const { return link_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    QSize sizeHint() const override;

signals:
    void mouseOver(trondavel::CoverLink link);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    CoverLink link_;
    QColor colour_;
};

// objectName "FrmPortada". "Entrar al programa" emits enterRequested and closes the
// cover; "Salir del programa" and closing the window emit exitRequested. What
// follows (the first start's files, the main window, the end of the program) is
// the start-up's business.
class CoverScreen : public QWidget {
    Q_OBJECT
public:
    explicit CoverScreen(QWidget* parent = nullptr);

    CoverLinkButton* linkButton(CoverLink link) const { return links_[static_cast<std::size_t>(link)]; }
    QCheckBox* skipCoverBox() const { return skipCover_; }
    // Colour a link has now (the hover rule applied).
    QColor linkColour(CoverLink link) const;

    // The link actions, as the links run them.
    void openHelp();
    void openAssistant();
    void enterProgram();
    void exitProgram();

signals:
    void enterRequested();
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyColours();
    QColor toColour(const LinkColour& c) const;

    CoverHover hover_;
    QLabel* background_ = nullptr;
    std::array<CoverLinkButton*, kCoverLinks> links_{};
    QCheckBox* skipCover_ = nullptr;
    bool leaving_ = false;  // closed by one of the links, not by the window frame
};

// Registers the openers of the windows of this family in the main window's menus:
// the assistant ("A&brir asistente"), the about box ("&Acerca de ...") and the
// configuration panel ("&Configuración" and the toolbar's "MenúInicio").
void registerCoverWindows();

}  // namespace trondavel
