#pragma once

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::incoming {

// The payable titles an incoming invoice generated, opened in `q` on the
// second connection in the database's order: NF_REGISTRO, TI_DUPLICATA,
// TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_VLRTITULO, CT_CONTA (of the title's
// bank account, when it has one), TI_BAIXADO, TI_DTABAIXA, TI_REGISTRO,
// CECODEMP and EM_RAZAO of the title's company.
void AbrirTitulosNota(db::DataSet& q, int nfRegistro);

// "Aberto" for 'N', "Baixado" for any other non-empty flag, "" for none.
QString SituacaoTitulo(const QString& baixado);
// Whether the flag marks a settled title.
bool TituloBaixado(const QString& baixado);

}  // namespace kv::incoming
