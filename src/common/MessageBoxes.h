#pragma once

#include <QString>

namespace kv {

// The lookup library's boxes. Kinds: 1 question (Yes/No, No the default),
// 2 warning, 3 error, 4 information; any other kind shows nothing and gives 0.
// The result is the Windows message-box result of the button pressed
// (OK 1, Yes 6, No 7).
int CaixaMensagem(const QString& texto, const QString& titulo, int tipo);

// A "CONFIRMA" question: true only when the user answers Yes.
bool Confirma(const QString& texto);
// An "AVISO" warning.
void Aviso(const QString& texto);
// An "ERRO" error.
void Erro(const QString& texto);

}  // namespace kv
