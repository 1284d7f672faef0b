#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QImage>

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

namespace kv::purchasing {

// The quotation sheet has room for four suppliers side by side.
inline constexpr int kColunasFolhaCotacao = 4;
// A sheet has at least this many lines; blank ones fill it up.
inline constexpr int kLinhasFolhaCotacao = 20;

// One supplier's cells on a line of the sheet.
struct ColunaFolha {
    QString FO_FANTASIA;  // the column heading
    int CFCODIGO = 0;     // set when this supplier's item is on the line
    QString IT_VLRUNIT;   // "R$ 1.234,56"; empty without a price
    Decimal IT_VLRDESC;   // the discount value, in cents
    Decimal IT_ALIQ;
    Decimal IT_TOTALITEM;
    // The supplier's terms.
    QString FO_DESCRICAO;
    QDateTime PC_DTVALIDADE;
    Decimal PC_VLRFRETE;
    QString FC_NOME;
    QString FC_TEL;
};

// One printed line.
struct LinhaFolha {
    int PR_REGISTRO = 0;
    int IT_ITEM = 0;  // line number within the quotation
    Decimal IT_QTDE;
    bool temQuantidade = false;
    QString PR_DESCRICAO;  // blank lines: 15 blanks and "***"
    QString PR_UNDVENDA;
    int CO_NUMERO = 0;
    QString CO_DATA;  // dd/MM/yyyy
    int RQ_NUMERO = 0;
    QString US_NOME;  // the buyer
    QString EMPRESA;  // the company's short name
    QString obs;
    QString FROTA;  // the item's department code, six digits
    int CO_ITEM = 0;
    QString Cabecalho;
    QString Cnpj;
    QString CodProduto;
    std::array<ColunaFolha, kColunasFolhaCotacao> colunas;
};

// The sheets of the company's quotations numbered from `inicial` to `final`,
// in number order. The columns take the first four participants by supplier
// code (a fifth is left out); an item of a later column shares the first
// line of an earlier column with its product and quantity when that line is
// of its department, else it gets a line of its own. Every line carries every
// column's terms. In price research (`analise` false) only the supplier
// codes and payment terms are filled. Reads only; throws db::DatabaseError.
QList<LinhaFolha> MontarFolhasCotacao(int inicial, int final, const QString& empresa, bool analise);

// "COTAÇÃO DE PREÇOS", A4 landscape in millimetres: each quotation on pages
// of its own, the four supplier columns, and under the lines each
// supplier's totals and terms. Zero amounts print blank.
ui::BandedReport RelatorioFolhaCotacao(const QList<LinhaFolha>& folha, const QImage& logo);

}  // namespace kv::purchasing
