#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The stock report of the movement model: "Saldo", the balance of each
// company, division and product at a date, and "Movimentação", the
// movements of a period; their rows and their three layouts.
namespace kv::stock {

// The balance class a "Saldo" report keeps, in the order of its choices.
enum class ClasseSaldo { Positivo, Negativo, AcimaMaximo, AbaixoMinimo, Todos };

struct FiltroRelatorioEstoque {
    bool movimentacao = false;     // "Movimentação"; else "Saldo"
    bool agruparGrupos = false;    // "Empresa/Divisão/Grupo"; else "Produto"
    QDate dataInicial, dataFinal;  // "Inicial" (movements only), "Final"
    // The movement kinds checked (letters of TIPO_MOV); ignored with todos.
    bool todos = true;
    QString tipos;
    bool ordemData = false;  // "Ordem" "Data"; else "Produto"
    // The filter lists' codes: companies, division keys, movement-type keys,
    // and product keys or, with porGrupo, group codes. Empty: every one.
    QStringList empresas;
    QList<int> divisoes, movimentacoes, produtos;
    bool porGrupo = false;
    // An empty company list stands for these companies (the user's), unless
    // the user may use every company.
    bool todasEmpresas = true;
    QStringList empresasDoUsuario;
    QString coluna = QStringLiteral("PR_CODIGO");  // the product-code column
};

// The column a purchases code kind names; none when the kind is not a
// number (the form then says so and takes PR_CODIGO). A number above 5
// also gives PR_CODIGO.
std::optional<QString> colunaRelatorioEstoque(const QString& tipo);

struct LinhaSaldoEstoque {
    QString CECODEMP, EM_RAZAO;
    int DV_REGISTRO = 0;
    QString DV_DESCRICAO;
    int PR_REGISTRO = 0, GR_REGISTRO = 0;
    QString PR_CHAVE01;
    int GR_CODIGO = 0;
    QString GR_DESCRICAO, PR_DESCRICAO, PR_UNDVENDA;
    Decimal PR_VLRVENDA, PR_MINIMO, PR_MAXIMO;
    Decimal CUSTO_MEDIO;  // of the company, division and product's last movement up to the date
    Decimal SALDO_ATUAL;  // the balance at the end of the date
    Decimal TOT_CUSTO, TOT_VENDA;
    QString Descricao() const { return PR_CHAVE01 + QStringLiteral(" - ") + PR_DESCRICAO; }
};

struct LinhaMovimentoEstoque {
    int EM_ID = 0;
    QString CECODEMP;
    int DV_REGISTRO = 0, PR_REGISTRO = 0;
    QDateTime EM_DATA;
    QString TIPO_MOV, EMT_DESCRICAO, NF_TIPO, DOCUMENTO;
    QString codigo, PR_DESCRICAO;  // the product-code column's value
    Decimal EM_QTDE, EM_CUSTO, EM_CUSTO_TOTAL, SALDO_ATU, EM_CUSTO_MEDIO;
};

// Whether a balance row belongs to the class: "Negativo" takes zero too;
// the limits themselves are neither above the maximum nor below the minimum.
bool pertenceAClasse(ClasseSaldo classe, const LinhaSaldoEstoque& l);

// One row per company, division and product with movements up to the end
// date (whole days), by code or by company, division and group.
QList<LinhaSaldoEstoque> linhasSaldoEstoque(const FiltroRelatorioEstoque& f);
// The movements of the period's whole days, by product or by date.
QList<LinhaMovimentoEstoque> linhasMovimentoEstoque(const FiltroRelatorioEstoque& f);

// The same rows as a report prints them, read one at a time while it lays
// them out; the statement runs here (throws db::DatabaseError).
std::shared_ptr<ui::ReportDataSource> fonteSaldoEstoque(const FiltroRelatorioEstoque& f);
std::shared_ptr<ui::ReportDataSource> fonteMovimentoEstoque(const FiltroRelatorioEstoque& f, bool ordemData);

// What the parameter form writes in a layout's header and footer.
struct CabecalhoRelatorioEstoque {
    QString empresa, divisao;  // lblEmp, lblDivisao
    QString periodo;           // lblPeriodo
    QString usuario;           // lblUsuario, as it is printed
    QString processado;        // lblProcessado
    QString mensagem;          // lblMsg
    QImage logotipo;
};

// lblEmp: "Todas"; one company, its whole list item; more, their codes
// joined by ", ". lblDivisao: "Todas", or the first list item.
QString rotuloEmpresas(const QStringList& itens, const QStringList& codigos);
QString rotuloDivisoes(const QStringList& itens);
// The title's suffix of the class (" - Positivo" ... none for "Todos").
QString sufixoClasse(ClasseSaldo classe);

// "Relatório de Saldo do Produto", A4 portrait: one product after another,
// or grouped by company, division and group with group totals. Rows outside
// the class are left out of the page and of the sums.
ui::BandedReport relatorioSaldoEstoque(const QList<LinhaSaldoEstoque>& linhas, bool agrupado, ClasseSaldo classe,
                                       const CabecalhoRelatorioEstoque& cabecalho);
// Over the rows of fonteSaldoEstoque, summed as they go by.
ui::BandedReport relatorioSaldoEstoque(std::shared_ptr<ui::ReportDataSource> fonte, bool agrupado,
                                       ClasseSaldo classe, const CabecalhoRelatorioEstoque& cabecalho);
// "Relatório de Movimentação de  Estoque", A4 landscape, grouped by product
// (its code and description) or by date.
ui::BandedReport relatorioMovimentoEstoque(const QList<LinhaMovimentoEstoque>& linhas, bool ordemData,
                                           const CabecalhoRelatorioEstoque& cabecalho);
// Over the rows of fonteMovimentoEstoque of the same order.
ui::BandedReport relatorioMovimentoEstoque(std::shared_ptr<ui::ReportDataSource> fonte, bool ordemData,
                                           const CabecalhoRelatorioEstoque& cabecalho);

}  // namespace kv::stock
