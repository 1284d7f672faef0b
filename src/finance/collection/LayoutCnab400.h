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

// A bank's CNAB 400 collection layout: the remittance's header (record 0),
// the title's record 1, its optional record 2 and the trailer (9), the
// return's header and record 1, and the values only the bank knows.
struct LayoutCnab400 {
    QString banco;
    TabelaCnab header, detalhe, complemento, trailer;
    TabelaCnab retornoHeader, retornoDetalhe;
    // The bank's values of one title over the common ones.
    std::function<void(const TgbTitulo& titulo, ValoresCnab& valores)> dadosTitulo;
    // Whether the title takes record 2 (messages, fine).
    std::function<bool(const TgbTitulo& titulo)> temComplemento;
    // The returned nosso número as the title keeps it.
    std::function<QString(const QString& nossoNumero)> nossoNumeroRetorno;
    const TabelaOcorrencias* ocorrencias = nullptr;
};

// The layouts of banks 237 and 341.
const LayoutCnab400& LayoutCnab400DoBanco(int banco);

// The remittance's lines (no line ends), numbered from 1 in 395-400.
// Throws CampoNaoCabe naming the title for a value that does not fit.
QStringList GerarRemessaCnab400(const LayoutCnab400& layout, const TgbCobranca& cobranca);

// Reads a CNAB 400 return: the header's date (and account where it has
// one), one record per record 1. A line not of 400 characters, a header of
// another bank or a field that is not what the layout says throws
// LinhaInvalida naming the line, after the records before it were added.
void LerRetornoCnab400(const LayoutCnab400& layout, const QStringList& linhas, RetornoLido& lido);

}  // namespace kv::finance_collection
