#pragma once

#include "dataexchange/ChecagemImportacaoNF.h"

#include <QList>

namespace kv::dataexchange {

// The check pass over the whole invoice import file, before anything is
// written. Each line as ChecarLinhaImportacaoNF checks it; then the records'
// order (one 10 first; per invoice a 20, its 21 and 22, the 30, its 31, one
// 32, its 33 and at most one 40; a 90 last; the last invoice ended by its
// 32), the issuing company of record 10, the nature and the outgoing
// operation of each header (kind 2 failures), and the sellers a header names
// in fields 26, 28, 30 and 32: stored for the issuing company or given by a
// record 22 earlier in the file; and every text field that is stored as it
// is fits its column.
//
// A blank field or a missing registry row gives the failure with the detail
// lines met so far; a value that does not read or does not fit its column, a
// record out of its place or an unknown seller throws ErroImportacaoNF naming the line, the record type,
// the position and the field. Only reads.
ResultadoChecagemNF ChecarArquivoImportacaoNF(const QList<LinhaImportacaoNF>& linhas);

// The seller error of a header, as the detail list shows it.
QString ErroVendedorNF(const QString& codigo);

}  // namespace kv::dataexchange
