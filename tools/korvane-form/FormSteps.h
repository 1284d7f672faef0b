#pragma once

#include "platform/MessageService.h"

#include <QString>
#include <QStringList>

#include <utility>

class QWidget;
class QTextStream;

namespace kv::tools {

// What a check does on the windows it opens, one step a `--do` argument, so
// that a test drives a form through the real tool as a clerk would:
//
//   click:NAME          presses the button (or checks the radio button), by its
//                       name or its caption
//   check:NAME          checks the box or radio button, unless it is checked
//   type:NAME=TEXT      types the text into the edit and leaves it as Tab
//                       would: the focus goes on and the field's exit runs
//   choose:NAME=TEXT    picks the combo's item with that text
//   row:NAME=N          makes row N (from 0) of the grid the current one
//   open:NAME=N         double-clicks row N of the grid
//   cell:NAME=N,COLUMN=TEXT
//                       types the text into the cell of row N (from 0) under
//                       the column of that title or field, as the clerk does:
//                       the cell's editor opens, takes the text and is left
//                       as Tab would leave it (the value is committed, the
//                       grid's own checks of the cell run). A grid or cell
//                       the window does not let him edit fails the check.
//   see:NAME=TEXT       fails unless the edit, label, combo or button shows
//                       the text (what the clerk reads there)
//   answer:BUTTON       answers the next message box with the button of that
//                       text ("Sim", "Não", "OK", "Cancelar" ...); several
//                       answer steps answer the boxes that follow in turn. A
//                       box that offers no such button, or an answer no box
//                       came for, fails the check; a box no step answers
//                       takes its default and fails the check.
//   file:PATH           answers the next file dialog with that file
//
// A window the steps cannot answer (a file dialog no "file:" step waits
// for, a box of Qt's own) is closed and ends the check, failed, with a
// message, rather than waiting for a clerk who is not there.
// The steps run in order on the window the tool opened; a modal dialog that
// opens meanwhile is written out ("dialog: <name>\t<caption>"), takes the
// steps whose controls it holds, and is closed (rejected) when they end.
// An error a step's handler lets escape is shown as the program shows it
// ("Ocorreu o seguinte erro.", a box that fails the check) and the steps go on.
class FormSteps {
public:
    FormSteps(const QStringList& passos, QTextStream& saida);

    // The steps that are not "ACTION:NAME[=VALUE]" of a known action.
    static QStringList invalidos(const QStringList& passos);

    // Runs the steps on `janela` while its controls are found there; true
    // when every step ran.
    bool executar(QWidget& janela);
    // Installs the driver of the modal dialogs (written out, then driven).
    void conduzirDialogos();
    // Answers the file dialogs with the "file:" steps, and closes any other
    // window that waits outside the modal runner, failing the check.
    void vigiarJanelas();
    // The step no window held (or that failed), or empty.
    QString pendente() const;
    bool falhou() const { return falhou_; }

    // The answer of a message box: the button an "answer:" step waiting for
    // it names (and true), else the box's default (and false). A named button
    // the box does not offer marks the check failed.
    std::pair<MessageButton, bool> responder(const MessageRequest& caixa);
    // The "answer:" step no box came for, or empty.
    QString respostaSemCaixa() const
    {
        return respostas_.isEmpty() ? QString() : QStringLiteral("answer:") + respostas_.first();
    }

private:
    bool executarUm(QWidget& janela, const QString& passo, bool& encontrado);

    QStringList passos_;
    int proximo_ = 0;
    bool falhou_ = false;
    QString passoFalho_;
    QStringList arquivos_;   // the files "file:" steps give the next file dialogs, in turn
    QStringList respostas_;  // the buttons "answer:" steps name for the next boxes, in turn
    QTextStream& saida_;
};

}  // namespace kv::tools
