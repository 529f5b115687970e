/*
 * Holds the seams through which messages and file dialogs reach the user; they are set from
 * outside and kept in file-scope pointers. With no message seam, a message is logged and answered
 * with its first button; with no file dialog seam, no name is given. AskFileName adds the
 * extension to a name chosen for saving and, when asked to, confirms replacing an entry that
 * stands there. It reopens the dialog with the refused name until the user accepts, cancels or
 * picks a free name.
 */
#include "platform/core/Seams.h"

#include "platform/core/ShownName.h"

#include <QDebug>
#include <QFileInfo>

namespace talvo {
namespace {

MessageSeam* messageSeam = nullptr;
FileDialogSeam* fileDialogSeam = nullptr;
// Counts every ShowMessage call, whether a seam shows it or it is only logged, including the
// replace question and reportFailure's messages.
unsigned long long messagesShown = 0;

MessageAnswer firstButton(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OK:
    case MessageButtons::OKCancel:
        return MessageAnswer::OK;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    }
    // Reached only with a value outside the enumerators.
    return MessageAnswer::OK;
}

} // namespace

void SetMessageSeam(MessageSeam* seam) { messageSeam = seam; }
MessageSeam* CurrentMessageSeam() { return messageSeam; }
void SetFileDialogSeam(FileDialogSeam* seam) { fileDialogSeam = seam; }
FileDialogSeam* CurrentFileDialogSeam() { return fileDialogSeam; }
unsigned long long MessagesShown() { return messagesShown; }

MessageAnswer ShowMessage(const MessageRequest& request)
{
    ++messagesShown;
    if (messageSeam)
        return messageSeam->ask(request);
    qWarning().noquote() << "message:" << request.title << request.text;
    return firstButton(request.buttons);
}

MessageAnswer MsgBox(const QString& text, MessageButtons buttons, MessageIcon icon, const QString& title)
{
    return ShowMessage(MessageRequest{text, icon, buttons, title});
}

std::optional<QString> AskFileName(const FileDialogRequest& request)
{
    if (!fileDialogSeam) {
        qWarning().noquote() << "file dialog with no seam:" << request.title;
        return std::nullopt;
    }
    FileDialogRequest asked = request;
    for (;;) {
        std::optional<QString> name = fileDialogSeam->ask(asked);
        // A cancelled dialog, an empty name and any name from an open dialog are returned as they
        // came, with no extension added.
        if (!name || name->isEmpty() || request.mode != FileDialogRequest::Mode::Save)
            return name;
        name = WithExtension(*name, request.extension);
        // A link that leads nowhere takes the name all the same: a save would create what it names.
        const QFileInfo chosen(*name);
        if (!request.overwritePrompt || !(chosen.exists() || chosen.isSymLink()))
            return name;
        const QString question =
            QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(ShownName(chosen.fileName()));
        if (MsgBox(question, MessageButtons::YesNo, MessageIcon::Exclamation, request.title) == MessageAnswer::Yes)
            return name;
        // After "No", the dialog opens again with the refused name, extension included, as its
        // default.
        asked.defaultName = *name;
    }
}

QString WithExtension(const QString& name, const QString& extension)
{
    // Case is ignored, so "Report.TXT" with extension "txt" stays as it is, while "Report" becomes
    // "Report.txt".
    if (extension.isEmpty() || name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        return name;
    return name + QLatin1Char('.') + extension;
}

void reportFailure(const QString& what, const QString& detail)
{
    const QString text = detail.isEmpty() ? what : what + QStringLiteral("\n\n") + detail;
    MsgBox(text, MessageButtons::OK, MessageIcon::Critical, FailureTitle);
}

} // namespace talvo
