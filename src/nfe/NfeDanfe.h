#pragma once

#include "ui/ReportDocument.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace kv::nfe {

struct DanfeOpcoes {
    bool paisagem = false;     // landscape A4; portrait otherwise
    bool homologacao = false;  // prints "SEM VALOR FISCAL"
    int colunasInfCpl = 140;   // the additional-information box
    int linhasInfCpl = 6;
};

// What the DANFE reads of an NF-e (signed or authorised) XML: the values by
// their group and element ("ide/nNF", "emit/xNome", "total/ICMSTot/vNF",
// "protNFe/infProt/nProt"...), the items ("prod/xProd", "imposto/ICMS/*/vICMS"
// under their own names) and the instalments.
struct DanfeDados {
    QString chave;
    QVariantMap campos;
    std::vector<QVariantMap> itens;
    std::vector<QVariantMap> duplicatas;
    QString valor(const QString& caminho) const { return campos.value(caminho).toString(); }
};
DanfeDados lerDanfe(const QString& xml);

// The key in 11 groups of 4 digits.
QString chaveEmGrupos(const QString& chave);
// The bars of a Code 128 (subset C for the key's digits) as rectangles of
// one module's width units, over a symbol `altura` modules high.
std::vector<QRectF> barrasCode128(const QString& digitos, double altura);
// The "|" of infCpl as line breaks, each line cut at `colunas`, at most `linhas` lines.
QStringList linhasInfCpl(const QString& infCpl, int colunas, int linhas);

// The pages of the DANFE of an NF-e XML.
ui::ReportDocument desenharDanfe(const QString& xml, const DanfeOpcoes& opcoes);
// Writes them as PDF; std::runtime_error when the XML has no NF-e or the
// file cannot be written.
void salvarDanfePdf(const QString& xml, const QString& arquivo, const DanfeOpcoes& opcoes);
// The first page as a JPG picture.
void salvarDanfeJpg(const QString& xml, const QString& arquivo, const DanfeOpcoes& opcoes);

}  // namespace kv::nfe
