#pragma once

#include <QList>
#include <QString>

// The occurrence codes the banks return for a payment file, with their
// texts, kept as tables so that a bank's new code is one more row.
namespace kv::finance::bankfiles {

struct CodigoOcorrencia {
    const char* codigo;
    const char* texto;
};

// The CNAB 240 occurrences as the return form lists them.
const QList<CodigoOcorrencia>& OcorrenciasCnab240();
// The 500-position file's occurrences of bank 237 (144 rows).
const QList<CodigoOcorrencia>& MensagensPagFor();
// The CNAB 240 occurrences as the occurrence report words them (the codes
// and texts differ from the return form's).
const QList<CodigoOcorrencia>& OcorrenciasRelatorio();

// The return form's text of a code, compared after trimming: a blank code
// gives an empty text, a code not in the table the code itself.
QString DescricaoOcorrencia(const QString& codigo);
// Bank 237's text of a code, compared exactly; empty when it has none.
QString MensagemPagFor(const QString& codigo);
// The occurrence report's text of a code, compared exactly: a blank code
// gives an empty text, a code not in the table "Ocorrencia não cadastrada.".
QString TextoOcorrencia(const QString& codigo);

}  // namespace kv::finance::bankfiles
