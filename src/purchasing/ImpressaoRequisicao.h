#pragma once

#include "ui/BandedReport.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::purchasing {

// The lines of the printed requisition form: every requisition fills 31.
inline constexpr int kLinhasImpressaoRequisicao = 31;

// The status an item prints, from the code of its oldest live approval
// row (none: the item has no live row).
QString StatusImpressaoRequisicao(std::optional<int> status);

// "Qt Aprov": a served item never bought shows what was served, a rejected
// one never bought what was resolved and not served; any other the
// approved quantity.
double QtdAprovadaImpressa(const QString& status, double aprovada, double baixada, double atendimento);

// The CNPJ a requisition prints: a 15-character one loses its first
// character; masked as 99.999.999/9999-99.
QString CnpjImpressaoRequisicao(const QString& cnpj);

// The range typed in the print dialog, both ends whole numbers; nullopt with
// `aviso` set when either is empty or not a number.
struct FaixaImpressaoRequisicao {
    int inicial = 0;
    int final = 0;
};
std::optional<FaixaImpressaoRequisicao> LerFaixaImpressao(const QString& inicial, const QString& final,
                                                          QString& aviso);

// The print rows of the requisitions numbered from `inicial` to `final` of
// the company, in number order, each with its items in item order followed
// by the blank lines up to 31 (item number continued, description "***").
// Empty when none is found. Throws db::DatabaseError.
QList<QVariantMap> LinhasImpressaoRequisicao(int inicial, int final, const QString& empresa);

// The form "REQUISIÇÃO DE PRODUTOS", A4 landscape, a page per requisition,
// over rows of LinhasImpressaoRequisicao.
ui::BandedReport RelatorioRequisicao(const QList<QVariantMap>& linhas, const QImage& logo);

}  // namespace kv::purchasing
