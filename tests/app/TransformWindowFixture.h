// The window tests of the window "Transformationen": the main window with it,
// opened by F1 as a user opens it, an example chosen from its menu, and the
// listing's lines.
#pragma once

#include "FormFixture.h"

#include "app/TransformWindow.h"

#include "app/MatrixView.h"
#include "app/SpinEdit.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTest>

#include <utility>
#include <vector>

// The main window's controls as the screen shows them, in global
// coordinates, with their names: the four panels, the value fields and the
// menu bar's captions.
inline std::vector<std::pair<QString, QRect>> ControlsOnScreen(const TForm1* form)
{
    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    std::vector<std::pair<QString, QRect>> controls;
    for (const QWidget* panel : form->Panels()) controls.emplace_back(panel->metaObject()->className(), global(panel));
    for (const SpinEdit* field : {form->Wert1, form->Wert2, form->Wert3})
        controls.emplace_back(QStringLiteral("value field"), global(field));
    const QMenuBar* bar = form->menuBar();
    for (QAction* a : bar->actions()) {
        const QRect caption = bar->actionGeometry(a);
        if (!caption.isEmpty())
            controls.emplace_back(a->text(), QRect(bar->mapToGlobal(caption.topLeft()), caption.size()));
    }
    return controls;
}

// The window "Transformationen", its frame included, covers none of the
// main window's controls and lies below its title bar.
inline ::testing::AssertionResult LeavesTheControlsFree(const TForm1* form, const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const auto where = [](const QRect& r) {
        return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    };
    if (frame.top() < form->geometry().top())
        return ::testing::AssertionFailure()
               << "the window " << where(frame) << " reaches into the title bar above " << form->geometry().top();
    for (const auto& [name, r] : ControlsOnScreen(form))
        if (frame.intersects(r))
            return ::testing::AssertionFailure()
                   << "the window " << where(frame) << " covers " << name.toStdString() << " at " << where(r);
    return ::testing::AssertionSuccess();
}

// The details show the four columns of the modelview matrix whole, without
// scrolling sideways.
inline bool MatrixColumnsInView(const TransformWindow* w)
{
    const QWidget* view = w->Details->viewport();
    return w->Modelview->isVisible() &&
           w->Modelview->mapTo(view, QPoint(w->Modelview->width(), 0)).x() <= view->width();
}

class TransformWindowFixture : public FormFixture {
protected:
    TransformWindow* Window() const { return form->Transforms; }

    void Open()
    {
        QTest::keyClick(form, Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        QTest::qWait(50);
    }

    // As a user does it: the example's menu opens (resetting the values),
    // the item is chosen.
    void Choose(QMenu* menu, QAction* item)
    {
        emit menu->aboutToShow();
        item->trigger();
    }

    QString Listing() const
    {
        QStringList lines;
        for (int i = 0; i < Window()->Calls->count(); ++i) lines << Window()->Calls->item(i)->text();
        return lines.join('\n');
    }

    void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};
