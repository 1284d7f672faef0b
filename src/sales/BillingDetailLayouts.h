#pragma once

#include "sales/BillingDetailStatements.h"
#include "ui/BandedReport.h"

#include <QImage>

#include <optional>

namespace kv::sales {

// The seven layouts of the billing detail report.
enum class LayoutFaturamento {
    Nenhum,            // a type typed by hand: nothing prints
    SinteticoAgrupado, // TfmRelFaturamentoGeralPrintS2
    Nota,              // TfmRelFaturamentoGeralPrint1
    Itens,             // TfmRelFaturamentoGeralPrint2
    ItensAgrupados,    // TfmRelFaturamentoGeralPrint3
    ResumoImpostos,    // TfmRelFaturamentoGeralPrintR
    DetalheData,       // TfrmRelFaturamentoData
    DetalheGrupo,      // TfrmRelFaturamentoGrupo
};

inline constexpr const char* kSemDados = "Não Existem Dados Para Impressão !";

// The print request of the filter form, as plain rules.
namespace BillingDetailRequest {

// The checks before any statement runs: the message, or none.
std::optional<QString> verificar(const BillingDetailFilter& f);
LayoutFaturamento layout(const BillingDetailFilter& f);
// "Período de 01/09/2024 a 30/09/2024", as typed.
QString periodo(const BillingDetailFilter& f);
// "Entradas - ", "Saídas - " or "Entradas e Saídas - ".
QString prefixoDirecao(const BillingDetailFilter& f);
// The layout's description line, as the request writes it.
QString descricao(const BillingDetailFilter& f, const SlotsAgrupamento& s);
// " TOTAL POR OPERAÇÃO: ": a to z upper-cased, then the first ç and ã.
QString totalPor(const QString& nome);
// The grouped detail's order and column captions.
QString ordemDetalhe(const BillingDetailFilter& f);
QPair<QString, QString> colunasDetalheGrupo(const BillingDetailFilter& f);

}  // namespace BillingDetailRequest

// What every layout's header shows besides the rows.
struct CabecalhoFaturamento {
    QString usuario;
    QString mensagem;
    QImage logo;
};

// The chosen layout over the data MontarRelatorio found: A4 (the items and
// tax-summary layouts landscape), Liberation Sans. Nothing for Nenhum.
std::optional<ui::BandedReport> relatorioFaturamento(const BillingDetailFilter& f, const BillingDetailData& d,
                                                     const CabecalhoFaturamento& c);
bool paisagem(LayoutFaturamento l);

// A party's document as the items layout prints it: fewer than 12
// characters as a CPF (exactly 11, else nothing), longer ones punctuated.
QString documentoImpresso(const QString& documento);

}  // namespace kv::sales
