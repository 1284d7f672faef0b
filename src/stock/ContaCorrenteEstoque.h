#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv::stock {

// What the per-product stock account statement lists: the company's
// movements of the older stock model in a period, optionally of a range of
// product codes (in the column the purchases code kind names), of one stock
// operation code and of some product groups (their codes).
struct FiltroContaCorrente {
    QString empresa;
    QString dataInicial, dataFinal;  // dd/MM/yyyy as typed
    QString produtoInicial, produtoFinal;
    QString operacao;  // OS_CODIGO; blank: any
    QStringList grupos;  // GR_CODIGO of the company's groups; empty: any
    QString tipoCodigo;  // the purchases code kind, "0" to "5"
};

// One line of the statement.
struct LinhaContaCorrente {
    enum class Chave { SaldoInicial = 0, Movimento = 1, Ajuste = 2 };
    int PR_REGISTRO = 0;
    QString CODIGO;
    QString PR_DESCRICAO;
    QString GR_DESCRICAO;
    QDateTime SE_DATA;
    int CODAJUSTE = 0;  // the operation's code; 0 on an automatic adjustment
    QString MOVIMENTACAO;
    Chave CHAVE = Chave::Movimento;
    Decimal QTDE;  // signed as shown
    Decimal VLRUNIT;
    Decimal SALDOANT;  // the product's stock at the end of the day before the period
    QString nf_saida;
};

// The column a code kind's products are typed, searched and compared in.
QString colunaDoTipoContaCorrente(const QString& tipo);

class ContaCorrenteEstoque {
public:
    // The period's texts as dates; "Data informada inválida!!!" when either
    // is not a date.
    static std::optional<QString> verificar(const FiltroContaCorrente& f);
    // The statement lines in the order group, product, day: exits of codes
    // 200 to 299 negative, every other code positive; a movement taken back
    // by a reversal row (same product, day, invoice, operation and quantity)
    // left out with it; after an opening balance (301) of the period, on its
    // day, a line "Ajuste Automático" bringing the running stock to it.
    static QList<LinhaContaCorrente> linhas(const FiltroContaCorrente& f);
    // The product's closing stock as the layout prints it: its previous stock
    // plus every line but the opening balances'.
    static Decimal saldoDoProduto(const QList<LinhaContaCorrente>& linhas, int produto);
    // "CONTA CORRENTE" over the lines (A4 portrait).
    static ui::BandedReport relatorio(const QList<LinhaContaCorrente>& linhas, const FiltroContaCorrente& f,
                                      const QString& nomeEmpresa, const QString& usuario, int casasEntrada);
};

}  // namespace kv::stock
