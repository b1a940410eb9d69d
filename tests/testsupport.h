// Small helpers shared by the tests.
#ifndef KVL_TESTSUPPORT_H
#define KVL_TESTSUPPORT_H

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

// Answers the next message box that opens (waiting for it as long as needed)
// by pressing the given button, and records what the box showed.
struct MessageBoxAnswer
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool seen = false;
};

inline void answerNextMessageBox(QMessageBox::StandardButton button, MessageBoxAnswer *record = nullptr)
{
    QTimer *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, button, record] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        if (record) {
            record->title = box->windowTitle();
            record->text = box->text();
            record->icon = box->icon();
            record->buttons = box->standardButtons();
            record->seen = true;
        }
        QAbstractButton *b = box->button(button);
        if (b)
            b->click();
        else
            box->reject();
    });
    timer->start();
}

#endif
