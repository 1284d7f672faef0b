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

// A bank's CNAB 240 collection layout: its tables of the file and lot
// headers and trailers, segments P, Q, R (remittance) and T, U (return), as
// the bank publishes them (the FEBRABAN tables for a bank that follows the
// standard), and the few values only the bank knows (its name, versions,
// the convênio field, the nosso número as it writes and returns it).
struct LayoutCnab240 {
    QString banco, nomeBanco, versaoArquivo, versaoLote;
    TabelaCnab headerArquivo, headerLote, segmentoP, segmentoQ, segmentoR, trailerLote, trailerArquivo;
    TabelaCnab segmentoT, segmentoU;
    // The return's file header when it is not the remittance's (empty: the same).
    TabelaCnab headerArquivoRetorno;
    // The convênio field of the headers (text) from the collection's code at the bank.
    std::function<QString(const QString& codigoCedente, const TgbTitulo& titulo)> convenio;
    // The nosso número as segment P writes it.
    std::function<QString(const TgbTitulo& titulo)> nossoNumero;
    // The nosso número of segment T as the title keeps it; the header's
    // convênio field is given.
    std::function<QString(const QString& nossoNumero, const QString& convenio)> nossoNumeroRetorno;
    // The bank's own values of a title under its tables' names (codes,
    // account and number in the bank's widths); also run for the file's
    // values with the first title. May throw CampoNaoCabe.
    std::function<void(const TgbTitulo& titulo, ValoresCnab& valores)> dadosTitulo;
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
