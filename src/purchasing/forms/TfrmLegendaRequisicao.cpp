/*
 * Chooses the row colour for each balance state of a requisition item and shows a legend that
 * takes its samples from the same function, so both change together.
 */
#include "purchasing/forms/TfrmLegendaRequisicao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kv::purchasing {

// The selected row gets the stronger shade of the same hue. There is no default case, which lets
// compilers warn when a new state lacks a colour; a value outside the enum gives an invalid
// QColor.
QColor CorDaLinha(CorItemRequisicao cor, bool selecionada)
{
    switch (cor) {
    case CorItemRequisicao::SaldoTotal:
        return selecionada ? QColor(0, 255, 0) : QColor(205, 255, 155);
    case CorItemRequisicao::SaldoParcial:
        return selecionada ? QColor(255, 255, 0) : QColor(255, 255, 198);
    case CorItemRequisicao::SemSaldo:
        return selecionada ? QColor(255, 83, 83) : QColor(255, 183, 183);
    }
    return {};
}

TfrmLegendaRequisicao::TfrmLegendaRequisicao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLegendaRequisicao"));
    setWindowTitle(QStringLiteral("Legenda"));
    auto* layout = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QString::fromUtf8("  Ítens "), this);
    auto* grade = new QGridLayout(grupo);
    int linha = 0;
    for (CorItemRequisicao cor :
         {CorItemRequisicao::SaldoTotal, CorItemRequisicao::SaldoParcial, CorItemRequisicao::SemSaldo}) {
        auto* amostra = new QLabel(grupo);
        amostra->setFixedSize(40, 18);
        amostra->setAutoFillBackground(true);
        // Uses the unselected shade; name() writes it as hexadecimal, so 205, 255, 155 becomes
        // "#cdff9b".
        amostra->setStyleSheet(QStringLiteral("background-color: %1").arg(CorDaLinha(cor, false).name()));
        grade->addWidget(amostra, linha, 0);
        grade->addWidget(new QLabel(LegendaDaCor(cor), grupo), linha, 1);
        ++linha;
    }
    layout->addWidget(grupo);
}

}  // namespace kv::purchasing
