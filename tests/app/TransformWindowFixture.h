// The window tests of the window "Transformationen": the main window with it,
// opened by F1 as a user opens it, an example chosen from its menu, and the
// listing's lines.
#pragma once

#include "FormFixture.h"

#include "app/TransformWindow.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>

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
