/*
 * Puts a question or a message to the player in a modal box and returns only when it is closed,
 * unlike ShowNotice, which returns at once.
 */
#include "app/forms/save_failure_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/startup/velmora_application.h"

namespace velmora::app {

master::SaveFailureChoice AskAfterFailedSave(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), ErrorMessageText(message),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("saveFailedBox"));
    // The answer is found by comparing button pointers; the roles only tell Qt how to arrange the
    // buttons.
    QPushButton* retry = box.addButton(QCoreApplication::translate("SaveFailureBox", "Retry"),
                                       QMessageBox::AcceptRole);
    QPushButton* leave = box.addButton(
        QCoreApplication::translate("SaveFailureBox", "Leave without saving the marks"),
        QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QCoreApplication::translate("SaveFailureBox", "Stay"),
                                      QMessageBox::RejectRole);
    retry->setObjectName(QStringLiteral("retry"));
    leave->setObjectName(QStringLiteral("leave"));
    stay->setObjectName(QStringLiteral("stay"));
    box.setDefaultButton(retry);
    // Esc counts as pressing Stay, while Return takes the default, Retry.
    box.setEscapeButton(stay);
    // exec runs its own event loop until the box closes, so the box can live on the stack.
    box.exec();
    if (box.clickedButton() == retry) {
        return master::SaveFailureChoice::Retry;
    }
    if (box.clickedButton() == leave) {
        return master::SaveFailureChoice::Leave;
    }
    // Whatever ends the box other than Retry or Leave is taken as Stay.
    return master::SaveFailureChoice::Stay;
}

void ShowMessageBox(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velmora"), ErrorMessageText(message),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

}  // namespace velmora::app
