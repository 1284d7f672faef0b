#pragma once

#include <QString>

class QPlainTextEdit;

// The message box of the stock report forms, kept per company in KVMARLO.INI.
namespace kv::stock {

// An INI value holds one line: the message's line breaks are kept as "\n"
// and a backslash doubled, so its lines come back as typed.
void lerMensagemIni(const QString& secao, QPlainTextEdit* mensagem);
void gravarMensagemIni(const QString& secao, const QPlainTextEdit* mensagem);

}  // namespace kv::stock
