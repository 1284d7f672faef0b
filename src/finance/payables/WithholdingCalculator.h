#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace kv::finance::payables {

// One withheld tax (IMPOSTO_CPAGAR) an expense triggers, with the two
// expenses it books under: the withholding line's and the tax title's.
struct WithheldTax {
    int ipRegistro = 0;
    QString flgCalcTipoOper;  // 'N' per line; anything else on the month's accumulated base
    QString flgTipoGuias;
    Decimal percentual;
    Decimal valRecolhimentoGuia;  // the withholding must exceed it
    Decimal valLimiteBaseCalc;    // the base must exceed it
    int dsRetencao = 0;           // IMPOSTO_CPAGAR.DS_REGISTRO: the withholding line's expense
    QString desRetencao, codDesp;
    int dsNovaDespesa = 0;        // the tax title's expense
    QString novaDespDesc, codNovaDesp;
    QString ipCodRecolhimento;
    int credor = 0;  // IMPOSTO_CPAGAR.CFCODIGO, 0 none
    QString nomeCredor;

    bool acumulado() const { return flgCalcTipoOper.trimmed() != QLatin1String("N"); }
};

// What the month already holds for the supplier (cumulative taxes only):
// the base of the settled lines, what was withheld on settled titles and on
// the month's open titles, and the tax titles already settled for it.
struct MonthFigures {
    Decimal base, retidoBaixados, retidoAbertos, gerado;
};

struct WithholdingAmount {
    Decimal base;
    Decimal imposto;     // T
    Decimal retencao;    // W: what this line withholds
    Decimal valorTotal;  // T less the tax titles already generated
    bool gera = false;   // W above the minimum to collect
};

// The tax title the save writes for a withholding, one per tax-title
// expense (a second tax booked under the same expense takes its place).
struct TaxTitle {
    int reg = 0;
    int dsRegistro = 0;  // the tax title's expense
    QString dsDesc1;
    Decimal valor;  // minus the withholding
    QDate vencimento, emissao;
    int cfcodigo = 0;  // the creditor
    QVariant tipo, conta, tiRegistro;
    QString cecodemp, dsCodigo, nomeFor;
    int foOrigem = 0;  // the supplier the tax was withheld from
    QString ipCodRecolhimento, flgTipoGuias, flgCalcTipoOper;
    int ipRegistro = 0;
    Decimal valorTotal;
};

class TaxTitleList {
public:
    const QList<TaxTitle>& linhas() const { return linhas_; }
    bool isEmpty() const { return linhas_.isEmpty(); }
    void clear() { linhas_.clear(); }
    // Updates the row of the same expense (keeping its title key and
    // creditor name) or appends the row.
    void gravar(TaxTitle titulo);
    void remover(int dsRegistro);
    // The row's value follows its line's.
    void atualizarValor(int dsRegistro, const Decimal& valor);
    const TaxTitle* procurar(int dsRegistro) const;

private:
    QList<TaxTitle> linhas_;
    int proximo_ = 1;
};

class WithholdingCalculator {
public:
    // The amount one tax withholds from a line of value `valor` on a title
    // of value `valorTitulo`: the base is the line's (plus the month's for a
    // cumulative tax); above the base limit the tax is the rate of it,
    // rounded to cents, cut so that it and what the month withheld do not
    // exceed the title; the withholding is the tax less what was withheld.
    static WithholdingAmount calcular(const WithheldTax& imposto, const Decimal& valor, const Decimal& valorTitulo,
                                      const MonthFigures& mes);

    // The taxes an expense triggers.
    static QList<WithheldTax> impostosDaDespesa(int despesa);
    // Whether the expense is itself a withholding line's expense.
    static bool despesaTemImposto(int despesa);
    // The supplier's month (year and month of `referencia`) in the company,
    // as the tax counts it.
    static MonthFigures lerMes(const QString& empresa, int fornecedor, const QDate& referencia,
                               const WithheldTax& imposto);
};

}  // namespace kv::finance::payables
