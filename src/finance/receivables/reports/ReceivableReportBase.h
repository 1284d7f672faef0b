#pragma once

#include "finance/titles/DaysLate.h"
#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <utility>

// What the receivables report layouts share: the fields the parameter form
// sets, the statement builder that binds every value, the rows read into
// memory and grouped per title, the page header and the general totals.
namespace kv::finance::receivables {

// The column that bounds the period and orders the rows.
enum class ColunaData { Emissao, Vencimento, Pagamento, Registro };

// "TI_DTAEMISSAO", "TI_DTAVENCIMENTO", "TI_DTABAIXA" or "TI_REGISTRO".
QString nomeColunaData(ColunaData coluna);
// "Data de Emissão", "Data de Vencimento", "Data de Pagamento", "Número de Registro".
QString legendaColunaData(ColunaData coluna);

// The heading every layout prints: the company's report title, the user,
// the logo and the issue date.
struct CabecalhoRelatorio {
    QString empresa;  // EM_TITULORELATORIO, else EM_RAZAO of the current company
    QString usuario;
    QImage logo;
    QDate emissao = QDate::currentDate();

    // The current company's and the logged-in user's (the logo ignored when
    // it cannot be read).
    static CabecalhoRelatorio atual();
};

// The fields the parameter form sets on the layouts (each layout reads the
// ones it has).
struct ReceivableReportFields {
    ColunaData coluna = ColunaData::Vencimento;
    QDateTime DataInicial, DataFinal;  // the typed dates at 00:00 and 23:59
    QString RegistroInicial, RegistroFinal;
    bool IncluirPagos = false, IncluirAtrasados = false;
    bool SemSelecao = true, PorCliente = false, PorConta = false;
    QString Cliente;  // CFCODIGO; blank for all
    QString Conta;    // the compact layout: CT_CODIGO; the summaries: CT_REGISTRO
    bool PorAtividade = false;
    QString Atividade;
    QString Tipo = QStringLiteral("0");  // TP_REGISTRO; "0" for all
    QStringList Filiais;                 // the company codes of the list (may repeat)
    QString Filial;                      // the single company typed
    bool Agrupar = false, TotalizarDia = false, Detalhado = false;
    QString periodo;  // the period caption
    QString ordem;    // the order caption
    CabecalhoRelatorio cabecalho;

    bool TemFiliais() const { return !Filiais.isEmpty(); }
    bool PorRegistro() const { return coluna == ColunaData::Registro; }
};

// A statement built line by line whose typed values are all bound: each
// value written through valor() becomes a parameter of its own.
class ReportStatement {
public:
    ReportStatement& operator<<(const QString& linha)
    {
        linhas << linha;
        return *this;
    }
    QString valor(const QVariant& v);
    // ":P1, :P2, ..." for the values, each bound.
    QString lista(const QStringList& valores);
    QString texto() const { return linhas.join(QLatin1Char('\n')); }

    QStringList linhas;
    QVariantMap valores;
};

// The rows of the statement, each a map of upper-case field names (amounts
// as exact text). Throws db::DatabaseError.
QList<QVariantMap> lerLinhas(const ReportStatement& sql);

// One row per title (TI_REGISTRO) in the order the titles first come, the
// title's columns from its first row; "LINHAS" holds every row of the title
// ordered by IT_REGISTRO.
QList<QVariantMap> porTitulo(const QList<QVariantMap>& linhas);

// A row's amount: null or blank is 0.
Decimal valorDe(const QVariantMap& linha, const char* campo);
// A row's date-time; invalid when null.
QDateTime dataDe(const QVariantMap& linha, const char* campo);
// A date-time as the clock shows it, to compare rows without time-zone
// conversions (see the shared title engine).
using titles::DiaEHora;
using titles::diaEHora;

// The general totals block's five sums of one block (the whole report or
// one company with "Agrupar").
struct TotaisGerais {
    Decimal pagos, acrescimos, descontos, atrasados, abertos, geral;
};

// Classifies a title by the column of the order against the period: settled
// inside it is paid (its interest and fine as additions, its discount as
// discount), open before it late, open inside it open; the register-number
// order classifies nothing.
void classificar(TotaisGerais& t, const QVariantMap& titulo, const ReceivableReportFields& campos);

// The layouts' page header: the logo, the company label, the layout's
// title, "CONTAS A RECEBER" with the sheet, the period, the order, the
// issue date and the user.
ui::ReportBand cabecalhoContasReceber(const QString& titulo, const ReceivableReportFields& campos,
                                      double largura,
                                      const QString& rotuloPeriodo = QStringLiteral("Período :"));

// The record finder of the layouts: one row of a table by one key column,
// read once per key (table and column names come from the program's code,
// the key is bound). A key not found gives an empty row.
class Localizador {
public:
    QVariantMap linha(const QString& tabela, const QString& chave, const QVariant& valor);
    QString texto(const QString& tabela, const QString& chave, const QVariant& valor, const QString& coluna);

private:
    QHash<QString, QVariantMap> lidas_;
};

// The general totals block, "Totais Gerais" over two columns of four
// framed rows: the left captions with values 0-3, the right with 4-7.
ui::ReportBand blocoTotaisGerais(double largura, const QStringList& esquerda, const QStringList& direita,
                                 std::function<QList<Decimal>(const ui::ReportContext&)> valores,
                                 const QString& mascara);

// The number of the order's column in the layouts' select lists, where the
// issue, due and payment dates are the 4th, 5th and 6th columns and the
// register number is column `registro`.
QString numeroColunaData(ColunaData coluna, int registro);

// A date column of the row written as `formato` (blank stays blank).
ui::ReportItem itemData(double x, const char* campo, const QString& formato = QStringLiteral("dd/MM/yyyy"));

// The amounts' mask of most layouts.
inline const QString kMascaraValor = QStringLiteral("###,###,###,##0.00");

}  // namespace kv::finance::receivables
