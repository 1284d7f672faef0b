#pragma once

#include <QString>
#include <QVariantMap>

#include <utility>

namespace kv::invoiceprint {

struct EstadoImpressao;

// The header of a goods invoice on every sheet: first the CFOPs of the
// invoice's operation (CfopOperacao, on every layout), then the lines of
// goods layouts 1-7, 9, 11-13, 16-18, 21, 22 and 26-31; any other number
// prints nothing. No field is cut to its width: a longer text moves the rest
// of its line. Layout 11 throws ConversionError naming the invoice when its
// issue date is no date, before its recipient line.
void CabecalhoMercantil(EstadoImpressao& e);

// Whether the goods header prints lines on this layout (it reads the
// invoice's titles only then).
bool LayoutCabecalhoMercantil(int layoutNota);

// The CFOPs of the invoice's operation, "first/second", looked up among
// exits or entries by the invoice's nature code; empty without one.
QString CfopsDaOperacao(const QVariantMap& nota, const QString& naturezaCodigo);

// The n-th (1-based) distinct fiscal classification of the invoice's
// products, in classification order; empty when it has fewer.
QString ClasseFiscalDoItem(int registroNota, int n);

// The amount in words on two lines of exactly 85 characters, "*" after its
// end; what passes 170 characters is not printed.
std::pair<QString, QString> ExtensoEmDuasLinhas(const QString& extenso);

// Whether the invoice is an exit: its CFOP starts above "4" (layout 4
// counts "4" as an exit too).
bool notaDeSaida(const QString& naturezaCodigo, bool quatroESaida = false);

}  // namespace kv::invoiceprint
