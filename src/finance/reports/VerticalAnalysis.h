#pragma once

#include "platform/Decimal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::finance::reports {

// What the vertical layouts read of one run: the run's rows of the listed
// companies, of the groups (none: every group) and cost centres (expenses
// only; none: every one), items under their groups when detailed.
struct VerticalChoices {
    bool receitas = false;
    QString codigoExecucao;
    QStringList empresas;   // never empty: the window fills the user's
    QList<int> grupos;      // group numbers
    QList<int> centros;     // DE_REGISTRO
    bool detalhamento = true;
};

struct VerticalItem {
    int cod1 = 0, cod2 = 0;
    QString descricao;
    Decimal total;
    QString codigo() const;  // "001.004"
};

struct VerticalGroup {
    int cod1 = 0;
    QString descricao;
    Decimal total;
    QList<VerticalItem> itens;  // by item; none without the detail
    QString codigo() const;     // "001.000"
};

struct VerticalCompany {
    QString codigo, razao;
    Decimal total;
    QList<VerticalGroup> grupos;  // by group number
};

struct VerticalAnalysisData {
    Decimal totalGeral;
    QList<VerticalCompany> empresas;  // by code
    QList<VerticalGroup> grupos;      // every company's rows together
};

// The code descriptions of every company's codes, and the company whose
// codes each company uses (EM_RECDESPCOD, itself when blank). Throws
// db::DatabaseError.
class DescricoesVerticais {
public:
    explicit DescricoesVerticais(bool receitas);
    QString codigosDe(const QString& empresa) const;
    // The description in the codes of empresaCodigos; any company's when
    // those lack the code.
    QString descricao(const QString& empresaCodigos, int g, int i) const;

private:
    QHash<QString, QString> porEmpresa_, qualquer_, codigos_;
};

// A row to consolidate: three keys (the second may be empty) and a value.
struct LinhaConsolidada {
    QString chave1, chave2, chave3;
    Decimal valor;
    QVariantMap colunas;
};
// ConsolidarValores: the rows sorted by the three keys; one row per run of
// equal keys, with the columns of the run's last row and the sum of its
// values, each rounded to four places.
QList<LinhaConsolidada> ConsolidarValores(QList<LinhaConsolidada> linhas);

// "#,###,##0.00%" of value / base * 100 with Brazilian separators; a base
// not above 0 gives 0,00%.
QString percentualVertical(const Decimal& valor, const Decimal& base);

// The run's rows gathered by company, group and item, every amount summed
// as Decimal. Descriptions: per company from the codes of the company whose
// codes it uses; together from the current company's codes for groups and,
// for items, from those of the one company chosen (else the current
// company's); any company's when those lack the code. Throws
// db::DatabaseError.
VerticalAnalysisData lerAnaliseVertical(const VerticalChoices& e);

}  // namespace kv::finance::reports
