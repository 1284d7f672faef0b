#pragma once

#include "finance/bankfiles/ArquivoPagamento.h"

#include <QDate>
#include <QString>

namespace kv::finance::bankfiles {

// The movement the form's bank-237 panel chose for every detail.
struct Movimento237 {
    QString tipoMovimentacao = QStringLiteral("0 - Inclusão");  // the item; its first character is written
    bool autorizar = true;  // "Autorizar" ("00"), else "Desautorizar" ("25")
};

// The 500-position payment file of bank 237: header, one detail per DOC
// (modality 3), TED (8) or boleto (31) of the remittance list, trailer;
// every record numbered in 495-500. Rows of other kinds (taxes, a boleto
// title without a typed line) give no record; a collection bill is refused
// naming the title, since this layout cannot pay it. Throws RemessaErro
// before any line is kept.
ArquivoGerado GerarRemessa237(const EntradaRemessa& entrada, const Movimento237& movimento);

// The save dialog's name: "PG", day and month, the file number's last two
// characters, ".REM" (7 on 14 December: "PG14127.REM").
QString NomeArquivo237(const QDate& hoje, const QString& numeroArquivo);

}  // namespace kv::finance::bankfiles
