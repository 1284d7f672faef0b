/*
 * Moves a y position down the page line by line and starts a page when the next line would enter
 * the half-inch bottom margin. The header callback itself writes through linha(), so noCabecalho_
 * turns that test off meanwhile; otherwise a tall header would start pages without end.
 */
#include "registries/ReportLines.h"

namespace kv::registries {

namespace {
const QString kFonteFixa = QStringLiteral("DejaVu Sans Mono");
}

ReportLines::ReportLines(ui::ReportDocument& documento, Cabecalho cabecalho, double pontos)
    : doc_(documento), cabecalho_(std::move(cabecalho)), pontos_(pontos)
{
}

void ReportLines::novaPagina()
{
    doc_.newPage();
    ++pagina_;
    y_ = doc_.unitsPerInch * 0.5;
    if (cabecalho_) {
        noCabecalho_ = true;
        cabecalho_(*this);
        noCabecalho_ = false;
    }
}

void ReportLines::linha(const QString& texto, bool negrito)
{
    // Converts points to document units with 1.25 spacing: 8 points at 72 units per inch advance
    // 10.
    const double passo = pontos_ / 72.0 * doc_.unitsPerInch * 1.25;
    if (pagina_ == 0 || (!noCabecalho_ && y_ + passo > doc_.pageSize.height() - doc_.unitsPerInch * 0.5))
        novaPagina();
    y_ += passo;
    if (!texto.isEmpty())
        doc_.text(QPointF(doc_.unitsPerInch * 0.4, y_), texto, kFonteFixa, pontos_, negrito);
}

QString ReportLines::coluna(const QString& texto, int largura)
{
    return texto.left(largura).leftJustified(largura);
}

}  // namespace kv::registries
