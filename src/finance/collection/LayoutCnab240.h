#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "finance/collection/CnabRegistro.h"
#include "finance/collection/OcorrenciasRetorno.h"

namespace kv::finance_collection {

class TgbTitulo;
class TgbCobranca;
struct RetornoLido;

// A bank's CNAB 240 collection layout: the FEBRABAN tables of the file and
// lot headers and trailers, segments P, Q, R (remittance) and T, U (return),
// with the bank's own fields laid over them, and the few values only the
// bank knows (its name, versions, the convênio field, the nosso número as
// it writes and returns it).
struct LayoutCnab240 {
    QString banco, nomeBanco, versaoArquivo, versaoLote;
    TabelaCnab headerArquivo, headerLote, segmentoP, segmentoQ, segmentoR, trailerLote, trailerArquivo;
    TabelaCnab segmentoT, segmentoU;
    // The convênio field of the headers (text) from the collection's code at the bank.
    std::function<QString(const QString& codigoCedente, const TgbTitulo& titulo)> convenio;
    // The nosso número as segment P writes it.
    std::function<QString(const TgbTitulo& titulo)> nossoNumero;
    // The nosso número of segment T as the title keeps it; the header's
    // convênio field is given.
    std::function<QString(const QString& nossoNumero, const QString& convenio)> nossoNumeroRetorno;
    const TabelaOcorrencias* ocorrencias = nullptr;
};

// The layouts of banks 001, 033 and 104.
const LayoutCnab240& LayoutCnab240DoBanco(int banco);

// The remittance file's lines (without line ends): file header, lot header,
// P, Q and (when the title has a fine or messages) R per title, lot trailer
// with the count and total of the titles, file trailer. Throws CampoNaoCabe,
// naming the title, for a value that does not fit.
QStringList GerarRemessaCnab240(const LayoutCnab240& layout, const TgbCobranca& cobranca);

// Reads a CNAB 240 return: the header's account and date, one record per
// segment T with its segment U. A line not of 240 characters, a header of
// another bank, a T without its U or a field that is not what the layout
// says throws LinhaInvalida naming the line, after the records before it
// were added.
void LerRetornoCnab240(const LayoutCnab240& layout, const QStringList& linhas, RetornoLido& lido);

}  // namespace kv::finance_collection
