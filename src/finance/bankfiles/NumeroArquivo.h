#pragma once

#include <QString>

namespace kv::db {
class UnitOfWork;
}

namespace kv::finance::bankfiles {

// NumeroArquivoBanco: the number the bank's next file should carry
// (BANCOS.BC_NUMEROARQUIVO); 0 without a row or a number.
int NumeroArquivoBanco(int bcCodigo);

// The number the user confirmed: the trimmed text as an integer, or
// RemessaErro "Número inválido.".
int NumeroDigitado(const QString& texto);

// AtualizarNumeroArquivo: stores `usado` + 1 as the bank's next number, in
// the caller's unit of work, only when the stored number is still `lido`
// (what NumeroArquivoBanco gave before the file was written). Another
// station that stored a number in between makes it throw RemessaErro: two
// files would otherwise go out under one number.
void AtualizarNumeroArquivo(db::UnitOfWork& work, int bcCodigo, int lido, int usado);

}  // namespace kv::finance::bankfiles
