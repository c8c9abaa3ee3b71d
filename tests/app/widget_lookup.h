#pragma once
// Finding a window's controls by their object names, and showing a window as the
// active one, for the window tests.
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace trondavel::test_support {

// The child of `w` with the object name `name`; a missing one fails the test.
template <class T = QWidget>
T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Shows `w` and waits until the window system has made it the active window.
inline void showActive(QWidget* w) {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

}  // namespace trondavel::test_support
